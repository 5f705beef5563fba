// The printer/paper settings dialog on the PDF stand-in, whose unprintable border is a sixth of an inch
// on every side: the printer choice, the margins, the label sheet, and the calibration asked for on OK.

#include "app/gui/PrinterPaperDlg.h"

#include "persist/PreferenceValues.h"
#include "platform/gui/Dialog.h"
#include "resources/printer_paper.h"
#include "store/document/DatabaseDocument.h"
#include "store/document/NamedListCollection.h"
#include "store/namedlists/PrinterPaperConfigKind.h"
#include "values/PrintLength.h"
#include "platform/gui/ListBox.h"
#include "print/PrinterDevice.h"
#include "resources/calibrate_printer.h"
#include "resources/dialogs_framework.h"
#include "resources/named_lists.h"
#include "tests/print/gui/PdfPrinters.h"
#include "tests/support/ModalDialogs.h"
#include "ui/drawing/ButtonImages.h"
#include "ui/drawing/SystemColours.h"
#include "ui/config/gui/PlainNameListConfigure.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace {

// Drives modal dialogs without a user. A test queues a callback with WhenDialogShows, then makes
// the call that runs the dialog, usually CPrinterPaperConfig::Edit; the callback fills controls,
// clicks buttons and copies what it sees into locals, which are checked once the call has
// returned. Message boxes go through AnswerNextMessage and Answer, which append to m_messages and
// m_defaults, so the tests can check how many boxes came and in what order. A callback has to be
// queued before the click that opens its dialog, because the click comes back only after that
// dialog has been dealt with. SetUp replaces process-wide hooks and TearDown puts them back.
class PrinterPaperDialog : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_previousMaker = InstallNamedListCollections();
        // Passing null is the way to get hold of the editor in place, which TearDown needs; the
        // next call then installs the one under test.
        m_previousEditor = SetPrinterPaperEditor(nullptr);
        InstallPrinterPaperEditor();
        m_nSavedUnits = MeasurementUnits;
        // The expected texts rely on this unit setting: a bare "0.1" or "11" is read as inches,
        // and gaps are shown as "0.16666667 in".
        MeasurementUnits = 0;
        // Made once the maker is in, so that it holds its lists.
        m_pDatabase = std::make_unique<CDatabaseDocument>();
        m_pDatabase->NotifyConfigChanged();
    }
    void TearDown() override
    {
        MeasurementUnits = m_nSavedUnits;
        SetPrinterPaperEditor(m_previousEditor);
        CDocumentCollection::SetMaker(m_previousMaker);
    }

    // Fills a separate configuration from the database's stored texts, so a test can edit it and
    // compare it with a copy. A name that is not found fails the test but does not stop it, and
    // the configuration is still returned.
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
    // Declared before the database, so it is constructed before it and destroyed after it.
    CPdfPrinters m_pdf;
    std::unique_ptr<CDatabaseDocument> m_pDatabase;
    // The next message box is answered with `answer` (OK where it has no such button), its text and
    // default button noted; `next` then acts on the dialog the answer opens.
    void AnswerNextMessage(int answer = IDNO, std::function<void(CDialog*)> next = nullptr)
    {
        // Captured by value, since the callback runs after AnswerNextMessage has returned and its
        // parameters are gone.
        WhenDialogShows([this, answer, next](CDialog* shown) {
            // Queued ahead of the answer, because the answering click itself may open the next
            // dialog.
            if (next) WhenDialogShows(next);
            Answer(shown, answer);
        });
    }
    void Answer(CDialog* message, int answer = IDNO)
    {
        // The text and the default button are read before the click, which ends the box.
        m_messages.push_back(ControlText(message, IDC_MB_TEXT));
        // DM_GETDEFID packs a flag into the high word; the button's id is the low word.
        m_defaults.push_back(LOWORD(message->GetDefID()));
        // A box with nothing but OK has no IDNO control, so the default answer falls back to OK
        // there.
        ClickButton(message, message->GetDlgItem(answer) ? answer : IDOK);
    }
    // Presses OK in the settings dialog, answering the calibration question No.
    void PressOk(CDialog* settings)
    {
        // Tests that use this helper also check m_messages, which is where a question that failed
        // to appear would show up.
        AnswerNextMessage(IDNO);
        ClickButton(settings, IDOK);
    }
    // Calibrates through the settings dialog's button with the calibration dialog's own values, the left
    // gap set to `left` when given.
    void Calibrate(CDialog* settings, LPCTSTR left = nullptr)
    {
        // Only the pointer `left` is captured, so the text must live until the click below has
        // returned; the callers pass literals. With null the field keeps what the calibration
        // dialog put there.
        WhenDialogShows([left](CDialog* calibration) {
            if (left) calibration->SetDlgItemText(IDC_CALIBRATE_LEFT, left);
            ClickButton(calibration, IDOK);
        });
        ClickButton(settings, IDC_PRINTER_PAPER_CALIBRATE);
    }
    static BOOL IsOpen(CDialog* dialog)
    {
        // A closed dialog may have lost its window already, so the handle is tested before
        // visibility is asked.
        return dialog->GetSafeHwnd() != nullptr && dialog->IsWindowVisible();
    }

    std::vector<CString> m_messages;
    std::vector<int> m_defaults;
};

