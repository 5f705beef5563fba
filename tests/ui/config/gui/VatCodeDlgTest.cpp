/*
 * Enters codes and rates in the VAT code dialog and checks which are accepted. Confirms opens it
 * through the item's own Edit, fills it in and returns whether it closed with OK, passing back the
 * messages raised.
 */
#include "ui/config/gui/VatCodeDlg.h"

#include "resources/named_lists.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/ModalDialogs.h"

#include <gtest/gtest.h>

namespace {

struct CVatEntry
{
    const char* code;
    const char* rate;
};

// Types the code and rate into the open dialog and tries OK; true when it closed.
bool Confirms(CVatCodeItem& item, const CVatEntry& entry, std::vector<std::string>& texts)
{
    // A new recorder for each attempt, so the texts belong to this entry alone.
    CMessageRecorder messages;
    InstallVatCodeEditor();
    bool closed = false;
    WhenDialogShows([&](CDialog* open) {
        open->SetDlgItemText(IDC_VAT_CODE, entry.code);
        open->SetDlgItemText(IDC_VAT_RATE, entry.rate);
        // Validates first to choose the button: OK on a refused entry would leave the dialog open
        // and the test waiting.
        closed = open->UpdateData(TRUE) != FALSE;
        ClickButton(open, closed ? IDOK : IDCANCEL);
    });
    const BOOL confirmed = item.Edit(nullptr, "'Standard' VAT Code Properties", FALSE, 0, 0);
    EXPECT_EQ(confirmed != FALSE, closed);
    texts = messages.Texts();
    return closed;
}

TEST(VatCodeDlg, RatesUpToAHundredAndNonEmptyCodesAreAccepted)
{
    CVatCodeItem item;
    item.m_strCode = "S";
    std::vector<std::string> texts;
    EXPECT_TRUE(Confirms(item, {" R ", "100"}, texts));
    // The spaces around R are trimmed, and 100 itself is still in range.
    EXPECT_STREQ(item.GetDescription(), "R (100%)");
    EXPECT_TRUE(texts.empty());

    const struct
    {
        CVatEntry entry;
        const char* message;
    } refused[] = {
        {{"S", "100.5"}, "percentage between 0% and 100% is expected"},
        {{"", "10"}, "Please enter between 1 and 32767 characters."},
        {{"S", "abc"}, "Invalid percentage"},
    };
    for (const auto& r : refused) {
        SCOPED_TRACE(r.message);
        EXPECT_FALSE(Confirms(item, r.entry, texts));
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_NE(texts[0].find(r.message), std::string::npos) << texts[0];
        // The item still holds the values accepted first, so a refused entry changes nothing.
        EXPECT_STREQ(item.GetDescription(), "R (100%)");
    }
}

} // namespace
