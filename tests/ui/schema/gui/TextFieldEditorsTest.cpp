/*
 * Exercises the editing dialogs of text fields: the match pane of a condition, the
 * find-and-replace pane and the dialog that edits a value. A test prepares the data, registers a
 * callback with WhenDialogShows and then makes the call that runs the dialog modally. The callback
 * plays the user and must end by closing the dialog, or that call would not return. What it sees
 * goes into locals that are checked afterwards, together with the data the dialog left behind. The
 * installed field dialogs and the remembered prompt answers are global, so a test that sets them
 * also clears them.
 */
#include "ui/schema/gui/EditTextValueDlg.h"
#include "ui/schema/gui/FieldDialogsInstall.h"
#include "ui/schema/gui/FieldMatchDlg.h"
#include "ui/schema/gui/TextFieldEditors.h"

#include "persist/PromptAnswers.h"
#include "platform/gui/Button.h"
#include "platform/gui/Wnd.h"
#include "resources/field_dialogs.h"
#include "resources/text_field_dialogs.h"
#include "store/schema/FieldFlags.h"
#include "store/schema/RecordSchema.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/ModalDialogs.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kNameField = 7;
constexpr int kNotesField = 9;

struct CTextEditorSchema
{
    CTextEditorSchema()
    {
        schema.AddTextField(kNameField, kFieldSortable, "Name\nName\nName\nName\n30", "");
        schema.AddTextField(kNotesField, kFieldMultiLine, "Notes\nNotes\nNotes\nNotes\n30", "");
        schema.Finish();
    }
    CRecordSchema schema;
};

BOOL IsEnabled(CWnd* dialog, int id)
{
    return dialog->GetDlgItem(id)->IsWindowEnabled();
}

