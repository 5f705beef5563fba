/*
 * Opens the organise dialogs for export layouts and report layouts and checks caption, rows and
 * the text of the New button. The first test builds the dialog itself and hands it to
 * ConfigureNamedList. The second calls ConfigureRegisterList with the list alone, so the matching
 * dialog has to be installed beforehand. In both, the action set by WhenDialogShows reads the
 * controls while the dialog is open and then closes it, and the checks follow afterwards.
 */
#include "ui/registers/gui/OrganiseItemsDlg.h"

#include "store/registers/ExportLayout.h"
#include "store/registers/ExportLayoutListType.h"
#include "store/registers/ReportLayout.h"
#include "store/registers/ReportLayoutListType.h"
#include "ui/registers/gui/RegisterListConfigure.h"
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
    WhenDialogShows([&](CDialog* open) {
        // The cast holds because the dialog that opens is the one passed to ConfigureNamedList
        // below.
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
    // Names was added first, yet Everything is listed first: the rows come in order of name,
    // joined by a bar.
    EXPECT_EQ("Everything|Names", rows);
    EXPECT_EQ("&New Layout...", newText);
}

TEST(OrganiseReportLayoutsDlg, IsTheOrganiseDialogOfReportLayouts)
{
    RefreshSystemColours();
    InstallReportLayoutsOrganiseDialog();
    CReportLayoutListType list;
    list.SetItem("Main Details", CReportLayout().ToText(), CReportLayout::kItemId);
    CString caption, newText, rows;
    UINT templateId = 0;
    WhenDialogShows([&](CDialog* open) {
        // MFC keeps the id of the template a dialog was made from in m_nIDHelp, which tells here
        // which template was used.
        templateId = open->m_nIDHelp;
        open->GetWindowText(caption);
        open->GetDlgItemText(IDC_NAMED_NEW, newText);
        rows = ListBoxRows(static_cast<COrganiseItemsDlg*>(open)->m_list);
        ClickButton(open, IDCANCEL);
    });
    CString selected;
    // FALSE because the action closes the dialog with Cancel.
    EXPECT_FALSE(ConfigureRegisterList(list, 0, nullptr, selected));
    EXPECT_EQ(UINT(IDD_CONFIGURE_ITEMS_WIDE), templateId);
    EXPECT_EQ("Organise Report Layouts", caption);
    EXPECT_EQ("&New Layout...", newText);
    EXPECT_EQ("Main Details", rows);
    // The maker is registered for the list type's class and not for this list, so it is cleared to
    // keep it from later tests.
    SetOrganiseDialogMaker(RUNTIME_CLASS(CReportLayoutListType), nullptr);
}

} // namespace
