/*
 * Checks that a spin range given through an edit box's id reaches the spin control that follows it
 * in the dialog, and that nothing changes when no control follows or the id is unknown.
 */
#include "ui/exchange/SpinRange.h"

#include "platform/gui/Dialog.h"
#include "platform/gui/SpinButtonCtrl.h"
#include "platform/gui/WindowStyles.h"
#include "tests/support/DialogTemplates.h"

#include <gtest/gtest.h>

TEST(SpinRange, GoesToTheSpinAfterTheEditAndNowhereWhenNoneFollows)
{
    CDialogTemplateItem spinItem = TemplateItem(-1, 102, 0, 45, 5, 10, 14);
    // The window class is given by name here.
    spinItem.m_strClass = "msctls_updown32";
    CDialog dialog;
    ASSERT_TRUE(
        dialog.CreateIndirect(MakeTemplate(WS_POPUP | WS_CAPTION, 120, 60, "Days",
                                           {TemplateItem(0x81, 101, WS_BORDER, 5, 5, 40, 14), spinItem,
                                            TemplateItem(0x81, 103, WS_BORDER, 5, 25, 40, 14)})));
    CDataExchange dx(&dialog, FALSE);
    DdxSpinRange(&dx, 101, 1, 365);
    auto* spin = static_cast<CSpinButtonCtrl*>(dialog.GetDlgItem(102));
    int lower = 0;
    int upper = 0;
    spin->GetRange(lower, upper);
    EXPECT_EQ(lower, 1);
    EXPECT_EQ(upper, 365);
    // The message packs the upper limit into the low word and the lower into the high word.
    EXPECT_EQ(DWORD(spin->SendMessage(UDM_GETRANGE)), DWORD(MAKELONG(365, 1)));

    SetSpinRange(&dialog, 103, 5, 10); // the last control: nothing follows
    SetSpinRange(&dialog, 999, 5, 10); // no such control
    // The spin before edit 103 keeps its range.
    spin->GetRange(lower, upper);
    EXPECT_EQ(upper, 365);
    dialog.DestroyWindow();
}
