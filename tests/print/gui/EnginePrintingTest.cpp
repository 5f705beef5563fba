// The engine behind the print job link on the PDF stand-in: the configuration's paper, margins and
// labels, the header and footer bands, and the printer check of the database open.

#include "print/gui/EnginePrinting.h"

#include "persist/GlobalMemory.h"
#include "platform/gui/Brush.h"
#include "platform/gui/DC.h"
#include "print/PrintRunWindows.h"
#include "print/PrinterContext.h"
#include "print/PrinterContextCache.h"
#include "print/gui/DesktopPrintWindows.h"
#include "print/gui/DesktopPrinterCheck.h"
#include "print/gui/DesktopPrinterDriver.h"
#include "print/gui/PrintingDlg.h"
#include "resources/printing.h"
#include "store/document/DatabaseDocument.h"
#include "store/document/NamedListCollection.h"
#include "store/namedlists/PrinterPaperConfig.h"
#include "store/namedlists/PrinterPaperConfigKind.h"
#include "tests/print/gui/PdfPrinters.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/ModalDialogs.h"
#include "tests/support/OrdinaryUser.h"
#include "tests/support/ReadOnlyFolder.h"
#include "tests/support/ScratchFolder.h"
#include "values/PrintLength.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace {

// Counts by searching the raw bytes, so a page counts only where its "/Type /Page" stands in the
// file as plain text. The page tree's "/Type /Pages" contains the same eleven characters;
// comparing twelve leaves it out. The search resumes one character further on, and an empty string
// gives 0.
int PdfPages(const std::string& pdf)
{
    int pages = 0;
    for (size_t at = pdf.find("/Type /Page"); at != std::string::npos; at = pdf.find("/Type /Page", at + 1))
        if (pdf.compare(at, 12, "/Type /Pages") != 0) ++pages;
    return pages;
}

// Keeps the file where PELLIDOR_SHOTS points, to look at.
void KeepForEyes(const CString& path, const char* name)
{
    // An empty folder name means no pictures are wanted and nothing is copied. Without
    // overwrite_existing, copy_file would throw on the picture an earlier run left there.
    const CString folder = ShotFolder();
    if (!folder.IsEmpty())
        std::filesystem::copy_file(path.ToUtf8(), (folder + "/" + name).ToUtf8(),
                                   std::filesystem::copy_options::overwrite_existing);
}

// Starts on the label the test chooses.
class CStartingLabel : public CPrintRunWindows
{
public:
    // Registers itself while initialising m_pPrevious. That member is declared last, so the row
    // and column are already set when the object becomes reachable.
    CStartingLabel(int row, int column)
        : m_nRow(row), m_nColumn(column), m_pPrevious(SetPrintRunWindows(this))
    {
    }
    // Puts back what the constructor displaced, so nested objects of this kind must end in the
    // reverse order of their creation.
    ~CStartingLabel() override { SetPrintRunWindows(m_pPrevious); }
    // Row and column count from zero: (1, 2) is the second row's third label. TRUE accepts the
    // choice.
    BOOL AskStartingLabel(CWnd*, int, int, int& row, int& column) override
    {
        row = m_nRow;
        column = m_nColumn;
        return TRUE;
    }

private:
    int m_nRow, m_nColumn;
    CPrintRunWindows* m_pPrevious;
};

// Gives each test a document with named lists and a scratch folder of its own. The collection
// maker is shared beyond the fixture, so TearDown puts the earlier one back.
class EnginePrinting : public ::testing::Test
{
protected:
    void SetUp() override { m_doc.NotifyConfigChanged(); }
    void TearDown() override { CDocumentCollection::SetMaker(m_previousMaker); }

    // The request points to the fixture's document without owning it, so it must not outlive the
    // test. Copies, bands and flags keep their defaults unless a test sets them.
    CPrintRequest Request(LPCTSTR configuration)
    {
        CPrintRequest request;
        request.m_pDocument = &m_doc;
        request.m_strConfiguration = configuration;
        request.m_strDocumentName = "Test object";
        return request;
    }

