// The selector button: the picked record's texts in the page's controls, the result variable, and the
// warning when there is nothing to pick.

#include "lookupfiles/gui/SelectorButton.h"

#include "platform/gui/ComboBox.h"
#include "platform/gui/DataExchange.h"
#include "platform/gui/Dialog.h"
#include "platform/gui/ListBox.h"
#include "platform/gui/WindowStyles.h"
#include "store/document/LookupDatabaseFiles.h"
#include "store/records/Record.h"
#include "tests/lookupfiles/TestBreedDatabase.h"
#include "tests/support/DialogTemplates.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

constexpr UINT kButton = 200;
constexpr UINT kFullEdit = 201;
constexpr UINT kNotes = 202;
constexpr UINT kVarietyEdit = 203;
constexpr UINT kPickCombo = 204;
constexpr UINT kTypeCombo = 205;
constexpr UINT kList = 206;

// A page with one control of each kind a target can have: single-line and multi-line edits, a
// pick-only and a typable combo, and a list box. The button under test takes over the page's push
// button.
class SelectorButton : public ::testing::Test
{
protected:
    SelectorButton()
    {
        InstallLookupTestServices();
        SetLookupDataFolderForTests(m_folder.Path());
        EXPECT_TRUE(m_dialog.CreateIndirect(
            MakeTemplate(WS_POPUP | WS_CAPTION, 200, 200, "Animal",
                         {TemplateItem(0x80, kButton, BS_PUSHBUTTON, 5, 5, 60, 14),
                          TemplateItem(0x81, kFullEdit, WS_BORDER, 5, 25, 90, 14),
                          TemplateItem(0x81, kNotes, WS_BORDER | ES_MULTILINE, 5, 45, 90, 40),
                          TemplateItem(0x81, kVarietyEdit, WS_BORDER, 5, 90, 90, 14),
                          TemplateItem(0x85, kPickCombo, CBS_DROPDOWNLIST, 100, 5, 90, 60),
                          TemplateItem(0x85, kTypeCombo, CBS_DROPDOWN, 100, 25, 90, 60),
                          TemplateItem(0x83, kList, WS_BORDER, 100, 45, 90, 40)})));
        // The dialog's window must exist first, since the button attaches to the control already
        // created there.
        EXPECT_TRUE(m_button.SubclassDlgItem(kButton, &m_dialog));
        // The pick-only combo and the list box can only select entries they hold, so each gets the
        // one text the picked breed will supply.
        static_cast<CComboBox*>(m_dialog.GetDlgItem(kPickCombo))->AddString("Dark");
        static_cast<CListBox*>(m_dialog.GetDlgItem(kList))->AddString("SB");
    }
    ~SelectorButton() override { SetLookupDataFolderForTests(nullptr); }

    // Commits a breed without a variety, which lets a test see what an empty field does to its
    // control. Returns the record number to pass to OnRecordChosen().
    int AddBreed(const char* full, const char* shortBreed, const char* eyes)
    {
        m_db.BeginUpdate(0);
        CRecord* record = m_db.GetLookupRegister().CreateRecord(nullptr, nullptr, 0, nullptr);
        record->SetFieldText(kBreedFull, full);
        record->SetFieldText(kBreedShort, shortBreed);
        record->SetFieldText(kBreedEyes, eyes);
        const int r = record->m_nRecordNumber;
        m_db.GetLookupRegister().CommitNewRecord(record);
        m_db.EndUpdate(TRUE);
        return r;
    }

    CString Text(UINT id) { return Text(m_dialog, id); }
    static CString Text(CWnd& window, UINT id)
    {
        CString text;
        window.GetDlgItemText(int(id), text);
        return text;
    }

    CScratchFolder m_folder;
    CTestBreedDatabase m_db;
    CDialog m_dialog;
    // Declared after the dialog and the database it works with, so it is destroyed before them.
    CSelectorButton m_button;
};

