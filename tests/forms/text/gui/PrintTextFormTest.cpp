// Printing a text form: a page for each record, the title in the header, the too-long question that
// can abandon the document, the file-name suffixes and the flags the print job is asked with.

#include "forms/text/gui/PrintTextFormDlg.h"

#include "forms/text/TextFormOutput.h"
#include "platform/gui/ComboBox.h"
#include "print/gui/EnginePrinting.h"
#include "platform/gui/ReferencePrinter.h"
#include "resources/text_forms.h"
#include "store/document/DatabaseDocument.h"
#include "store/document/NamedListCollection.h"
#include "store/document/RegisterDatabase.h"
#include "store/namedlists/NamedItemType.h"
#include "store/namedlists/PrinterPaperConfig.h"
#include "store/indexes/RecordIndex.h"
#include "store/records/Record.h"
#include "store/schema/TextField.h"
#include "store/registers/Register.h"
#include "store/registers/RegisterTable.h"
#include "tests/store/registers/RegisterFixtures.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/RecordingPrintJob.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/ModalDialogs.h"
#include "ui/drawing/SystemColours.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace {

// Checks what a text form dialog sends to a print job when it prints the records of a small
// register. SetUp fills three records. MakeDialog wraps a form, picks the records in scope and
// validates the form. The tests then call PrintBody with a recording job, call RunPrint with the
// job runner replaced, or print to a real PDF. Message boxes go to m_messages, which answers Yes
// until a test sets another answer, so a test can check both the question and what the answer
// leads to.
class PrintTextForm : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_register.Attach(m_table, TestRegisterSchema());
        FillTestRegister(m_register, 3);
    }

    // The dialog over the first `count` records, on a form of this body.
    std::unique_ptr<CPrintTextFormDlg> MakeDialog(LPCTSTR title, LPCTSTR body, int count)
    {
        CTextForm form;
        form.m_options.m_strTitle = title;
        // With 0 the 400-character name in a later test stays one line, which is how it can run
        // past the page width.
        form.m_options.m_nMaxLineLength = 0;
        form.m_strText = body;
        // The form travels as text: ToText writes it here and ValidateForm reads it back below, so
        // the dialog must be validated before it prints.
        auto dialog =
            std::make_unique<CPrintTextFormDlg>(&m_register, nullptr, "Details", form.ToText(), nullptr, 0);
        // One means the record at index 0; other counts take the whole register, so 3 is right
        // because SetUp made three records.
        if (count == 1) {
            dialog->m_scope.m_nKind = CRecordIterator::kSelectedRecord;
            dialog->m_scope.m_nRecord = 0;
        } else {
            dialog->m_scope.m_nKind = CRecordIterator::kAllInRegister;
        }
        dialog->m_scope.m_pRegister = &m_register;
        // EXPECT rather than ASSERT, because an ASSERT needs a function that returns void.
        EXPECT_TRUE(dialog->ValidateForm());
        return dialog;
    }

    CMessageRecorder m_messages{IDYES};
    CRegisterTable m_table;
    // Declared after the table it is attached to, so it is destroyed first.
    CRegister m_register;
};

TEST_F(PrintTextForm, EachRecordOnAPageOfItsOwnWithItsTitleAndSuffix)
{
    CStringArray footer;
    // The form under test has an empty body, so its pages should hold just the lines that this
    // call yields for empty text. The title is not among them: it reaches the job through
    // m_titles.
    BuildTextFormLines(footer, "", 0, FALSE, "");
    for (const int count : {3, 1}) {
        const auto dialog = MakeDialog("Card of <Name>", "", count);
        CRecordingPrintJob job;
        ASSERT_TRUE(dialog->PrintBody(job));
        EXPECT_EQ(job.m_nPages, count);
        std::vector<std::string> expected;
        // The lines repeat once for each record, and an empty line is expected as a single space.
        for (int i = 0; i < count; ++i)
            for (const CString& line : footer)
                expected.push_back(line.IsEmpty() ? " " : LPCTSTR(line));
        EXPECT_EQ(job.Texts(), expected);
        if (count == 3) {
            // Suffixes count from 1 while the records count from 0, so R0 prints under "_1". A
            // single record gets no suffix.
            EXPECT_EQ(job.m_suffixes, (std::vector<std::string>{"_1", "_2", "_3"}));
            EXPECT_EQ(job.m_titles, (std::vector<std::string>{"Card of R0", "Card of R1", "Card of R2"}));
        } else {
            EXPECT_TRUE(job.m_suffixes.empty());
        }
        EXPECT_EQ(job.m_statusTexts.size(), size_t(count));
        EXPECT_TRUE(m_messages.Texts().empty());
    }
}

TEST_F(PrintTextForm, NoToTheTooLongQuestionAbandonsTheWholeDocument)
{
    // This is the second of the three records, so one page is done before the question comes up.
    m_register.GetRecord(1)->SetFieldText(kTestText, CString('x', 400));
    const auto dialog = MakeDialog("", "<Name>", 3);
    CRecordingPrintJob job;
    m_messages.SetAnswer(IDNO);
    EXPECT_FALSE(dialog->PrintBody(job));
    ASSERT_EQ(m_messages.Texts().size(), 1u);
    // rfind with position 0 tests for a prefix, leaving the rest of the message free.
    EXPECT_EQ(m_messages.Texts()[0].rfind("1 line(s) are too long for the available page width.", 0), 0u);
    // "_1" and "_2" were handed over, the second before its question was asked; the third record
    // was not reached.
    EXPECT_EQ(job.m_suffixes.size(), 2u);

    // Yes prints the long line clipped at the page's edge.
    m_messages.Clear();
    // The old message is cleared first, so that the count of 1 below belongs to the second run
    // alone.
    m_messages.SetAnswer(IDYES);
    CRecordingPrintJob again;
    EXPECT_TRUE(dialog->PrintBody(again));
    EXPECT_EQ(m_messages.Texts().size(), 1u);
    bool clipped = false;
    // The text is still handed over whole, all 400 characters; it is the clip rectangle that ends
    // at the page width.
    for (const auto& line : again.m_lines)
        if (line.text == std::string(400, 'x')) clipped = line.clip.right == again.m_nPageWidth;
    EXPECT_TRUE(clipped);
}