    // Must stay above m_doc: members are initialised in declaration order, so the maker is
    // installed by the time the document is constructed. The value kept is the maker to restore.
    CDocumentCollection::Maker m_previousMaker = InstallNamedListCollections();
    CDatabaseDocument m_doc;
    CScratchFolder m_folder;
};

// Two pages a copy, each with a frame at its printing rectangle and its area's outline.
BOOL PrintTwoPages(CPrintBodyJob& job, std::vector<CRect>& bodies)
{
    for (int page = 0; page < 2; ++page) {
        // Only between pages: a call before the first would move on from an area with nothing in
        // it.
        if (page > 0) job.NextArea();
        job.GetCurrentY();
        const CRect body = job.GetPrintableRect();
        // One rectangle is added per page, and the body runs once per copy, so two copies leave
        // four entries: indexes 0 and 1 for the first copy, 2 and 3 for the second.
        bodies.push_back(body);
        CBrush black(RGB(0, 0, 0));
        job.GetDC().FrameRect(&body, &black);
        CStringArray lines;
        lines.Add(page == 0 ? "First page" : "Second page");
        PrintTextLines(job, lines);
        job.SetProgressText("Page");
    }
    // A cancelled run makes the body answer FALSE, which the engine takes as a run not to be
    // completed.
    return !job.IsCancelled();
}

TEST_F(EnginePrinting, ALandscapeConfigurationPrintsLandscapePagesInsideItsMargins)
{
    const CString path = m_folder.Path("wide.pdf");
    // Coordinates start at the corner of the printable area, 100 pixels inside the paper's edge,
    // so a 300-pixel margin begins at 300 - 100 = 200. A4 on its side is 7016 by 4961 pixels; the
    // far edges are 7016 - 100 - 300 = 6616 and 4961 - 100 - 300 = 4561.
    CRect area;
    ASSERT_TRUE(PrintToPdfFile(path, Request(CPrinterPaperConfigKind::kLandscape), [&](CPrintBodyJob& job) {
        area = job.GetPrintableRect();
        CStringArray lines;
        lines.Add("Wide");
        PrintTextLines(job, lines);
        return TRUE;
    }));
    // A4 at 600 dpi with 100 pixels unprintable round the edge; half an inch is 300 pixels.
    EXPECT_EQ(CRect(200, 200, 6616, 4561), area);
    const std::string pdf = ReadBytes(path);
    const size_t box = pdf.find("/MediaBox [");
    // Has to stop the test here: npos added to the text's pointer below would read outside the
    // string.
    ASSERT_NE(std::string::npos, box);
    double left = 0, top = 0, width = 0, height = 0;
    // A MediaBox holds two opposite corners; for a box starting at 0 0 the last two numbers are
    // its width and height.
    ASSERT_EQ(4, std::sscanf(pdf.c_str() + box, "/MediaBox [%lf %lf %lf %lf", &left, &top, &width, &height));
    EXPECT_GT(width, height);
}

TEST_F(EnginePrinting, ATwoPageObjectPrintsWithItsBandsOnPlainPaper)
{
    CPrintRequest request = Request(CPrinterPaperConfigKind::kPortrait);
    request.m_strHeaderLeft = "Left";
    request.m_strHeaderCentre = "Centre";
    request.m_strHeaderRight = "Right";
    request.m_strFooter = "Footer";
    request.m_nFlags = kPrintPageNumbers | kPrintDateTime;
    // Two copies of a two-page body make the four pages and four rectangles expected below.
    request.m_nCopies = 2;
    const CString path = m_folder.Path("portrait.pdf");
    std::vector<CRect> bodies;
    ASSERT_TRUE(
        PrintToPdfFile(path, request, [&](CPrintBodyJob& job) { return PrintTwoPages(job, bodies); }));
    EXPECT_EQ(4, PdfPages(ReadBytes(path)));
    ASSERT_EQ(4u, bodies.size());
    // The bands come off the printing area inside the half-inch margins.
    EXPECT_EQ(200, bodies[0].left);
    // Without bands the rectangle would run from 200 to 6616. The header must take more than 600 /
    // 8 = 75 pixels, putting the top below 275, and the footer more than 600 / 12 = 50, putting
    // the bottom above 6566. These are bounds, not exact values, so the height of the font may
    // vary.
    EXPECT_GT(bodies[0].top, 200 + 600 / 8);
    EXPECT_LT(bodies[0].bottom, 6616 - 600 / 12);
    KeepForEyes(path, "print-portrait.pdf");
}

