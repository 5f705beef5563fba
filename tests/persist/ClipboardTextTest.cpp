/*
 * Runs the clipboard text functions against a fake user interface that records messages and can
 * refuse a clipboard write at a chosen step. Text goes in through CopyTextToClipboard or as a raw
 * block with a format number, and comes back as the program's own text or as UTF-8. A read tells
 * by its result whether text was there, and clears the output when it was not.
 */
#include "persist/ClipboardText.h"

#include "persist/GlobalBlockText.h"
#include "tests/persist/RecordingUi.h"

#include <gtest/gtest.h>

namespace {

// A clipboard that refuses at one step, or holds given bytes.
class CClipboardUi : public CRecordingUi
{
public:
    int SetClipboardData(CWnd* window, UINT format, const void* data, size_t size) override
    {
        // Refusing before the base class is called leaves what it holds untouched.
        if (m_nFailStep != ClipboardDone) return m_nFailStep;
        return CRecordingUi::SetClipboardData(window, format, data, size);
    }
    int m_nFailStep = ClipboardDone;
};

} // namespace

TEST(ClipboardText, CopiesTextWithItsZeroAndReadsUpToTheFirstZero)
{
    CClipboardUi ui;
    CString text = "stale";
    CopyTextToClipboard(nullptr, "Bramble\tAgouti");
    ASSERT_TRUE(GetClipboardText(text));
    EXPECT_EQ(text, "Bramble\tAgouti");

    CopyTextToClipboard(nullptr, "");
    ASSERT_TRUE(GetClipboardText(text));
    EXPECT_EQ(text, "");

    const char bytes[] = "before\0after";
    // sizeof counts 13 bytes including both zeros, so the block goes on past the text that is
    // read.
    SetClipboardBlock(nullptr, CopyToGlobalBlock(bytes, sizeof(bytes)), kClipboardAnsiText);
    ASSERT_TRUE(GetClipboardText(text));
    EXPECT_EQ(text, "before");

    CopyTextToClipboard(nullptr, nullptr); // does nothing
    ASSERT_TRUE(GetClipboardText(text));
    EXPECT_EQ(text, "before");

    SetClipboardBlock(nullptr, CopyToGlobalBlock("x", 2), 49161); // some other format
    EXPECT_FALSE(GetClipboardText(text));
    EXPECT_EQ(text, "");
    EXPECT_TRUE(ui.m_messages.empty());
}

// Where the clipboard holds only the program's single-byte text, its UTF-8 reading is that text converted.
TEST(ClipboardText, ReadsInUtf8FromTheProgramsOwnText)
{
    CClipboardUi ui;
    std::string text = "stale";
    // In Windows code page 1252, 0xFC is U+00FC and 0x80 is U+20AC, so they become two and three
    // bytes of UTF-8.
    CopyTextToClipboard(nullptr, "Z\xFCrich \x80");
    ASSERT_TRUE(GetClipboardUtf8Text(text));
    EXPECT_EQ(text, "Z\xC3\xBCrich \xE2\x82\xAC");
    SetClipboardBlock(nullptr, CopyToGlobalBlock("x", 2), 49161); // some other format
    EXPECT_FALSE(GetClipboardUtf8Text(text));
    EXPECT_EQ(text, "");
}

TEST(ClipboardText, ARefusingClipboardIsReportedAndStaysAsItWas)
{
    CClipboardUi ui;
    CopyTextToClipboard(nullptr, "kept");
    const std::pair<int, std::string> cases[] = {
        {ClipboardOpenFailed, "Unable to open Clipboard."},
        {ClipboardEmptyFailed, "Unable to empty Clipboard."},
        {ClipboardSetFailed, "Unable to copy to clipboard."},
    };
    for (const auto& [step, message] : cases) {
        ui.m_nFailStep = step;
        CopyTextToClipboard(nullptr, "lost");
        ASSERT_FALSE(ui.m_messages.empty());
        EXPECT_EQ(ui.m_messages.back().m_text, message);
    }
    CString text;
    // m_nFailStep still holds the last refusal, but it affects writing alone, so the read works.
    ASSERT_TRUE(GetClipboardText(text));
    EXPECT_EQ(text, "kept");
}
