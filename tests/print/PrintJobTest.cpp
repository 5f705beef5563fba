/*
 * Runs small jobs through CPrintJob::RunPrintJob and compares what reached the printer and the
 * windows with what each run should cause. A test sets up the fixture's recording driver and
 * windows, takes a context from the cache, runs an object and then reads the event log, the
 * progress record and the areas the object kept. Settings on the driver have to be made before the
 * context is taken, because a device copies them when it is created.
 */
#include "print/PrintJob.h"

#include "print/PrinterContextCache.h"
#include "tests/print/LabelDatabase.h"
#include "tests/print/RecordingPrinter.h"
#include "tests/print/RecordingWindows.h"
#include "print/PrinterContext.h"

#include <gtest/gtest.h>

namespace {

// Prints `pages` areas a copy, reporting each, and remembers the areas and bodies it was given.
class CTestObject : public CPrintJob
{
public:
    explicit CTestObject(int pages) : m_nPages(pages) {}

    // Runs once for each copy printed, so the lists grow over the whole run: with one page and two
    // copies, m_areas[1] belongs to the second copy. NextArea is called between areas only, so
    // five pages need four moves. HasFailed is checked after the move and before recording, which
    // keeps areas reached after a failure out of the lists.
    BOOL PrintPages() override
    {
        for (int page = 0; page < m_nPages; ++page) {
            if (page > 0) NextArea();
            GetCurrentY();
            if (HasFailed()) return FALSE;
            m_areas.push_back(GetPrintingArea());
            m_bodies.push_back(GetBody());
            SetProgressText("Page");
        }
        // With m_bFailPages set the areas are still gone through and recorded; only the result
        // tells the run that the copy failed.
        return !m_bFailPages;
    }

    int m_nPages;
    BOOL m_bFailPages = FALSE;
    std::vector<CRect> m_areas;
    std::vector<CRect> m_bodies;
};

class PrintJobTest : public ::testing::Test
{
protected:
    // Takes one use of a cached context and remembers it for TearDown, so a test should call this
    // once. No error text is asked for and the pointer is used directly; the configuration must be
    // one that a context can be made from.
    CPrinterContext& Context(const CPrinterPaperConfig& config)
    {
        m_pContext = GetPrinterPaperDC(&m_database.m_document, config, 0, nullptr);
        return *m_pContext;
    }
    // Runs before the members are destroyed, while the driver and the cache entry still exist.
    void TearDown() override { ReleasePrinterPaperDC(m_pContext); }

    const std::vector<std::string>& Events() const { return m_printers.m_driver.m_log.events; }
    int Count(const std::string& event) const
    {
        return int(std::count(Events().begin(), Events().end(), event));
    }

