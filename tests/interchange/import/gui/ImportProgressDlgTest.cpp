// The Importing window of a pass: the import record and the matched record line by line, the counts and
// the record number, and its commands driven as the user clicks them: Add, Skip, Skip All, Add Range
// with its dialog and summary, Edit Field by a double click, and Cancel rolling the run back.

#include "interchange/import/gui/ImportDialogQuestions.h"
#include "interchange/import/gui/ImportDlg.h"
#include "interchange/import/gui/ImportProgressDlg.h"
#include "interchange/import/gui/ImportSummaryDlg.h"
#include "interchange/import/gui/ImportSummaryLines.h"

#include "interchange/import/ImportDriver.h"
#include "interchange/import/ImportPass.h"
#include "persist/ClipboardText.h"
#include "persist/UserPrompts.h"
#include "platform/gui/Button.h"
#include "platform/gui/ListBox.h"
#include "resources/imports.h"
#include "store/registers/Register.h"
#include "store/schema/TextField.h"
#include "tests/interchange/import/ImportFixture.h"
#include "tests/interchange/import/gui/ImportWindowSteps.h"
#include "tests/support/CellDrawingDialogs.h"
#include "tests/support/DialogTemplates.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/ModalDialogs.h"
#include "tests/support/ScratchFolder.h"
#include "tests/ui/files/FileDialogWatch.h"

#include <QLabel>
#include <QListWidget>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// An import dialog over prepared records, in manual mode.
class CStepImportDlg : public CImportDlg
{
public:
    // As the base class is built first, the options are handed to it before they are constructed,
    // and their values are set in the body. Reading the clipboard is chosen so that no file name
    // is asked for. The template number is 0 because the window is made from a template in memory.
    CStepImportDlg(CImportDatabase& db, std::vector<CPreparedRecord> records)
        : CImportDlg(db.Document(), m_options, kHerdAnimals, 0, nullptr), m_records(std::move(records))
    {
        m_bOffersClipboard = TRUE;
        m_options.m_bFromClipboard = 1;
    }
    void CopyOptions(CImportOptions& destination, const CImportOptions& source) override
    {
        destination.CopyFrom(source);
    }
    // Goes back to the first record, so that one dialog can be run more than once over the same
    // records.
    CString OpenSource(LPCTSTR) override
    {
        m_nNext = 0;
        return CString();
    }
    void CloseSource(LPCTSTR) override {}
    // Hands over the next prepared record and moves on, or answers FALSE once they are used up,
    // which ends the reading. The records must not be replaced during a run, since the position is
    // an index into them.
    BOOL ReadNextRecord(BOOL&) override
    {
        if (m_nNext >= m_records.size()) return FALSE;
        HandPreparedRecord(*this, m_records[m_nNext++]);
        return TRUE;
    }

    CImportOptions m_options;
    std::vector<CPreparedRecord> m_records;

private:
    size_t m_nNext = 0;
};

// The import dialog's source controls, reading the clipboard, with its Import and Cancel buttons.
CDialogTemplate StepImportTemplate()
{
    // There are no mode buttons here; the tests set m_bAutomaticMode directly when they want a run
    // without clicks.
    return MakeTemplate(
        WS_POPUP | WS_CAPTION, 260, 60, "Import",
        {TemplateItem(0x80, IDC_IMPORT_FROM_CLIPBOARD, BS_AUTORADIOBUTTON | WS_GROUP, 7, 7, 120, 10,
                      "On the &clipboard"),
         TemplateItem(0x80, IDC_IMPORT_FROM_FILE, BS_AUTORADIOBUTTON, 7, 20, 50, 10, "In a &file:"),
         TemplateItem(0x81, IDC_IMPORT_FILE_NAME, WS_BORDER, 60, 19, 170, 12),
         TemplateItem(0x80, 40442, BS_PUSHBUTTON, 232, 19, 16, 12),
         TemplateItem(0x80, IDOK, BS_DEFPUSHBUTTON | WS_GROUP, 148, 40, 50, 14, "&Import..."),
         TemplateItem(0x80, IDCANCEL, BS_PUSHBUTTON, 203, 40, 50, 14, "Cancel")});
}

