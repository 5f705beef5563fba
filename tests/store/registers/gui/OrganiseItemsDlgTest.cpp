/*
 * Runs the organise dialog on a list of two export layouts and checks the words it shows: the
 * caption, the rows and the text of the new button. The strings are captured while the dialog is
 * open, because its controls are gone once ConfigureNamedList returns.
 */
#include "store/registers/gui/OrganiseItemsDlg.h"

#include "store/registers/ExportLayout.h"
#include "store/registers/ExportLayoutListType.h"
#include "resources/named_lists.h"
#include "tests/support/ListBoxRows.h"
#include "tests/support/ModalDialogs.h"
#include "ui/drawing/SystemColours.h"

#include <gtest/gtest.h>

namespace {

TEST(OrganiseExportLayoutsDlg, ListsTheLayoutsInTheListsOwnWords)
{
    RefreshSystemColours();
    CExportLayoutListType list;
    const LPCTSTR names[] = {"Name"};
    list.SetItem("Names", MakeExportLayoutFromFields(names, 1), CExportLayout::kItemId);
    list.SetItem("Everything", MakeExportLayoutFromString("<Name>"), CExportLayout::kItemId);
    COrganiseExportLayoutsDlg dialog(list, 0);
    EXPECT_EQ(RUNTIME_CLASS(CExportLayout), dialog.m_pItemClass);

    CString caption, rows, newText;
    // Set up before ConfigureNamedList, which does not return until the dialog is closed; the OK
    // click at the end closes it.
    WhenDialogShows([&](CDialog* open) {
        auto* organise = static_cast<COrganiseExportLayoutsDlg*>(open);
        organise->GetWindowText(caption);
        rows = ListBoxRows(organise->m_list);
        organise->GetDlgItemText(IDC_NAMED_NEW, newText);
        SaveShot(open, "organise_export_layouts");
        ClickButton(open, IDOK);
    });
    CString selected;
    EXPECT_TRUE(ConfigureNamedList(list, dialog, 0, selected, ""));
    EXPECT_EQ("Organise Export Layouts", caption);
    // Sorted by name: Names went in first but is listed second.
    EXPECT_EQ("Everything|Names", rows);
    EXPECT_EQ("&New Layout...", newText);
}

} // namespace
