// Import Records From Text File: a run from a file through the chosen layout, the choices remembered
// for the record type, automatic mode chosen at every opening, the options dialog by record type and
// a layout that is gone asked for again.

#include "interchange/textimport/gui/ImportTextFileDlg.h"

#include "interchange/import/gui/ImportProgressDlg.h"
#include "persist/CommaText.h"
#include "persist/UserPrompts.h"
#include "platform/gui/Button.h"
#include "resources/imports.h"
#include "resources/text_file_import.h"
#include "store/document/DocSettings.h"
#include "store/document/RegisterDatabase.h"
#include "store/registers/Register.h"
#include "tests/interchange/import/ImportFixture.h"
#include "tests/interchange/import/gui/ImportWindowSteps.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/ModalDialogs.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace {

BOOL Checked(CDialog* dialog, int id)
{
    auto* button = static_cast<CButton*>(dialog->GetDlgItem(id));
    return button && button->GetCheck() == BST_CHECKED;
}

// What the Importing window shows when the field error question comes: its record number and its
// record's lines, with the question.
class CWindowAtFieldError : public CScriptedImportQuestions
{
public:
    explicit CWindowAtFieldError(CImportDlg& dialog) : m_dialog(dialog) {}
    int AskFieldError(LPCTSTR message, BOOL offerIgnore) override
    {
        if (CImportProgressDlg* open = m_dialog.m_pProgressDlg) {
            m_strNumber = ControlText(open, IDC_IMPORT_RECORD_NUMBER);
            m_lines = Lines(open, IDC_IMPORT_RECORD_LIST);
        }
        return CScriptedImportQuestions::AskFieldError(message, offerIgnore);
    }

    CString m_strNumber;
    std::vector<std::string> m_lines;

private:
    CImportDlg& m_dialog;
};

class ImportTextFileDlgTest : public ::testing::Test
{
protected:
    ImportTextFileDlgTest()
    {
        AddLayout("Names", {"+;15;0;1;1;", "+;74;0;1;1;"});
        m_strFile = m_folder.Path("cavies.csv");
        std::ofstream(m_strFile.ToUtf8(), std::ios::binary)
            << "Name,Eyes\r\nSukie,Red\r\n\"Toby, Jr\",Pink\r\n";
    }

    // Stores a delimited layout of the fields under the name in the animals' import layouts.
    void AddLayout(LPCTSTR name, std::initializer_list<LPCTSTR> fields)
    {
        CImportLayout layout;
        for (LPCTSTR field : fields)
            layout.AddFieldText(field);
        m_db.Animals()
            .GetConfigList(CRegister::kImportLayouts)
            .SetItem(name, layout.ToText(), CImportLayout::kItemId);
    }

    CImportDatabase m_db;
    CScriptedImportQuestions m_questions;
    CMessageRecorder m_messages;
    CScratchFolder m_folder;
    CString m_strFile;
};

TEST_F(ImportTextFileDlgTest, ImportsTheFileThroughTheLayoutAndRemembersTheChoices)
{
    CImportTextFileDlg dialog(m_db.Document(), IDD_IMPORT_TEXT_FILE, kHerdAnimals, nullptr);
    dialog.m_options.m_strLayout = "Names";
    dialog.m_options.m_strFileName = m_strFile;
    dialog.m_options.m_bFromClipboard = 0;
    BOOL automatic = FALSE;
    WhenDialogShows([&](CDialog* open) {
        automatic = Checked(open, IDC_IMPORT_AUTOMATIC);
        SaveShot(open, "import_text_file");
        ClickButton(open, IDOK);
    });
    ASSERT_EQ(IDOK, dialog.DoModal());
    EXPECT_TRUE(automatic);
    CRegister& animals = m_db.Animals();
    EXPECT_EQ("Red", m_db.Text(animals, m_db.Find(animals, kHerdAnimalName, "Sukie"), 74));
    EXPECT_EQ("Pink", m_db.Text(animals, m_db.Find(animals, kHerdAnimalName, "Toby, Jr"), 74));

    const CDocSettings* settings = DatabaseSettingsOf(&animals);
    ASSERT_NE(settings, nullptr);
    CStringArray stored;
    ASSERT_TRUE(DecodeStringList(settings->GetImportLayout(kHerdAnimals), stored));
    ASSERT_EQ(3, stored.GetSize());
    EXPECT_EQ("b", stored[0]);
    EXPECT_EQ("Names", stored[2]);

    // The next opening reads them back, and is in automatic mode whatever the last run was.
    CImportTextFileDlg again(m_db.Document(), IDD_IMPORT_TEXT_FILE, kHerdAnimals, nullptr);
    EXPECT_EQ("Names", again.m_options.m_strLayout);
    EXPECT_EQ(m_strFile, again.m_options.m_strFileName);
    EXPECT_TRUE(again.m_bAutomaticMode);
}