// A missing control counts as disabled, so a check for FALSE passes for either reason.
BOOL ControlEnabled(CWnd* dialog, int id)
{
    CWnd* control = dialog->GetDlgItem(id);
    return control && control->IsWindowEnabled();
}

// Each test gets a new database and an open import dialog, fills in the dialog's records and then
// runs them. The database is declared first because the dialog and the label are built from it,
// and it is destroyed after them. A test that installs other questions puts m_questions back
// before those go out of scope.
class ImportProgressDlgTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_dialog.CreateIndirect(StepImportTemplate())); }
    void TearDown() override { m_dialog.DestroyWindow(); }

    CImportDatabase m_db;
    CScriptedImportQuestions m_questions;
    CStepImportDlg m_dialog{m_db, {}};
    // The label is read from the register, so the expected lines follow the schema's wording.
    CString m_father = m_db.Animals().GetFieldColumnLabel(kHerdAnimalFather);
};

TEST_F(ImportProgressDlgTest, TheRecordIsShownBesideTheRecordItMatchedAndTheCommandsTakeItOn)
{
    // A field that starts with 0 belongs to the animal itself; one that starts with
    // kHerdAnimalFather is a value of the linked father. Three records take four steps, because
    // Pip is shown a second time once he has been matched.
    m_dialog.m_records = {{{0, kHerdAnimalName, "Pip"}, {kHerdAnimalFather, kHerdAnimalName, "Rex"}},
                          {{0, kHerdAnimalName, "Nova"}},
                          {{0, kHerdAnimalName, "Zed"}}};
    // The clash question is answered "Examine the import data and then decide".
    m_questions.m_nClashChoice = 6;
    const std::string father = LPCTSTR(m_father);
    const CImportResult result = RunWithSteps(
        m_dialog, {[&](CImportProgressDlg& open) {
                       // The list has its own order: the father's name comes first, although Pip's
                       // own name was given first.
                       EXPECT_EQ(Lines(&open, IDC_IMPORT_RECORD_LIST),
                                 (std::vector<std::string>{father + ", Name:\tRex", "Name:\tPip"}));
                       // Nothing stands beside the record yet, since no match is shown until Add
                       // is pressed.
                       EXPECT_TRUE(Lines(&open, IDC_IMPORT_EXISTING_LIST).empty());
                       EXPECT_FALSE(ControlEnabled(&open, IDC_IMPORT_EXISTING_LABEL));
                       EXPECT_STREQ(ControlText(&open, IDC_IMPORT_RECORD_NUMBER), "Record Number 1");
                       for (const int id : {int(IDOK), IDC_IMPORT_ADD_ALL, IDC_IMPORT_ADD_RANGE,
                                            IDC_IMPORT_SKIP, IDC_IMPORT_SKIP_ALL, IDC_IMPORT_EDIT_FIELD})
                           EXPECT_TRUE(ControlEnabled(&open, id)) << id;
                       ClickButton(&open, IDOK);
                   },
                   [&](CImportProgressDlg& open) {
                       // Pip matched and the user examines him: the stored values stand beside the imported
                       // ones.
                       EXPECT_EQ(m_questions.m_nClashes, 1);
                       EXPECT_TRUE(ControlEnabled(&open, IDC_IMPORT_EXISTING_LABEL));
                       EXPECT_EQ(Lines(&open, IDC_IMPORT_EXISTING_LIST),
                                 (std::vector<std::string>{father + ", Name:\tRex", "Name:\tPip"}));
                       SaveShot(&open, "import_progress_examine");
                       ClickButton(&open, IDC_IMPORT_SKIP);
                   },
                   [&](CImportProgressDlg& open) {
                       // Skip moves on to Nova, and the values of the record Pip matched must not
                       // stay beside her.
                       EXPECT_STREQ(ControlText(&open, IDC_IMPORT_RECORD_NUMBER), "Record Number 2");
                       EXPECT_TRUE(Lines(&open, IDC_IMPORT_EXISTING_LIST).empty());
                       EXPECT_FALSE(ControlEnabled(&open, IDC_IMPORT_EXISTING_LABEL));
                       ClickButton(&open, IDOK);
                   },
                   [&](CImportProgressDlg& open) {
                       EXPECT_EQ(Lines(&open, IDC_IMPORT_RECORD_LIST),
                                 (std::vector<std::string>{"Name:\tZed"}));
                       EXPECT_STREQ(ControlText(&open, IDC_IMPORT_COUNTS), open.GetPass().GetCountsText());
                       // Without this the comparison above would also pass if both texts were
                       // empty.
                       EXPECT_FALSE(ControlText(&open, IDC_IMPORT_COUNTS).IsEmpty());
                       SaveShot(&open, "import_progress");
                       // Skip on the last record ends the pass as completed.
                       ClickButton(&open, IDC_IMPORT_SKIP);
                   }});
    EXPECT_EQ(result.m_nOutcome, kImportCommitted);
    // Nova alone was added: Pip was skipped after the clash and Zed was skipped at once, so
    // nothing was updated either.
    EXPECT_EQ(result.m_nAdded, 1);
    EXPECT_EQ(result.m_nUpdated, 0);
    // Find answers with a record number, which may be 0, or with a negative number when there is
    // no such record.
    EXPECT_GE(m_db.Find(m_db.Animals(), kHerdAnimalName, "Nova"), 0);
    EXPECT_LT(m_db.Find(m_db.Animals(), kHerdAnimalName, "Zed"), 0);
    // The pointer to the window is null again once the run is over. Code that looks at the window
    // from outside relies on this to know whether it is there.
    EXPECT_EQ(m_dialog.m_pProgressDlg, nullptr);
}

