// The printing of the text display window: the style it prints in, the wrapping at the page's width,
// the print job it asks for, and the window without a document.

#include "ui/asks/TextDisplayWnd.h"

#include "platform/gui/Font.h"
#include "resources/asks.h"
#include "tests/support/ModalDialogs.h"
#include "tests/support/RecordingPrintJob.h"
#include "ui/asks/PrintTextStyle.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Any object stands for the database.
class CStandInDocument : public CObject
{
};
CStandInDocument g_document;

TEST(TextDisplayPrinting, WithoutATextFormStyleItPrintsInCourierNew10)
{
    CRecordingPrintJob job;
    for (const bool named : {false, true}) {
        if (named) job.m_styles.SetAt("Text Form", "Arial,12,Bold");
        const CPrintTextStyle style(job.m_dc, &job.m_styles, "Text Form", "Courier New,10,FixedWidth");
        EXPECT_STREQ(style.m_style.m_face, named ? "Arial" : "Courier New");
        EXPECT_EQ(style.m_style.m_size, named ? 12 : 10);
        LOGFONT font{};
        style.m_font.GetLogFont(&font);
        EXPECT_EQ(font.lfHeight, named ? -100 : -83);
    }
    const CPrintTextStyle none(job.m_dc, nullptr, "Text Form", "Courier New,10,FixedWidth");
    EXPECT_STREQ(none.m_style.m_face, "Courier New");
}

TEST(TextDisplayPrinting, LongLinesWrapAtTheAverageCharactersThatFitAndLongWordsAreClipped)
{
    CTextDisplayWnd window(&g_document, TEXTDISPLAY_CLOSE, nullptr);
    CRecordingPrintJob job;
    // Room for about 20 characters of Courier New 10 at 600 dpi.
    job.m_nPageWidth = 1000;
    window.SetBodyText("one two three four five six seven eight\r\n\r\n"
                       "abcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyz");
    ASSERT_TRUE(window.PrintBody(job));
    const std::vector<std::string> texts = job.Texts();
    ASSERT_GE(texts.size(), 4u);
    for (const auto& line : job.m_lines) {
        if (line.text.size() < 30) {
            EXPECT_LE(line.clip.right, 1000) << line.text;
            EXPECT_LT(line.text.size(), 21u) << line.text;
        }
    }
    EXPECT_EQ(texts[0].rfind("one two three", 0), 0u) << texts[0];
    // An empty line prints as one blank.
    EXPECT_NE(std::find(texts.begin(), texts.end(), " "), texts.end());
    const auto& longest = job.m_lines.back();
    EXPECT_EQ(longest.text, "abcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyz");
    EXPECT_EQ(longest.clip.right, 1000);
    // Each line below the one before.
    for (size_t i = 1; i < job.m_lines.size(); ++i)
        EXPECT_GT(job.m_lines[i].y, job.m_lines[i - 1].y);
}

TEST(TextDisplayPrinting, PrintAsksTheJobWithTheFlagsAndWithoutADocumentPrintsNothing)
{
    CPrintRequest asked;
    int runs = 0;
    const PrintJobRunner previous =
        SetPrintJobRunner([&](CWnd*, const CPrintRequest& request, const PrintBodyFunction& body) {
            asked = request;
            ++runs;
            CRecordingPrintJob job;
            return body(job);
        });
    CTextDisplayWnd window(&g_document, TEXTDISPLAY_CLOSE, nullptr);
    window.SetBodyText("Text");
    window.m_strPrintTitle = "Printed title";
    window.m_bPrintTitle = TRUE;
    const struct
    {
        BOOL pageNumbers;
        BOOL dateTime;
        int flags;
    } cases[] = {{TRUE, TRUE, 7}, {FALSE, TRUE, 6}, {TRUE, FALSE, 3}, {FALSE, FALSE, 2}};
    for (const auto& c : cases) {
        window.m_bPageNumbers = c.pageNumbers;
        window.m_bDateTime = c.dateTime;
        EXPECT_TRUE(window.Print());
        EXPECT_EQ(asked.m_nFlags, c.flags);
        EXPECT_STREQ(asked.m_strHeaderLeft, "Printed title");
    }

    // Without a document the Print button is gone, nothing prints and Copy still works.
    CTextDisplayWnd plain(nullptr, TEXTDISPLAY_CLOSE, nullptr);
    plain.SetBodyText("Copied");
    bool hasPrint = true;
    bool copyEnabled = false;
    WhenDialogShows([&](CDialog* open) {
        hasPrint = open->GetDlgItem(IDC_TD_PRINT) != nullptr;
        copyEnabled = open->GetDlgItem(IDC_TD_COPY)->IsWindowEnabled();
        ClickButton(open, IDOK);
    });
    plain.DoModal();
    EXPECT_FALSE(hasPrint);
    EXPECT_TRUE(copyEnabled);
    runs = 0;
    EXPECT_FALSE(plain.Print());
    EXPECT_EQ(runs, 0);

    // With a document the Print button stays, enabled while there is a text.
    CTextDisplayWnd printing(&g_document, TEXTDISPLAY_CLOSE, nullptr);
    printing.SetBodyText("Printed");
    bool printEnabled = false;
    WhenDialogShows([&](CDialog* open) {
        printEnabled = open->GetDlgItem(IDC_TD_PRINT) && open->GetDlgItem(IDC_TD_PRINT)->IsWindowEnabled();
        printing.SetBodyText("");
        hasPrint = open->GetDlgItem(IDC_TD_PRINT)->IsWindowEnabled();
        ClickButton(open, IDOK);
    });
    printing.DoModal();
    EXPECT_TRUE(printEnabled);
    EXPECT_FALSE(hasPrint);
    SetPrintJobRunner(previous);
}

} // namespace