TEST_F(EnginePrinting, ThePrintingWindowCountsTheRunWhileItPrints)
{
    CDesktopPrintWindows windows;
    CPrintRunWindows* previous = SetPrintRunWindows(&windows);
    CPrintRequest request = Request(CPrinterPaperConfigKind::kPortrait);
    request.m_nCopies = 2;
    request.m_nPagesPerCopy = 2;
    std::vector<std::string> counts, statuses;
    std::vector<CRect> bodies;
    ASSERT_TRUE(PrintToPdfFile(m_folder.Path("counted.pdf"), request, [&](CPrintBodyJob& job) {
        // Draws the copy's pages first, so the window is read with these pages already counted.
        const BOOL printed = PrintTwoPages(job, bodies);
        CPrintingDlg* window = CPrintingDlg::GetCurrent();
        // With no window the run is given up, which fails the assertion around it instead of
        // reading controls through a null pointer.
        if (!window) return FALSE;
        counts.emplace_back(LPCTSTR(ControlText(window, IDC_PRINTING_COUNTS)));
        statuses.emplace_back(LPCTSTR(ControlText(window, IDC_PRINTING_STATUS)));
        if (counts.size() == 2) SaveShot(window, "printing-mid-run");
        return printed;
    }));
    SetPrintRunWindows(previous);
    // The window lasts no longer than the run.
    EXPECT_EQ(nullptr, CPrintingDlg::GetCurrent());
    // The page count runs on across the copies, 2 and then 4, while the status joins the body's
    // progress text "Page" to the number of the copy.
    EXPECT_EQ((std::vector<std::string>{"2 page(s) output", "4 page(s) output"}), counts);
    EXPECT_EQ((std::vector<std::string>{"Page, Copy 1/2", "Page, Copy 2/2"}), statuses);
}

TEST_F(EnginePrinting, LabelsStartWhereTheUserChoseAndTheNextPageAtTheFirst)
{
    // The sheet has 3 columns and 21 labels, filled row by row. Starting at row 1, column 2 skips
    // 1 * 3 + 2 = 5 labels and leaves 21 - 5 = 16 on the first page.
    const CStartingLabel start(1, 2);
    CPrintRequest request = Request(CPrinterPaperConfigKind::kLabels);
    request.m_strHeaderCentre = "Label";
    const CString path = m_folder.Path("labels.pdf");
    std::vector<CRect> bodies;
    ASSERT_TRUE(PrintToPdfFile(path, request, [&](CPrintBodyJob& job) {
        // Sixteen labels fill the first page from the sixth; the seventeenth begins the second.
        for (int label = 0; label < 17; ++label) {
            // Sixteen moves for seventeen labels; the last of them crosses to the second page.
            if (label > 0) job.NextArea();
            job.GetCurrentY();
            const CRect body = job.GetPrintableRect();
            bodies.push_back(body);
            CBrush black(RGB(0, 0, 0));
            job.GetDC().FrameRect(&body, &black);
        }
        return TRUE;
    }));
    EXPECT_EQ(2, PdfPages(ReadBytes(path)));
    // Row 2, column 3 of the sheet lies right of and below the first label, where page 2 begins.
    ASSERT_EQ(17u, bodies.size());
    // Index 16 is the seventeenth label, at the top left of page 2, and serves as the reference
    // for where the sheet begins.
    EXPECT_GT(bodies[0].left, bodies[16].left);
    EXPECT_GT(bodies[0].top, bodies[16].top);
    // The first label took the last column of its row, so the second wraps round to the first
    // column.
    EXPECT_EQ(bodies[16].left, bodies[1].left);
    KeepForEyes(path, "print-labels.pdf");
}