TEST_F(ImportProgressDlgTest, AddRangeAsksForTheRangeAndTellsWhatItImported)
{
    for (const char* name : {"A1", "A2", "A3", "A4", "A5"})
        m_dialog.m_records.push_back({{0, kHerdAnimalName, name}});
    const CImportResult result = RunWithSteps(m_dialog, {[&](CImportProgressDlg& open) {
                                                  // The range dialog is modal inside the click below,
                                                  // so its steps have to be waiting before Add Range
                                                  // is pressed.
                                                  WhenDialogShows([](CDialog* range) {
                                                      range->SetDlgItemText(IDC_IMPORT_RANGE_START, "2");
                                                      range->SetDlgItemText(IDC_IMPORT_RANGE_END, "3");
                                                      ClickButton(range, IDOK);
                                                  });
                                                  ClickButton(&open, IDC_IMPORT_ADD_RANGE);
                                              }});
    // One step is enough, since the pass ends with the range. Of the five records the second and
    // third are added; the one before the range and the two after it are left out.
    EXPECT_EQ(result.m_nOutcome, kImportCommitted);
    EXPECT_EQ(result.m_nAdded, 2);
    for (const char* name : {"A2", "A3"})
        EXPECT_GE(m_db.Find(m_db.Animals(), kHerdAnimalName, name), 0) << name;
    for (const char* name : {"A1", "A4", "A5"})
        EXPECT_LT(m_db.Find(m_db.Animals(), kHerdAnimalName, name), 0) << name;
    // The range's own summary comes first; the notices for the end of the run may follow it.
    EXPECT_EQ(m_questions.m_notices.front(), "ImportSummaryMsg: 2 import records processed");
}

// Edits a text value as the Edit Field dialog would, with a text of its own.
class CRenamingDialogs : public CCellDrawingDialogs
{
public:
    // Answers TRUE, as for a dialog closed with OK, so the new text is taken over. The cast holds
    // for text fields only, so the row a test edits must be one.
    BOOL EditValue(CFieldType& value, const CRecordSchema&, CWnd*) override
    {
        ++m_nEdits;
        static_cast<CTextFieldType&>(value).SetText("Renamed");
        return TRUE;
    }
    void DrawCellText(CWnd*, CDC*, const RECT&, BOOL, COLORREF, COLORREF, LPCTSTR) override {}
    int m_nEdits = 0;
};