// In manual mode Add All stops at a date that does not read: the question names the record it is about,
// and the Importing window behind it shows that record, not the one before it nor the first.
TEST_F(ImportTextFileDlgTest, InManualModeTheQuestionAndTheWindowNameTheRecordItIsAbout)
{
    AddLayout("Born", {"+;15;0;1;1;", "+;30;0;1;1;A:dd/mm/yyyy"});
    std::ofstream(m_strFile.ToUtf8(), std::ios::binary)
        << "Name,Born\nAda,01/02/2020\nBea,02/02/2020\nCal,03/02/2020\n"
           "Dot,04/02/2020\nEve,05/02/2020\nFay,06/02/2020\n"
           "Gus,31/02/2024\nHal,08/02/2020\n";
    CImportTextFileDlg dialog(m_db.Document(), IDD_IMPORT_TEXT_FILE, kHerdAnimals, nullptr);
    dialog.m_options.m_strLayout = "Born";
    dialog.m_options.m_strFileName = m_strFile;
    dialog.m_options.m_bFromClipboard = 0;
    dialog.m_bAutomaticMode = FALSE;
    CWindowAtFieldError questions(dialog);
    // Yes to the question about large imports; the record is examined.
    questions.m_answers = {kAnswerYes};
    questions.m_nFieldErrorChoice = kFieldErrorExamine;

    // Add All on the first record; then a look at the record Add All stopped on, and Cancel.
    ASSERT_TRUE(dialog.Create(IDD_IMPORT_TEXT_FILE, nullptr));
    CString stoppedAt;
    std::vector<std::string> stoppedLines;
    const CImportResult result =
        RunWithSteps(dialog, {[](CImportProgressDlg& open) { ClickButton(&open, IDC_IMPORT_ADD_ALL); },
                              [&](CImportProgressDlg& open) {
                                  stoppedAt = ControlText(&open, IDC_IMPORT_RECORD_NUMBER);
                                  stoppedLines = Lines(&open, IDC_IMPORT_RECORD_LIST);
                                  ClickButton(&open, IDCANCEL);
                              }});
    dialog.DestroyWindow();
    EXPECT_EQ(result.m_nOutcome, kImportRolledBack);
    ASSERT_EQ(questions.m_fieldErrors.size(), 1u);
    EXPECT_EQ(questions.m_fieldErrors[0].rfind("Record Number 7: Unable to decode ", 0), 0u)
        << questions.m_fieldErrors[0];
    EXPECT_EQ(questions.m_strNumber, "Record Number 7");
    EXPECT_EQ(questions.m_lines, std::vector<std::string>{"Name:\tGus"});
    EXPECT_EQ(stoppedAt, "Record Number 7");
    ASSERT_EQ(stoppedLines.size(), 2u);
    EXPECT_EQ(stoppedLines[1], "Name:\tGus");
}

TEST_F(ImportTextFileDlgTest, ALayoutThatIsGoneIsAskedForAndTheDialogStays)
{
    CImportTextFileDlg dialog(m_db.Document(), IDD_IMPORT_TEXT_FILE, kHerdAnimals, nullptr);
    dialog.m_options.m_strLayout = "Gone";
    dialog.m_options.m_strFileName = m_strFile;
    dialog.m_options.m_bFromClipboard = 0;
    const int before = m_db.Count(m_db.Animals());
    int shown = 0;
    WhileDialogsShow([&](CDialog* open) {
        if (++shown == 1) {
            ClickButton(open, IDOK);
            // The run has told its message and left the dialog open.
            ClickButton(open, IDCANCEL);
        }
        return false;
    });
    EXPECT_EQ(IDCANCEL, dialog.DoModal());
    // The chooser asks about the layout's name before anything runs.
    EXPECT_EQ("The import layout 'Gone' is not known.\n\nDid you mean to add an import layout?",
              m_messages.Texts().back());
    EXPECT_TRUE(m_questions.m_warnings.empty());
    EXPECT_EQ(before, m_db.Count(m_db.Animals()));
}

TEST_F(ImportTextFileDlgTest, OptionsDialogByRecordType)
{
    for (const int recordType : {int(kHerdContacts), int(kHerdAnimals)}) {
        CImportTextFileDlg importDlg(m_db.Document(), IDD_IMPORT_TEXT_FILE, recordType, nullptr);
        std::unique_ptr<CImportOptionsDlg> options(importDlg.CreateOptionsDialog());
        ASSERT_TRUE(options);
        ASSERT_TRUE(options->m_pImportOptions);
        BOOL registry = FALSE;
        WhenDialogShows([&](CDialog* open) {
            registry = open->GetDlgItem(IDC_IMPORT_AUTO_REGISTRY) != nullptr;
            static_cast<CButton*>(open->GetDlgItem(IDC_IMPORT_TAG_INSERTED))->SetCheck(BST_CHECKED);
            SaveShot(open,
                     recordType == kHerdContacts ? "import_text_options_670" : "import_text_options_895");
            ClickButton(open, IDOK);
        });
        EXPECT_EQ(IDOK, options->DoModal()) << recordType;
        EXPECT_EQ(recordType == kHerdAnimals, registry) << recordType;
        EXPECT_EQ(1, options->m_pImportOptions->m_bTagInserted) << recordType;
    }
}

} // namespace