    // Destruction goes from the last member to the first: the windows and the database restore
    // what they replaced, then the driver empties the context cache. Devices in that cache write
    // to the driver's log, so the driver has to outlive them.
    CRecordingDriverInstalled m_printers;
    CLabelDatabase m_database;
    CRecordingWindows m_windows;
    CPrinterContext* m_pContext = nullptr;
};

// The last argument gives the pages of one copy, so the bar's maximum is 2 * 3 = 6 and each page
// moves it by one. Statuses 0 and 1 belong to copy 1, 4 and 5 to copy 3.
TEST_F(PrintJobTest, ThreeCopiesOfTwoPagesBeginSixPagesAndFillTheBar)
{
    CTestObject object(2);
    ASSERT_TRUE(object.RunPrintJob(nullptr, nullptr, Context(m_database.Portrait()), 3, "Test", nullptr,
                                   nullptr, nullptr, nullptr, 0, 2));
    EXPECT_EQ(6, Count("StartPage"));
    EXPECT_EQ(6, Count("EndPage"));
    EXPECT_EQ("StartDoc Test", Events().front());
    EXPECT_EQ("EndDoc", Events().back());
    EXPECT_TRUE(m_windows.m_progress.withBar);
    ASSERT_EQ(6u, m_windows.m_progress.bar.size());
    EXPECT_EQ(std::make_pair(6, 6), m_windows.m_progress.bar.back());
    EXPECT_EQ("Page, Copy 1/3", m_windows.m_progress.statuses[0]);
    EXPECT_EQ("Page, Copy 3/3", m_windows.m_progress.statuses[5]);
    EXPECT_EQ(6, m_windows.m_progress.pages);
    EXPECT_FALSE(m_windows.m_progress.open);
    // Zero here means that each disabling of the parent was matched by an enabling.
    EXPECT_EQ(0, m_windows.m_nDisabled);
}

// Four copies are asked for, yet one page is begun: the copy count is not followed for an image
// printer.
TEST_F(PrintJobTest, AnImagePrinterPrintsOneCopy)
{
    CTestObject object(1);
    CPrinterContext& context = Context(m_database.Portrait());
    // The flag is set on the cached context itself, not on a copy, and is therefore taken back
    // after the run.
    context.m_bImagePrinter = TRUE;
    ASSERT_TRUE(
        object.RunPrintJob(nullptr, nullptr, context, 4, "Test", nullptr, nullptr, nullptr, nullptr, 0, 0));
    context.m_bImagePrinter = FALSE;
    EXPECT_EQ(1, Count("StartPage"));
}

// Both progress calls add to the statuses, so it is the empty bar that shows the text came through
// SetStatusText. A single copy gets no "Copy 1/1" after its text.
TEST_F(PrintJobTest, WithoutKnownPagesTheStatusLineTakesTheText)
{
    CTestObject object(1);
    ASSERT_TRUE(object.RunPrintJob(nullptr, nullptr, Context(m_database.Portrait()), 1, "Test", nullptr,
                                   nullptr, nullptr, nullptr, 0, 0));
    EXPECT_FALSE(m_windows.m_progress.withBar);
    EXPECT_TRUE(m_windows.m_progress.bar.empty());
    EXPECT_EQ(std::vector<std::string>{"Page"}, m_windows.m_progress.statuses);
}

TEST_F(PrintJobTest, TwoCopiesOfOneLabelUseNeighbouringLabelsOfOnePage)
{
    CTestObject object(1);
    CPrinterContext& context = Context(m_database.Labels());
    ASSERT_TRUE(object.RunPrintJob(nullptr, nullptr, context, 2, "Labels", nullptr, nullptr, nullptr, nullptr,
                                   kPrintOnLabels, 0));
    EXPECT_EQ(1, Count("StartPage"));
    ASSERT_EQ(2u, object.m_areas.size());
    EXPECT_EQ(context.m_printingAreas[0], object.m_areas[0]);
    EXPECT_EQ(context.m_printingAreas[1], object.m_areas[1]);
    EXPECT_TRUE(m_windows.m_progress.labelMode);
    EXPECT_EQ(2, m_windows.m_progress.labels);
    // Rows come first, then columns.
    EXPECT_EQ(std::make_pair(7, 3), m_windows.m_askedSheet);
}

TEST_F(PrintJobTest, TheStartingLabelCountsForTheFirstPageOnly)
{
    // Row and column count from zero and labels run along the rows, so the first index is 1 * 3 +
    // 2 = 5. Indices 5 to 20 take areas 0 to 15 of the object.
    m_windows.m_nStartRow = 1;
    m_windows.m_nStartColumn = 2;
    CTestObject object(17);
    CPrinterContext& context = Context(m_database.Labels());
    ASSERT_TRUE(object.RunPrintJob(nullptr, nullptr, context, 1, "Labels", nullptr, nullptr, nullptr, nullptr,
                                   kPrintOnLabels, 0));
    // Row 2, column 3 is the sixth label; 16 labels fill the first page, the 17th begins the second.
    EXPECT_EQ(context.m_printingAreas[5], object.m_areas[0]);
    EXPECT_EQ(context.m_printingAreas[20], object.m_areas[15]);
    EXPECT_EQ(context.m_printingAreas[0], object.m_areas[16]);
    EXPECT_EQ(2, Count("StartPage"));
}

// The question comes before StartDoc, so a cancelled run leaves no event, not even an AbortDoc.
TEST_F(PrintJobTest, CancellingTheStartingLabelPrintsNothing)
{
    m_windows.m_bStartOk = FALSE;
    CTestObject object(1);
    EXPECT_FALSE(object.RunPrintJob(nullptr, nullptr, Context(m_database.Labels()), 1, "Labels", nullptr,
                                    nullptr, nullptr, nullptr, kPrintOnLabels, 0));
    EXPECT_TRUE(Events().empty());
}

// The same configuration prints when kPrintOnLabels is passed; without it the run stops at a
// message before the document starts. The printer's name and port in the text are the recording
// driver's defaults.
TEST_F(PrintJobTest, ALabelContextIsRefusedWithoutPermission)
{
    CTestObject object(1);
    EXPECT_FALSE(object.RunPrintJob(nullptr, nullptr, Context(m_database.Labels()), 1, "Labels", nullptr,
                                    nullptr, nullptr, nullptr, 0, 0));
    EXPECT_TRUE(Events().empty());
    ASSERT_EQ(1u, m_windows.m_messages.size());
    EXPECT_EQ(
        "Printer 'Office on CUPS:' is configured for use with label printing.\n\nPlease use a printer that "
        "is configured for use with plain paper",
        m_windows.m_messages[0]);
    EXPECT_EQ(0, m_windows.m_nDisabled);
}

TEST_F(PrintJobTest, ARefusedStartIsToldWithTheParentEnabled)
{
    // Has to precede Context(), since the driver copies the flag into the device it makes.
    m_printers.m_driver.m_bRefuseDoc = TRUE;
    CTestObject object(1);
    EXPECT_FALSE(object.RunPrintJob(nullptr, nullptr, Context(m_database.Portrait()), 1, "Test", nullptr,
                                    nullptr, nullptr, nullptr, 0, 0));
    // The device logs the call before it refuses it. As no document was started, neither EndDoc
    // nor AbortDoc may follow.
    EXPECT_EQ(std::vector<std::string>{"StartDoc Test"}, Events());
    ASSERT_EQ(std::vector<std::string>{"unable to start printing"}, m_windows.m_messages);
    EXPECT_FALSE(m_windows.m_messageWhileDisabled[0]);
    EXPECT_EQ(0, m_windows.m_nDisabled);
    EXPECT_FALSE(m_windows.m_progress.open);
}

TEST_F(PrintJobTest, CancelAbortsTheDocument)
{
    // The progress window agrees to continue twice and refuses from the third time on. The number
    // of pages begun depends on how often the run asks, so the test only wants fewer than five.
    m_windows.m_nCancelAfter = 2;
    CTestObject object(5);
    EXPECT_FALSE(object.RunPrintJob(nullptr, nullptr, Context(m_database.Portrait()), 1, "Test", nullptr,
                                    nullptr, nullptr, nullptr, 0, 0));
    EXPECT_EQ("AbortDoc", Events().back());
    EXPECT_EQ(0, Count("EndDoc"));
    EXPECT_LT(Count("StartPage"), 5);
    EXPECT_EQ(0, m_windows.m_nDisabled);
}

// The first copy begins its page and then reports failure; the two copies left are not tried, and
// the document ends with AbortDoc instead of EndDoc.
TEST_F(PrintJobTest, AFailingObjectAbortsTheDocumentAndPrintsNoFurtherCopies)
{
    CTestObject object(1);
    object.m_bFailPages = TRUE;
    EXPECT_FALSE(object.RunPrintJob(nullptr, nullptr, Context(m_database.Portrait()), 3, "Test", nullptr,
                                    nullptr, nullptr, nullptr, 0, 0));
    EXPECT_EQ(1, Count("StartPage"));
    EXPECT_EQ("AbortDoc", Events().back());
}

// Empty and null texts count alike as no band: nothing is drawn and no height is taken from the
// body.
TEST_F(PrintJobTest, WithoutBandsTheBodyIsThePrintingArea)
{
    CTestObject object(1);
    CPrinterContext& context = Context(m_database.Portrait());
    ASSERT_TRUE(object.RunPrintJob(nullptr, nullptr, context, 1, "Test", "", nullptr, "", nullptr, 0, 0));
    EXPECT_EQ(context.m_rcPrinting, object.m_bodies[0]);
    EXPECT_TRUE(m_printers.m_driver.m_log.bands.empty());
}

TEST_F(PrintJobTest, BandsTakeTheirFontsHeightAndAShareOfAnInch)
{
    CTestObject object(2);
    CPrinterContext& context = Context(m_database.Portrait());
    ASSERT_TRUE(object.RunPrintJob(nullptr, nullptr, context, 1, "Test", "Left", "Centre", "Right", "Foot",
                                   kPrintAreaNumbers | kPrintDateText, 0));
    // Without the database's styles: the header 12 points (120 pixels here) and 600 / 8; the footer 8
    // points and 600 / 12.
    const CRect printing = context.m_rcPrinting;
    // With the printing area from 50 to 6766, the body runs from 50 + 195 = 245 to 6766 - 130 =
    // 6636.
    EXPECT_EQ(CRect(printing.left, printing.top + 120 + 75, printing.right, printing.bottom - (80 + 50)),
              object.m_bodies[0]);
    const auto& bands = m_printers.m_driver.m_log.bands;
    // Six texts a page on two pages. Entries 0 to 2 are the header's and 3 to 5 the footer's, so
    // entry 4 is "Foot" and entry 11 the second page's number.
    ASSERT_EQ(12u, bands.size());
    const std::vector<std::pair<std::string, int>> firstPage = {
        {"Left", 6}, {"Centre", 1}, {"Right", 5}, {object.GetDateText().GetString(), 8},
        {"Foot", 2}, {"1", 7}};
    for (size_t i = 0; i < firstPage.size(); ++i) {
        EXPECT_EQ(firstPage[i].first, bands[i].text);
        EXPECT_EQ(firstPage[i].second, bands[i].position);
    }
    EXPECT_EQ(CRect(printing.left, printing.top, printing.right, object.m_bodies[0].top), bands[0].band);
    EXPECT_EQ(CRect(printing.left, object.m_bodies[0].bottom, printing.right, printing.bottom),
              bands[4].band);
    EXPECT_EQ("2", bands[11].text);
    EXPECT_EQ(2, bands[11].page);
}

// At size 20 a line is 200 pixels high, and 75 more are added as before. No footer text is given,
// so the body reaches down to the printing area's bottom.
TEST_F(PrintJobTest, BandStylesComeFromTheDatabase)
{
    CNamedStringMap styles;
    styles.SetAt("Print Header", "Arial,20");
    CTestObject object(1);
    CPrinterContext& context = Context(m_database.Portrait());
    ASSERT_TRUE(
        object.RunPrintJob(&styles, nullptr, context, 1, "Test", "Left", nullptr, nullptr, nullptr, 0, 0));
    EXPECT_EQ(context.m_rcPrinting.top + 200 + 75, object.m_bodies[0].top);
    EXPECT_EQ(context.m_rcPrinting.bottom, object.m_bodies[0].bottom);
}

TEST_F(PrintJobTest, SpaceLeftBeginsANewAreaWhenTheCurrentIsFull)
{
    class CFiller : public CPrintJob
    {
    public:
        BOOL PrintPages() override
        {
            // Moving down by exactly the space left fills the area. The second GetSpaceLeft then
            // begins a new one and answers its full height, 6766 - 50 = 6716 pixels, not zero.
            const int space = GetSpaceLeft();
            SetCurrentY(GetCurrentY() + space);
            m_nSpaceAfterFull = GetSpaceLeft();
            // One pixel more than an empty area holds. It begins another page once and returns,
            // although that page cannot hold the request either.
            EnsureSpace(m_nSpaceAfterFull + 1);
            return TRUE;
        }
        int m_nSpaceAfterFull = 0;
    } filler;
    CPrinterContext& context = Context(m_database.Portrait());
    ASSERT_TRUE(
        filler.RunPrintJob(nullptr, nullptr, context, 1, "Test", nullptr, nullptr, nullptr, nullptr, 0, 0));
    EXPECT_EQ(context.m_rcPrinting.Height(), filler.m_nSpaceAfterFull);
    // The full page, the one begun by asking, and the one asked for by more than that one holds.
    EXPECT_EQ(3, Count("StartPage"));
}

} // namespace
