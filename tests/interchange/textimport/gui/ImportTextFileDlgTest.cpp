// Import Records From Text File: a run from a file through the chosen layout, the choices remembered
// for the record type, automatic mode chosen at every opening, the options dialog by record type and
// a layout that is gone asked for again.

#include "interchange/textimport/gui/ImportTextFileDlg.h"

#include "persist/CommaText.h"
#include "platform/gui/Button.h"
#include "resources/imports.h"
#include "resources/text_file_import.h"
#include "store/document/DocSettings.h"
#include "store/document/RegisterDatabase.h"
#include "store/registers/Register.h"
#include "tests/interchange/import/ImportFixture.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/ModalDialogs.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

BOOL Checked(CDialog* dialog, int id)
{
    auto* button = static_cast<CButton*>(dialog->GetDlgItem(id));
    return button && button->GetCheck() == BST_CHECKED;
}

class ImportTextFileDlgTest : public ::testing::Test
{
protected:
    ImportTextFileDlgTest()
    {
        CImportLayout layout;
        layout.AddFieldText("+;15;0;1;1;");
        layout.AddFieldText("+;74;0;1;1;");
        m_db.Animals()
            .GetConfigList(CRegister::kImportLayouts)
            .SetItem("Names", layout.ToText(), CImportLayout::kItemId);
        m_strFile = m_folder.Path() + "/cavies.csv";
        std::ofstream(m_strFile, std::ios::binary) << "Name,Eyes\r\nSukie,Red\r\n\"Toby, Jr\",Pink\r\n";
    }

    CImportDatabase m_db;
    CScriptedImportQuestions m_questions;
    CMessageRecorder m_messages;
    CScratchFolder m_folder;
    std::string m_strFile;
};

TEST_F(ImportTextFileDlgTest, ImportsTheFileThroughTheLayoutAndRemembersTheChoices)
{
    CImportTextFileDlg dialog(m_db.Document(), IDD_IMPORT_TEXT_FILE, kHerdAnimals, nullptr);
    dialog.m_options.m_strLayout = "Names";
    dialog.m_options.m_strFileName = m_strFile.c_str();
    dialog.m_options.m_bFromClipboard = 0;
    BOOL automatic = FALSE;
    WhenDialogShows([&](CDialog* open) {
        automatic = Checked(open, IDC_IMPORT_AUTOMATIC);
        SaveShot(open, "import_text_file");
        ClickButton(open, IDOK);
    });
    EXPECT_EQ(IDOK, dialog.DoModal());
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
    EXPECT_EQ(m_strFile.c_str(), again.m_options.m_strFileName);
    EXPECT_TRUE(again.m_bAutomaticMode);
}

TEST_F(ImportTextFileDlgTest, ALayoutThatIsGoneIsAskedForAndTheDialogStays)
{
    CImportTextFileDlg dialog(m_db.Document(), IDD_IMPORT_TEXT_FILE, kHerdAnimals, nullptr);
    dialog.m_options.m_strLayout = "Gone";
    dialog.m_options.m_strFileName = m_strFile.c_str();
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
    // The chooser asks for a layout of the list before anything runs.
    EXPECT_EQ("You need to enter or select a import layout here. ", m_messages.Texts().back());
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
