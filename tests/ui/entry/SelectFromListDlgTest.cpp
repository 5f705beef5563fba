// Picking one row of an index's records (Send Mail Message, Visit Website): a double click or Enter
// is OK, a preselected row is shown, and nothing to pick ends the dialog at once with result 3.

#include "ui/entry/SelectFromListDlg.h"

#include "SelectFixtures.h"
#include "platform/gui/Keys.h"
#include "platform/gui/Messages.h"
#include "resources/select_dialogs.h"
#include "ui/schema/gui/FieldDialogsInstall.h"
#include "tests/support/ModalDialogs.h"

#include <gtest/gtest.h>

namespace {

// By name: Amber 1, Bramble 3, Smoky 0.
constexpr int kSelectListSmoky = 0;
constexpr int kSelectListAmber = 1;
// The rows run 0, 1, 2 for records 1, 3, 0, so no row number equals its record's number and a
// mix-up of the two fails the checks below.
constexpr int kSelectListBramble = 3;

class SelectFromList : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The cells draw their values as the program does.
        InstallFieldDialogs();
        db.Put(db.animals, kSelectListSmoky, "Smoky");
        db.Put(db.animals, kSelectListAmber, "Amber");
        db.Put(db.animals, kSelectListBramble, "Bramble");
    }

    CSelectDatabase db;
};

// The cast is unchecked: it relies on the control with this id being a record column list. The
// pointer serves just while the dialog's window exists, so the tests fetch it inside the callback.
CRecordColumnListWnd* SelectListWindow(CDialog* pDialog)
{
    return static_cast<CRecordColumnListWnd*>(pDialog->GetDlgItem(IDC_SELECT_FROM_LIST));
}

} // namespace

TEST_F(SelectFromList, ADoubleClickOnARowChoosesIt)
{
    CSelectFromListDlg dialog(IDD_SEND_MAIL_MESSAGE, nullptr);
    dialog.m_pIndex = db.byName;
    dialog.m_strListKey = "EmailAddresses";
    CString firstKey;
    // Neither a row nor the usual -1 for no selection, so the check on it fails if the callback
    // did not run.
    int shownRow = -2;
    WhenDialogShows([&](CDialog* pDialog) {
        CRecordColumnListWnd* list = SelectListWindow(pDialog);
        shownRow = list->GetCurSel();
        firstKey = list->GetColumn(0).strKey;
        SaveShot(pDialog, "send_mail_message");
        CRect row;
        ASSERT_TRUE(list->GetRowRect(row, 1));
        // A real double click reaches a window as down, up and double-click messages, so all three
        // are sent, at a point just inside the second row.
        list->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(row.left + 4, row.top + 2));
        list->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(row.left + 4, row.top + 2));
        list->SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(row.left + 4, row.top + 2));
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(shownRow, 0) << "the first row when none is chosen";
    EXPECT_EQ(firstKey.Left(15), "EmailAddresses_");
    EXPECT_EQ(dialog.m_nRow, 1);
    EXPECT_EQ(dialog.GetSelectedRecord(), kSelectListBramble);
}

TEST_F(SelectFromList, EnterOnAPreselectedRowChoosesIt)
{
    CSelectFromListDlg dialog(IDD_VISIT_WEBSITE, nullptr);
    dialog.m_pIndex = db.byName;
    dialog.m_strListKey = "WebSites";
    // Chosen before DoModal, when there is no list window yet, so the dialog has to carry the row
    // over to the list it creates.
    dialog.SelectRow(2);
    int current = -2;
    WhenDialogShows([&](CDialog* pDialog) {
        current = static_cast<CSelectFromListDlg*>(pDialog)->GetCurrentRow();
        SaveShot(pDialog, "visit_website");
        // Enter goes to the list, which holds the rows, and still has to end the dialog with OK.
        SelectListWindow(pDialog)->SendMessage(WM_KEYDOWN, VK_RETURN, 0);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(current, 2);
    // Row 2 is Smoky, whose record number 0 is a valid answer and must not be read as no choice.
    EXPECT_EQ(dialog.GetSelectedRecord(), kSelectListSmoky);
}

TEST_F(SelectFromList, NothingToPickEndsTheDialogAtOnce)
{
    // A database into which nothing was put gives the first case, a null index pointer the second.
    CSelectDatabase empty;
    for (CRecordIndex* index : {empty.byName, static_cast<CRecordIndex*>(nullptr)}) {
        CSelectFromListDlg dialog(IDD_SEND_MAIL_MESSAGE, nullptr);
        dialog.m_pIndex = index;
        bool shown = false;
        const auto watch = WhenDialogShows([&](CDialog* pDialog) {
            shown = true;
            // Should the dialog appear after all, OK closes it, so that the test fails instead of
            // waiting in the modal loop.
            ClickButton(pDialog, IDOK);
        });
        EXPECT_EQ(dialog.DoModal(), CSelectFromListDlg::kNothingToPick);
        *watch = true;
        EXPECT_FALSE(shown);
        EXPECT_EQ(dialog.GetSelectedRecord(), CSelectFromListDlg::kNoRecord);
    }
}
