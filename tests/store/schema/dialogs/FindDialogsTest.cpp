// Find and Find + Replace: the pane of the chosen field's kind composed inside the host.

#include "store/schema/dialogs/FieldDialogsInstall.h"
#include "store/schema/dialogs/FindDlg.h"
#include "store/schema/dialogs/FindReplaceDlg.h"

#include "platform/gui/ComboBox.h"
#include "platform/gui/Wnd.h"
#include "resources/field_dialogs.h"
#include "resources/find_dialogs.h"
#include "resources/text_field_dialogs.h"
#include "store/schema/DateField.h"
#include "store/schema/FieldFlags.h"
#include "store/schema/RecordSchema.h"
#include "store/schema/TextField.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/ModalDialogs.h"
#include "text/gui/ButtonImages.h"
#include "text/gui/SystemColours.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

constexpr int kFindNameField = 96;
constexpr int kFindBornField = 378;
constexpr int kFindTagField = 132;

struct CFindSchema
{
    CFindSchema()
    {
        // Colours and button images are prepared here because the schema is built before the first
        // dialog opens, and every test of this fixture goes through it.
        RefreshSystemColours();
        CreateButtonImages();
        const DWORD flags = kFieldSortable | kFieldSelectable;
        schema.AddTextField(kFindNameField, flags, "Name\nName\nName\nName\n20", nullptr);
        schema.AddDateField(kFindBornField, flags, "Born\nBorn\nBorn\nBorn\n10");
        // Tag is the only required field, which lets a test compare what the dialogs offer for
        // fields that may not be empty.
        schema.AddTextField(kFindTagField, flags | kFieldRequired, "Tag\nTag\nTag\nTag\n10", nullptr);
        schema.Finish();
    }
    CRecordSchema schema;
};

const CRecordSchema& FindSchema()
{
    static CFindSchema fixture;
    return fixture.schema;
}

// Selects the combo box entry of `fieldId` as the user would.
void ChooseField(CDialog* dialog, int comboId, int fieldId)
{
    // Setting the selection from code sends no notification to the parent, so the dialog would
    // keep its old pane. The message a user's choice would cause is therefore sent by hand. If no
    // entry has the wanted id, the selection stays as it was.
    auto* combo = static_cast<CComboBox*>(dialog->GetDlgItem(comboId));
    for (int i = 0; i < combo->GetCount(); ++i) {
        if (int(combo->GetItemData(i)) == fieldId) combo->SetCurSel(i);
    }
    dialog->SendMessage(WM_COMMAND, MAKEWPARAM(comboId, CBN_SELCHANGE), LPARAM(combo->m_hWnd));
}

// The dialog layer is global, so it is installed before each test and removed afterwards, leaving
// nothing behind for tests that expect none.
class FindDialogsTest : public ::testing::Test
{
protected:
    void SetUp() override { InstallFieldDialogs(); }
    void TearDown() override { SetFieldDialogs(nullptr); }
};