TEST_F(EnginePrinting, OnThePdfStandInThePrinterRoadAsksForTheFile)
{
    const CPdfPrinters printers;
    CString chosen;
    // The chooser reads `chosen` when it is called, so the same one serves both runs: the empty
    // name is a cancelled choice, the later path an accepted one.
    const PdfFileChooser previous = SetPdfFileChooser([&](CWnd*) { return chosen; });
    int bodies = 0;
    const auto body = [&](CPrintBodyJob& job) {
        ++bodies;
        job.GetCurrentY();
        return TRUE;
    };
    // Cancelling the file's choice prints nothing and tells nothing.
    EXPECT_FALSE(PrintOnPrinter(nullptr, Request(CPrinterPaperConfigKind::kPortrait), body));
    // The body has not even been called: the file is asked for before any page is drawn.
    EXPECT_EQ(0, bodies);
    chosen = m_folder.Path("chosen.pdf");
    EXPECT_TRUE(PrintOnPrinter(nullptr, Request(CPrinterPaperConfigKind::kPortrait), body));
    EXPECT_EQ(1, bodies);
    EXPECT_EQ(1, PdfPages(ReadBytes(chosen)));
    // The context went back to the cache.
    EXPECT_EQ(0, GetPrinterPaperDCUseCount(GetCachedPrinterPaperDC(0)));
    // The chooser refers to a local of this test and must not stay installed after it.
    SetPdfFileChooser(previous);
}

TEST_F(EnginePrinting, APrinterErrorIsToldAndNothingPrints)
{
    const CPdfPrinters printers;
    CMessageRecorder messages{IDOK};
    // The label configuration still names this sheet type; removing only the type from the
    // document's list makes setting up the printer fail before the body runs.
    m_doc.GetOwnItemType(CDocumentCollection::kLabelSheetTypes)->GetItemTexts()->RemoveKey("Avery L7160");
    EXPECT_FALSE(PrintOnPrinter(nullptr, Request(CPrinterPaperConfigKind::kLabels),
                                [](CPrintBodyJob&) { return TRUE; }));
    ASSERT_EQ(1u, messages.Texts().size());
    // rfind with position 0 can match only at the start, so 0 means the message begins with this
    // text. What follows it is left open.
    EXPECT_EQ(
        0u,
        messages.Texts()[0].rfind(
            "Error initialising printer 'Default-Labels' - invalid/unknown label sheet type 'Avery L7160'",
            0))
        << messages.Texts()[0];
}

// A PDF file that cannot be made says why, in the place of the print system's "unable to start
// printing"; the file goes through the save road, so an abandoned one leaves an earlier file whole.
class PdfFileFailures : public EnginePrinting
{
protected:
    // The run's answer; the message it showed, if any.
    std::pair<bool, std::string> Print(const CString& path, bool finish = true)
    {
        // Windows and recorder live for this one call, so a message returned always belongs to
        // this run.
        CDesktopPrintWindows windows;
        CPrintRunWindows* previous = SetPrintRunWindows(&windows);
        CMessageRecorder messages;
        const bool printed =
            PrintToPdfFile(path, Request(CPrinterPaperConfigKind::kPortrait), [finish](CPrintBodyJob& job) {
                // Begins a page before answering, so a run abandoned with FALSE already has
                // something to discard.
                job.GetCurrentY();
                return finish ? TRUE : FALSE;
            });
        SetPrintRunWindows(previous);
        return {printed, messages.Texts().empty() ? std::string() : messages.Texts().back()};
    }
};

