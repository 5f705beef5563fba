// Print Report over a small herd: the remembered choices, the layouts the record types register, the
// table a report lays out with its headings, groups and columns continued on a second page, and the
// dialog's OK and Cancel.

#include "ui/recordview/PrintReportDlg.h"
#include "ui/recordview/ReportLayoutDlg.h"
#include "ui/recordview/ReportPrinting.h"

#include "persist/CommaText.h"
#include "print/gui/EnginePrinting.h"
#include "resources/report_layout.h"
#include "resources/report_print.h"
#include "platform/gui/Button.h"
#include "platform/gui/ComboBox.h"
#include "resources/text_forms.h"
#include "store/document/DatabaseDocument.h"
#include "store/document/DocSettings.h"
#include "store/document/NamedListCollection.h"
#include "store/document/RegisterDatabase.h"
#include "store/document/RegistersDocument.h"
#include "store/indexes/RecordIndex.h"
#include "store/indexes/RecordScope.h"
#include "store/records/Record.h"
#include "store/registers/ConfigListType.h"
#include "store/registers/Register.h"
#include "store/registers/ReportColumn.h"
#include "store/registers/ReportLayout.h"
#include "tests/store/indexes/IndexFixtures.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/ModalDialogs.h"
#include "tests/support/RecordingPrintJob.h"
#include "tests/support/ScratchFolder.h"
#include "text/NamedStringMap.h"
#include "text/TermTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>

namespace {

// A document with a single register of cavies, filled by hand and never read from a file. The
// settings are made first because the register table is handed a plain pointer to them, and the
// table has that pointer before the register is attached.
class CReportHerd : public CRegistersDocument
{
public:
    explicit CReportHerd(const CRecordSchema& schema = IndexedSchema())
    {
        m_pSettings = std::make_unique<CDocSettings>();
        GetRegisterTable().SetIndexPositions(m_pSettings.get());
        m_cavies.Attach(GetRegisterTable(), schema);
    }
    // A flag of -1 is left unset.
    void Add(int r, LPCTSTR name, int count, int flag = -1)
    {
        // The caller picks the record number. The fields are filled while the record is still
        // outside the register, then the number is entered in m_allocated, and last the record is
        // placed under that number.
        CRecord* record = m_cavies.CreateRecordObject();
        record->SetFieldText(kIndexedName, name);
        record->SetFieldNumber(kIndexedCount, count);
        if (flag >= 0) record->SetFieldFlag(kIndexedFlag, flag);
        m_cavies.m_allocated.Add(r);
        m_cavies.PlaceRecord(CRegister::kAddRecord, r, record);
    }
    CRecordIndex* AddIndex()
    {
        CIndexItemList keys;
        AddNameKey(keys, TRUE);
        // A condition list made with TRUE and left without conditions lets every record into the
        // index, so the reports below run over the whole herd.
        CIndexConditionList conditions(TRUE);
        auto* index = new CRecordIndex("names", "Names", &m_cavies, keys, conditions, CRecordIndex::kOrdinary,
                                       nullptr, TRUE, CRecordIndex::kUserIndexImage);
        m_cavies.AddIndex(index);
        // Build lists the records present at this moment, so call AddIndex after the Add calls. A
        // test that adds a record later has to call Build again, as the wrapping test does.
        index->Build();
        return index;
    }
    CRegister m_cavies;
};

class PrintReport : public ::testing::Test
{
protected:
    // The lower-case clover stands between Bramble and Dandelion only when the sort ignores case;
    // by character code it would come last. The counts 4 and 12 occur twice each, so grouping by
    // Count gives two groups of two, and the text "12" sorts before "4" although the number is
    // larger.
    void SetUp() override
    {
        // Records 0 to 3 list by name: Bramble, clover, Apple, Dandelion.
        herd.Add(0, "Bramble", 4);
        herd.Add(1, "clover", 12);
        herd.Add(2, "Apple", 4);
        herd.Add(3, "Dandelion", 12);
        index = herd.AddIndex();
    }

    // A portrait layout of the columns, grouped by the keys, outermost first.
    static CReportLayout Layout(const std::vector<CReportLayout::CFieldEntry>& columns,
                                const std::vector<LPCTSTR>& groups = {})
    {
        CReportLayout layout;
        // The third argument names a field to group by. With null the layout starts without
        // groups, and the keys are then appended to m_groupFields, each as the text form of a
        // report column, the first key being the outermost level.
        layout.InitFromFields(columns.data(), int(columns.size()), nullptr);
        for (LPCTSTR key : groups)
            layout.m_groupFields.Add(CReportColumn(key, 1.0).ToText());
        return layout;
    }
    // The texts the report draws over the whole herd in the order of the names.
    void Print(CRecordingPrintJob& job, const CReportLayout& layout, BOOL expected = TRUE,
               LPCTSTR title = "Herd")
    {
        // The iterator and the printer are made anew for each call, so a test may print
        // repeatedly, with other layouts or page heights, and no run starts from the state of an
        // earlier one.
        CRecordIterator all(index, 0, CRecordIterator::kAllListed);
        CReportPrinter printer(herd.m_cavies, layout, all, title);
        // The result is compared here, so a caller that expects a refused run passes FALSE, as the
        // declined case of the wide report does.
        EXPECT_EQ(printer.PrintPages(job), expected);
        // Copied out because the printer ends with this method, while the tests look at the page
        // starts afterwards.
        pageStarts = printer.GetPageStarts();
    }

