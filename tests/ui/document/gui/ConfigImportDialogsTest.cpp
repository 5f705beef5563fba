/*
 * Opens the dialog that picks items to import twice, over the same two items, and checks that
 * Cancel All gives a result of its own while OK hands back the texts selected.
 */
#include "ui/document/gui/ConfigImportDialogs.h"

#include "platform/gui/Dialog.h"
#include "platform/gui/ListBox.h"
#include "resources/text_dialogs.h"
#include "store/document/ConfigImport.h"
#include "store/namedlists/NamedItemType.h"
#include "tests/support/ModalDialogs.h"

#include <gtest/gtest.h>

namespace {

TEST(SelectImportItemsDlg, OffersEveryItemUnselectedAndEndsWithCancelAll)
{
    CNamedItemType source;
    source.SetItem("Avery", "a", 3);
    source.SetItem("Dennison", "d", 4);
    // The cast gives both entries one type, which the braced list needs.
    for (const int button : {IDC_CANCEL_ALL, int(IDOK)}) {
        // Starts at -1, a count no working list reports.
        int listed = -1, selected = -1;
        WhenDialogShows([&](CDialog* shown) {
            auto* list = static_cast<CListBox*>(shown->GetDlgItem(IDC_MULTI_LIST));
            listed = list->GetCount();
            selected = list->GetSelCount();
            // Selected only after the count above was taken, so that count shows the list as it
            // opened. Row 0 is "Avery".
            if (button == IDOK) list->SetSel(0, TRUE);
            SaveShot(shown, "select_import_configuration_data");
            ClickButton(shown, button);
        });
        CSelectImportItemsDlg dialog(source);
        const INT_PTR result = dialog.DoModal();
        EXPECT_EQ(listed, 2);
        EXPECT_EQ(selected, 0);
        if (button == IDOK) {
            EXPECT_EQ(result, IDOK);
            ASSERT_EQ(dialog.m_selectedTexts.GetSize(), 1);
            EXPECT_EQ(dialog.m_selectedTexts[0], "Avery");
        } else {
            EXPECT_EQ(result, kImportItemsCancelAll);
        }
    }
}

} // namespace
