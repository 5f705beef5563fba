/*
 * Runs the field value, match, replace and import dialogs as real modal windows and checks what
 * they show, refuse and store. A test first queues a callback with WhenDialogShows and then opens
 * the dialog; the callback types and clicks while the modal loop runs, and the expectations on the
 * outcome follow once it has ended. Editors are tested either inside the small CEditorHostDlg or
 * inside the real match and replace dialogs. Tests in which a field value or condition opens or
 * creates its own dialog or editor call InstallFieldDialogs first and undo it with
 * SetFieldDialogs(nullptr), because that registration is shared state. Validation texts are
 * collected through CExchangeMessages, whose list is shared too and has to be cleared before it is
 * compared.
 */
#include "ui/schema/gui/BoolFieldEditors.h"
#include "ui/schema/gui/FieldDialogsInstall.h"
#include "ui/schema/gui/FieldItemDlg.h"
#include "ui/schema/gui/FieldMatchDlg.h"
#include "ui/schema/gui/IntFieldEditors.h"
#include "ui/schema/gui/ValueDlg.h"

#include "platform/gui/Wnd.h"
#include "resources/field_dialogs.h"
#include "store/schema/FieldFlags.h"
#include "store/schema/RecordSchema.h"
#include "store/schema/ReferenceField.h"
#include "store/schema/TimeField.h"
#include "tests/support/ModalDialogs.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

constexpr int kTestFlagField = 383;
constexpr int kTestNumberField = 393;

// One flag field and one number field, enough for both families of editors. The arrays are handed
// to the schema by address, so they are members declared before it: they are built first and
// destroyed after it.
struct CEditorSchema
{
    CEditorSchema()
    {
        // The position in the array is the stored value: "&No" belongs to 0 and "&Yes" to 1. The
        // ampersands mark the keyboard mnemonics and appear in the radio captions, but not in
        // texts built into a sentence, such as "is set to Yes or No".
        choices.Add("&No");
        choices.Add("&Yes");
        names.Add("N");
        names.Add("Y");
        schema.AddChoiceField(kTestFlagField, kFieldSortable, "F\nF\nF\nF\n4", &choices, &names, -1, -1, -1);
        schema.AddCountField(kTestNumberField, kFieldSortable, "C\nC\nC\nC\n4");
        schema.Finish();
    }
    CStringArray choices;
    CStringArray names;
    CRecordSchema schema;
};

// The messages data exchange shows while the recorder lives.
class CExchangeMessages
{
public:
    // The previous handler is kept and put back by the destructor, so a recorder changes the
    // process-wide handler only for its own scope.
    CExchangeMessages() { m_previous = SetDataExchangeMessageHandler(&Record); }
    ~CExchangeMessages() { SetDataExchangeMessageHandler(m_previous); }
    static std::vector<std::string>& Shown()
    {
        // The list is static because the handler is a plain function that receives no pointer to
        // the recorder. It therefore outlives each recorder, and texts of an earlier test stay in
        // it until somebody clears it.
        static std::vector<std::string> shown;
        return shown;
    }

private:
    static void Record(CWnd*, LPCTSTR text) { Shown().push_back(text); }
    DataExchangeMessageHandler m_previous;
};

// The narrow part of the Field Match and Field Replace hosts that an editor sees: its template, its
// control set-up after the dialog's own, and its exchange after the dialog's.
class CEditorHostDlg : public CMyDialog
{
public:
    // Both callbacks may capture locals of the test by reference, as the host is run and finished
    // within the same scope.
    CEditorHostDlg(UINT templateId, std::function<void(CWnd*)> init,
                   std::function<void(CDataExchange*)> exchange)
        : CMyDialog(templateId), m_init(std::move(init)), m_exchange(std::move(exchange))
    {
    }
    BOOL OnInitDialog() override
    {
        const BOOL result = CMyDialog::OnInitDialog();
        m_init(this);
        return result;
    }

protected:
    void DoDataExchange(CDataExchange* pDX) override
    {
        CMyDialog::DoDataExchange(pDX);
        m_exchange(pDX);
    }

private:
    std::function<void(CWnd*)> m_init;
    std::function<void(CDataExchange*)> m_exchange;
};