// Expects three messages in order: the calibration question and the margins question from the
// first OK, then the calibration question again from the last OK.
TEST_F(PrinterPaperDialog, MarginsBeyondThePrintableAreaAskAndTheSmallestOnesFillTheEdits)
{
    CPrinterPaperConfig config = Standard(CPrinterPaperConfigKind::kPortrait);
    BOOL portraitEnabled = TRUE, stillOpen = FALSE;
    CString current, smallestLeft;
    WhenDialogShows([&](CDialog* shown) {
        portraitEnabled = shown->GetDlgItem(IDC_PRINTER_PAPER_PORTRAIT)->IsWindowEnabled();
        current = ControlText(shown, IDC_PRINTER_PAPER_CURRENT);
        SaveShot(shown, "printer_paper_settings");
        // 0.1 inch is less than the sixth of an inch (0.1667) the printer cannot reach, so OK has
        // to raise the margins question.
        shown->SetDlgItemText(IDC_PRINTER_PAPER_TOP, "0.1");
        // The calibration question, then the margins'.
        AnswerNextMessage(IDNO, [this](CDialog* margins) { Answer(margins); });
        ClickButton(shown, IDOK);
        stillOpen = IsOpen(shown);
        // Replaces the refused margins with the smallest printable ones, so the left edit becomes
        // 1/6 inch, shown as 0.16666667.
        ClickButton(shown, IDC_PRINTER_PAPER_SMALLEST);
        smallestLeft = ControlText(shown, IDC_PRINTER_PAPER_LEFT);
        // A written unit overrides the setting: 25.4 mm is stored as 1 inch. That is above 1/6, so
        // the next OK raises no margins question.
        shown->SetDlgItemText(IDC_PRINTER_PAPER_TOP, "25.4 mm");
        shown->CheckDlgButton(IDC_PRINTER_PAPER_COLOUR, BST_UNCHECKED);
        PressOk(shown);
    });
    ASSERT_TRUE(config.Edit(nullptr, "'Default-Portrait' Printer/Paper Configuration Properties", FALSE,
                            DocumentContext(m_pDatabase.get()), 0));
    // The orientation of the standard portrait configuration is fixed.
    EXPECT_FALSE(portraitEnabled);
    EXPECT_EQ(current.Left(10), "Currently ");
    // Stops the test here when the count is wrong, as the lines below index into the vector.
    ASSERT_EQ(m_messages.size(), 3u);
    EXPECT_NE(m_messages[1].Find("beyond the printable area"), -1);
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
    const CPrinterPaperConfig before(config);
    WhenDialogShows([&](CDialog* shown) {
        // Above the 10 inch maximum. The entry is refused before the calibration question is
        // reached, which is why a single message is expected.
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

// The last argument of Edit picks the form: 1 gives the margins form with its own caption, while
// the other tests pass 0 for the full settings.
TEST_F(PrinterPaperDialog, TheMarginsFormChangesOnlyTheMargins)
{
    CPrinterPaperConfig config = Standard(CPrinterPaperConfigKind::kLandscape);
    CString caption;
    WhenDialogShows([&](CDialog* shown) {
        shown->GetWindowText(caption);
        SaveShot(shown, "print_margins");
        shown->SetDlgItemText(IDC_PRINTER_PAPER_BOTTOM, "2 cm");
        PressOk(shown);
    });
    ASSERT_TRUE(config.Edit(nullptr, "", FALSE, DocumentContext(m_pDatabase.get()), 1));
    EXPECT_EQ(caption, "Print Margins");
    // 2 cm divided by 2.54 is 0.78740157 inch.
    EXPECT_STREQ(config.m_bottomMargin.ToText(), "0.78740157");
    EXPECT_TRUE(config.m_bLandscape);
    ASSERT_EQ(m_messages.size(), 1u) << "the calibration question only";
    EXPECT_EQ(m_messages[0].Left(41), "You have not calibrated the printer, or y");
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
    // One row for each standard configuration the tests here look up: portrait, landscape,
    // envelope and labels.
    EXPECT_EQ(rows, 4);
    EXPECT_FALSE(deleteEnabled);
}

TEST_F(PrinterPaperDialog, LabelPaperShowsTheSheetAndItsSmallestMarginsLieInsideTheLabels)
{
    CPrinterPaperConfig config = Standard(CPrinterPaperConfigKind::kLabels);
    CString description, smallestLeft, smallestBottom;
    WhenDialogShows([&](CDialog* shown) {
        description = ControlText(shown, IDC_PRINTER_PAPER_LABEL_DESCRIPTION);
        ClickButton(shown, IDC_PRINTER_PAPER_SMALLEST);
        smallestLeft = ControlText(shown, IDC_PRINTER_PAPER_LEFT);
        smallestBottom = ControlText(shown, IDC_PRINTER_PAPER_BOTTOM);
        PressOk(shown);
    });
    ASSERT_TRUE(config.Edit(nullptr, "", FALSE, DocumentContext(m_pDatabase.get()), 0));
    EXPECT_EQ(description, "A4 Address Labels, 3 column(s), 7 row(s), 2.5 in x 1.5 in");
    // The outer labels of the sheet lie well inside the printable area.
    EXPECT_EQ(smallestLeft, "0 in");
    EXPECT_EQ(smallestBottom, "0 in");
    EXPECT_STREQ(config.m_leftMargin.ToText(), "0");
    EXPECT_EQ(m_messages.size(), 1u) << "the calibration question only";
}

TEST_F(PrinterPaperDialog, ASheetThatDoesNotReadIsNamedInvalidAndHasNoSmallestMargins)
{
    CPrinterPaperConfig config = Standard(CPrinterPaperConfigKind::kLabels);
    // Overwrites the sheet that the standard label configuration names with a text that does not
    // parse. It must happen before Edit, which resolves the sheet by its name. The database
    // belongs to this test alone, so nothing has to be put back.
    m_pDatabase->GetOwnItemType(CDocumentCollection::kLabelSheetTypes)
        ->GetItemTexts()
        ->SetAt("Avery L7160", "a1,1,x");
    CString description, left;
    // No printer context is made for a sheet that does not read: opening says so first.
    AnswerNextMessage(IDOK, [&](CDialog* shown) {
        description = ControlText(shown, IDC_PRINTER_PAPER_LABEL_DESCRIPTION);
        AnswerNextMessage(IDOK);
        ClickButton(shown, IDC_PRINTER_PAPER_SMALLEST);
        left = ControlText(shown, IDC_PRINTER_PAPER_LEFT);
        ClickButton(shown, IDCANCEL);
    });
    EXPECT_FALSE(config.Edit(nullptr, "", FALSE, DocumentContext(m_pDatabase.get()), 0));
    EXPECT_EQ(description, "Invalid label specification");
    ASSERT_EQ(m_messages.size(), 2u);
    EXPECT_EQ(m_messages[0],
              "Error accessing system default printer: invalid/unknown label sheet type 'Avery L7160'.");
    EXPECT_EQ(m_messages[1].Find("Unable to determine printer information: invalid/unknown label sheet type "
                                 "'Avery L7160'"),
              0);
    // The failed request for the smallest margins must leave the edits untouched.
    EXPECT_EQ(left, "0.1 in") << "the margins as they were";
}

TEST_F(PrinterPaperDialog, OkAsksToCalibrateEvenAfterAnEarlierCalibrationWithYesFirstOnLabels)
{
    const struct
    {
        LPCTSTR configuration;
        int defaultAnswer;
        LPCTSTR note;
    } cases[] = {
        {CPrinterPaperConfigKind::kPortrait, IDNO,
         "Note: This is normally only really important when printing"},
        {CPrinterPaperConfigKind::kLabels, IDYES, "Note: This is especially important when printing labels"},
    };
    for (const auto& paper : cases) {
        SCOPED_TRACE(paper.configuration);
        // Both cases share the fixture's vectors, so they are emptied to let the count and index 0
        // refer to the current paper.
        m_messages.clear();
        m_defaults.clear();
        CPrinterPaperConfig config = Standard(paper.configuration);
        // Marks the configuration as calibrated before the dialog opens. OK must ask all the same:
        // a stored calibration does not silence the question, only one made while the dialog is
        // open does.
        config.m_bCalibrated = TRUE;
        // Within the labels' tenth of an inch: the first column lies 0.28 inch in from the paper's edge.
        config.m_leftGap = PrintLength(0.3);
        WhenDialogShows([&](CDialog* shown) { PressOk(shown); });
        EXPECT_TRUE(config.Edit(nullptr, "", FALSE, DocumentContext(m_pDatabase.get()), 0))
            << "No with printable margins closes the dialog";
        ASSERT_EQ(m_messages.size(), 1u);
        EXPECT_NE(m_messages[0].Find(paper.note), -1) << m_messages[0].GetString();
        EXPECT_NE(m_messages[0].Find("\n\nDo you want to calibrate the printer now?"), -1);
        EXPECT_EQ(m_defaults[0], paper.defaultAnswer);
        EXPECT_TRUE(config.m_bCalibrated);
        EXPECT_STREQ(config.m_leftGap.ToText(), "0.3") << "an earlier calibration stays as it was";
    }
}

TEST_F(PrinterPaperDialog, ACalibrationCancelledKeepsTheDialogOpenAndCancelChangesNothing)
{
    CPrinterPaperConfig config = Standard(CPrinterPaperConfigKind::kLabels);
    const CPrinterPaperConfig before(config);
    BOOL stillOpen = FALSE;
    CString calibrationCaption;
    WhenDialogShows([&](CDialog* shown) {
        // Yes opens the calibration dialog. The value typed there is dropped by its Cancel, and
        // that Cancel must also stop the settings dialog from closing.
        AnswerNextMessage(IDYES, [&](CDialog* calibration) {
            calibration->GetWindowText(calibrationCaption);
            calibration->SetDlgItemText(IDC_CALIBRATE_TOP, "0.3");
            ClickButton(calibration, IDCANCEL);
        });
        ClickButton(shown, IDOK);
        stillOpen = IsOpen(shown);
        // Calibrated with OK this time, then left with Cancel.
        Calibrate(shown, "0.4");
        ClickButton(shown, IDCANCEL);
    });
    EXPECT_FALSE(config.Edit(nullptr, "", FALSE, DocumentContext(m_pDatabase.get()), 0));
    EXPECT_EQ(calibrationCaption, "Calibrate Printer");
    EXPECT_TRUE(stillOpen);
    EXPECT_TRUE(config.IsEqual(&before));
    EXPECT_FALSE(config.m_bCalibrated);
}

TEST_F(PrinterPaperDialog, ACalibrationHoldsForOtherMarginsAndPaperButNotForAnotherOrientation)
{
    // A new configuration, whose orientation may change.
    CPrinterPaperConfig config;
    config.Reset();
    BOOL openAfterMargins = FALSE;
    WhenDialogShows([&](CDialog* shown) {
        // Calibrating while the dialog is open is what silences the calibration question on the
        // OKs that follow.
        Calibrate(shown, "0.25");
        // Below the calibrated gap: only the margins' question, answered No.
        shown->SetDlgItemText(IDC_PRINTER_PAPER_LEFT, "0.2");
        AnswerNextMessage(IDNO);
        ClickButton(shown, IDOK);
        openAfterMargins = IsOpen(shown);
        // Labels, inside which any margin prints.
        shown->CheckDlgButton(IDC_PRINTER_PAPER_PLAIN, BST_UNCHECKED);
        shown->CheckDlgButton(IDC_PRINTER_PAPER_LABELS, BST_CHECKED);
        // CheckDlgButton only sets the marks; the click is what notifies the dialog that the paper
        // kind has changed.
        ClickButton(shown, IDC_PRINTER_PAPER_LABELS);
        // No answer is queued, because no message is expected: the calibration still holds after
        // the change of paper.
        ClickButton(shown, IDOK);
    });
    ASSERT_TRUE(config.Edit(nullptr, "", FALSE, DocumentContext(m_pDatabase.get()), 0));
    EXPECT_TRUE(openAfterMargins);
    ASSERT_EQ(m_messages.size(), 1u);
    EXPECT_NE(m_messages[0].Find("beyond the printable area"), -1) << "no calibration question";
    EXPECT_TRUE(config.m_bCalibrated);
    EXPECT_STREQ(config.m_leftGap.ToText(), "0.25");
    EXPECT_STREQ(config.m_topGap.ToText(), "0.16666667") << "the driver's, taken as they were";
    // The test never picks a sheet, so choosing labels must have supplied one.
    EXPECT_FALSE(config.m_strLabelSheet.IsEmpty());

    m_messages.clear();
    WhenDialogShows([&](CDialog* shown) {
        // Calibrated afresh in this second run, so that the change of orientation is the one thing
        // left that can bring the question back.
        Calibrate(shown);
        // Only the marks are changed here, with no click to notify the dialog, yet OK must still
        // take up the new orientation.
        shown->CheckDlgButton(IDC_PRINTER_PAPER_PORTRAIT, BST_UNCHECKED);
        shown->CheckDlgButton(IDC_PRINTER_PAPER_LANDSCAPE, BST_CHECKED);
        PressOk(shown);
    });
    ASSERT_TRUE(config.Edit(nullptr, "", FALSE, DocumentContext(m_pDatabase.get()), 0));
    ASSERT_EQ(m_messages.size(), 1u);
    EXPECT_NE(m_messages[0].Find("Do you want to calibrate the printer now?"), -1) << "landscape asks again";
    EXPECT_TRUE(config.m_bLandscape);
}

TEST_F(PrinterPaperDialog, SmallestMarginsOnPlainPaperAreTheCalibratedGapsOnceCalibrated)
{
    CPrinterPaperConfig config = Standard(CPrinterPaperConfigKind::kPortrait);
    CString before, after, afterTop;
    WhenDialogShows([&](CDialog* shown) {
        // Taken before calibrating, to have the driver's 1/6 inch for comparison with the same
        // button's result afterwards.
        ClickButton(shown, IDC_PRINTER_PAPER_SMALLEST);
        before = ControlText(shown, IDC_PRINTER_PAPER_LEFT);
        Calibrate(shown, "0.3 in");
        ClickButton(shown, IDC_PRINTER_PAPER_SMALLEST);
        after = ControlText(shown, IDC_PRINTER_PAPER_LEFT);
        afterTop = ControlText(shown, IDC_PRINTER_PAPER_TOP);
        ClickButton(shown, IDCANCEL);
    });
    EXPECT_FALSE(config.Edit(nullptr, "", FALSE, DocumentContext(m_pDatabase.get()), 0));
    EXPECT_EQ(before, "0.16666667 in") << "the driver's gap";
    EXPECT_EQ(after, "0.3 in");
    // Only the left gap was changed in the calibration dialog, so the top one stays at the
    // driver's value.
    EXPECT_EQ(afterTop, "0.16666667 in");
    EXPECT_TRUE(m_messages.empty());
}

TEST_F(PrinterPaperDialog, WithoutAPrinterOpeningSaysSoAndTheCalibrationFailsAndKeepsTheDialogOpen)
{
    CPrinterPaperConfig config = Standard(CPrinterPaperConfigKind::kPortrait);
    const CPrinterPaperConfig before(config);
    // Removes the driver for the whole process, so the previous one is kept to be put back below.
    CPrinterDriver* previous = SetPrinterDriver(nullptr);
    BOOL stillOpen = FALSE;
    // Three boxes are expected in order: the error on opening, the calibration question answered
    // Yes, and the error from the calibration dialog's set-up.
    AnswerNextMessage(IDOK, [&](CDialog* shown) {
        // The calibration dialog tells why while it sets itself up, and never shows.
        AnswerNextMessage(IDYES, [this](CDialog* error) { Answer(error, IDOK); });
        ClickButton(shown, IDOK);
        stillOpen = IsOpen(shown);
        ClickButton(shown, IDCANCEL);
    });
    EXPECT_FALSE(config.Edit(nullptr, "", FALSE, DocumentContext(m_pDatabase.get()), 0));
    // Put back before the first ASSERT, which would leave the test early on failure and leave
    // later tests without a driver.
    SetPrinterDriver(previous);
    EXPECT_TRUE(stillOpen);
    EXPECT_TRUE(config.IsEqual(&before));
    ASSERT_EQ(m_messages.size(), 3u);
    EXPECT_EQ(m_messages[0], "Error accessing system default printer: system default printer not set.");
    // Comparing the position with 0 pins the start of the message and leaves whatever follows it
    // open.
    EXPECT_EQ(m_messages[2].Find("Error initialising printer '" + before.GetDescription() +
                                 "' - system default printer not set"),
              0);
}

} // namespace
