// Find and Find + Replace: the pane of the chosen field's kind composed inside the host.

#include "ui/schema/gui/FieldDialogsInstall.h"
#include "ui/schema/gui/FindDlg.h"
#include "ui/schema/gui/FindReplaceDlg.h"

#include "platform/gui/ComboBox.h"
#include "platform/gui/Wnd.h"
#include "resources/field_dialogs.h"
#include "resources/find_dialogs.h"
#include "resources/link_field_dialogs.h"
#include "resources/text_field_dialogs.h"
#include "store/schema/DateField.h"
#include "store/schema/FieldFlags.h"
#include "store/schema/LinkedRecords.h"
#include "store/schema/ReferenceField.h"
#include "store/schema/RecordSchema.h"
#include "store/schema/TextField.h"
#include "tests/ui/schema/gui/SelfLinkedAnimals.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/ModalDialogs.h"
#include "ui/drawing/ButtonImages.h"
#include "ui/drawing/SystemColours.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

constexpr int kFindNameField = 96;
constexpr int kFindBornField = 378;
constexpr int kFindTagField = 132;
constexpr int kFindFatherField = 27;

// Four fields, one for each case the tests need: a text field that may be empty, a date, a
// required text field and a link. The link is called Father, and that name is what the prompts of
// the link panes are built from.
struct CFindSchema
{
    CFindSchema()
    {
        // Colours and button images are set up along with the schema. As each test passes
        // FindSchema() to the dialog or call it runs, this is done before its first window opens.
        RefreshSystemColours();
        CreateButtonImages();
        const DWORD flags = kFieldSortable | kFieldSelectable;
        schema.AddTextField(kFindNameField, flags | kFieldList100, "Name\nName\nName\nName\n20", nullptr);
        schema.AddDateField(kFindBornField, flags | kFieldList100, "Born\nBorn\nBorn\nBorn\n10");
        // The required flag is what makes the "is empty" and "set to empty" choices unavailable
        // for this field.
        schema.AddTextField(kFindTagField, flags | kFieldRequired, "Tag\nTag\nTag\nTag\n10", nullptr);
        schema.AddLinkField(kFindFatherField, kFieldSelectable, "Father\nFather\nFather\nFather\n28", 0, 1,
                            "father", 1, 0);
        schema.Finish();
    }
    CRecordSchema schema;
};

const CRecordSchema& FindSchema()
{
    // Created on first use and kept until the process ends, so conditions and dialogs of any test
    // can refer to the same schema.
    static CFindSchema fixture;
    return fixture.schema;
}

// Selects the combo box entry of `fieldId` as the user would.
void ChooseField(CDialog* dialog, int comboId, int fieldId)
{
    auto* combo = static_cast<CComboBox*>(dialog->GetDlgItem(comboId));
    for (int i = 0; i < combo->GetCount(); ++i) {
        // The entries carry the field id as their item data, so the search does not depend on
        // sorting or captions. If the id is not listed, the selection stays as it was.
        if (int(combo->GetItemData(i)) == fieldId) combo->SetCurSel(i);
    }
    // CB_SETCURSEL does not notify the parent, so the message a user's choice would cause is sent
    // by hand. It is handled before SendMessage returns, and the new pane can be examined straight
    // away.
    dialog->SendMessage(WM_COMMAND, MAKEWPARAM(comboId, CBN_SELCHANGE), LPARAM(combo->m_hWnd));
}

// The panes are supplied by the installed field dialogs, so every test needs them in place first
// and removes them afterwards.
class FindDialogsTest : public ::testing::Test
{
protected:
    void SetUp() override { InstallFieldDialogs(); }
    void TearDown() override { SetFieldDialogs(nullptr); }
};