    // Answers Yes to whatever is asked, so a report wider than the page goes ahead unless a test
    // sets another answer. Being the first member, it is in place before the herd is made and
    // outlives it.
    CMessageRecorder messages{IDYES};
    CReportHerd herd;
    CRecordIndex* index = nullptr;
    // The first column of each horizontal page from the last Print: {0} when the columns fit side
    // by side, {0, 1} when the second column opens a page of its own.
    std::vector<int> pageStarts;
};

using Texts = std::vector<std::string>;

TEST(PrintReportSettings, RoundTripAndEveryMalformedTextGivesTheDefaults)
{
    CPrintReportSettings settings;
    EXPECT_TRUE(settings.m_strLayout.IsEmpty());
    EXPECT_TRUE(settings.m_strTitle.IsEmpty());
    EXPECT_TRUE(settings.m_bPageNumbers && settings.m_bDateTime);
    // The comma and the quotation marks are there on purpose: both have a meaning in an encoded
    // list, so the texts come back whole only if the encoding protects them.
    settings.m_strLayout = "Main, Details";
    settings.m_strTitle = "Show \"stock\"";
    settings.m_bDateTime = FALSE;
    CStringArray entries;
    ASSERT_TRUE(DecodeStringList(settings.ToText(), entries));
    // Five entries: a leading "a", the layout, the title, then the page number and date flags as
    // "t" or "f". The date was switched off above, so the last entry reads "f" while the page
    // number entry stays "t".
    ASSERT_EQ(entries.GetSize(), 5);
    EXPECT_STREQ(entries[0], "a");
    EXPECT_STREQ(entries[3], "t");
    EXPECT_STREQ(entries[4], "f");
    CPrintReportSettings read;
    ASSERT_TRUE(read.FromText(settings.ToText()));
    EXPECT_STREQ(read.m_strLayout, "Main, Details");
    EXPECT_STREQ(read.m_strTitle, "Show \"stock\"");
    EXPECT_TRUE(read.m_bPageNumbers);
    EXPECT_FALSE(read.m_bDateTime);

    const auto list = [](std::initializer_list<LPCTSTR> items) {
        CStringArray array;
        for (LPCTSTR item : items)
            array.Add(item);
        return EncodeStringList(array);
    };
    // One text for each way of being malformed: an entry short, an entry too many, another leading
    // letter, a flag that cannot be read, and no text at all.
    for (const CString& text :
         {list({"a", "L", "T", "f"}), list({"a", "L", "T", "f", "f", "x"}), list({"b", "L", "T", "f", "f"}),
          list({"a", "L", "T", "f", "?"}), CString()}) {
        // The object is moved away from its defaults before the read. Otherwise a FromText that
        // failed and left the object alone would look the same as one that put the defaults back.
        CPrintReportSettings reset;
        reset.m_strLayout = "old";
        reset.m_bPageNumbers = FALSE;
        EXPECT_FALSE(reset.FromText(text)) << LPCTSTR(text);
        EXPECT_TRUE(reset.m_strLayout.IsEmpty());
        EXPECT_TRUE(reset.m_bPageNumbers);
    }
}

TEST_F(PrintReport, AHeadingRowThenOneRowPerRecordInTheOrderOfTheList)
{
    CRecordingPrintJob job;
    Print(job, Layout({{"Name", 1.5}, {"Count", 0.5}}));
    // Texts are recorded in drawing order, across a row and then down. The heading of Count reads
    // "Cnt" because headings come from the schema and not from the field's key.
    EXPECT_EQ(job.Texts(),
              (Texts{"Name", "Cnt", "Apple", "4", "Bramble", "4", "clover", "12", "Dandelion", "12"}));
    EXPECT_EQ(job.m_nPages, 1);
    // One progress text for each of the four records.
    EXPECT_EQ(job.m_statusTexts.size(), 4u);
    EXPECT_EQ(pageStarts, (std::vector<int>{0}));
    // Each row below the one before; the columns side by side, the second a column gap right of the first.
    ASSERT_EQ(job.m_lines.size(), 10u);
    EXPECT_GT(job.m_lines[2].y, job.m_lines[0].y);
    EXPECT_EQ(job.m_lines[2].y, job.m_lines[3].y);
    // 600 dpi: the first column 1.5 inches and the grid's gap of 0.1 inch.
    EXPECT_EQ(job.m_lines[1].clip.left - job.m_lines[0].clip.left, 900 + 60);
    EXPECT_EQ(job.m_lines[0].clip.Width(), 900);
}

TEST_F(PrintReport, ACellWiderThanItsColumnWrapsAndTheNextRowFollowsItsLastLine)
{
    herd.Add(4, "Apple Blossom Time", 3);
    // The index was built in SetUp, before this record existed, so it must be built again for the
    // new name to be listed.
    index->Build();
    CRecordingPrintJob job;
    Print(job, Layout({{"Name", 0.8}}));
    // The heading, Apple, then the wrapped name's lines.
    ASSERT_GE(job.m_lines.size(), 5u);
    std::string joined;
    // Starts behind the heading and Apple. "Apple Blossom Time" sorts directly after Apple, so the
    // lines from here up to Bramble are the pieces of that one cell; joined with blanks they must
    // give the name back.
    size_t line = 2;
    for (; line < job.m_lines.size() && job.m_lines[line].text != "Bramble"; ++line)
        joined += (joined.empty() ? "" : " ") + job.m_lines[line].text;
    EXPECT_EQ(joined, "Apple Blossom Time");
    // The loop stops on Bramble's line. Pieces at 2 and 3 put Bramble at 4 or later, while an
    // unwrapped name would put it at 3.
    EXPECT_GE(line, 4u) << "wrapped onto two lines or more";
    ASSERT_LT(line, job.m_lines.size());
    // Bramble is measured against the last piece of the wrapped name and not the first, since a
    // row as high as one line would draw it over the rest of the cell.
    EXPECT_GT(job.m_lines[line].y, job.m_lines[line - 1].y);
    for (size_t wrapped = 3; wrapped < line; ++wrapped)
        EXPECT_GT(job.m_lines[wrapped].y, job.m_lines[wrapped - 1].y);
}

TEST_F(PrintReport, GroupsFollowTheirSortedValuesWithAHeaderAndACount)
{
    // The keys are texts: "12" sorts before "4". Inside a group the records keep the list's order; the
    // inner level's empty value reads "unspecified".
    CRecordingPrintJob job;
    Print(job, Layout({{"Name", 1.5}}, {"Count", "Flag"}));
    // Both header levels are printed for both tables, the outer one first. The record count
    // follows the innermost header, and the column headings come after it.
    const Texts expected{"Cnt=12", "Flg unspecified", "2 records", "Name", "clover", "Dandelion",
                         "Cnt=4",  "Flg unspecified", "2 records", "Name", "Apple",  "Bramble"};
    EXPECT_EQ(job.Texts(), expected);
    // Without a new page per group the second table follows on the same page, half an inch below.
    EXPECT_EQ(job.m_nPages, 1);
    EXPECT_GE(job.m_lines[6].y - job.m_lines[5].y, 300);
}

TEST_F(PrintReport, WithANewPagePerGroupEachGroupStartsAPage)
{
    CReportLayout layout = Layout({{"Name", 1.5}}, {"Count"});
    layout.m_bNewPagePerGroup = TRUE;
    CRecordingPrintJob job;
    Print(job, layout);
    EXPECT_EQ(job.m_nPages, 2);
    ASSERT_EQ(job.m_lines.size(), 10u);
    EXPECT_EQ(job.m_lines[5].page, 2);
    EXPECT_EQ(job.m_lines[5].text, "Cnt=4");
}

TEST_F(PrintReport, GridLinesWidenNarrowGapsToThreeHairlines)
{
    // 600 dpi: a hairline is 6 pixels; gaps of 0.02 inch become 18 pixels with grid lines.
    for (const BOOL grid : {TRUE, FALSE}) {
        CReportLayout layout = Layout({{"Name", 1}, {"Count", 1}});
        layout.m_bGridLines = grid;
        // At 600 dpi 0.02 inch is 12 pixels, less than the 18 that three hairlines take, so the
        // grid has to widen it. Without the grid the 12 pixels stand as they are.
        layout.m_columnGap = layout.m_rowGap = LayoutInches(0.02);
        CRecordingPrintJob job;
        Print(job, layout);
        ASSERT_EQ(job.m_lines.size(), 10u);
        // The second column starts one column width and one gap to the right of the first: 600 +
        // 18 = 618 pixels with grid lines and 600 + 12 = 612 without.
        EXPECT_EQ(job.m_lines[1].clip.left - job.m_lines[0].clip.left, 600 + (grid ? 18 : 12)) << grid;
        // Without grid lines the first column starts at the body's left edge.
        if (!grid) {
            EXPECT_EQ(job.m_lines[0].clip.left, 0);
        }
    }
}

TEST_F(PrintReport, ColumnsWiderThanThePageContinueOnASecondPageWithoutTheTitle)
{
    CRecordingPrintJob job;
    Print(job, Layout({{"Name", 5}, {"Count", 5}}));
    // Two columns of 5 inches do not fit side by side, so column 0 opens the first horizontal page
    // and column 1 the second.
    EXPECT_EQ(pageStarts, (std::vector<int>{0, 1}));
    ASSERT_EQ(messages.Texts().size(), 1u);
    EXPECT_NE(messages.Texts()[0].find("span multiple pages 'horizontally'"), std::string::npos);
    EXPECT_EQ(job.m_nPages, 2);
    Texts first, second;
    // The texts are split by page because the rows run down the first column to the end before the
    // second column begins. Both halves must list the records in the same order, so that the
    // sheets can be laid side by side.
    for (const CRecordingPrintJob::Line& line : job.m_lines)
        (line.page == 1 ? first : second).push_back(line.text);
    EXPECT_EQ(first, (Texts{"Name", "Apple", "Bramble", "clover", "Dandelion"}));
    EXPECT_EQ(second, (Texts{"Cnt", "4", "4", "12", "12"}));
    // The job is given an empty title for the continued columns and then the report's title again,
    // so the blank does not stay behind after the continuation.
    EXPECT_EQ(job.m_titles, (Texts{"", "Herd"}));

    // Answering No has to stop the run before a page is begun: PrintPages returns FALSE, and the
    // job holds neither lines nor pages.
    messages.SetAnswer(IDNO);
    CRecordingPrintJob declined;
    Print(declined, Layout({{"Name", 5}, {"Count", 5}}), FALSE);
    EXPECT_TRUE(declined.m_lines.empty());
    EXPECT_EQ(declined.m_nPages, 0);
}

// The balance column comes last under the record type's heading, starts again in each innermost group
// and in each copy; a layout with it off, or a record type without a balance, prints none.
TEST(PrintReportBalance, RunsWithinEachInnermostGroupInEveryCopy)
{
    CMessageRecorder messages{IDYES};
    CReportHerd herd(BalancedSchema());
    herd.Add(0, "Bramble", 4);
    herd.Add(1, "clover", 12);
    herd.Add(2, "Apple", 4);
    herd.Add(3, "Dandelion", 12);
    CRecordIndex* index = herd.AddIndex();
    CReportLayout layout;
    const CReportLayout::CFieldEntry name{"Name", 1};
    // Count is the grouping field here, not the balance field. The balance column comes with the
    // balanced schema, and its figures are the running sum of the counts.
    layout.InitFromFields(&name, 1, "Count");
    layout.m_balanceWidth = LayoutInches(0.75);
    CRecordIterator all(index, 0, CRecordIterator::kAllListed);
    CReportPrinter printer(herd.m_cavies, layout, all, "");
    // The sum starts again at the group header: 12 and 12 + 12 = 24 in the first group, then 4 and
    // 4 + 4 = 8 in the second. Without the restart Apple would read 28.
    const Texts expected{"Cnt=12", "2 records", "Name", "Balance", "clover", "12", "Dandelion", "24",
                         "Cnt=4",  "2 records", "Name", "Balance", "Apple",  "4",  "Bramble",   "8"};
    // The same printer and iterator serve both copies, so a run must leave neither the sum nor the
    // position in the list behind. A sum carried over from the first copy would begin the second
    // with 8 + 12 = 20.
    for (int copy = 0; copy < 2; ++copy) {
        CRecordingPrintJob job;
        EXPECT_TRUE(printer.PrintPages(job));
        EXPECT_EQ(job.Texts(), expected) << copy;
        // The balance's cell is the layout's balance width: 0.75 inch at 600 dpi.
        ASSERT_EQ(job.m_lines.size(), 16u);
        EXPECT_EQ(job.m_lines[5].clip.Width(), 450);
    }
    // The layout is changed and a second printer made for it. The headings and figures of the
    // balance disappear together, while the groups and names stay as they were.
    layout.m_bBalanceColumn = FALSE;
    CReportPrinter without(herd.m_cavies, layout, all, "");
    CRecordingPrintJob job;
    EXPECT_TRUE(without.PrintPages(job));
    EXPECT_EQ(job.Texts(), (Texts{"Cnt=12", "2 records", "Name", "clover", "Dandelion", "Cnt=4", "2 records",
                                  "Name", "Apple", "Bramble"}));
}

// However the rows fall on pages, each record adds to the balance once: a row that did not fit one page
// is the same row at the top of the next.
TEST(PrintReportBalance, RunsOnAcrossPageBreaks)
{
    CMessageRecorder messages{IDYES};
    CReportHerd herd(BalancedSchema());
    herd.Add(0, "Bramble", 4);
    herd.Add(1, "clover", 12);
    herd.Add(2, "Apple", 4);
    herd.Add(3, "Dandelion", 12);
    CRecordIndex* index = herd.AddIndex();
    CReportLayout layout;
    const CReportLayout::CFieldEntry name{"Name", 1};
    layout.InitFromFields(&name, 1, nullptr);
    // Half an inch between rows is 300 pixels at 600 dpi, so the short pages tried below hold few
    // rows and the breaks fall at different records.
    layout.m_rowGap = LayoutInches(0.5);
    std::set<int> pageCounts;
    // 24 heights, from 600 to 2900 pixels. With no groups the balance runs through the whole list,
    // and it must read the same wherever the page ends.
    for (int height = 600; height < 3000; height += 100) {
        CRecordIterator all(index, 0, CRecordIterator::kAllListed);
        CReportPrinter printer(herd.m_cavies, layout, all, "");
        CRecordingPrintJob job;
        job.m_nPageHeight = height;
        EXPECT_TRUE(printer.PrintPages(job));
        Texts balances;
        for (const auto& line : job.m_lines)
            if (line.clip.left > 600) balances.push_back(line.text);
        // The heading is drawn again with the table on a new page. How many there are depends on
        // the height, so they are dropped before the figures are compared.
        balances.erase(std::remove(balances.begin(), balances.end(), "Balance"), balances.end());
        // 4, 4 + 4 = 8, 8 + 12 = 20, 20 + 12 = 32. If clover were added once when it failed to fit
        // and again on the next page, its figure would be 32 and not 20.
        EXPECT_EQ(balances, (Texts{"4", "8", "20", "32"})) << height;
        pageCounts.insert(job.m_nPages);
    }
    // The heights tried break the list in more than one way.
    EXPECT_GE(pageCounts.size(), 3u);
}

// What a body drew through a job of the engine: every text's clip, with the body's room on each page.
class CTracingJob : public CPrintBodyJob
{
public:
    // Keeps a reference to the engine's job, so the tracing job must not outlive it. It is made
    // inside the print callback for that reason.
    explicit CTracingJob(CPrintBodyJob& job) : m_job(job) {}
    CDC& GetDC() override { return m_job.GetDC(); }
    CRect GetPrintableRect() override { return m_job.GetPrintableRect(); }
    int GetCurrentY() override { return m_job.GetCurrentY(); }
    void SetCurrentY(int y) override { m_job.SetCurrentY(y); }
    void EnsureSpace(int height) override { m_job.EnsureSpace(height); }
    void NextArea() override { m_job.NextArea(); }
    int GetSpaceLeft() override { return m_job.GetSpaceLeft(); }
    void SelectArea(int index) override { m_job.SelectArea(index); }
    // Passed on without being noted. Header and footer texts lie in the bands, outside the body,
    // and would fail the check that the test makes on the noted clips.
    void DrawBandText(const CString& text, BOOL header, int position) override
    {
        m_job.DrawBandText(text, header, position);
    }
    void DrawText(int x, int y, const CRect& clip, const CString& text) override
    {
        // The printable rectangle is asked for at each text, since it belongs to the page or area
        // being printed at that moment. The text is copied, so the note stays good after the
        // caller's string has gone.
        m_clips.push_back({clip, m_job.GetPrintableRect(), std::string(LPCTSTR(text))});
        m_job.DrawText(x, y, clip, text);
    }
    void MoveToPageEnd() override { m_job.MoveToPageEnd(); }
    BOOL IsCancelled() override { return m_job.IsCancelled(); }
    void SetProgressText(LPCTSTR text) override { m_job.SetProgressText(text); }
    void SetFileNameSuffix(LPCTSTR suffix) override { m_job.SetFileNameSuffix(suffix); }
    void SetHeaderTitle(LPCTSTR title) override { m_job.SetHeaderTitle(title); }
    const CNamedStringMap* GetTextStyles() override { return m_job.GetTextStyles(); }