TEST_F(PrintTextForm, TheJobsFlagsFollowTheOptionsAndAFailedJobPrintsNothingMore)
{
    const auto dialog = MakeDialog("<Name>", "Body", 3);
    CPrintRequest asked;
    // The replacement notes the request and reports failure without calling the body function, so
    // nothing is printed. It captures a local by reference, so the former runner must be put back
    // before this test returns.
    const PrintJobRunner previous =
        SetPrintJobRunner([&](CWnd*, const CPrintRequest& request, const PrintBodyFunction&) {
            asked = request;
            return FALSE;
        });
    const struct
    {
        int pageNumbers;
        int dateTime;
        int flags;
    } cases[] = {{1, 1, 7}, {0, 1, 6}, {1, 0, 3}, {0, 2, 2}};
    // Page numbers add 1 and a date option of 1 adds 4, on top of a 2 present in each case: 2 + 1
    // + 4 = 7. A date option of 2 adds nothing, which leaves 2.
    for (const auto& c : cases) {
        dialog->m_options.m_nPageNumbers = c.pageNumbers;
        dialog->m_options.m_nDateTime = c.dateTime;
        EXPECT_FALSE(dialog->RunPrint());
        EXPECT_EQ(asked.m_nFlags, c.flags);
        // The request carries the title with its field still unfilled; PrintBody fills it in for
        // each record.
        EXPECT_STREQ(asked.m_strHeaderLeft, "<Name>");
        EXPECT_EQ(asked.m_nPagesPerCopy, 3);
        EXPECT_EQ(CString(asked.m_strDocumentName).Right(10), " - Details");
    }
    SetPrintJobRunner(previous);
}

TEST_F(PrintTextForm, WhichRecordsShowsEveryChoiceWholeInItsList)
{
    // The choices of records are those of a list of the register's records, which name its description.
    CIndexItemList keys;
    keys.m_items.Add(CTextFieldType().CreateItem(kTestText));
    // The long description makes for a wide entry, which puts the width of the list to the test.
    auto* index = new CRecordIndex(
        "All", "Show entries of the Western Counties by class, pen number and judge", &m_register, keys,
        CIndexConditionList(TRUE), CRecordIndex::kOrdinary, nullptr, TRUE, CRecordIndex::kUserIndexImage);
    m_register.AddIndex(index);
    index->Build();
    CTextForm form;
    form.m_strText = "Name: <Name>";
    CPrintTextFormDlg dialog(&m_register, nullptr, "Details", form.ToText(), index, 0);
    bool whole = false;
    // The steps are set up before DoModal, which does not return until the dialog closes. If they
    // did not run, whole would stay false and the test would fail.
    WhenDialogShows([&](CDialog* open) {
        whole = ComboListShowsEveryChoiceWhole(open, IDC_FORM_OUTPUT_RECORDS);
        SaveShot(open, "print_form_records");
        ClickButton(open, IDCANCEL);
    });
    dialog.DoModal();
    EXPECT_TRUE(whole);
}

TEST_F(PrintTextForm, FormDataThatDoesNotReadAndUnknownPrintersAreNamed)
{
    CPrintTextFormDlg dialog(&m_register, nullptr, "Broken", "a4,1,6", nullptr, 0);
    EXPECT_FALSE(dialog.ValidateForm());
    ASSERT_EQ(m_messages.Texts().size(), 1u);
    EXPECT_EQ(m_messages.Texts()[0], "Invalid form data for 'Broken'. ");
    // The percent sign shows that a printer name comes through as plain text and is not read as a
    // format.
    EXPECT_STREQ(InvalidPrinterMessage("50% Laser"), "Invalid printer '50% Laser' ");
    EXPECT_FALSE(dialog.ChoosePrinter(FALSE));
}

TEST_F(PrintTextForm, ThreeRecordsPrintToAPdfOfThreePages)
{
    const auto dialog = MakeDialog("Card of <Name>", "Name: <Name>\r\nCount: <Cnt>", 3);
    CScratchFolder folder;
    CPrintRequest request;
    request.m_strDocumentName = "Cards";
    request.m_strHeaderLeft = "Card of <Name>";
    request.m_nFlags = kPrintLabelSheets | kPrintPageNumbers;
    const CString path = folder.Path("cards.pdf");
    ASSERT_TRUE(PrintToPdfFile(path, request, [&](CPrintBodyJob& job) { return dialog->PrintBody(job); }));
    const std::string pdf = ReadBytes(path);
    size_t pages = 0;
    // "/Type /Page" also matches the page tree's "/Type /Pages", so that 12-character form is left
    // out of the count.
    for (size_t at = pdf.find("/Type /Page"); at != std::string::npos; at = pdf.find("/Type /Page", at + 1))
        if (pdf.compare(at, 12, "/Type /Pages") != 0) ++pages;
    EXPECT_EQ(pages, 3u);
    // When the variable is set, its value is the path for a copy of the PDF. An existing file
    // there is replaced, and a failed copy throws, which fails the test.
    if (const char* keep = std::getenv("PELLIDOR_KEEP_PDF"))
        std::filesystem::copy_file(path.ToUtf8(), keep, std::filesystem::copy_options::overwrite_existing);
}

} // namespace