// Goes from the text pane to the date pane and back. Typed text must not be lost when its pane is
// taken away: "Smi" has to be there again and has to end up in the condition.
TEST_F(FindDialogsTest, AFieldVisitedAgainShowsItsPaneAsItWasLeft)
{
    CMessageRecorder messages;
    CFindDlg dialog(nullptr, FindSchema());
    BOOL datePaneShown = FALSE, textPaneGoneWithDate = FALSE;
    CString patternBack;
    WhenDialogShows([&](CDialog* open) {
        SaveShot(open, "find_text_pane");
        open->SetDlgItemText(IDC_TEXT_MATCH_PATTERN, "Smi");
        ChooseField(open, IDC_FIND_FIELD, kFindBornField);
        // The controls of a pane exist only while that pane is shown, so GetDlgItem returning null
        // or not tells which one is in the host.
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
    // The cast checks that the condition is of the text kind; had the date pane visited in between
    // left its own condition, the result would be null.
    const auto* text = dynamic_cast<CTextFieldCondition*>(dialog.m_pCondition.get());
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->m_nFieldId, kFindNameField);
    EXPECT_STREQ(text->m_strPattern, "Smi");
    EXPECT_TRUE(messages.Texts().empty());
}

// With "any value" chosen, the empty pattern is irrelevant: the pane is disabled, no message
// appears and the condition keeps only the mode.
TEST_F(FindDialogsTest, AnyValueAcceptsAnEmptyPatternAndDisablesThePane)
{
    CMessageRecorder messages;
    CFindDlg dialog(nullptr, FindSchema());
    BOOL patternEnabled = TRUE;
    WhenDialogShows([&](CDialog* open) {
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

// The dialog is opened on a rule that looks for an empty Tag, which a required field cannot be.
// Both empty choices have to be disabled, and the selection has to move to "matches".
TEST_F(FindDialogsTest, ARequiredFieldCannotBeFoundEmptyOrEmptied)
{
    CMessageRecorder messages;
    CTextFieldReplace start;
    start.m_nFieldId = kFindTagField;
    start.m_nMatchMode = CFieldReplace::kMatchNotSet;
    CFindReplaceDlg dialog(nullptr, FindSchema(), &start);
    // Each variable starts with the opposite of the expected value, so a callback that never ran
    // could not pass for a success.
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

// Replacing empty by empty would do nothing, so the first OK is refused. Changing only the search
// side to "is set" makes the same replacement meaningful, and the second OK is accepted.
TEST_F(FindDialogsTest, FindingEmptyFieldsToEmptyThemIsRefused)
{
    CMessageRecorder messages;
    CFindReplaceDlg dialog(nullptr, FindSchema());
    WhenDialogShows([&](CDialog* open) {
        ClickButton(open, IDC_REPLACE_NOT_SET);
        ClickButton(open, IDC_REPLACE_WITH_NONE);
        ClickButton(open, IDOK);
        ClickButton(open, IDC_REPLACE_IS_SET);
        ClickButton(open, IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    // One message for two OK clicks shows that the first was refused and the second was not.
    ASSERT_EQ(messages.Texts().size(), 1u);
    EXPECT_EQ(messages.Texts()[0], "Please specify a replacement value.");
    ASSERT_NE(dialog.m_pReplace, nullptr);
    EXPECT_EQ(dialog.m_pReplace->m_nFieldId, kFindNameField);
    EXPECT_EQ(dialog.m_pReplace->m_nMatchMode, CFieldReplace::kMatchAnySet);
    EXPECT_EQ(dialog.m_pReplace->m_nReplaceMode, CFieldReplace::kReplaceWithEmpty);
}

// The replace host has its own combo box and its own panes; the edit for the new date is looked
// for because it belongs to the date pane.
TEST_F(FindDialogsTest, FindReplaceSwitchesPanesWithTheField)
{
    CMessageRecorder messages;
    CFindReplaceDlg dialog(nullptr, FindSchema());
    BOOL datePaneShown = FALSE;
    WhenDialogShows([&](CDialog* open) {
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
    // Starting in descending order makes the click on "ascending" a real change and lets the
    // initial radio be checked as well.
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
    EXPECT_TRUE(item.EditOrder(FindSchema(), nullptr));
    EXPECT_TRUE(descendingChecked);
    EXPECT_STREQ(prompt, "Do you wish to sort the 'Born' field into ascending or descending order?");
    EXPECT_TRUE(item.m_bAscending);

    // The second round picks descending but cancels: EditOrder returns FALSE and the item stays
    // ascending.
    WhenDialogShows([&](CDialog* open) {
        ClickButton(open, IDC_COMPARISON_DESCENDING);
        ClickButton(open, IDCANCEL);
    });
    EXPECT_FALSE(item.EditOrder(FindSchema(), nullptr));
    EXPECT_TRUE(item.m_bAscending);
}

// A link is searched through a field of the record it points to, so one pane sits inside another.
// The first dialog stores a text condition within the link condition; the second only measures
// where a date pane is placed.
TEST_F(FindDialogsTest, ALinkIsFoundByAFieldOfTheLinkedRecord)
{
    CSelfLinkedAnimals links;
    // The global pointer refers to a local object, so it has to be reset before this function
    // ends.
    SetLinkedRecords(&links);
    CMessageRecorder messages;
    CFindDlg dialog(nullptr, FindSchema());
    CString label;
    BOOL patternShown = FALSE;
    WhenDialogShows([&](CDialog* open) {
        ChooseField(open, IDC_FIND_FIELD, kFindFatherField);
        label = ControlText(open, IDC_LINK_MATCH_LABEL);
        // No linked field has been chosen yet, so this shows that the inner pane opens on a text
        // field; the result below confirms that it is the name.
        patternShown = open->GetDlgItem(IDC_TEXT_MATCH_PATTERN) != nullptr;
        SaveShot(open, "find_link_pane");
        open->SetDlgItemText(IDC_TEXT_MATCH_PATTERN, "Bram");
        ClickButton(open, IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    // A date field of the linked type shows its pane within the frame, above "Find any value".
    CFindDlg dateDialog(nullptr, FindSchema());
    // Both edges stay 0 if a control is not found. The later check that dateBottom is above 0
    // keeps the comparison from passing on such zeros.
    int dateBottom = 0, anyValueTop = 0;
    WhenDialogShows([&](CDialog* open) {
        ChooseField(open, IDC_FIND_FIELD, kFindFatherField);
        ChooseField(open, IDC_LINK_MATCH_FIELD, kFindBornField);
        CWnd* radio = open->GetDlgItem(IDC_DATE_MATCH_OP);
        // Steps five windows on from the first operator control in window order and measures the
        // one reached. The loop ends early at null if there are fewer.
        for (int n = 0; n < 5 && radio; ++n)
            radio = radio->GetNextWindow();
        CRect rect;
        if (radio) {
            radio->GetWindowRect(&rect);
            dateBottom = rect.bottom;
        }
        // Both rectangles are in screen coordinates, so their edges can be compared directly even
        // though the controls may have different parents.
        open->GetDlgItem(IDC_MATCH_ANY)->GetWindowRect(&rect);
        anyValueTop = rect.top;
        SaveShot(open, "find_link_date_pane");
        ClickButton(open, IDCANCEL);
    });
    EXPECT_EQ(dateDialog.DoModal(), IDCANCEL);
    // Reset here, ahead of the ASSERT lines below, which leave the function at once when they
    // fail.
    SetLinkedRecords(nullptr);
    EXPECT_GT(dateBottom, 0);
    EXPECT_LE(dateBottom, anyValueTop);
    EXPECT_STREQ(label, "Father &field to perform match on:");
    EXPECT_TRUE(patternShown);
    EXPECT_TRUE(messages.Texts().empty());
    // The result is nested: the outer condition says that the link must match something specific,
    // and its sub-condition names the field and pattern to look for in the linked record.
    const auto* link = dynamic_cast<CReferenceFieldCondition*>(dialog.m_pCondition.get());
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->m_nMode, CFieldCondition::kSpecific);
    const auto* name = dynamic_cast<CTextFieldCondition*>(link->m_pSubCondition.get());
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->m_nFieldId, kFindNameField);
    EXPECT_STREQ(name->m_strPattern, "Bram");
}

// The item starts by sorting on the name of the linked record. Changing the field replaces the
// sub-key by one of the date kind, and that new sub-key must sort in the same direction as the
// link itself.
TEST_F(FindDialogsTest, DescendingLinkOrderTurnsTheSubKeyToo)
{
    CSelfLinkedAnimals links;
    SetLinkedRecords(&links);
    // The factory returns an object the caller owns; the reference below merely gives access to
    // its sub-key.
    std::unique_ptr<CFieldItem> made(CreateReferenceItem(FindSchema(), kFindFatherField, kFindNameField));
    auto& item = static_cast<CReferenceFieldItem&>(*made);
    CString label;
    WhenDialogShows([&](CDialog* open) {
        label = ControlText(open, IDC_LINK_SORT_LABEL);
        SaveShot(open, "link_field_comparison");
        // Descending is chosen before the field is changed, so the direction has to carry over to
        // a sub-key selected later.
        ClickButton(open, IDC_COMPARISON_DESCENDING);
        ChooseField(open, IDC_LINK_SORT_FIELD, kFindBornField);
        ClickButton(open, IDOK);
    });
    EXPECT_TRUE(item.EditOrder(FindSchema(), nullptr));
    SetLinkedRecords(nullptr);
    EXPECT_STREQ(label, "Father &field to base sort on:");
    EXPECT_FALSE(item.m_bAscending);
    ASSERT_NE(item.m_pSubKey, nullptr);
    EXPECT_EQ(item.m_pSubKey->m_nFieldId, kFindBornField);
    // The id alone would not show that the sub-key was rebuilt; its class has to be that of a date
    // item as well.
    EXPECT_TRUE(item.m_pSubKey->IsKindOf(RUNTIME_CLASS(CDateFieldItem)));
    EXPECT_FALSE(item.m_pSubKey->m_bAscending);
}

} // namespace