TEST_F(FindDialogsTest, AFieldVisitedAgainShowsItsPaneAsItWasLeft)
{
    CMessageRecorder messages;
    CFindDlg dialog(nullptr, FindSchema());
    BOOL datePaneShown = FALSE, textPaneGoneWithDate = FALSE;
    CString patternBack;
    // The steps have to be registered before DoModal, which does not return until the dialog is
    // closed. They store what they see in local variables, and the checks follow once the dialog
    // is gone.
    WhenDialogShows([&](CDialog* open) {
        SaveShot(open, "find_text_pane");
        open->SetDlgItemText(IDC_TEXT_MATCH_PATTERN, "Smi");
        // Switching to the date field must remove the text controls, not just hide them, so
        // looking one up gives null. The typed "Smi" therefore has to be kept elsewhere until the
        // name field is chosen again.
        ChooseField(open, IDC_FIND_FIELD, kFindBornField);
        datePaneShown = open->GetDlgItem(IDC_DATE_MATCH_EDIT) != nullptr;
        textPaneGoneWithDate = open->GetDlgItem(IDC_TEXT_MATCH_PATTERN) == nullptr;
        SaveShot(open, "find_date_pane");
        ChooseField(open, IDC_FIND_FIELD, kFindNameField);
        patternBack = ControlText(open, IDC_TEXT_MATCH_PATTERN);
        ClickButton(open, IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_TRUE(datePaneShown);
    EXPECT_TRUE(textPaneGoneWithDate);
    EXPECT_STREQ(patternBack, "Smi");
    ASSERT_NE(dialog.m_pCondition, nullptr);
    // The kind of the condition has to follow the field chosen last. The date pane was open in
    // between, so a condition left over from it would fail this cast.
    const auto* text = dynamic_cast<CTextFieldCondition*>(dialog.m_pCondition.get());
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->m_nFieldId, kFindNameField);
    EXPECT_STREQ(text->m_strPattern, "Smi");
    EXPECT_TRUE(messages.Texts().empty());
}

TEST_F(FindDialogsTest, AnyValueAcceptsAnEmptyPatternAndDisablesThePane)
{
    CMessageRecorder messages;
    CFindDlg dialog(nullptr, FindSchema());
    BOOL patternEnabled = TRUE;
    WhenDialogShows([&](CDialog* open) {
        // An empty pattern is harmless in this mode because the pattern is not used. OK must close
        // the dialog without a message, and the pattern box is disabled to show that it does not
        // count.
        open->SetDlgItemText(IDC_TEXT_MATCH_PATTERN, "");
        ClickButton(open, IDC_MATCH_ANY);
        patternEnabled = open->GetDlgItem(IDC_TEXT_MATCH_PATTERN)->IsWindowEnabled();
        ClickButton(open, IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_FALSE(patternEnabled);
    EXPECT_TRUE(messages.Texts().empty());
    ASSERT_NE(dialog.m_pCondition, nullptr);
    EXPECT_EQ(dialog.m_pCondition->m_nMode, CFieldCondition::kAnyValue);
}

TEST_F(FindDialogsTest, ARequiredFieldCannotBeFoundEmptyOrEmptied)
{
    CMessageRecorder messages;
    // The starting rule asks for an empty Tag, which a required field cannot have. The dialog must
    // disable both choices that involve an empty value and move the selection to matches.
    CTextFieldReplace start;
    start.m_nFieldId = kFindTagField;
    start.m_nMatchMode = CFieldReplace::kMatchNotSet;
    CFindReplaceDlg dialog(nullptr, FindSchema(), &start);
    BOOL isEmptyEnabled = TRUE, setEmptyEnabled = TRUE, matchesChecked = FALSE;
    CString prompt;
    WhenDialogShows([&](CDialog* open) {
        SaveShot(open, "find_replace_text_pane");
        isEmptyEnabled = open->GetDlgItem(IDC_REPLACE_NOT_SET)->IsWindowEnabled();
        setEmptyEnabled = open->GetDlgItem(IDC_REPLACE_WITH_NONE)->IsWindowEnabled();
        matchesChecked = open->IsDlgButtonChecked(IDC_REPLACE_MATCHES);
        prompt = ControlText(open, IDC_REPLACE_PROMPT);
        ClickButton(open, IDCANCEL);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_FALSE(isEmptyEnabled);
    EXPECT_FALSE(setEmptyEnabled);
    EXPECT_TRUE(matchesChecked) << "is empty falls back to matches";
    EXPECT_STREQ(prompt, "3. Find records where the Tag field currently:");
}

TEST_F(FindDialogsTest, FindingEmptyFieldsToEmptyThemIsRefused)
{
    CMessageRecorder messages;
    CFindReplaceDlg dialog(nullptr, FindSchema());
    // The first OK must be refused, because emptying empty fields would change nothing. The dialog
    // stays open, so the same steps can pick fields that are set and press OK again, which is
    // accepted.
    WhenDialogShows([&](CDialog* open) {
        ClickButton(open, IDC_REPLACE_NOT_SET);
        ClickButton(open, IDC_REPLACE_WITH_NONE);
        ClickButton(open, IDOK);
        ClickButton(open, IDC_REPLACE_IS_SET);
        ClickButton(open, IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    // Exactly one message proves that only the first OK was refused. It is an ASSERT because the
    // next line reads the first element.
    ASSERT_EQ(messages.Texts().size(), 1u);
    EXPECT_EQ(messages.Texts()[0], "Please specify a replacement value.");
    ASSERT_NE(dialog.m_pReplace, nullptr);
    EXPECT_EQ(dialog.m_pReplace->m_nFieldId, kFindNameField);
    EXPECT_EQ(dialog.m_pReplace->m_nMatchMode, CFieldReplace::kMatchAnySet);
    EXPECT_EQ(dialog.m_pReplace->m_nReplaceMode, CFieldReplace::kReplaceWithEmpty);
}

TEST_F(FindDialogsTest, FindReplaceSwitchesPanesWithTheField)
{
    CMessageRecorder messages;
    CFindReplaceDlg dialog(nullptr, FindSchema());
    BOOL datePaneShown = FALSE;
    WhenDialogShows([&](CDialog* open) {
        // The replacement box of the date pane exists only if the pane was exchanged, as the
        // dialog opens on a text field. Cancelling must not check the input, so no message may
        // appear.
        ChooseField(open, IDC_FIND_REPLACE_FIELD, kFindBornField);
        datePaneShown = open->GetDlgItem(IDC_DATE_REPLACE_NEW_EDIT) != nullptr;
        SaveShot(open, "find_replace_date_pane");
        ClickButton(open, IDCANCEL);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_TRUE(datePaneShown);
    EXPECT_TRUE(messages.Texts().empty());
}

TEST_F(FindDialogsTest, FieldComparisonShowsAndSetsTheDirection)
{
    CDateFieldItem item;
    item.m_nFieldId = kFindBornField;
    // Starts as descending, so the dialog has to show the item's own direction and the change to
    // ascending can be seen afterwards.
    item.SetAscending(0);
    BOOL descendingChecked = FALSE;
    CString prompt;
    WhenDialogShows([&](CDialog* open) {
        descendingChecked = open->IsDlgButtonChecked(IDC_COMPARISON_DESCENDING);
        prompt = ControlText(open, IDC_COMPARISON_PROMPT);
        SaveShot(open, "field_comparison");
        ClickButton(open, IDC_COMPARISON_ASCENDING);
        ClickButton(open, IDOK);
    });
    // EditOrder returns true when the dialog is closed with OK, and by then the item holds the new
    // direction.
    EXPECT_TRUE(item.EditOrder(FindSchema(), nullptr));
    EXPECT_TRUE(descendingChecked);
    EXPECT_STREQ(prompt, "Do you wish to sort the 'Born' field into ascending or descending order?");
    EXPECT_TRUE(item.m_bAscending);

    // In the second run descending is chosen but cancelled. The result is false and the item stays
    // ascending, so the choice is written back only on OK.
    WhenDialogShows([&](CDialog* open) {
        ClickButton(open, IDC_COMPARISON_DESCENDING);
        ClickButton(open, IDCANCEL);
    });
    EXPECT_FALSE(item.EditOrder(FindSchema(), nullptr));
    EXPECT_TRUE(item.m_bAscending);
}

} // namespace