TEST_F(SelectorButton, ThePickedRecordFillsEveryKindOfControlAndTheResult)
{
    const int r = AddBreed("Self Black", "SB", "Dark");
    m_button.SetDatabase(&m_db);
    // Starts as no record, so the check below proves that the choice wrote it.
    int result = CLookupDatabase::kNoRecord;
    m_button.m_pResult = &result;
    // Text already on the page, to be kept when the record has nothing for this control.
    m_dialog.SetDlgItemText(int(kVarietyEdit), "Red");
    m_button.AddTarget(kBreedFull, nullptr, kFullEdit, FALSE, FALSE);
    m_button.AddTarget(kBreedFull, nullptr, kNotes, FALSE, FALSE);
    m_button.AddTarget(kBreedVariety, nullptr, kVarietyEdit, FALSE, FALSE);
    m_button.AddTarget(kBreedEyes, nullptr, kPickCombo, FALSE, FALSE);
    m_button.AddTarget(kBreedFull, nullptr, kTypeCombo, FALSE, FALSE);
    m_button.AddTarget(kBreedShort, nullptr, kList, FALSE, FALSE);
    // Chosen twice to tell replacing from appending: the single-line edit ends with one "Self
    // Black", while the multi-line edit gets a second line.
    m_button.OnRecordChosen(r);
    m_button.OnRecordChosen(r);
    EXPECT_EQ(result, r);
    EXPECT_EQ(Text(kFullEdit), "Self Black");
    EXPECT_EQ(Text(kNotes), "Self Black\r\nSelf Black");
    // The breed has no variety: the page's variety stays.
    EXPECT_EQ(Text(kVarietyEdit), "Red");
    // Index 0 is the "Dark" added by the fixture, found by its text.
    EXPECT_EQ(static_cast<CComboBox*>(m_dialog.GetDlgItem(kPickCombo))->GetCurSel(), 0);
    // This combo's list is empty, so the text has to go into its edit part instead of being
    // selected.
    EXPECT_EQ(Text(kTypeCombo), "Self Black");
    EXPECT_EQ(static_cast<CListBox*>(m_dialog.GetDlgItem(kList))->GetCurSel(), 0);
    EXPECT_FALSE(m_button.IsPressed());
}

TEST_F(SelectorButton, AnEmptyListShowsTheEmptyMessage)
{
    CMessageRecorder messages;
    m_button.SetDatabase(&m_db);
    m_button.m_strEmptyMessage = "There are no breeds to choose from.";
    // The database has no records, so the message is shown in place of the list, and the button
    // must not be left pressed.
    m_button.DropList();
    ASSERT_EQ(messages.Texts().size(), 1u);
    EXPECT_EQ(messages.Texts()[0], "There are no breeds to choose from.");
    EXPECT_FALSE(m_button.IsPressed());
}

TEST_F(SelectorButton, APageBindsTheRowsOfItsMaskThroughItsDataExchange)
{
    const int r = AddBreed("Self Black", "SB", "Dark");
    CDialog page;
    ASSERT_TRUE(page.CreateIndirect(
        MakeTemplate(WS_POPUP | WS_CAPTION, 200, 100, "Breed",
                     {TemplateItem(0x80, kButton, BS_PUSHBUTTON, 5, 5, 60, 14),
                      TemplateItem(0x81, kBreedFullControl, WS_BORDER, 5, 25, 90, 14),
                      TemplateItem(0x81, kBreedShortControl, WS_BORDER, 5, 45, 90, 14),
                      TemplateItem(0x81, kBreedGestationControl, WS_BORDER, 5, 65, 90, 14)})));
    CSelectorButton button;
    int result = CLookupDatabase::kNoRecord;
    // A page's data exchange runs more than once in its life. The second pass must accept a button
    // that is already attached; the check below finds it still on the page's own window.
    for (int exchange = 0; exchange < 2; ++exchange) {
        CDataExchange dx(&page, FALSE);
        DDX_SelectorButton(&dx, int(kButton), button, &m_db, &result);
    }
    ASSERT_EQ(button.m_hWnd, page.GetDlgItem(int(kButton))->m_hWnd);
    // A loose record object owned by the test. It takes the place of the animal being edited and
    // is not committed to the register.
    std::unique_ptr<CRecord> animal(m_db.GetLookupRegister().CreateRecordObject());
    // The mask decides which table rows become targets, so no AddTarget() calls are needed. Each
    // bound row leads to a control on the page and to a field of the animal.
    BindLookupSelectorFields(m_db, kLookupIdentifying, button, animal.get(), FALSE, FALSE);
    // One choice has to reach three places: the result variable, the page's controls and the bound
    // record.
    button.OnRecordChosen(r);
    EXPECT_EQ(result, r);
    EXPECT_EQ(Text(page, kBreedFullControl), "Self Black");
    EXPECT_EQ(Text(page, kBreedShortControl), "SB");
    EXPECT_EQ(GetLookupFieldText(*animal, kBreedShort), "SB") << "the record takes the row's field too";
    EXPECT_EQ(Text(page, kBreedGestationControl), "") << "a row outside the mask";
}

} // namespace