TEST_F(ImportProgressDlgTest, ADoubleClickEditsTheSelectedFieldAndTheRecordIsWrittenAsEdited)
{
    CRenamingDialogs editing;
    m_dialog.m_records = {{{0, kHerdAnimalName, "Nova"}, {0, animal_fields::kNotes, "First litter"}}};
    // The list's double-click notification, as the list sends it for a click on no row.
    const auto doubleClick = [](CImportProgressDlg& open) {
        CWnd* list = open.GetDlgItem(IDC_IMPORT_RECORD_LIST);
        open.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_IMPORT_RECORD_LIST, LBN_DBLCLK), LPARAM(list->m_hWnd));
    };
    const CImportResult result =
        RunWithSteps(m_dialog, {[&](CImportProgressDlg& open) {
                         // Nothing selected: nothing to edit.
                         doubleClick(open);
                         EXPECT_EQ(editing.m_nEdits, 0);
                         auto* list = static_cast<CListBox*>(open.GetDlgItem(IDC_IMPORT_RECORD_LIST));
                         // The row is looked up by its text, because the list need not keep the
                         // order in which the fields were given.
                         const int row = list->FindStringExact(-1, "Name:\tNova");
                         auto* widget = qobject_cast<QListWidget*>(list->GetQWidget());
                         ASSERT_NE(widget, nullptr);
                         // The row is made current before the signal is sent, since the edit goes
                         // to the selected row.
                         widget->setCurrentRow(row);
                         Q_EMIT widget->itemDoubleClicked(widget->item(row));
                         EXPECT_EQ(editing.m_nEdits, 1);
                         const std::vector<std::string> lines = Lines(&open, IDC_IMPORT_RECORD_LIST);
                         ASSERT_EQ(lines.size(), 2u);
                         // The list has the same two lines as before, and the selection is still
                         // on the edited one, now with its new text.
                         EXPECT_EQ(lines[size_t(list->GetCurSel())], "Name:\tRenamed");
                         ClickButton(&open, IDOK);
                     }});
    EXPECT_EQ(result.m_nOutcome, kImportCommitted);
    // Add writes the values as they stand in the window. The record is stored as Renamed, and the
    // name from the source never reaches the register.
    EXPECT_GE(m_db.Find(m_db.Animals(), kHerdAnimalName, "Renamed"), 0);
    EXPECT_LT(m_db.Find(m_db.Animals(), kHerdAnimalName, "Nova"), 0);
}

TEST_F(ImportProgressDlgTest, CancelRollsTheRunBackAndAutomaticModeNeedsNoClick)
{
    m_dialog.m_records = {{{0, kHerdAnimalName, "Nova"}}, {{0, kHerdAnimalName, "Orla"}}};
    // The whole database as it would be saved, so that the rollback is checked byte for byte and
    // not just by looking for a name.
    const std::vector<char> before = m_db.SavedBytes();
    // Nova is added in the first step and Cancel comes while Orla is shown, so there is already
    // one written record to take back.
    CImportResult result =
        RunWithSteps(m_dialog, {[](CImportProgressDlg& open) { ClickButton(&open, IDOK); },
                                [](CImportProgressDlg& open) { ClickButton(&open, IDCANCEL); }});
    EXPECT_EQ(result.m_nOutcome, kImportRolledBack);
    EXPECT_LT(m_db.Find(m_db.Animals(), kHerdAnimalName, "Nova"), 0);
    EXPECT_EQ(m_db.SavedBytes(), before);

    m_dialog.m_bAutomaticMode = TRUE;
    // The same dialog runs again from the first record, now with no steps to click.
    result = RunWithSteps(m_dialog, {});
    EXPECT_EQ(result.m_nOutcome, kImportCommitted);
    // Two additions also show that the cancelled run left no Nova behind; she would have been
    // matched and not added again.
    EXPECT_EQ(result.m_nAdded, 2);
}