TEST(TextFieldEditors, MatchPaneEditsPatternKindAndCase)
{
    CMessageRecorder recorder;
    CTextEditorSchema fixture;
    CTextFieldCondition condition;
    condition.m_nFieldId = kNameField;
    condition.m_nMode = CFieldCondition::kSpecific;
    condition.m_strPattern = "sm";
    InstallFieldDialogs();
    // The installed dialogs are needed only while the condition creates its editor. They are
    // removed before the ASSERT, so a failure there cannot leave them in place for later tests.
    std::unique_ptr<CFieldMatchEditor> editor(condition.CreateMatchEditor(fixture.schema));
    SetFieldDialogs(nullptr);
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->GetDialogId(), UINT(IDD_TEXT_MATCH));

    CFieldMatchDlg dialog(nullptr, *editor, "Name");
    CString shownPattern;
    UINT left = 0, ignoreCase = 0;
    BOOL patternEnabledForAnyValue = TRUE;
    std::vector<std::string> refusals;
    WhenDialogShows([&](CDialog* open) {
        shownPattern = ControlText(open, IDC_TEXT_MATCH_PATTERN);
        left = open->IsDlgButtonChecked(IDC_TEXT_MATCH_LEFT);
        ignoreCase = open->IsDlgButtonChecked(IDC_TEXT_MATCH_IGNORE_CASE);
        SaveShot(open, "text_match_pane");
        // Any value needs no pattern, so the pattern box must be disabled. The switch back to a
        // specific match makes the length rule apply to the next step.
        ClickButton(open, IDC_MATCH_ANY);
        patternEnabledForAnyValue = IsEnabled(open, IDC_TEXT_MATCH_PATTERN);
        ClickButton(open, IDC_MATCH_SPECIFIC);
        // A specific pattern must not be empty.
        open->SetDlgItemText(IDC_TEXT_MATCH_PATTERN, "");
        ClickButton(open, IDOK);
        // The refused OK left the dialog open. Copying the messages now limits the check to what
        // was raised up to this point.
        refusals = recorder.Texts();
        open->SetDlgItemText(IDC_TEXT_MATCH_PATTERN, "os");
        ClickButton(open, IDC_TEXT_MATCH_ANYWHERE);
        // Ignore case was ticked at the start, so this click clears it and the stored options are
        // kTextMatchAnywhere alone.
        ClickButton(open, IDC_TEXT_MATCH_IGNORE_CASE);
        ClickButton(open, IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_STREQ(shownPattern, "sm");
    // The test never set m_nOptions, so these ticks show the condition's defaults: match at the
    // left, ignoring case.
    EXPECT_EQ(left, UINT(BST_CHECKED));
    EXPECT_EQ(ignoreCase, UINT(BST_CHECKED));
    EXPECT_FALSE(patternEnabledForAnyValue);
    EXPECT_EQ(refusals, std::vector<std::string>{"Please enter between 1 and 200 characters."});
    // The dialog was given the editor, not the condition; StoreTo carries the result across.
    editor->StoreTo(condition);
    EXPECT_EQ(condition.m_nMode, CFieldCondition::kSpecific);
    EXPECT_STREQ(condition.m_strPattern, "os");
    EXPECT_EQ(condition.m_nOptions, kTextMatchAnywhere);
}

TEST(TextFieldEditors, ReplacePaneEnablesByModeKindAndWayOfChanging)
{
    CTextEditorSchema fixture;
    CTextFieldReplaceEditor editor(fixture.schema, TRUE);
    editor.m_rule.m_nFieldId = kNameField;
    editor.m_rule.m_nMatchMode = CFieldReplace::kMatchSpecific;
    editor.m_rule.m_nOptions = kTextMatchAnywhere | kTextMatchIgnoreCase;
    editor.m_rule.m_strMatchText = "a";
    // Matching anywhere while replacing just the matching part is the starting state in which the
    // all-occurrences box is expected to be enabled.
    editor.m_rule.m_bReplaceMatching = 1;
    CFieldReplaceDlg dialog(nullptr, editor, "Name");
    BOOL allAtStart = FALSE, allAfterLeft = TRUE, overwriteEditAfterOverwrite = FALSE;
    BOOL matchAfterAnySet = TRUE, matchingAfterAnySet = TRUE;
    UINT overwriteCheckedAfterAnySet = 0;
    CString prompt;
    WhenDialogShows([&](CDialog* open) {
        prompt = ControlText(open, IDC_REPLACE_PROMPT);
        allAtStart = IsEnabled(open, IDC_TEXT_REPLACE_ALL);
        SaveShot(open, "text_replace_pane");
        // The match kind's click reaches the host through the pane's posted message.
        ClickButton(open, IDC_TEXT_REPLACE_LEFT);
        // A posted message is handled only when messages are pumped, so reading the state straight
        // after the click could still see the old one.
        PumpUntil([&] { return !IsEnabled(open, IDC_TEXT_REPLACE_ALL); });
        allAfterLeft = IsEnabled(open, IDC_TEXT_REPLACE_ALL);
        ClickButton(open, IDC_TEXT_REPLACE_OVERWRITE);
        PumpUntil([&] { return IsEnabled(open, IDC_TEXT_REPLACE_OVERWRITE_VALUE) != 0; });
        overwriteEditAfterOverwrite = IsEnabled(open, IDC_TEXT_REPLACE_OVERWRITE_VALUE);
        // Matching is chosen again just before the switch to any set value. That switch leaves no
        // match text, so the pane must disable this choice and move the tick to Overwrite. Without
        // this click Overwrite would still be ticked from before, and the last check would prove
        // nothing.
        ClickButton(open, IDC_TEXT_REPLACE_MATCHING);
        ClickButton(open, IDC_REPLACE_IS_SET);
        matchAfterAnySet = IsEnabled(open, IDC_TEXT_REPLACE_MATCH);
        matchingAfterAnySet = IsEnabled(open, IDC_TEXT_REPLACE_MATCHING);
        overwriteCheckedAfterAnySet = open->IsDlgButtonChecked(IDC_TEXT_REPLACE_OVERWRITE);
        ClickButton(open, IDCANCEL);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_STREQ(prompt, "3. Find records where the Name field currently:");
    EXPECT_TRUE(allAtStart);
    EXPECT_FALSE(allAfterLeft) << "all occurrences is for a match anywhere";
    EXPECT_TRUE(overwriteEditAfterOverwrite);
    EXPECT_FALSE(matchAfterAnySet);
    EXPECT_FALSE(matchingAfterAnySet);
    EXPECT_EQ(overwriteCheckedAfterAnySet, UINT(BST_CHECKED));
}

TEST(TextFieldEditors, ReplacePaneAsksAboutSurroundingSpacesAndMissingMatchText)
{
    // Questions are answered No until SetAnswer changes that.
    CMessageRecorder recorder(IDNO);
    CTextEditorSchema fixture;
    CTextFieldReplaceEditor editor(fixture.schema, TRUE);
    editor.m_rule.m_nFieldId = kNameField;
    editor.m_rule.m_nMatchMode = CFieldReplace::kMatchSpecific;
    editor.m_rule.m_nOptions = kTextMatchRight | kTextMatchIgnoreCase;
    editor.m_rule.m_bReplaceMatching = 1;
    CFieldReplaceDlg dialog(nullptr, editor, "Name");
    std::vector<std::string> asked;
    bool stayedOpen = false;
    WhenDialogShows([&](CDialog* open) {
        // The match text is still empty, so this OK is refused with a plain message and the
        // question about spaces does not come up.
        ClickButton(open, IDOK);
        open->SetDlgItemText(IDC_TEXT_REPLACE_MATCH, "son ");
        open->SetDlgItemText(IDC_TEXT_REPLACE_REPLACEMENT, "sen");
        ClickButton(open, IDOK); // No to the question
        stayedOpen = open->IsWindowVisible();
        // Copied before the last OK, so the expected count of two covers the missing text and the
        // question answered No, and nothing that follows.
        asked = recorder.Texts();
        recorder.SetAnswer(IDYES);
        ClickButton(open, IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    ASSERT_EQ(asked.size(), 2u);
    // The message box finishes a sentence with a full stop and a blank.
    EXPECT_EQ(asked[0], "Match pattern must be supplied. ");
    EXPECT_EQ(asked[1],
              "The match text contains leading/trailing space(s).\n\nAre you sure you intended this?");
    EXPECT_TRUE(stayedOpen);
    // Yes accepts the text as it stands: the trailing space is kept, not trimmed.
    EXPECT_STREQ(editor.m_rule.m_strMatchText, "son ");
    EXPECT_STREQ(editor.m_rule.m_strReplacementText, "sen");
    EXPECT_EQ(editor.m_rule.m_nOptions, kTextMatchRight | kTextMatchIgnoreCase);
}

// The warning about surrounding spaces switched off with the box's tick, on No (its default) or on Yes:
// OK goes on without asking, through the program's own message box.
TEST(TextFieldEditors, ASwitchedOffSpaceWarningLetsTheReplaceDialogGoOn)
{
    InstallDialogPrompts();
    CTextEditorSchema fixture;
    const RegisteredPrompt warning{"WarnOnFindReplaceWhitespace", 292, 0}; // Yes/No, No the default
    // Both remembered answers are tried. No is the one that keeps the dialog open when the
    // question is really asked, so it must not do so while the warning is off.
    for (const int remembered : {IDNO, IDYES}) {
        SetPromptAnswer(PromptAnswers, warning, FALSE, remembered);
        CTextFieldReplaceEditor editor(fixture.schema, TRUE);
        editor.m_rule.m_nFieldId = kNameField;
        editor.m_rule.m_nMatchMode = CFieldReplace::kMatchSpecific;
        editor.m_rule.m_bReplaceMatching = 1;
        CFieldReplaceDlg dialog(nullptr, editor, "Name");
        bool wentOn = false;
        WhenDialogShows([&](CDialog* open) {
            open->SetDlgItemText(IDC_TEXT_REPLACE_MATCH, " son");
            open->SetDlgItemText(IDC_TEXT_REPLACE_REPLACEMENT, "sen ");
            ClickButton(open, IDOK);
            // A dialog that accepts OK is hidden at once. If it is still visible, OK was refused,
            // and Cancel lets DoModal return so that the test fails instead of hanging.
            wentOn = !open->IsWindowVisible();
            if (!wentOn) ClickButton(open, IDCANCEL);
        });
        // The expected result follows wentOn, so this checks only that the two agree; the next
        // line makes the real demand.
        EXPECT_EQ(dialog.DoModal(), wentOn ? IDOK : IDCANCEL);
        EXPECT_TRUE(wentOn) << "remembered " << remembered;
        EXPECT_STREQ(editor.m_rule.m_strMatchText, wentOn ? " son" : "");
    }
    PromptAnswers.RemoveAll();
}

TEST(TextFieldEditors, EditFieldUsesTheTallDialogForMultiLineFields)
{
    InstallFieldDialogs();
    CTextEditorSchema fixture;
    // OK stores the typed text, OK on an empty box makes the value empty, and Cancel keeps "Smith"
    // whatever was typed. For a null after, m_bEmpty is expected and the text is not compared.
    const struct
    {
        int fieldId;
        const char* typed;
        int button;
        BOOL result;
        const char* after; // null: empty
    } cases[] = {
        {kNameField, "Jackson", IDOK, TRUE, "Jackson"},
        {kNotesField, "", IDOK, TRUE, nullptr},
        {kNotesField, "ignored", IDCANCEL, FALSE, "Smith"},
    };
    for (const auto& c : cases) {
        CTextFieldType value;
        value.m_nFieldId = c.fieldId;
        value.SetText("Smith");
        CString shown;
        BOOL multiLine = FALSE;
        WhenDialogShows([&](CDialog* open) {
            shown = ControlText(open, IDC_EDIT_TEXT_EDIT);
            // An edit control's ES_MULTILINE style is fixed when it is created, so it tells which
            // kind of dialog was shown.
            multiLine = (open->GetDlgItem(IDC_EDIT_TEXT_EDIT)->GetStyle() & ES_MULTILINE) != 0;
            SaveShot(open, c.fieldId == kNotesField ? "edit_text_multiline" : "edit_text");
            open->SetDlgItemText(IDC_EDIT_TEXT_EDIT, c.typed);
            ClickButton(open, c.button);
        });
        EXPECT_EQ(value.EditInDialog(fixture.schema, nullptr), c.result) << c.typed;
        EXPECT_STREQ(shown, "Smith");
        EXPECT_EQ(multiLine != 0, c.fieldId == kNotesField) << c.typed;
        EXPECT_EQ(value.m_bEmpty != 0, c.after == nullptr) << c.typed;
        if (c.after) {
            EXPECT_STREQ(value.m_strText, c.after) << c.typed;
        }
    }
    // The checks in the loop are EXPECTs, so this line is reached even when one of them fails.
    SetFieldDialogs(nullptr);
}

} // namespace