// The limits are 0 to 1000 and the dialog starts at 5. Typing 1001, one above the limit, must give
// one message and leave the dialog open with the focus in the edit; "-0" must then pass as 0 and
// close it.
TEST(ValueDlg, RefusesANumberOutsideItsLimitsAndKeepsTheFocus)
{
    CExchangeMessages messages;
    CExchangeMessages::Shown().clear();
    CValueDlg dialog(nullptr, 0, 1000);
    dialog.m_nNumber = 5;
    CString shown;
    bool focusKept = false;
    // The callback has to be queued before DoModal, which does not return until the dialog is
    // closed.
    WhenDialogShows([&](CDialog* open) {
        shown = ControlText(open, IDC_VALUE_EDIT);
        SaveShot(open, "value_dialog");
        open->SetDlgItemText(IDC_VALUE_EDIT, "1001");
        ClickButton(open, IDOK);
        // The focus is polled while messages are pumped instead of being read once, so it may also
        // arrive a little later. GetFocus can return null, hence the test before the id is read.
        focusKept = PumpUntil([] {
            CWnd* focus = CWnd::GetFocus();
            return focus && focus->GetDlgCtrlID() == IDC_VALUE_EDIT;
        });
        // A minus sign is accepted as such; what counts is the resulting number, and -0 is 0,
        // which is the lower limit itself.
        open->SetDlgItemText(IDC_VALUE_EDIT, "-0");
        ClickButton(open, IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_STREQ(shown, "5");
    // Exactly one text is expected for two OK clicks, which also proves that "-0" was taken
    // without complaint.
    EXPECT_EQ(CExchangeMessages::Shown(),
              std::vector<std::string>{"Please enter a whole number between 0 and 1000."});
    EXPECT_TRUE(focusKept);
    EXPECT_EQ(dialog.m_nNumber, 0);
}

// A stored number has to survive being opened and confirmed unchanged. 5000 and -3 lie outside the
// limits 0 to 1000 of the test above, and 999999999 is the largest number that the match editor's
// own message allows.
TEST(ValueDlg, EditFieldKeepsNumbersTheFieldCanHold)
{
    InstallFieldDialogs();
    CEditorSchema fixture;
    for (int stored : {5000, -3, 999999999}) {
        CIntFieldType value;
        value.m_nFieldId = kTestNumberField;
        value.SetNumber(stored);
        CString shown;
        WhenDialogShows([&](CDialog* open) {
            // The text is read before OK is clicked, since the control may be gone once the dialog
            // closes.
            shown = ControlText(open, IDC_VALUE_EDIT);
            ClickButton(open, IDOK);
        });
        // Confirming with OK reports TRUE even though the number stays the same.
        EXPECT_TRUE(value.EditInDialog(fixture.schema, nullptr));
        EXPECT_EQ(std::string(shown), std::to_string(stored));
        EXPECT_FALSE(value.m_bEmpty);
        EXPECT_EQ(value.m_nNumber, stored);
    }
    // Removes the dialogs installed at the start, so that later tests do not depend on this one
    // having run.
    SetFieldDialogs(nullptr);
}

// Covers the match editor and the replace editor of one flag field. The match half changes the
// choice from Yes to No and follows it into the condition; the replace half only reads a caption
// and cancels.
TEST(FieldEditors, FlagEditorsCaptionTheirRadiosWithTheChoiceTexts)
{
    InstallFieldDialogs();
    CEditorSchema fixture;
    CBoolFieldCondition condition;
    condition.m_nFieldId = kTestFlagField;
    condition.m_nMode = CFieldCondition::kSpecific;
    condition.m_nValue = 1;
    // The factory hands over a raw pointer, and the caller owns the editor.
    std::unique_ptr<CFieldMatchEditor> match(condition.CreateMatchEditor(fixture.schema));
    ASSERT_NE(match, nullptr);
    EXPECT_EQ(match->GetDialogId(), UINT(IDD_FLAG_MATCH));
    CString first, second;
    // The host passes the direction of the exchange on as the check flag, so the editor validates
    // only while values are read out of the controls, not while they are filled.
    CEditorHostDlg matchHost(
        match->GetDialogId(), [&](CWnd* dialog) { match->InitControls(dialog); },
        [&](CDataExchange* pDX) { match->Exchange(pDX, pDX->m_bSaveAndValidate); });
    WhenDialogShows([&](CDialog* open) {
        first = ControlText(open, IDC_FLAG_MATCH_FIRST);
        second = ControlText(open, IDC_FLAG_MATCH_SECOND);
        SaveShot(open, "flag_match_editor");
        // The condition started at 1, so picking the first radio is a real change: after OK and
        // StoreTo the value has to be 0.
        open->CheckRadioButton(IDC_FLAG_MATCH_FIRST, IDC_FLAG_MATCH_SECOND, IDC_FLAG_MATCH_FIRST);
        ClickButton(open, IDOK);
    });
    EXPECT_EQ(matchHost.DoModal(), IDOK);
    EXPECT_STREQ(first, "&No");
    EXPECT_STREQ(second, "&Yes");
    // The editor is asked to write its result into the condition explicitly, after the dialog has
    // closed with OK.
    match->StoreTo(condition);
    EXPECT_EQ(condition.m_nValue, 0);

    CBoolFieldReplace rule;
    rule.m_nFieldId = kTestFlagField;
    std::unique_ptr<CFieldReplaceEditor> replace(rule.CreateReplaceEditor(fixture.schema, kTestFlagField));
    ASSERT_NE(replace, nullptr);
    EXPECT_FALSE(replace->m_bMayBeNotSet) << "the field is not three-state";
    CString isSet;
    CEditorHostDlg replaceHost(
        replace->GetDialogId(), [&](CWnd* dialog) { replace->InitControls(dialog); },
        [&](CDataExchange* pDX) { replace->Exchange(pDX, TRUE, TRUE); });
    // Only the caption matters here, so the dialog is cancelled and the result of DoModal is not
    // compared.
    WhenDialogShows([&](CDialog* open) {
        isSet = ControlText(open, IDC_REPLACE_IS_SET);
        SaveShot(open, "flag_replace_editor");
        ClickButton(open, IDCANCEL);
    });
    replaceHost.DoModal();
    EXPECT_STREQ(isSet, "is set to Yes or No");
    SetFieldDialogs(nullptr);
}

// The same edit box is run with and without checking. Unchecked text never blocks OK: an empty box
// gives kNoWholeNumber, while "abc" leaves the comparand at its starting 7. With checking on, an
// empty box and 1000000000, one above the maximum, are refused with a message.
TEST(FieldEditors, NumberEditorsCheckOnlyWhenTheHostAsksAndAcceptAMinus)
{
    CExchangeMessages messages;
    CEditorSchema fixture;
    // Each row holds the typed text, whether the host asks for a check, the expected dialog
    // result, the comparand and the message, with null meaning that none is shown. The comparand
    // of a row that ends in IDCANCEL is not compared.
    const struct
    {
        const char* typed;
        BOOL check;
        int result;
        int comparand;
        const char* message;
    } cases[] = {
        {"", FALSE, IDOK, kNoWholeNumber, nullptr},
        {"abc", FALSE, IDOK, 7, nullptr},
        {"-5", TRUE, IDOK, -5, nullptr},
        {"", TRUE, IDCANCEL, 7, "A number is expected here"},
        {"1000000000", TRUE, IDCANCEL, 1000000000, "The maximum value you may enter here is 999999999"},
    };
    for (const auto& c : cases) {
        // The recorder lives across the whole loop, so the list is emptied for each row; the
        // callback below also relies on it to tell whether this row was refused.
        CExchangeMessages::Shown().clear();
        CIntFieldMatchEditor editor(fixture.schema);
        editor.m_condition.m_nFieldId = kTestNumberField;
        // A start value that no accepted row types makes it visible whether the exchange wrote the
        // comparand or left it alone.
        editor.m_condition.m_nComparand = 7;
        // The operator is never touched in the dialog, so it has to come back from the radios as
        // it went in.
        editor.m_condition.m_nOperator = kOpLessOrEqual;
        // The row's flag is combined with the direction, so filling the controls is never checked,
        // even in the rows that ask for a check.
        CEditorHostDlg host(
            editor.GetDialogId(), [&](CWnd* dialog) { editor.InitControls(dialog); },
            [&](CDataExchange* pDX) { editor.Exchange(pDX, pDX->m_bSaveAndValidate && c.check); });
        WhenDialogShows([&](CDialog* open) {
            // True for one row only, the empty text with checking, so a single picture is taken.
            if (!*c.typed && c.check) SaveShot(open, "number_match_editor");
            open->SetDlgItemText(IDC_INT_MATCH_EDIT, c.typed);
            ClickButton(open, IDOK);
            // A refused number keeps the dialog open.
            if (!CExchangeMessages::Shown().empty()) ClickButton(open, IDCANCEL);
        });
        EXPECT_EQ(host.DoModal(), c.result) << c.typed;
        if (c.result == IDOK) {
            EXPECT_EQ(editor.m_condition.m_nComparand, c.comparand) << c.typed;
            EXPECT_EQ(editor.m_condition.m_nOperator, kOpLessOrEqual) << c.typed;
        }
        const std::vector<std::string> expected =
            c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{};
        EXPECT_EQ(CExchangeMessages::Shown(), expected) << c.typed;
    }
}

// The rows run in order on one value, each starting from what the last one left. Yes gives flag 1;
// Unknown sets the empty mark and keeps the 1; a cancelled No changes nothing; a confirmed No
// clears the mark and stores 0.
TEST(ChoiceEditDlg, EditFieldOfAFlagOffersTheChoicesAndUnknown)
{
    InstallFieldDialogs();
    CEditorSchema fixture;
    CBoolFieldType value;
    value.m_nFieldId = kTestFlagField;
    const struct
    {
        int pick;
        int button;
        BOOL result;
        bool empty;
        int flag;
    } cases[] = {{IDC_CHOICE_SECOND, IDOK, TRUE, false, 1},
                 {IDC_CHOICE_THIRD, IDOK, TRUE, true, 1},
                 {IDC_CHOICE_FIRST, IDCANCEL, FALSE, true, 1},
                 {IDC_CHOICE_FIRST, IDOK, TRUE, false, 0}};
    for (const auto& c : cases) {
        CString captions[3];
        int checked = -1;
        WhenDialogShows([&](CDialog* open) {
            // The ids read are not consecutive: n = 0, 1 and 2 give the first id plus 0, 3 and 4.
            for (int n = 0; n < 3; ++n)
                captions[n] = ControlText(open, IDC_CHOICE_FIRST + (n ? 2 + n : 0));
            // Read before the row's own pick, as this is the radio the dialog chose from the
            // stored value.
            checked = open->GetCheckedRadioButton(IDC_CHOICE_FIRST, IDC_CHOICE_THIRD);
            SaveShot(open, "choice_edit_dialog");
            open->CheckRadioButton(IDC_CHOICE_FIRST, IDC_CHOICE_THIRD, c.pick);
            ClickButton(open, c.button);
        });
        // Worked out before the dialog can change the value. The empty mark is tested first
        // because the flag can still be 1 under it, as after the second row, and Unknown must win
        // then.
        const int before = value.m_bEmpty   ? IDC_CHOICE_THIRD
                           : value.m_nValue ? IDC_CHOICE_SECOND
                                            : IDC_CHOICE_FIRST;
        EXPECT_EQ(value.EditInDialog(fixture.schema, nullptr), c.result) << c.pick;
        EXPECT_EQ(checked, before) << c.pick;
        EXPECT_STREQ(captions[0], "&No");
        EXPECT_STREQ(captions[1], "&Yes");
        EXPECT_STREQ(captions[2], "Unknown");
        EXPECT_EQ(value.m_bEmpty != 0, c.empty) << c.pick;
        EXPECT_EQ(value.m_nValue, c.flag) << c.pick;
    }
    SetFieldDialogs(nullptr);
}

// The edit box is left empty in each row. Any value and no value accept that and disable the box;
// only a specific condition needs the number and refuses OK.
TEST(FieldMatchDlg, TheNumberIsCheckedOnlyForASpecificCondition)
{
    CExchangeMessages messages;
    CEditorSchema fixture;
    const struct
    {
        int modeRadio;
        int result;
        int mode;
        const char* message;
    } cases[] = {{IDC_MATCH_ANY, IDOK, CFieldCondition::kAnyValue, nullptr},
                 {IDC_MATCH_NONE, IDOK, CFieldCondition::kNoValue, nullptr},
                 {IDC_MATCH_SPECIFIC, IDCANCEL, CFieldCondition::kSpecific, "A number is expected here"}};
    for (const auto& c : cases) {
        CExchangeMessages::Shown().clear();
        CIntFieldMatchEditor editor(fixture.schema);
        editor.m_condition.m_nFieldId = kTestNumberField;
        editor.m_condition.m_nMode = CFieldCondition::kSpecific;
        // The dialog works on the editor it is given, which is why the chosen mode can be read
        // from editor.m_condition after DoModal.
        CFieldMatchDlg dialog(nullptr, editor, "Count");
        CString prompt;
        BOOL editEnabled = TRUE;
        WhenDialogShows([&](CDialog* open) {
            prompt = ControlText(open, IDC_MATCH_PROMPT);
            // The text is emptied before the mode is clicked, while the box still belongs to the
            // specific mode that the condition starts in.
            open->SetDlgItemText(IDC_INT_MATCH_EDIT, "");
            ClickButton(open, c.modeRadio);
            editEnabled = open->GetDlgItem(IDC_INT_MATCH_EDIT)->IsWindowEnabled();
            ClickButton(open, IDOK);
            // A refusal leaves the dialog open, and without this Cancel the modal loop would not
            // end.
            if (!CExchangeMessages::Shown().empty()) ClickButton(open, IDCANCEL);
        });
        EXPECT_EQ(dialog.DoModal(), c.result) << c.modeRadio;
        EXPECT_STREQ(prompt, "Please enter the match condition for the 'Count' field.");
        EXPECT_EQ(editEnabled != 0, c.modeRadio == IDC_MATCH_SPECIFIC) << c.modeRadio;
        EXPECT_EQ(editor.m_condition.m_nMode, c.mode) << c.modeRadio;
        const std::vector<std::string> expected =
            c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{};
        EXPECT_EQ(CExchangeMessages::Shown(), expected) << c.modeRadio;
    }
}

// The rule starts on the two options that a field without empty values cannot have. The dialog has
// to disable both radios and move the rule to a specific match and a replacement value, so that a
// plain OK stores a valid rule.
TEST(FieldMatchDlg, AFieldThatMustKeepAValueOffersNoEmptyChoices)
{
    CEditorSchema fixture;
    CBoolFieldReplaceEditor editor(fixture.schema, FALSE);
    editor.m_rule.m_nFieldId = kTestFlagField;
    editor.m_rule.m_nMatchMode = CFieldReplace::kMatchNotSet;
    editor.m_rule.m_nReplaceMode = CFieldReplace::kReplaceWithEmpty;
    CFieldReplaceDlg dialog(nullptr, editor, "Flag");
    // Both start as TRUE, the opposite of what is expected, so the test fails if the callback
    // never runs.
    BOOL notSetEnabled = TRUE, noValueEnabled = TRUE;
    WhenDialogShows([&](CDialog* open) {
        notSetEnabled = open->GetDlgItem(IDC_REPLACE_NOT_SET)->IsWindowEnabled();
        noValueEnabled = open->GetDlgItem(IDC_REPLACE_WITH_NONE)->IsWindowEnabled();
        ClickButton(open, IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_FALSE(notSetEnabled);
    EXPECT_FALSE(noValueEnabled);
    EXPECT_EQ(editor.m_rule.m_nMatchMode, CFieldReplace::kMatchSpecific);
    EXPECT_EQ(editor.m_rule.m_nReplaceMode, CFieldReplace::kReplaceWithValue);
}

// Counts the host's messages and handles one of its own.
class CHookingEditor : public CBoolFieldMatchEditor
{
public:
    using CBoolFieldMatchEditor::CBoolFieldMatchEditor;
    // Values from WM_USER upwards are left to the application, so no standard window message is
    // mistaken for this one.
    static constexpr UINT kOwnMessage = WM_USER + 77;
    // TRUE means that the message is handled and result is its answer; FALSE lets the dialog carry
    // on with it. Every call is counted before that decision.
    BOOL WindowProcHook(CWnd*, UINT message, WPARAM, LPARAM, LRESULT& result) override
    {
        ++m_nSeen;
        if (message != kOwnMessage) return FALSE;
        result = 5;
        return TRUE;
    }
    int m_nSeen = 0;
};

TEST(FieldMatchDlg, EveryMessageReachesTheEditorFirst)
{
    CEditorSchema fixture;
    CHookingEditor editor(fixture.schema);
    editor.m_condition.m_nFieldId = kTestFlagField;
    CFieldMatchDlg dialog(nullptr, editor, "Flag");
    LRESULT answer = 0;
    WhenDialogShows([&](CDialog* open) {
        // SendMessage returns only after the message has been handled, so the answer set by the
        // hook is available at once.
        answer = open->SendMessage(CHookingEditor::kOwnMessage, 0, 0);
        SaveShot(open, "flag_match_host");
        ClickButton(open, IDCANCEL);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(answer, 5);
    // More than one means that the hook saw other messages too, not just the one sent above.
    EXPECT_GT(editor.m_nSeen, 1);
}

// The option string holds the patterns of the values in order, separated by a colon: ":yes, y" is
// nothing for No and "yes, y" for Yes. A colon inside a pattern would shift that division, so it
// is refused. Three OK clicks follow: the width fails, then the colon, then all is accepted.
TEST(ChoiceImportDlg, EditsThePatternsOfEachValueWithoutColons)
{
    InstallFieldDialogs();
    CExchangeMessages messages;
    CExchangeMessages::Shown().clear();
    CEditorSchema fixture;
    CBoolFieldType value;
    value.m_nFieldId = kTestFlagField;
    std::unique_ptr<CFieldItemDlg> dialog(value.CreateFormatDialog(nullptr, fixture.schema));
    ASSERT_NE(dialog, nullptr);
    dialog->m_nFlags = CFieldItemDlg::kFixedWidth;
    // Column 1500 and width 600 together reach 2100, past the limit of 2048, so the first OK
    // fails. With the width lowered to 4 the field ends near 1504 and passes.
    dialog->m_nColumn = 1500;
    dialog->m_nWidth = 600;
    dialog->m_strOptions = ":yes, y";
    CString label, first, second;
    WhenDialogShows([&](CDialog* open) {
        label = ControlText(open, IDC_IMPORT_PATTERN_LABEL_1);
        first = ControlText(open, IDC_IMPORT_PATTERN_1);
        second = ControlText(open, IDC_IMPORT_PATTERN_2);
        SaveShot(open, "choice_import_dialog");
        ClickButton(open, IDOK);
        open->SetDlgItemText(IDC_IMPORT_WIDTH, "4");
        open->SetDlgItemText(IDC_IMPORT_PATTERN_1, "n:no");
        ClickButton(open, IDOK);
        // Commas, blanks and brackets are allowed in a pattern; the text returns unchanged in
        // front of the colon.
        open->SetDlgItemText(IDC_IMPORT_PATTERN_1, "n, (not so)");
        ClickButton(open, IDOK);
    });
    EXPECT_EQ(dialog->DoModal(), IDOK);
    EXPECT_STREQ(label, "Patterns that mean 'No':");
    EXPECT_STREQ(first, "N") << "an empty pattern starts as its default";
    EXPECT_STREQ(second, "yes, y");
    EXPECT_EQ(CExchangeMessages::Shown(),
              (std::vector<std::string>{"This field extends beyond the maximum line length of 2048",
                                        "Colon character not allowed here"}));
    EXPECT_STREQ(dialog->m_strOptions, "n, (not so):yes, y");
    EXPECT_EQ(dialog->m_nWidth, 4);

    SetFieldDialogs(nullptr);
}

// Number, time and link fields share the plain import dialog. Asking for their default format or
// its description has to yield an empty text.
TEST(FieldItemDlg, KindsWithoutImportOptionsTakeTheColumnAndWidthOnly)
{
    InstallFieldDialogs();
    CEditorSchema fixture;
    CIntFieldType number;
    CTimeFieldType time;
    CReferenceFieldType link;
    // A braced list in a range loop needs one common element type, hence the casts to the base
    // pointer.
    for (const CFieldType* value :
         {static_cast<const CFieldType*>(&number), static_cast<const CFieldType*>(&time),
          static_cast<const CFieldType*>(&link)}) {
        const char* kind = value->GetRuntimeClass()->m_lpszClassName;
        std::unique_ptr<CFieldItemDlg> plain(value->CreateFormatDialog(nullptr, fixture.schema));
        ASSERT_NE(plain, nullptr) << kind;
        // Comparing the runtime classes demands the base dialog itself; a class derived from it
        // would fail.
        EXPECT_EQ(plain->GetRuntimeClass(), RUNTIME_CLASS(CFieldItemDlg)) << kind;
        EXPECT_EQ(plain->m_nIDHelp, UINT(IDD_IMPORT_FIELD)) << kind;
        // Starting from a text that is not empty proves that the call clears the string rather
        // than leaving it alone.
        CString text = "stale";
        value->GetDefaultFormat(text, fixture.schema);
        EXPECT_STREQ(text, "") << kind;
        text = "stale";
        value->DescribeFormat(text, "1,|,t.txt", fixture.schema);
        EXPECT_STREQ(text, "") << kind;
    }
    SetFieldDialogs(nullptr);
}

} // namespace