TEST_F(PdfFileFailures, AMissingFolderOrAPipeIsToldAndAnAbandonedFileLeavesTheEarlierOne)
{
    const CString missing = m_folder.Path("missing/form.pdf");
    // Opening a pipe for writing normally waits for a reader, and there is none here: the refusal
    // has to come before such an open, or the test would hang.
    const CString pipe = m_folder.Pipe("pipe.pdf");
    EXPECT_EQ(Print(missing),
              std::make_pair(false, "Failed to open file " + std::string(missing) +
                                        " for write access. The folder " +
                                        std::string(m_folder.Path("missing")) + " does not exist."));
    EXPECT_EQ(Print(pipe), std::make_pair(false, "Failed to open file " + std::string(pipe) +
                                                     " for write access. " + std::string(pipe) +
                                                     " is not a file: it is a folder, a device or a pipe."));
    EXPECT_TRUE(std::filesystem::is_fifo(m_folder / "pipe.pdf"));

    const CString earlier = m_folder.Write("kept.pdf", "earlier pages");
    // Abandoned after its page was begun: the earlier bytes must survive, and the folder's listing
    // shows that no temporary file stays behind.
    EXPECT_FALSE(Print(earlier, false).first);
    EXPECT_EQ(ReadBytes(earlier), "earlier pages");
    EXPECT_EQ(m_folder.Names(), (std::vector<std::string>{"kept.pdf", "pipe.pdf"}));
    // The same path with a finished run: now the earlier file is replaced, with no message.
    EXPECT_EQ(Print(earlier), std::make_pair(true, std::string()));
    EXPECT_EQ(1, PdfPages(ReadBytes(earlier)));
    EXPECT_EQ(m_folder.Names(), (std::vector<std::string>{"kept.pdf", "pipe.pdf"}));
}

TEST_F(PdfFileFailures, AFileWhereTheFolderShouldBeIsNamed)
{
    const CString file = m_folder.Write("file", "not a folder");
    // In the first path the file is the direct parent; in the second it is one level further up
    // and "sub" does not exist. Both messages must name the file itself, not the missing folder.
    for (const char* below : {"file/card.pdf", "file/sub/card.pdf"}) {
        const CString path = m_folder.Path(below);
        EXPECT_EQ(Print(path),
                  std::make_pair(false, "Failed to open file " + std::string(path) + " for write access. " +
                                            std::string(file) + " is a file, not a folder."));
    }
    EXPECT_EQ(ReadBytes(file), "not a folder");
}

TEST_F(PdfFileFailures, AFolderThatCannotBeWrittenIsTold)
{
    // Root may write to a folder whatever its permission bits say, so the refusal shows only for
    // an ordinary user. A reason comes back when the body could not be run as one.
    const std::string whyNot = RunAsOrdinaryUser(m_folder.Folder(), [&](const std::filesystem::path& folder) {
        std::filesystem::create_directory(folder / "shut");
        const CReadOnlyFolder shut(folder / "shut");
        const CString path = CString::FromUtf8((folder / "shut/form.pdf").string());
        const auto [printed, message] = Print(path);
        EXPECT_FALSE(printed);
        // Ends at the opening bracket because the system's own reason follows, and its wording is
        // not fixed here.
        const std::string said = "Failed to open file " + std::string(path) +
                                 " for write access. The folder " + (folder / "shut").string() +
                                 " cannot be written to (";
        EXPECT_EQ(message.substr(0, said.size()), said);
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            names.push_back(entry.path().filename().string());
        // Nothing was left beside the shut folder either, such as a temporary file.
        EXPECT_EQ(names, std::vector<std::string>{"shut"});
    });
    if (!whyNot.empty()) GTEST_SKIP() << whyNot;
}

TEST_F(EnginePrinting, PrintInfoPrintsTheMessageUnderItsCaption)
{
    const CPdfPrinters printers;
    const CString path = m_folder.Path("message.pdf");
    const PdfFileChooser previous = SetPdfFileChooser([&](CWnd*) { return path; });
    // Gives no result to check, so the outcome is judged by the file: both lines fit on one page.
    PrintMessageInfo(nullptr, "Warning", "First line\r\nSecond line");
    SetPdfFileChooser(previous);
    EXPECT_EQ(1, PdfPages(ReadBytes(path)));
}