// What the Importing window shows when a message is shown over it: its counts line and record number.
class CWindowAtMessages : public CScriptedImportQuestions
{
public:
    explicit CWindowAtMessages(CImportDlg& dialog) : m_dialog(dialog) {}
    // The base class records the notice first, so m_notices and m_window grow together and the
    // same index means the same message. With no Importing window open the entry is a bare "|".
    void Inform(LPCTSTR promptName, const std::string& text) override
    {
        CScriptedImportQuestions::Inform(promptName, text);
        CString counts, number;
        if (CImportProgressDlg* open = m_dialog.m_pProgressDlg) {
            counts = ControlText(open, IDC_IMPORT_COUNTS);
            number = ControlText(open, IDC_IMPORT_RECORD_NUMBER);
        }
        m_window.push_back(std::string(LPCTSTR(counts)) + "|" + LPCTSTR(number));
    }

    std::vector<std::string> m_window;

private:
    CImportDlg& m_dialog;
};

// Add All's summary shows over a window whose counts include the last record, and the final counts
// account for every record read.
TEST_F(ImportProgressDlgTest, EveryCountShownAgreesWithWhatWasImported)
{
    CWindowAtMessages questions(m_dialog);
    // Rex is already in the database and his record brings nothing but his name, so he matches and
    // changes nothing. The three records read are thus 2 added, 0 updated and 1 unchanged.
    m_dialog.m_records = {
        {{0, kHerdAnimalName, "Nova"}}, {{0, kHerdAnimalName, "Rex"}}, {{0, kHerdAnimalName, "Orla"}}};
    m_dialog.m_bAutomaticMode = TRUE;
    const CImportResult result = RunWithSteps(m_dialog, {});
    EXPECT_EQ(result.m_nOutcome, kImportCommitted);
    EXPECT_EQ(
        questions.m_notices,
        (std::vector<std::string>{
            "ImportSummaryMsg: 3 import records processed",
            "FinalImportStats: 3 import record(s): 0 record(s) were updated, 2 "
            "record(s) were added; 1 import record(s) matched a record already in the database and changed "
            "nothing"}));
    ASSERT_FALSE(questions.m_window.empty());
    // The first message is Add All's summary. By then the third record has been counted, although
    // it added no animal after the second.
    EXPECT_EQ(questions.m_window[0], "2 animals added|Record Number 3");
}

// However seldom the window follows Add All, the number it shows is that of the record whose values it
// shows, during the run and at its end.
TEST_F(ImportProgressDlgTest, TheRecordNumberShownIsThatOfTheValuesShown)
{
    // Record n is named "Pup n", so a number and a list seen together can be checked against each
    // other without knowing which records the window happened to show.
    constexpr int kRecords = 600;
    for (int n = 1; n <= kRecords; ++n)
        m_dialog.m_records.push_back({{0, kHerdAnimalName, "Pup " + std::to_string(n)}});
    m_dialog.m_bAutomaticMode = TRUE;
    // What the window showed at each look: its record number and its record list.
    std::vector<std::pair<std::string, std::vector<std::string>>> seen;
    QTimer ticks;
    QObject::connect(&ticks, &QTimer::timeout, [&] {
        // The timer can also fire while there is no Importing window, and such a look is passed
        // over.
        if (CImportProgressDlg* open = m_dialog.m_pProgressDlg)
            seen.emplace_back(LPCTSTR(ControlText(open, IDC_IMPORT_RECORD_NUMBER)),
                              Lines(open, IDC_IMPORT_RECORD_LIST));
    });
    // A timer of 0 fires whenever the message loop has nothing else to do, so it looks at the
    // window each time the import lets messages through.
    ticks.start(0);
    CWindowAtMessages questions(m_dialog);
    EXPECT_EQ(RunWithSteps(m_dialog, {}).m_nOutcome, kImportCommitted);
    ticks.stop();
    // With no looks at all the loop below would check nothing and pass.
    ASSERT_FALSE(seen.empty());
    for (const auto& [number, lines] : seen) {
        if (lines.empty()) continue;
        // Takes what follows the last space: "Record Number 37" gives "37", and the list must then
        // hold the single line for "Pup 37".
        const std::string n = number.substr(number.rfind(' ') + 1);
        EXPECT_EQ(lines, std::vector<std::string>{"Name:\tPup " + n}) << number;
    }
    ASSERT_FALSE(questions.m_window.empty());
    EXPECT_EQ(questions.m_window[0],
              std::to_string(kRecords) + " animals added|Record Number " + std::to_string(kRecords));
}

