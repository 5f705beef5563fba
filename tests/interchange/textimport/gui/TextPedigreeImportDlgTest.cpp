// Import Text Pedigree: its choices on a first opening, the decoding mode's controls, the generation
// count checked only for automatic decoding, and a pedigree on the clipboard imported through the
// Verify Pedigree window, the choices remembered.

#include "interchange/textimport/gui/TextPedigreeImportDlg.h"

#include "persist/ClipboardText.h"
#include "persist/PreferenceValues.h"
#include "platform/gui/Button.h"
#include "resources/asks.h"
#include "resources/imports.h"
#include "resources/text_pedigree_import.h"
#include "store/document/DatabaseSettings.h"
#include "store/registers/Register.h"
#include "tests/interchange/import/ImportFixture.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/ModalDialogs.h"

#include <gtest/gtest.h>

#include <Qt>

namespace {

BOOL IsChecked(CDialog* dialog, int id)
{
    auto* button = static_cast<CButton*>(dialog->GetDlgItem(id));
    return button && button->GetCheck() == BST_CHECKED;
}

BOOL IsEnabled(CDialog* dialog, int id)
{
    CWnd* control = dialog->GetDlgItem(id);
    return control && control->IsWindowEnabled();
}

class TextPedigreeImportDlgTest : public ::testing::Test
{
protected:
    TextPedigreeImportDlgTest() : m_db(false) {}

    CImportDatabase m_db;
    CScriptedImportQuestions m_questions;
    CMessageRecorder m_messages;
};

TEST_F(TextPedigreeImportDlgTest, FirstOpeningShowsTheDefaultsAndTheModeSwitchesTheControls)
{
    CTextPedigreeImportDlg dialog(m_db.Document(), nullptr);
    BOOL clipboard = FALSE, automatic = FALSE, generationsOn = FALSE, formatOn = TRUE;
    BOOL generationsOff = TRUE, formatOnAfter = FALSE;
    CString generations, words, afterEnter;
    WhenDialogShows([&](CDialog* open) {
        clipboard = IsChecked(open, IDC_IMPORT_FROM_CLIPBOARD);
        automatic = IsChecked(open, IDC_PEDIGREE_IMPORT_AUTOMATIC);
        generations = ControlText(open, IDC_PEDIGREE_IMPORT_GENERATIONS);
        words = ControlText(open, IDC_PEDIGREE_IMPORT_IGNORE_WORDS);
        generationsOn = IsEnabled(open, IDC_PEDIGREE_IMPORT_GENERATIONS);
        formatOn = IsEnabled(open, IDC_PEDIGREE_IMPORT_FORMAT);
        SaveShot(open, "import_text_pedigree");
        // Enter in the ignore-words box starts a new word rather than the import.
        CWnd* box = open->GetDlgItem(IDC_PEDIGREE_IMPORT_IGNORE_WORDS);
        box->SetFocus();
        PressKey(box, Qt::Key_End, Qt::ControlModifier);
        PressKey(box, Qt::Key_Return);
        afterEnter = ControlText(open, IDC_PEDIGREE_IMPORT_IGNORE_WORDS);
        ClickButton(open, IDC_PEDIGREE_IMPORT_SPECIFIC);
        generationsOff = IsEnabled(open, IDC_PEDIGREE_IMPORT_GENERATIONS);
        formatOnAfter = IsEnabled(open, IDC_PEDIGREE_IMPORT_FORMAT);
        ClickButton(open, IDCANCEL);
    });
    EXPECT_EQ(IDCANCEL, dialog.DoModal());
    EXPECT_TRUE(clipboard);
    EXPECT_TRUE(automatic);
    EXPECT_EQ("4", generations);
    words.Replace("\r\n", "\n");
    EXPECT_EQ("deadend\nignore\nmissing\nunknown\nnot known\nno info on", words);
    afterEnter.Replace("\r\n", "\n");
    EXPECT_EQ(words + "\n", afterEnter);
    EXPECT_TRUE(generationsOn);
    EXPECT_FALSE(formatOn);
    EXPECT_FALSE(generationsOff);
    EXPECT_TRUE(formatOnAfter);
    EXPECT_EQ(ImportTextDateFormat, dialog.m_options.m_strDateFormat);
}

TEST_F(TextPedigreeImportDlgTest, GenerationCountOutsideOneToSixteenKeepsTheDialogOpen)
{
    CTextPedigreeImportDlg dialog(m_db.Document(), nullptr);
    int shown = 0;
    WhileDialogsShow([&](CDialog* open) {
        if (++shown > 1) return false;
        open->SetDlgItemText(IDC_PEDIGREE_IMPORT_GENERATIONS, "17");
        ClickButton(open, IDOK);
        // Still open after the range message: nothing ran.
        ClickButton(open, IDCANCEL);
        return false;
    });
    EXPECT_EQ(IDCANCEL, dialog.DoModal());
    ASSERT_FALSE(m_messages.Texts().empty());
    EXPECT_NE(std::string::npos, m_messages.Texts().back().find("16")) << m_messages.Texts().back();
    EXPECT_TRUE(m_questions.m_warnings.empty());
}

TEST_F(TextPedigreeImportDlgTest, ClipboardPedigreeImportedAfterItsVerification)
{
    // The importable text pedigree of one generation, as an e-mail reply quotes it.
    CopyTextToClipboard(
        nullptr, "> +-- Copper Prince, 2021-05-02\r\n> +-- Sunrise Pearl, Sow\r\n> +-- Misty Dawn\r\n");
    CTextPedigreeImportDlg dialog(m_db.Document(), nullptr);
    // The Importing window adds the records by itself, as after Add All.
    dialog.m_bAutomaticMode = TRUE;
    CString verified;
    WhenDialogShows([&](CDialog* open) {
        open->SetDlgItemText(IDC_PEDIGREE_IMPORT_GENERATIONS, "1");
        // The Verify Pedigree window comes up inside the click.
        WhenDialogShows([&](CDialog* verify) {
            verified = ControlText(verify, IDC_LONG_TEXT);
            SaveShot(verify, "verify_pedigree");
            ClickButton(verify, IDOK);
        });
        ClickButton(open, IDOK);
        // A run that did not commit leaves the dialog open.
        if (open->GetSafeHwnd() && open->IsWindowVisible()) ClickButton(open, IDCANCEL);
    });
    EXPECT_EQ(IDOK, dialog.DoModal()) << (m_questions.m_warnings.empty() ? "" : m_questions.m_warnings[0])
                                      << (m_messages.Texts().empty() ? "" : m_messages.Texts().back());
    EXPECT_NE(-1, verified.Find("Copper Prince")) << LPCTSTR(verified);
    EXPECT_NE(-1, verified.Find("Misty Dawn")) << LPCTSTR(verified);
    CRegister& animals = m_db.Animals();
    const int pearl = m_db.Find(animals, kHerdAnimalName, "Sunrise Pearl");
    ASSERT_GE(pearl, 0);
    EXPECT_EQ(m_db.Find(animals, kHerdAnimalName, "Copper Prince"),
              m_db.Link(animals, pearl, kHerdAnimalFather));

    CTextPedigreeImportDlg again(m_db.Document(), nullptr);
    EXPECT_EQ(1, again.m_options.m_nGenerations);
    EXPECT_EQ(1, again.m_options.m_bFromClipboard);
}

} // namespace