TEST_F(EnginePrinting, AConfigurationForAMissingPrinterKeepsItsTextWhenTheDatabaseOpens)
{
    CPdfPrinters printers;
    CDesktopPrinterCheck check;
    CPrinterCheck* previousCheck = SetPrinterCheck(&check);
    // A settings block another system wrote: kept as it is, and printing with it uses the defaults.
    const BYTE foreign[] = {0x9C, 0x00, 0x01, 0x04, 0xFF};
    const HGLOBAL block = GlobalAlloc(GHND, sizeof foreign);
    std::memcpy(GlobalLock(block), foreign, sizeof foreign);
    GlobalUnlock(block);
    // Filled beforehand, so the empty strings expected below prove that the driver cleared them.
    CString tray = "?", paper = "?";
    CDesktopPrinterDriver(TRUE).GetPaperAndBinNames("Office", "CUPS:", block, tray, paper);
    EXPECT_STREQ("", tray);
    EXPECT_STREQ("", paper);
    CPrinterPaperConfig office;
    office.Reset();
    office.SetPrinter("CUPS", "Office", "CUPS:", block);
    const CString text = office.ToText();
    // The open road's check leaves it as it is: without a print queue there is no default printer to
    // reset it to, and with one a missing printer still prints (to PDF).
    CNamedStringMap& texts = *m_doc.GetOwnItemType(CDocumentCollection::kPrinterPaperConfigs)->GetItemTexts();
    // Puts the text straight into the document's list, as if it had been read from a database, so
    // the comparison below is with exactly these characters.
    texts.SetAt("Office", text);
    CheckPrinterConfigurations(m_doc);
    CString kept;
    ASSERT_TRUE(texts.Lookup("Office", kept));
    EXPECT_EQ(text, kept);
    EXPECT_EQ(CPrinterCheck::kConfigValid, check.TestConfiguration(text));
    SetPrinterCheck(previousCheck);
}

TEST_F(EnginePrinting, TheStandInForTheDefaultPrinterIsThePdfPrinter)
{
    CDesktopPrinterDriver pdfOnly(TRUE);
    CString driver, device, port;
    ASSERT_TRUE(pdfOnly.GetDefaultPrinter(driver, device, port));
    EXPECT_STREQ(kPdfPrinterName, device);
    CPrinterPaperConfig office;
    office.Reset();
    office.SetPrinter("CUPS", "Office", "CUPS:", nullptr);
    CPrinterContext context;
    CPrinterDriver* previous = SetPrinterDriver(&pdfOnly);
    // The error text is the result: empty means the context was made, though no printer called
    // "Office" exists and no settings block was given.
    EXPECT_EQ("", CreatePrinterContext(context, nullptr, office, 0));
    SetPrinterDriver(previous);
    EXPECT_STREQ("Office", context.m_strDevice);
    EXPECT_STREQ("A4, portrait", context.m_strPaperName);
    EXPECT_EQ(CRect(200, 200, 4561, 6616), context.m_rcPrinting);
}

TEST_F(EnginePrinting, ThePrinterCheckKeepsConfigurationsOfMissingPrinters)
{
    CDesktopPrinterDriver pdfOnly(TRUE);
    CPrinterDriver* previous = SetPrinterDriver(&pdfOnly);
    CPrinterPaperConfig office;
    office.Reset();
    CString error;
    office.SetPrinter("CUPS", "Office", "CUPS:", pdfOnly.GetPrinterDefaults("Office", "CUPS:", error));
    // Orientation and label sheet are the settings to find again after the reset, which may drop
    // only what belongs to the printer.
    office.m_bLandscape = TRUE;
    office.SetLabelSheetName("Avery L7160");
    CDesktopPrinterCheck check;
    EXPECT_EQ(CPrinterCheck::kConfigValid, check.TestConfiguration(office.ToText()));
    // Text that cannot be parsed gets an answer of its own, distinct from a readable configuration
    // whose printer is missing.
    EXPECT_EQ(CPrinterCheck::kConfigUnreadable, check.TestConfiguration("z,nothing"));
    CPrinterPaperConfig reset;
    ASSERT_TRUE(reset.FromText(check.ResetToDefaultPrinter(office.ToText())));
    // An empty printer name is how the reset configuration refers to the default printer.
    EXPECT_TRUE(reset.m_strPrinter.IsEmpty());
    EXPECT_TRUE(reset.m_bLandscape);
    EXPECT_STREQ("Avery L7160", reset.m_strLabelSheet);
    // The driver is a local of this test, so the earlier one must be back before it goes out of
    // scope.
    SetPrinterDriver(previous);
}

} // namespace
