/*
 * Drives the printer/paper configuration dialog as a user would and checks both what it shows and
 * what it leaves in the configuration. Each test copies a standard configuration out of a fresh
 * database, queues a callback with WhenDialogShows, and then calls the modal Edit, which runs the
 * callback and returns once a button has closed the dialog. The callback must therefore be queued
 * before Edit, and a message box's answer before the click that raises the box. Controls are read
 * inside the callback, and the results are checked after Edit has returned. The fixture swaps the
 * process-wide collection maker, paper editor and measurement units, and puts them back after each
 * test.
 */
#include "print/gui/PrinterPaperDlg.h"

#include "persist/PreferenceValues.h"
#include "platform/gui/Dialog.h"
#include "resources/printer_paper.h"
#include "store/document/DatabaseDocument.h"
#include "store/document/NamedListCollection.h"
#include "store/namedlists/PrinterPaperConfigKind.h"
#include "platform/gui/ListBox.h"
#include "resources/dialogs_framework.h"
#include "resources/named_lists.h"
#include "tests/support/ModalDialogs.h"
#include "ui/drawing/ButtonImages.h"
#include "ui/drawing/SystemColours.h"
#include "ui/config/gui/PlainNameListConfigure.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace {

class PrinterPaperDialog : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_previousMaker = InstallNamedListCollections();
        // Setting null first is how the editor in force is learnt, so that TearDown can put it
        // back; the next call then installs the dialog under test.
        m_previousEditor = SetPrinterPaperEditor(nullptr);
        InstallPrinterPaperEditor();
        m_nSavedUnits = MeasurementUnits;
        // The expected texts are in inches ("0.16666667 in"), so the unit setting is fixed at 0
        // rather than left as an earlier test had it.
        MeasurementUnits = 0;
        // Made once the maker is in, so that it holds its lists.
        m_pDatabase = std::make_unique<CDatabaseDocument>();
        m_pDatabase->NotifyConfigChanged();
    }
    void TearDown() override
    {
        // The database is a fixture member, so it is destroyed after this, when the previous maker
        // is already back.
        MeasurementUnits = m_nSavedUnits;
        SetPrinterPaperEditor(m_previousEditor);
        CDocumentCollection::SetMaker(m_previousMaker);
    }

    // Returns a copy filled from the database's stored texts, so a test edits its own object. A
    // failed lookup is only recorded and the test goes on, because ASSERT_TRUE cannot be used in a
    // function that returns a value.
    CPrinterPaperConfig Standard(LPCTSTR name)
    {
        CPrinterPaperConfig config;
        const auto* configs = m_pDatabase->GetOwnItemType(CDocumentCollection::kPrinterPaperConfigs);
        EXPECT_TRUE(config.Lookup(*const_cast<CDocumentCollection*>(configs)->GetItemTexts(), name));
        return config;
    }

    CDocumentCollection::Maker m_previousMaker;
    PrinterPaperEditor m_previousEditor = nullptr;
    int m_nSavedUnits = 0;
    std::unique_ptr<CDatabaseDocument> m_pDatabase;
    // The next message box is answered with `answer` (OK where it has no such button), its text noted.
    void AnswerNextMessage(int answer = IDNO)
    {
        // `answer` is captured by value because the callback runs after this method has returned.
        // Only one box is answered per call, so a test expecting two would have to call this
        // before each.
        WhenDialogShows([this, answer](CDialog* shown) {
            m_messages.push_back(ControlText(shown, IDC_MB_TEXT));
            ClickButton(shown, shown->GetDlgItem(answer) ? answer : IDOK);
        });
    }

    // Texts of the boxes answered so far, in order; the tests check its size to show that no
    // further box was raised.
    std::vector<CString> m_messages;
};

