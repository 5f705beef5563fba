// The time-of-day fields' dialogs: Edit Field through the families' seam and the match and replace
// editors in their hosts.

#include "ui/schema/gui/FieldDialogsInstall.h"
#include "ui/schema/gui/FieldMatchDlg.h"
#include "ui/schema/gui/TimeFieldEditors.h"

#include "persist/PreferenceValues.h"
#include "platform/gui/Wnd.h"
#include "resources/field_dialogs.h"
#include "resources/time_field_dialogs.h"
#include "resources/value_entry.h"
#include "store/schema/FieldFlags.h"
#include "store/schema/RecordSchema.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/ModalDialogs.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// Drives the time-of-day dialogs the way a user would. A test hands WhenDialogShows a callback
// that types and clicks, then calls EditInDialog or DoModal, which runs the callback while the
// dialog is open; values captured there are checked after the call returns. Refused input is seen
// through a CMessageRecorder, created before the dialog opens. Times are held as minutes since
// midnight, and the editors are given back their results through StoreTo once the dialog has
// closed. The fixture sets the global clock preference and installs the field dialogs, then undoes
// both.
constexpr int kRequiredTimeField = 437;
constexpr int kOptionalTimeField = 439;

struct CTimeFieldsSchema
{
    CTimeFieldsSchema()
    {
        // The two fields differ in kFieldRequired, which the replace test sees again as
        // m_bMayBeNotSet being false. Finish comes after the last AddTimeField.
        schema.AddTimeField(kRequiredTimeField, kFieldSortable | kFieldRequired, "C\nC\nC\nC\n5");
        schema.AddTimeField(kOptionalTimeField, kFieldSortable, "U\nU\nU\nU\n5");
        schema.Finish();
    }
    CRecordSchema schema;
};

const CRecordSchema& TimeSchema()
{
    // Built on the first call and then shared by the tests; the const reference keeps one test
    // from changing the schema under another.
    static CTimeFieldsSchema fixture;
    return fixture.schema;
}

// The tests type and read times on the 24-hour clock.
class TimeEditorsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The clock preference is a global, so its old value is kept here for TearDown to put
        // back; otherwise the 24-hour setting would leak into later tests in the same process.
        m_bSaved24Hour = Use24HourClock;
        Use24HourClock = TRUE;
        InstallFieldDialogs();
    }
    void TearDown() override
    {
        SetFieldDialogs(nullptr);
        Use24HourClock = m_bSaved24Hour;
    }

private:
    BOOL m_bSaved24Hour = TRUE;
};

// Runs three dialogs on one value, each starting from what the one before left: 08:05 becomes
// 14:30, then empty, and the last dialog is cancelled.
TEST_F(TimeEditorsTest, EditFieldSetsOrEmptiesTheTime)
{
    CMessageRecorder messages;
    CTimeFieldType value;
    value.m_nFieldId = kOptionalTimeField;
    // 8 * 60 + 5 is 485 minutes, which the 24-hour clock shows as "08:05" with the leading zero.
    value.SetMinutes(8 * 60 + 5);
    CString shown;
    WhenDialogShows([&](CDialog* open) {
        shown = ControlText(open, IDC_TIME_EDIT);
        SaveShot(open, "time_edit_field");
        // No clock reads 25:00, so the first OK gives a message and leaves the dialog open. That
        // is why the same callback can go on to type 14:30, stored as 870 minutes.
        open->SetDlgItemText(IDC_TIME_EDIT, "25:00");
        ClickButton(open, IDOK);
        open->SetDlgItemText(IDC_TIME_EDIT, "14:30");
        ClickButton(open, IDOK);
    });
    EXPECT_TRUE(value.EditInDialog(TimeSchema(), nullptr));
    EXPECT_STREQ(shown, "08:05");
    EXPECT_EQ(messages.Texts().size(), 1u) << "the unreadable time is refused";
    EXPECT_EQ(value.m_nMinutes, 14 * 60 + 30);

    WhenDialogShows([&](CDialog* open) {
        // Blank text is an accepted answer for this optional field: it yields the empty flag
        // together with NO_TIME, not zero minutes, which would be midnight.
        open->SetDlgItemText(IDC_TIME_EDIT, "");
        ClickButton(open, IDOK);
    });
    EXPECT_TRUE(value.EditInDialog(TimeSchema(), nullptr));
    EXPECT_TRUE(value.m_bEmpty);
    EXPECT_EQ(value.m_nMinutes, NO_TIME);

    // Cancel is told apart from OK by the FALSE result alone.
    WhenDialogShows([&](CDialog* open) { ClickButton(open, IDCANCEL); });
    EXPECT_FALSE(value.EditInDialog(TimeSchema(), nullptr));
}