TEST_F(ImportProgressDlgTest, CancelDuringAddAllIsHeardBetweenRecordsWithTheButtonsGrey)
{
    // Enough records for Cancel to land in the middle of the run. The names count from 0, so the
    // record with number n is named for n - 1.
    for (int i = 0; i < 300; ++i)
        m_dialog.m_records.push_back({{0, kHerdAnimalName, "Pup " + std::to_string(i)}});
    // Yes to the question about large imports.
    m_questions.m_answers = {kAnswerYes};
    const std::vector<char> before = m_db.SavedBytes();
    int recordAtCancel = 0;
    BOOL addEnabledAtCancel = TRUE;
    // The timer and the count of rounds stand outside the step, so that they outlive the callbacks
    // that use them.
    QTimer ticks;
    int rounds = 0;
    const CStep addAllThenCancel = [&](CImportProgressDlg& open) {
        // Cancel is pressed once Add All has let the messages through a few times.
        QObject::connect(&ticks, &QTimer::timeout, [&] {
            // The first four rounds do nothing; the fifth presses Cancel.
            if (++rounds < 5) return;
            // Stopped before Cancel is pressed, so that messages handled during the click cannot
            // press it a second time.
            ticks.stop();
            // The number and the state of the button are taken before the click, while Add All is
            // still at work; afterwards they would tell about the stopped run.
            recordAtCancel = open.GetPass().GetRecordNumber();
            addEnabledAtCancel = ControlEnabled(&open, IDOK);
            ClickButton(&open, IDCANCEL);
        });
        ticks.start(0);
        // The click returns when Add All has stopped, so the timer's rounds take place inside it
        // and the check below sees the state after Cancel.
        ClickButton(&open, IDC_IMPORT_ADD_ALL);
        // Heard before the next record was read.
        EXPECT_EQ(open.GetPass().GetRecordNumber(), recordAtCancel);
    };
    const CImportResult result = RunWithSteps(m_dialog, {addAllThenCancel});
    EXPECT_FALSE(addEnabledAtCancel);
    // More than one record had gone by and the last had not been reached, so Cancel was heard
    // during the run and not before or after it.
    EXPECT_GT(recordAtCancel, 1);
    EXPECT_LT(recordAtCancel, 300);
    EXPECT_EQ(result.m_nOutcome, kImportRolledBack);
    // Records had already been added when Cancel came, and not a byte of them is left.
    EXPECT_EQ(m_db.SavedBytes(), before);
}

TEST_F(ImportProgressDlgTest, ATitleShownButNotWrittenNeverReachesTheTitlesDatabase)
{
    CTitlesInMemory titles;
    // Both records bring a title, but Tom is skipped and Tim is added.
    m_dialog.m_records = {{{0, kHerdAnimalName, "Tom"}, {0, animal_fields::kFullTitle, "Best In Show"}},
                          {{0, kHerdAnimalName, "Tim"}, {0, animal_fields::kFullTitle, "Top Cavy"}}};
    // The style is not among the prepared fields. Finding it in the list shows that the record is
    // completed before Add is pressed.
    const std::string style =
        std::string(m_db.Animals().GetFieldColumnLabel(animal_fields::kTitleHighlightStyle)) + ":\tDefault";
    const CImportResult result =
        RunWithSteps(m_dialog, {[&](CImportProgressDlg& open) {
                                    // The completed values are shown before anything is written.
                                    const std::vector<std::string> lines =
                                        Lines(&open, IDC_IMPORT_RECORD_LIST);
                                    EXPECT_NE(std::find(lines.begin(), lines.end(), style), lines.end());
                                    ClickButton(&open, IDC_IMPORT_SKIP);
                                },
                                [](CImportProgressDlg& open) { ClickButton(&open, IDOK); }});
    EXPECT_EQ(result.m_nOutcome, kImportCommitted);
    // Tim's title is the one entry. Tom's was completed and shown in the same way, but Skip kept
    // it from being added.
    EXPECT_EQ(titles.m_added, std::vector<std::string>{"Top Cavy|Top Cavy|Default"});
}