TEST_F(PrinterPaperDialog, MarginsBeyondThePrintableAreaAskAndTheSmallestOnesFillTheEdits)
{
    // Follows one dialog through a refused OK, a click on the smallest margins and an accepted OK.
    // The 0.1 in top margin is too small for the printer, and answering No keeps the dialog open
    // for correction.
    CPrinterPaperConfig config = Standard(CPrinterPaperConfigKind::kPortrait);
    BOOL portraitEnabled = TRUE, stillOpen = FALSE;
    CString current, smallestLeft;
    WhenDialogShows([&](CDialog* shown) {
        portraitEnabled = shown->GetDlgItem(IDC_PRINTER_PAPER_PORTRAIT)->IsWindowEnabled();
        current = ControlText(shown, IDC_PRINTER_PAPER_CURRENT);
        SaveShot(shown, "printer_paper_settings");
        shown->SetDlgItemText(IDC_PRINTER_PAPER_TOP, "0.1");
        AnswerNextMessage();
        ClickButton(shown, IDOK);
        // Read straight after the first OK, while the dialog should still be up; the later OK
        // closes it.
        stillOpen = shown->GetSafeHwnd() != nullptr && shown->IsWindowVisible();
        ClickButton(shown, IDC_PRINTER_PAPER_SMALLEST);
        smallestLeft = ControlText(shown, IDC_PRINTER_PAPER_LEFT);
        // A unit typed with the number overrides the current one: 25.4 mm is stored as 1 inch.
        shown->SetDlgItemText(IDC_PRINTER_PAPER_TOP, "25.4 mm");
        shown->CheckDlgButton(IDC_PRINTER_PAPER_COLOUR, BST_UNCHECKED);
        ClickButton(shown, IDOK);
    });
    // The last argument chooses the form: 0 opens the full properties, 1 only the margins.
    ASSERT_TRUE(config.Edit(nullptr, "'Default-Portrait' Printer/Paper Configuration Properties", FALSE,
                            DocumentContext(m_pDatabase.get()), 0));
    // The orientation of the standard portrait configuration is fixed.
    EXPECT_FALSE(portraitEnabled);
    EXPECT_EQ(current.Left(10), "Currently ");
    // One message for two clicks on OK: the second raised none, since the margins were then within
    // the printable area.
    ASSERT_EQ(m_messages.size(), 1u);
    EXPECT_NE(m_messages[0].Find("beyond the printable area"), -1);
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(smallestLeft, "0.16666667 in");
    EXPECT_STREQ(config.m_topMargin.ToText(), "1");
    EXPECT_STREQ(config.m_leftMargin.ToText(), "0.16666667");
    EXPECT_FALSE(config.m_bColour);
    EXPECT_FALSE(config.m_bLandscape);
    EXPECT_EQ(config.m_nPictureKind, 53);
}

TEST_F(PrinterPaperDialog, CancelAndARefusedMarginLeaveTheConfigurationAsItWas)
{
    CPrinterPaperConfig config = Standard(CPrinterPaperConfigKind::kEnvelope);
    // Copied before the dialog opens, so that the comparison at the end covers the whole
    // configuration and not just the right margin.
    const CPrinterPaperConfig before(config);
    WhenDialogShows([&](CDialog* shown) {
        // 11 lies outside the accepted 0 to 10 in, so OK reports it and leaves the dialog open,
        // which is why Cancel can still be clicked.
        shown->SetDlgItemText(IDC_PRINTER_PAPER_RIGHT, "11");
        AnswerNextMessage();
        ClickButton(shown, IDOK);
        ClickButton(shown, IDCANCEL);
    });
    EXPECT_FALSE(config.Edit(nullptr, "Envelope", FALSE, DocumentContext(m_pDatabase.get()), 0));
    ASSERT_EQ(m_messages.size(), 1u);
    EXPECT_NE(m_messages[0].Find("measurement between 0 in and 10 in is expected"), -1)
        << m_messages[0].GetString();
    EXPECT_TRUE(config.IsEqual(&before));
}

TEST_F(PrinterPaperDialog, TheMarginsFormChangesOnlyTheMargins)
{
    CPrinterPaperConfig config = Standard(CPrinterPaperConfigKind::kLandscape);
    CString caption;
    WhenDialogShows([&](CDialog* shown) {
        shown->GetWindowText(caption);
        SaveShot(shown, "print_margins");
        // Typed in centimetres and stored in inches: 2 / 2.54 = 0.78740157.
        shown->SetDlgItemText(IDC_PRINTER_PAPER_BOTTOM, "2 cm");
        ClickButton(shown, IDOK);
    });
    // With form 1 the empty title still gives the caption "Print Margins". The landscape flag has
    // to come through OK unchanged.
    ASSERT_TRUE(config.Edit(nullptr, "", FALSE, DocumentContext(m_pDatabase.get()), 1));
    EXPECT_EQ(caption, "Print Margins");
    EXPECT_STREQ(config.m_bottomMargin.ToText(), "0.78740157");
    EXPECT_TRUE(config.m_bLandscape);
    EXPECT_TRUE(m_messages.empty());
}