    struct SClip
    {
        CRect clip;
        CRect body;
        std::string text;
    };
    std::vector<SClip> m_clips;

private:
    CPrintBodyJob& m_job;
};

// A report of balanced records in two grouping levels, wider than the page, printed by the engine into
// a PDF file with a header and a footer: every text lies inside the body, away from both bands. The file
// is kept where PELLIDOR_SHOTS points, to look at.
TEST(PrintReportInPdf, GroupsBalanceAndWideColumnsKeepInsideTheBody)
{
    CMessageRecorder messages{IDYES};
    CReportHerd herd(BalancedSchema());
    const char* const names[] = {"Apple", "Bramble", "Clover", "Dandelion", "Elder", "Fennel",
                                 "Gorse", "Hazel",   "Ivy",    "Juniper",   "Kale",  "Lavender"};
    // The counts cycle through 2, 7 and 12 and the flags through 0 and 1; record 5, for example,
    // gets 2 + 2 * 5 = 12 and flag 1. Twelve records over six combinations leave two in each
    // innermost group.
    for (int r = 0; r < 12; ++r)
        herd.Add(r, names[r], 2 + r % 3 * 5, r % 2);
    CRecordIndex* index = herd.AddIndex();
    CReportLayout layout;
    // The four columns alone take 2.5 + 2 + 2 + 1.5 = 8 inches, before the gaps and the balance
    // column, so the report has to go on to a second horizontal page.
    const CReportLayout::CFieldEntry columns[] = {{"Name", 2.5}, {"Born", 2}, {"Price", 2}, {"Count", 1.5}};
    layout.InitFromFields(columns, 4, "Flag");
    // Flag was set as the outer group by InitFromFields, so Count, appended here, becomes the
    // inner one.
    layout.m_groupFields.Add(CReportColumn("Count", 1).ToText());
    CPrintRequest request;
    request.m_strHeaderLeft = "Accounts";
    request.m_strFooter = "Meadowsweet";
    request.m_nFlags = kPrintPageNumbers | kPrintDateTime;
    CScratchFolder folder;
    const CString path = folder.Path("report.pdf");
    CRecordIterator all(index, 0, CRecordIterator::kAllListed);
    CReportPrinter printer(herd.m_cavies, layout, all, "Accounts");
    std::vector<CTracingJob::SClip> clips;
    // The job exists only while the callback runs. The tracing job is therefore local to it, and
    // its clips are copied out before it returns. The callback's result goes back to
    // PrintToPdfFile.
    ASSERT_TRUE(PrintToPdfFile(path, request, [&](CPrintBodyJob& job) {
        CTracingJob tracing(job);
        const BOOL printed = printer.PrintPages(tracing);
        clips = tracing.m_clips;
        return printed;
    }));
    // Two horizontal pages: the balance on the second, after the count.
    EXPECT_EQ(2u, printer.GetPageStarts().size());
    // An empty list would let the loop below pass without checking anything.
    ASSERT_FALSE(clips.empty());
    for (const auto& line : clips) {
        // Each clip is held against the body of its own page: a top above the body would run into
        // the header, a bottom below it into the footer.
        EXPECT_GE(line.clip.top, line.body.top) << line.text;
        EXPECT_LE(line.clip.bottom, line.body.bottom) << line.text;
        EXPECT_LE(line.clip.right, line.body.right) << line.text;
    }
    const CString shots = ShotFolder();
    if (!shots.IsEmpty())
        std::filesystem::copy_file(path.ToUtf8(), (shots + "/report.pdf").ToUtf8(),
                                   std::filesystem::copy_options::overwrite_existing);
}

// Whatever the page's height, no row is drawn below the body: the rows that fit are the rows drawn.
TEST_F(PrintReport, NoRowRunsPastTheBodyWithOrWithoutGridLines)
{
    for (const BOOL grid : {TRUE, FALSE}) {
        CReportLayout layout = Layout({{"Name", 1}});
        layout.m_bGridLines = grid;
        layout.m_rowGap = LayoutInches(0.5);
        // Fifty heights, from 1500 to 3950 pixels in steps of 50, so the bottom of the page falls
        // at many places within a row and the half-inch gap after it.
        for (int height = 1500; height < 4000; height += 50) {
            CRecordingPrintJob job;
            job.m_nPageHeight = height;
            Print(job, layout);
            for (const auto& line : job.m_lines)
                EXPECT_LE(line.clip.bottom, height) << grid << " " << height << " " << line.text;
        }
    }
}

TEST_F(PrintReport, ACancelledRunStopsBeforeTheNextTable)
{
    CReportLayout layout = Layout({{"Name", 1}});
    CRecordIterator all(index, 0, CRecordIterator::kAllListed);
    CReportPrinter printer(herd.m_cavies, layout, all, "");
    CRecordingPrintJob job;
    // Set before the run begins, so the first look at the cancel state already stops it.
    // PrintPages returns FALSE with nothing drawn, and the caller can tell the run from a
    // completed one.
    job.m_bCancelled = TRUE;
    EXPECT_FALSE(printer.PrintPages(job));
    EXPECT_TRUE(job.m_lines.empty());
}

TEST_F(PrintReport, CopiesAndTitleOutOfRangeAreRefusedAndNothingIsStored)
{
    CDocSettings* settings = DatabaseSettingsOf(&herd.m_cavies);
    ASSERT_NE(settings, nullptr);
    const struct
    {
        LPCTSTR copies;
        CString title;
        LPCTSTR message;
    } cases[] = {
        {"0", "", "Please enter an integer between 1 and 99."},
        {"100", "", "Please enter an integer between 1 and 99."},
        {"1", CString('t', 201), "Please enter between 0 and 200 characters."},
    };
    for (const auto& c : cases) {
        messages.Clear();
        // Cleared in each round, so an empty text after the dialog shows that the refused OK did
        // not write its choices.
        settings->SetReportLayout(herd.m_cavies.GetTypeIndex(), "");
        CPrintReportDlg dialog(nullptr, index, 0, 1);
        // Registered before DoModal, which does not return until the dialog closes. The refused OK
        // leaves the dialog open and Cancel then ends it; an OK that went through would make
        // DoModal answer IDOK.
        WhenDialogShows([&](CDialog* open) {
            open->SetDlgItemText(IDC_REPORT_TITLE, c.title);
            open->SetDlgItemText(IDC_FORM_OUTPUT_COPIES, c.copies);
            ClickButton(open, IDOK);
            ClickButton(open, IDCANCEL);
        });
        EXPECT_EQ(dialog.DoModal(), IDCANCEL);
        ASSERT_EQ(messages.Texts().size(), 1u) << c.copies;
        // rfind from position 0 finds the text only at the very start, so this compares the
        // beginning of the message and leaves what follows it open.
        EXPECT_EQ(messages.Texts()[0].rfind(c.message, 0), 0u) << messages.Texts()[0];
        EXPECT_TRUE(settings->GetReportLayout(herd.m_cavies.GetTypeIndex()).IsEmpty());
    }
}

// The print runner of the tests counts the runs and prints nothing.
struct CCountingRunner
{
    CCountingRunner()
    {
        // The runner is global, so the one before it is kept and put back by the destructor. The
        // lambda holds this object's address, so the object has to stay where it was made.
        previous = SetPrintJobRunner([this](CWnd*, const CPrintRequest& request, const PrintBodyFunction&) {
            requests.push_back(request);
            return TRUE;
        });
    }
    ~CCountingRunner() { SetPrintJobRunner(previous); }
    PrintJobRunner previous;
    std::vector<CPrintRequest> requests;
};

TEST_F(PrintReport, CancelStoresAndPrintsNothingAndOkRemembersEvenAnInvalidPrinter)
{
    const CReportLayout::CFieldEntry name{"Name", 1};
    // The layout itself is good, but it names a printer configuration that does not exist. The
    // failure therefore comes after the dialog's own fields have been accepted.
    herd.m_cavies.GetConfigList(CRegister::kReportLayouts)
        .SetItem("Main", MakeReportLayoutText(&name, 1, nullptr, "Nowhere"), 50);
    const int type = herd.m_cavies.GetTypeIndex();
    CDocSettings* settings = DatabaseSettingsOf(&herd.m_cavies);
    ASSERT_NE(settings, nullptr);
    settings->SetReportLayout(type, "");
    CCountingRunner runner;
    {
        CPrintReportDlg dialog(nullptr, index, 0, 1);
        CString caption;
        WhenDialogShows([&](CDialog* open) {
            open->GetWindowText(caption);
            ClickButton(open, IDCANCEL);
        });
        EXPECT_EQ(dialog.DoModal(), IDCANCEL);
        EXPECT_STREQ(caption, "Print Report - Cavies") << LPCTSTR(caption);
    }
    EXPECT_TRUE(runner.requests.empty());
    EXPECT_TRUE(settings->GetReportLayout(type).IsEmpty());

    CPrintReportDlg dialog(nullptr, index, 0, 1);
    WhenDialogShows([&](CDialog* open) {
        auto* chooser = static_cast<CComboBox*>(open->GetDlgItem(IDC_REPORT_LAYOUT));
        chooser->SetCurSel(chooser->FindStringExact(-1, "Main"));
        open->SetDlgItemText(IDC_REPORT_TITLE, "   ");
        ClickButton(open, IDOK);
        ClickButton(open, IDCANCEL);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    // The run was refused for its printer before the runner was reached, yet the choices read back
    // below. OK must therefore store them before it looks at the printer.
    EXPECT_TRUE(runner.requests.empty());
    ASSERT_EQ(messages.Texts().size(), 1u);
    EXPECT_EQ(messages.Texts()[0].rfind("Invalid printer 'Nowhere'", 0), 0u) << messages.Texts()[0];
    CPrintReportSettings stored;
    ASSERT_TRUE(stored.FromText(settings->GetReportLayout(type)));
    EXPECT_STREQ(stored.m_strLayout, "Main");
    // The title was three blanks, and it is stored as no title.
    EXPECT_TRUE(stored.m_strTitle.IsEmpty());
}

// The database's lists, among them its standard printer/paper configurations, are made through the
// maker the program installs at start-up.
struct CListsMaker
{
    ~CListsMaker() { CDocumentCollection::SetMaker(previous); }
    CDocumentCollection::Maker previous = InstallNamedListCollections();
};

// The maker is the first base so that it is installed before the document base is constructed.
// Bases are destroyed in reverse, so the earlier maker returns only after the document has gone.
class CReportDatabase : private CListsMaker, public CDatabaseDocument
{
public:
    CReportDatabase()
    {
        NotifyConfigChanged();
        m_cavies.Attach(GetRegisterTable(), IndexedSchema());
        for (const LPCTSTR name : {"Bramble", "Apple"}) {
            CRecord* record = m_cavies.CreateRecordObject();
            record->SetFieldText(kIndexedName, name);
            // Bramble becomes record 0 and Apple record 1, the reverse of their order by name. A
            // report that followed the record numbers would show it.
            const int r = name[0] == 'B' ? 0 : 1;
            m_cavies.m_allocated.Add(r);
            m_cavies.PlaceRecord(CRegister::kAddRecord, r, record);
        }
        CIndexItemList keys;
        AddNameKey(keys, TRUE);
        CIndexConditionList conditions(TRUE);
        m_pIndex = new CRecordIndex("names", "Names", &m_cavies, keys, conditions, CRecordIndex::kOrdinary,
                                    nullptr, TRUE, CRecordIndex::kUserIndexImage);
        m_cavies.AddIndex(m_pIndex);
        m_pIndex->Build();
        const CReportLayout::CFieldEntry name{"Name", 1};
        m_cavies.GetConfigList(CRegister::kReportLayouts)
            .SetItem("Main", MakeReportLayoutText(&name, 1, nullptr, "Default-Portrait"), 50);
    }
    CRegister m_cavies;
    CRecordIndex* m_pIndex = nullptr;
};

// OK prints the chosen records under the layout's configuration, the document named for a report without
// a title; the dialog closes only when the run answered that everything printed.
TEST(PrintReportInADatabase, OkPrintsTheRecordsAndClosesOnlyWhenTheRunSucceeds)
{
    CMessageRecorder messages{IDOK};
    CReportDatabase database;
    for (const BOOL succeeds : {FALSE, TRUE}) {
        CPrintRequest asked;
        Texts drawn;
        // The runner holds references to variables of this round, so the previous one is put back
        // before the round ends. It runs the body on a recording job, which shows what would have
        // been printed, and then answers as the round demands.
        const PrintJobRunner previous =
            SetPrintJobRunner([&](CWnd*, const CPrintRequest& request, const PrintBodyFunction& body) {
                asked = request;
                CRecordingPrintJob job;
                body(job);
                drawn = job.Texts();
                return succeeds;
            });
        CPrintReportDlg dialog(nullptr, database.m_pIndex, 0, CRecordIterator::kAllListed);
        WhenDialogShows([&](CDialog* open) {
            auto* chooser = static_cast<CComboBox*>(open->GetDlgItem(IDC_REPORT_LAYOUT));
            chooser->SetCurSel(chooser->FindStringExact(-1, "Main"));
            open->SetDlgItemText(IDC_REPORT_TITLE, "  ");
            open->SetDlgItemText(IDC_FORM_OUTPUT_COPIES, "2");
            static_cast<CButton*>(open->GetDlgItem(IDC_FORM_OUTPUT_PAGE_NUMBERS))->SetCheck(BST_UNCHECKED);
            ClickButton(open, IDOK);
            // After a successful run the dialog has closed itself, and there may be no window left
            // to click. Cancel is pressed only on one still open, which is what a failed run
            // leaves.
            if (open->m_hWnd && open->IsWindowVisible()) ClickButton(open, IDCANCEL);
        });
        EXPECT_EQ(dialog.DoModal(), succeeds ? IDOK : IDCANCEL);
        SetPrintJobRunner(previous);
        EXPECT_STREQ(asked.m_strConfiguration, "Default-Portrait");
        // The title was blanks alone, which counts as none, so the document gets the program's
        // name followed by " - Report".
        EXPECT_STREQ(asked.m_strDocumentName, SubstitutedTerms("~AppName~") + " - Report");
        // The page number box was unchecked, so the date and time flag is the one that remains.
        EXPECT_EQ(asked.m_nFlags, int(kPrintDateTime));
        EXPECT_EQ(asked.m_nCopies, 2);
        EXPECT_EQ(asked.m_nPagesPerCopy, 2);
        EXPECT_EQ(drawn, (Texts{"Name", "Apple", "Bramble"}));
    }
    EXPECT_TRUE(messages.Texts().empty());
}

// The dialog opens on the layout last used; with none remembered, or one since deleted, on the first.
TEST(PrintReportInADatabase, TheLayoutLastUsedElseTheFirstIsChosen)
{
    CMessageRecorder messages{IDOK};
    CReportDatabase database;
    const CReportLayout::CFieldEntry name{"Name", 1};
    database.m_cavies.GetConfigList(CRegister::kReportLayouts)
        .SetItem("Zebra", MakeReportLayoutText(&name, 1, nullptr, "Default-Portrait"), 50);
    CDocSettings* settings = DatabaseSettingsOf(&database.m_cavies);
    ASSERT_NE(settings, nullptr);
    const int type = database.m_cavies.GetTypeIndex();
    for (const LPCTSTR remembered : {"", "Zebra", "Gone"}) {
        CPrintReportSettings last;
        last.m_strLayout = remembered;
        // For the empty case no text is stored at all, which differs from a stored text that names
        // no layout. The temporary string lives to the end of the statement, so the pointer is
        // good for the call.
        settings->SetReportLayout(type, *remembered ? LPCTSTR(last.ToText()) : "");
        CString chosen, first;
        CPrintReportDlg dialog(nullptr, database.m_pIndex, 0, CRecordIterator::kAllListed);
        WhenDialogShows([&](CDialog* open) {
            auto* chooser = static_cast<CComboBox*>(open->GetDlgItem(IDC_REPORT_LAYOUT));
            // With nothing selected, chosen stays empty and the comparison below fails, instead of
            // a row being asked for at -1.
            if (chooser->GetCurSel() >= 0) chooser->GetLBText(chooser->GetCurSel(), chosen);
            chooser->GetLBText(0, first);
            ClickButton(open, IDCANCEL);
        });
        dialog.DoModal();
        // "Gone" was never a layout in the list, so it must lead to the first row just as no
        // memory does. Zebra is not the first row, so finding it selected shows that the memory
        // was used.
        EXPECT_STREQ(chosen, CString(remembered) == "Zebra" ? CString("Zebra") : first) << remembered;
    }
    EXPECT_TRUE(messages.Texts().empty());
}

// A stored layout that no longer reads says so, naming it, and leaves the dialog open.
TEST(PrintReportInADatabase, AnUnreadableLayoutIsNamedAndNothingPrints)
{
    CMessageRecorder messages{IDOK};
    CReportDatabase database;
    // Replaces the good layout under the same name, so the chooser still offers "Main" and the
    // trouble appears only when OK reads it.
    database.m_cavies.GetConfigList(CRegister::kReportLayouts).SetItem("Main", "b1,1,b", 50);
    bool ran = false;
    const PrintJobRunner previous =
        SetPrintJobRunner([&](CWnd*, const CPrintRequest&, const PrintBodyFunction&) {
            ran = true;
            return TRUE;
        });
    CPrintReportDlg dialog(nullptr, database.m_pIndex, 0, CRecordIterator::kAllListed);
    WhenDialogShows([&](CDialog* open) {
        auto* chooser = static_cast<CComboBox*>(open->GetDlgItem(IDC_REPORT_LAYOUT));
        chooser->SetCurSel(chooser->FindStringExact(-1, "Main"));
        ClickButton(open, IDOK);
        if (open->m_hWnd && open->IsWindowVisible()) ClickButton(open, IDCANCEL);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    SetPrintJobRunner(previous);
    EXPECT_FALSE(ran);
    ASSERT_EQ(messages.Texts().size(), 1u);
    EXPECT_NE(messages.Texts()[0].find("'Main'"), std::string::npos) << messages.Texts()[0];
}

// In a database, the Report Layout dialog offers the database's printer/paper configurations, shows the
// layout's and keeps the one chosen.
TEST(PrintReportInADatabase, TheLayoutDialogChoosesAmongTheDatabasesPrinterPaperConfigurations)
{
    CMessageRecorder messages{IDOK};
    CReportDatabase database;
    InstallReportLayoutDialog();
    CReportLayout layout;
    ASSERT_TRUE(layout.LoadNamed(database.m_cavies.GetConfigList(CRegister::kReportLayouts).m_items, "Main"));
    CString shown;
    int offered = 0;
    bool enabled = false;
    WhenDialogShows([&](CDialog* open) {
        auto* chooser = static_cast<CComboBox*>(open->GetDlgItem(IDC_REPORT_PRINTER_PAPER));
        offered = chooser->GetCount();
        chooser->GetLBText(chooser->GetCurSel(), shown);
        enabled = open->GetDlgItem(IDC_REPORT_PRINTER_PAPER_CONFIGS)->IsWindowEnabled() != FALSE;
        chooser->SetCurSel(chooser->FindStringExact(-1, "Default-Landscape"));
        ClickButton(open, IDOK);
    });
    EXPECT_TRUE(layout.Edit(nullptr, "", FALSE, reinterpret_cast<LPARAM>(&database.m_cavies), 0));
    // Takes back the editor installed above, which is global and would otherwise stay in place for
    // the tests that follow.
    SetReportLayoutEditor(nullptr);
    EXPECT_GE(offered, 2);
    EXPECT_EQ("Default-Portrait", shown);
    EXPECT_TRUE(enabled);
    // The edit works on the layout object itself: after OK it carries the configuration picked in
    // the dialog, in place of the Default-Portrait it was loaded with.
    EXPECT_EQ("Default-Landscape", layout.m_strPrinterPaper);
    EXPECT_TRUE(messages.Texts().empty());
}

} // namespace
