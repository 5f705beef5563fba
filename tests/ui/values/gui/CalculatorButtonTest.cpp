// The calculator button beside an amount edit: it finds its edit and writes the calculator's result
// into it in the data-entry format; a result too large to keep is refused with the amount's message.

#include "ui/values/gui/CalculatorButton.h"

#include "platform/gui/DataExchange.h"
#include "platform/gui/Dialog.h"
#include "platform/gui/WindowStyles.h"
#include "tests/support/DialogTemplates.h"
#include "tests/support/MessageRecorder.h"
#include "ui/dialogs/DialogFonts.h"
#include "ui/controls/gui/PopupMessages.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>

namespace {

constexpr int kAmountFieldEdit = 40321;
constexpr int kAmountFieldButton = 40322;

// Hands the button a result as the popup would, with the double's 64 bits split into a high half
// in wParam and a low half in lParam. For -12.5 the halves are 0xC0290000 and 0. The message is
// sent, not posted, so it has been handled when this returns and the edit can be read at once.
void PostResult(CWnd& button, double value)
{
    const auto bits = std::bit_cast<std::uint64_t>(value);
    button.SendMessage(WM_POPUPRESULT, WPARAM(bits >> 32), LPARAM(bits & 0xFFFFFFFFu));
}

TEST(CalculatorButton, TheResultGoesIntoTheEditBeforeIt)
{
    CDialog dialog;
    ASSERT_TRUE(dialog.CreateIndirect(
        MakeTemplate(WS_POPUP | WS_CAPTION, 150, 40, "Amount",
                     {TemplateItem(0x81, kAmountFieldEdit, WS_BORDER, 5, 5, 60, 14),
                      TemplateItem(0x80, kAmountFieldButton, BS_OWNERDRAW, 66, 5, 14, 14)})));
    CMessageRecorder messages;
    CCalculatorButton button;
    CDataExchange dx(&dialog, FALSE);
    // Only the edit's id is passed; the id of the button, which comes right after the edit in the
    // template, is not needed.
    DDX_CalculatorButton(&dx, kAmountFieldEdit, button);
    ASSERT_NE(button.m_hWnd, nullptr);
    EXPECT_EQ(button.GetEdit(), dialog.GetDlgItem(kAmountFieldEdit));
    EXPECT_EQ(button.GetFont(), GetDialogFont());

    PostResult(button, -12.5);
    CString text;
    dialog.GetDlgItemText(kAmountFieldEdit, text);
    EXPECT_STREQ(text, "(\xA3"
                       "12.50)");
    EXPECT_TRUE(messages.Texts().empty());
    // Ten million is refused. The edit must still show the earlier -12.50, and exactly one message
    // must have been raised.
    PostResult(button, 1e7);
    dialog.GetDlgItemText(kAmountFieldEdit, text);
    EXPECT_STREQ(text, "(\xA3"
                       "12.50)")
        << "too large for an amount: the edit keeps its text";
    ASSERT_EQ(messages.Texts().size(), 1u);
    EXPECT_EQ(messages.Texts()[0],
              "Invalid amount. The format for currency entry is currently \xA3X.Y (or (\xA3X.Y) "
              "for negative amounts). E.g. \xA3"
              "10.25. ");
    EXPECT_TRUE(dialog.GetDlgItem(kAmountFieldEdit)->IsWindowEnabled());
    dialog.DestroyWindow();
}

} // namespace