TEST_F(PrinterPaperDialog, TheConfigureDialogListsTheStandardConfigurationsWhichStay)
{
    // The program reads the system colours and makes the row pictures at start-up.
    RefreshSystemColours();
    CreateButtonImages();
    auto* collection = static_cast<CNamedListCollection*>(
        m_pDatabase->GetOwnItemType(CDocumentCollection::kPrinterPaperConfigs));
    CString caption, newText;
    int rows = 0;
    BOOL deleteEnabled = TRUE;
    WhenDialogShows([&](CDialog* shown) {
        shown->GetWindowText(caption);
        newText = ControlText(shown, IDC_NAMED_NEW);
        rows = static_cast<CListBox*>(shown->GetDlgItem(IDC_NAMED_LIST))->GetCount();
        deleteEnabled = shown->GetDlgItem(IDC_NAMED_DELETE)->IsWindowEnabled();
        SaveShot(shown, "configure_printer_paper");
        ClickButton(shown, IDCANCEL);
    });
    CString selected;
    EXPECT_FALSE(ConfigureDocumentList(collection->GetList(), DocumentContext(m_pDatabase.get()), nullptr,
                                       CPrinterPaperConfigKind::kPortrait, selected));
    EXPECT_EQ(caption, "Configure Printer/Paper Configurations");
    EXPECT_EQ(newText, "&New Configuration...");
    // The four are the standard portrait, landscape, envelope and label configurations that the
    // other tests look up.
    EXPECT_EQ(rows, 4);
    // The dialog was opened on the standard portrait configuration, which may not be deleted.
    EXPECT_FALSE(deleteEnabled);
}

// For labels the margins count from the label's edge, not the paper's. Three columns of 2.5 in
// take 7.5 in of A4's width of about 8.27 in, so the unprintable strip falls outside the labels
// and the smallest margin is 0.
TEST_F(PrinterPaperDialog, LabelPaperShowsTheSheetAndItsSmallestMarginsLieInsideTheLabels)
{
    CPrinterPaperConfig config = Standard(CPrinterPaperConfigKind::kLabels);
    CString description, smallestLeft, smallestBottom;
    WhenDialogShows([&](CDialog* shown) {
        description = ControlText(shown, IDC_PRINTER_PAPER_LABEL_DESCRIPTION);
        ClickButton(shown, IDC_PRINTER_PAPER_SMALLEST);
        smallestLeft = ControlText(shown, IDC_PRINTER_PAPER_LEFT);
        smallestBottom = ControlText(shown, IDC_PRINTER_PAPER_BOTTOM);
        ClickButton(shown, IDOK);
    });
    ASSERT_TRUE(config.Edit(nullptr, "", FALSE, DocumentContext(m_pDatabase.get()), 0));
    EXPECT_EQ(description, "A4 Address Labels, 3 column(s), 7 row(s), 2.5 in x 1.5 in");
    // The outer labels of the sheet lie well inside the printable area.
    EXPECT_EQ(smallestLeft, "0 in");
    EXPECT_EQ(smallestBottom, "0 in");
    EXPECT_STREQ(config.m_leftMargin.ToText(), "0");
    EXPECT_TRUE(m_messages.empty());
}

TEST_F(PrinterPaperDialog, ASheetThatDoesNotReadIsNamedInvalidAndHasNoSmallestMargins)
{
    CPrinterPaperConfig config = Standard(CPrinterPaperConfigKind::kLabels);
    // Spoils the sheet's stored specification before the dialog reads it. The change goes no
    // further than this test, as each test has its own database.
    m_pDatabase->GetOwnItemType(CDocumentCollection::kLabelSheetTypes)
        ->GetItemTexts()
        ->SetAt("Avery L7160", "a1,1,x");
    CString description, left;
    WhenDialogShows([&](CDialog* shown) {
        description = ControlText(shown, IDC_PRINTER_PAPER_LABEL_DESCRIPTION);
        // The box comes from the Smallest button, not from OK, so its answer is queued before that
        // click.
        AnswerNextMessage(IDOK);
        ClickButton(shown, IDC_PRINTER_PAPER_SMALLEST);
        left = ControlText(shown, IDC_PRINTER_PAPER_LEFT);
        ClickButton(shown, IDCANCEL);
    });
    EXPECT_FALSE(config.Edit(nullptr, "", FALSE, DocumentContext(m_pDatabase.get()), 0));
    EXPECT_EQ(description, "Invalid label specification");
    ASSERT_EQ(m_messages.size(), 1u);
    EXPECT_NE(m_messages[0].Find("Unable to determine details of label type 'Avery L7160'"), -1);
    // The failed calculation must leave the edits alone instead of filling in zeros or blanks.
    EXPECT_EQ(left, "0.5 in") << "the margins as they were";
}

} // namespace