TEST_F(ImportProgressDlgTest, TheClashIsAskedInItsWindowAndItsAnswerUpdatesTheRecord)
{
    // The clash in its window; the notices at the end of the run not shown.
    class CWindowQuestions : public CDialogImportQuestions
    {
    public:
        void Inform(LPCTSTR, const std::string&) override {}
    } windows;
    // Real windows answer in this run in place of the scripted questions. They are local to the
    // test, so the fixture's own are put back as soon as the run is over.
    SetImportQuestions(&windows);
    m_dialog.m_records = {{{0, kHerdAnimalName, "Pip"}, {0, animal_fields::kNotes, "Best in show"}}};
    CString message;
    const CImportResult result = RunWithSteps(
        m_dialog, {[&](CImportProgressDlg& open) {
            // The clash opens inside the click on Add below, so its steps are set up before that
            // click.
            WhenDialogShows([&](CDialog* clash) {
                message = ControlText(clash, IDC_IMPORT_CLASH_MESSAGE);
                // Modal above the Importing window, whose buttons cannot be pressed meanwhile.
                EXPECT_EQ(clash->GetParent(), &open);
                // SetCheck does not clear the other buttons of the group, so the new choice is set
                // and Examine is unchecked by hand, leaving one choice when OK reads them.
                static_cast<CButton*>(clash->GetDlgItem(IDC_IMPORT_CLASH_MERGE_IMPORTED))
                    ->SetCheck(BST_CHECKED);
                static_cast<CButton*>(clash->GetDlgItem(IDC_IMPORT_CLASH_EXAMINE))->SetCheck(BST_UNCHECKED);
                SaveShot(clash, "import_clash_during_run");
                ClickButton(clash, IDOK);
            });
            ClickButton(&open, IDOK);
        }});
    SetImportQuestions(&m_questions);
    EXPECT_NE(std::string(message).find("'Pip'"), std::string::npos) << message;
    EXPECT_EQ(result.m_nOutcome, kImportCommitted);
    EXPECT_EQ(result.m_nUpdated, 1);
    // Merging with the imported data preferred wrote the notes into Pip's existing record; he was
    // not added a second time.
    EXPECT_EQ(m_db.Text(m_db.Animals(), m_db.m_nPip, animal_fields::kNotes), "Best in show");
}

