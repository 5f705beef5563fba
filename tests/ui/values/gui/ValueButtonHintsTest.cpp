// The hints that the date and calculator buttons give their edits and themselves, through the hint
// control that the dialog's data exchange carries.

#include "ui/values/gui/CalculatorButton.h"
#include "ui/values/gui/DateButton.h"

#include "platform/gui/DataExchange.h"
#include "platform/gui/Dialog.h"
#include "platform/gui/WindowStyles.h"
#include "tests/support/DialogTemplates.h"
#include "ui/controls/gui/DialogControlsInstall.h"
#include "ui/controls/gui/HintCtrl.h"
#include "ui/dialogs/MyDialog.h"
#include "values/Calendar.h"

#include <gtest/gtest.h>

namespace {

constexpr int kHintedDateEdit = 40331;
constexpr int kHintedDateButton = 40332;
constexpr int kHintedAmountEdit = 40333;
constexpr int kHintedAmountButton = 40334;

// A dialog with a date field and an amount field, each an edit with its button. The constructor
// creates the window, and the hint test reads the hints without running an exchange itself, so
// creation must already have run DoDataExchange.
class CValueFieldsDlg : public CMyDialog
{
public:
    CDateButton m_date;
    CCalculatorButton m_amount;

    CValueFieldsDlg()
    {
        // Runs in the constructor body, when m_date and m_amount already exist for the exchange to
        // attach.
        CreateIndirect(MakeTemplate(WS_POPUP | WS_CAPTION, 200, 60, "Values",
                                    {TemplateItem(0x81, kHintedDateEdit, WS_BORDER, 5, 5, 60, 14),
                                     TemplateItem(0x80, kHintedDateButton, BS_OWNERDRAW, 66, 5, 14, 14),
                                     TemplateItem(0x81, kHintedAmountEdit, WS_BORDER, 5, 25, 60, 14),
                                     TemplateItem(0x80, kHintedAmountButton, BS_OWNERDRAW, 66, 25, 14, 14)}));
    }
    ~CValueFieldsDlg() override
    {
        // Destroys the window here, while the button members attached to its controls still exist;
        // they go after this body.
        if (m_hWnd) DestroyWindow();
    }
    CString HintOf(int nId) { return GetHintCtrl()->GetHintForItem(this, nId); }

protected:
    // The calls name only the edits, so each button is found through its edit. Keep a button right
    // after its edit, both in id and in the template.
    void DoDataExchange(CDataExchange* pDX) override
    {
        CMyDialog::DoDataExchange(pDX);
        DDX_DateButton(pDX, kHintedDateEdit, m_date, "The day the cavy was born.");
        DDX_CalculatorButton(pDX, kHintedAmountEdit, m_amount);
    }
};

class ValueButtonHints : public ::testing::Test
{
protected:
    void SetUp() override
    {
        InstallDialogControls();
        // The date hint builds its example from today, so this fixed day is what appears as
        // 14/12/2026.
        SetTodayForTests(2026, 12, 14);
    }
    void TearDown() override { SetTodayForTests(0, 0, 0); }
};

TEST_F(ValueButtonHints, TheExchangeCarriesTheProgramDialogsHintControlOnly)
{
    CValueFieldsDlg own;
    ASSERT_NE(own.m_hWnd, nullptr);
    CDataExchange ownExchange(&own, FALSE);
    EXPECT_EQ(ownExchange.m_pHintCtrl, own.GetHintCtrl());
    EXPECT_NE(ownExchange.m_pHintCtrl, nullptr);

    // A plain CDialog has no hint control to offer, so its exchange carries null.
    CDialog plain;
    ASSERT_TRUE(plain.CreateIndirect(MakeTemplate(WS_POPUP, 50, 20, "Plain", {})));
    CDataExchange plainExchange(&plain, FALSE);
    EXPECT_EQ(plainExchange.m_pHintCtrl, nullptr);
    plain.DestroyWindow();
}

TEST_F(ValueButtonHints, EditsLearnHowToEnterTheirValueAndButtonsWhatTheyOpen)
{
    CValueFieldsDlg dialog;
    ASSERT_NE(dialog.m_hWnd, nullptr);
    EXPECT_STREQ(
        dialog.HintOf(kHintedDateEdit),
        "The day the cavy was born.\r\n\r\nYou can either type the date directly into this box, or you "
        "can click the button at the right which will display a calendar from which to choose a "
        "date.\r\n\r\nIf you type in the date directly, the input format is dd/mm/yyyy - e.g. "
        "14/12/2026. You can change this by selecting Preferences... from the Configure menu, and "
        "clicking the Date tab.");
    EXPECT_STREQ(dialog.HintOf(kHintedDateButton),
                 "Click this button to select a date from an on-screen calendar.");
    // The string is split after the second \xA3 because a hex escape takes in all the hex digits
    // that follow it and would swallow the "10". The first needs no split, as X is not a hex
    // digit.
    EXPECT_STREQ(
        dialog.HintOf(kHintedAmountEdit),
        "You can either type an amount directly into this box, or you can click the button at the right "
        "which will display a calculator.\r\n\r\nIf you type in the amount directly, the format for "
        "currency entry is \xA3X.Y - e.g. \xA3"
        "10.25. You can change this by selecting Preferences... from the Configure menu, and clicking "
        "the Currency tab.");
    EXPECT_STREQ(dialog.HintOf(kHintedAmountButton), "Click this button to display a calculator.");

    // Detaching releases the button's window and removes the hints of both the button and its
    // edit; the hint control is passed in because that is where HintOf looks them up.
    dialog.m_amount.Detach(dialog.GetHintCtrl());
    EXPECT_EQ(dialog.m_amount.m_hWnd, nullptr);
    EXPECT_STREQ(dialog.HintOf(kHintedAmountEdit), "");
    EXPECT_STREQ(dialog.HintOf(kHintedAmountButton), "");
}

} // namespace