// Each row opens a fresh editor on a "later than 09:00" condition, types a text, picks a mode and
// presses OK. A time is demanded in the specific mode, while the any mode ignores what the edit
// holds.
TEST_F(TimeEditorsTest, MatchRequiresATimeOnlyForASpecificCondition)
{
    CMessageRecorder messages;
    const struct
    {
        int modeRadio;
        const char* typed;
        int result;
        // Not compared in the refused row, since the loop moves on before the condition is stored.
        int minutes;
        bool refused;
    } cases[] = {
        {IDC_MATCH_SPECIFIC, "12:01", IDOK, 12 * 60 + 1, false},
        {IDC_MATCH_SPECIFIC, "", IDCANCEL, 0, true},
        {IDC_MATCH_ANY, "nonsense", IDOK, 9 * 60, false},
    };
    for (const auto& c : cases) {
        // The recorder is shared by the rows. Without clearing, the message of the refused row
        // would make the next row press Cancel and fail its count.
        messages.Clear();
        CTimeFieldCondition condition;
        condition.m_nFieldId = kOptionalTimeField;
        condition.m_nMode = CFieldCondition::kSpecific;
        condition.m_nOperator = kTimeOpLater;
        // 540 minutes, shown as "09:00"; it is also the value the "nonsense" row must still hold
        // at the end.
        condition.m_nMinutes = 9 * 60;
        // The editor is owned here and the dialog gets a reference to it, so it is declared before
        // the dialog and outlives it.
        std::unique_ptr<CFieldMatchEditor> editor(condition.CreateMatchEditor(TimeSchema()));
        ASSERT_NE(dynamic_cast<CTimeFieldMatchEditor*>(editor.get()), nullptr);
        CFieldMatchDlg dialog(nullptr, *editor, "Updated");
        CString shown;
        int checked = 0;
        WhenDialogShows([&](CDialog* open) {
            shown = ControlText(open, IDC_TIME_MATCH_EDIT);
            // 1 is the checked state of a button. The control asked is the "equal to" choice, so a
            // condition loaded with kTimeOpLater must leave it at 0.
            checked = open->GetDlgItem(IDC_TIME_MATCH_OP)->SendMessage(BM_GETCHECK) == 1;
            if (c.refused) SaveShot(open, "time_match_editor");
            // Typed before the mode is clicked, so in the last row the unreadable text is already
            // in the edit when the mode leaves it unused.
            open->SetDlgItemText(IDC_TIME_MATCH_EDIT, c.typed);
            ClickButton(open, c.modeRadio);
            ClickButton(open, IDOK);
            // A refused OK leaves the dialog open and DoModal would not return, so a recorded
            // message is the cue to cancel.
            if (!messages.Texts().empty()) ClickButton(open, IDCANCEL);
        });
        EXPECT_EQ(dialog.DoModal(), c.result) << c.typed;
        EXPECT_STREQ(shown, "09:00");
        EXPECT_EQ(checked, 0) << "\"later than\" is checked, not \"equal to\"";
        ASSERT_EQ(messages.Texts().size(), c.refused ? 1u : 0u) << c.typed;
        if (c.refused) {
            // rfind with position 0 can match at the start alone, which makes this a test for the
            // beginning of the message.
            EXPECT_EQ(messages.Texts()[0].rfind("A time is required here", 0), 0u) << messages.Texts()[0];
            continue;
        }
        // The condition changes here, after the dialog. For "12:01" it gets 721 minutes; for
        // "nonsense" it keeps 540.
        editor->StoreTo(condition);
        EXPECT_EQ(condition.m_nMinutes, c.minutes) << c.typed;
        EXPECT_EQ(condition.m_nOperator, kTimeOpLater);
    }
}

// Starts from a rule that replaces times earlier than 09:00 by 10:00 and switches it, inside the
// dialog, to match any time that is set.
TEST_F(TimeEditorsTest, ReplaceEnablesTheFindPartWithItsMode)
{
    CMessageRecorder messages;
    CTimeFieldReplace rule;
    rule.m_nFieldId = kRequiredTimeField;
    rule.m_nMatchMode = CFieldReplace::kMatchSpecific;
    rule.m_nOperator = kTimeOpEarlier;
    rule.m_nMatchMinutes = 9 * 60;
    rule.m_nReplacementMinutes = 10 * 60;
    std::unique_ptr<CFieldReplaceEditor> editor(rule.CreateReplaceEditor(TimeSchema(), kRequiredTimeField));
    ASSERT_NE(dynamic_cast<CTimeFieldReplaceEditor*>(editor.get()), nullptr);
    EXPECT_FALSE(editor->m_bMayBeNotSet) << "the field is required";
    CFieldReplaceDlg dialog(nullptr, *editor, "Created");
    // Each flag starts as the opposite of what is expected, so a callback that never ran would
    // fail the checks below.
    BOOL findEnabled = TRUE, operatorsEnabled = TRUE, replacementEnabled = FALSE;
    WhenDialogShows([&](CDialog* open) {
        SaveShot(open, "time_replace_editor");
        // Leaving the specific mode disables the find edit and the operators but not the
        // replacement edit. The states are read at once, while the dialog is still open.
        ClickButton(open, IDC_REPLACE_IS_SET);
        findEnabled = open->GetDlgItem(IDC_TIME_REPLACE_MATCH_EDIT)->IsWindowEnabled();
        operatorsEnabled = open->GetDlgItem(IDC_TIME_REPLACE_OP)->IsWindowEnabled();
        replacementEnabled = open->GetDlgItem(IDC_TIME_REPLACE_NEW_EDIT)->IsWindowEnabled();
        // A blank replacement is refused with one message and the dialog stays open for the second
        // try. 11:15 is stored as 675 minutes.
        open->SetDlgItemText(IDC_TIME_REPLACE_NEW_EDIT, "");
        ClickButton(open, IDOK);
        open->SetDlgItemText(IDC_TIME_REPLACE_NEW_EDIT, "11:15");
        ClickButton(open, IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_FALSE(findEnabled);
    EXPECT_FALSE(operatorsEnabled);
    EXPECT_TRUE(replacementEnabled);
    EXPECT_EQ(messages.Texts().size(), 1u) << "a replacement time is required";
    editor->StoreTo(rule);
    EXPECT_EQ(rule.m_nMatchMode, CFieldReplace::kMatchAnySet);
    // The operator survives the change of mode although its controls were disabled.
    EXPECT_EQ(rule.m_nOperator, kTimeOpEarlier);
    EXPECT_EQ(rule.m_nReplacementMinutes, 11 * 60 + 15);
}

} // namespace