// A dam set aside and the nine offspring naming her, in the windows of the real import road: the summary
// comes in Import Summary, its counts above a list that names every one of the nine, and Copy and Save
// give the message and the list, letters as the file wrote them, the file in UTF-8.
TEST_F(ImportProgressDlgTest, TheSummaryNamesEveryLineInAWindowThatCopiesAndSaves)
{
    const std::string hamster = "Bella \xF0\x9F\x90\xB9";
    // The field carries two texts: "Bella" as the program keeps it, and the name as the file wrote
    // it. Matching goes by the first, and the summary must quote the second.
    m_dialog.m_records = {{{0, kHerdAnimalName, "Bella", hamster, true}}};
    std::string listed;
    for (int kit = 1; kit <= 9; ++kit) {
        m_dialog.m_records.push_back({{0, kHerdAnimalName, "Kit " + std::to_string(kit)},
                                      {kHerdAnimalMother, kHerdAnimalName, "Bella", hamster, true}});
        // The dam is record 1, so kit n is record n + 1: the lines run from record 2 for the first
        // kit to record 10 for the ninth.
        listed += "\n  record " + std::to_string(kit + 1) + " '" + hamster + "'";
    }
    // The ten records read are 0 updated, 9 added and 1 set aside. The offspring count as added
    // although their link to the dam was not made.
    const std::string message =
        "10 import record(s): 0 record(s) were updated, 9 record(s) were added; 1 import "
        "record(s) were set aside";
    const std::string list =
        "1 import record was set aside, neither added nor merged: its Name held characters the program "
        "cannot "
        "keep, and as stored it would match a record already in the database, which may be another:\n  "
        "record 1 '" +
        hamster +
        "'\n\n9 links by Mother, Name were not made and nothing was written through them: the texts held "
        "characters the program cannot keep, and as stored they could name other records:" +
        listed;
    const CScratchFolder folder;
    const std::string saved = (folder / "summary.txt").string();
    QString shownMessage, shownList;
    std::string copied;
    // Add All's own count comes first, in a message box.
    WhileDialogsShow([&](CDialog* open) {
        if (!open->GetDlgItem(IDC_IMPORT_SUMMARY_LIST)) {
            ClickButton(open, IDOK);
            return true;
        }
        shownMessage =
            qobject_cast<QLabel*>(open->GetDlgItem(IDC_IMPORT_SUMMARY_MESSAGE)->GetQWidget())->text();
        auto* lines = dynamic_cast<CImportSummaryLines*>(open->GetDlgItem(IDC_IMPORT_SUMMARY_LIST));
        // The dialog is closed even when the check fails; left open, it would keep the run
        // waiting.
        if (!lines) {
            ADD_FAILURE() << "the list is not shown";
            ClickButton(open, IDOK);
            return false;
        }
        // The lines are held as UTF-8 bytes, so they are converted with their length and compared
        // as the file wrote them, not in the program's own letters.
        shownList = QString::fromUtf8(lines->GetText().data(), qsizetype(lines->GetText().size()));
        ClickButton(open, IDC_IMPORT_SUMMARY_COPY);
        GetClipboardUtf8Text(copied);
        // The file dialog opens inside the click on Save, so the choice of a file has to be
        // waiting before it.
        WhenFileDialogShows(
            [&](QFileDialog* shown) { ChooseInFileDialog(shown, QString::fromStdString(saved)); });
        ClickButton(open, IDC_IMPORT_SUMMARY_SAVE);
        SaveShot(open, "import_summary");
        ClickButton(open, IDOK);
        return false;
    });
    CDialogImportQuestions windows;
    SetImportQuestions(&windows);
    m_dialog.m_bAutomaticMode = TRUE;
    const CImportResult result = RunWithSteps(m_dialog, {});
    SetImportQuestions(&m_questions);
    EXPECT_EQ(result.m_nOutcome, kImportCommitted);
    EXPECT_EQ(shownMessage.toStdString(), message);
    EXPECT_EQ(shownList.toStdString(), list);
    // Copy and Save give the same text: the message, an empty line, the list and a closing line
    // end.
    const std::string kept = message + "\n\n" + list + "\n";
    EXPECT_EQ(copied, kept);
    // Opened as binary so that line ends are not translated and the file is compared byte for
    // byte.
    std::ifstream file(saved, std::ios::binary);
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>()), kept);
}

// A summary that cannot be saved where the user chose (a file stands where a folder is needed) is told of
// by the name chosen, and nothing is left there.
TEST(ImportSummary, ASaveThatFailsIsToldAndLeavesNothing)
{
    const CScratchFolder folder;
    {
        // The stream is closed at the end of this block, so a plain file named "herd" is in place
        // before the save is tried. The path below then needs a folder of that name, and none can
        // be made.
        std::ofstream blocking((folder / "herd").string());
    }
    const std::string path = (folder / "herd" / "summary.txt").string();
    CMessageRecorder messages;
    EXPECT_FALSE(SaveImportSummary(CString::FromUtf8(path), "9 links\n"));
    // One message and no more. The assertion also guards the look at the first entry below.
    ASSERT_EQ(messages.Texts().size(), 1u);
    // The message is in the program's letters, the path among them.
    EXPECT_NE(messages.Texts()[0].find(LPCTSTR(CString::FromUtf8(path))), std::string::npos)
        << messages.Texts()[0];
    // A path that leads through a plain file counts as not found here, so the check answers false
    // and does not throw.
    EXPECT_FALSE(std::filesystem::exists(path));
}

} // namespace
