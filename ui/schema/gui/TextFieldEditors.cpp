/*
 * Edits text conditions and text find-and-replace rules in dialog panes. Each editor holds a
 * working copy that LoadFrom fills, Exchange moves to and from the controls, and StoreTo writes
 * out. Match kind and ignore-case share one options word, so each is exchanged with its own mask.
 * In the replace pane a click on certain radios posts a message to the dialog, asking for
 * EnableControls to run again, and a counter keeps the pane's own button changes from posting
 * more.
 */
#include "ui/schema/gui/TextFieldEditors.h"

#include "ui/exchange/CheckExchange.h"
#include "ui/exchange/RadioExchange.h"
#include "ui/exchange/TextExchange.h"
#include "persist/UserPrompts.h"
#include "platform/gui/Wnd.h"
#include "resources/field_dialogs.h"
#include "resources/text_field_dialogs.h"
#include "ui/schema/gui/FieldMatchDlg.h"
#include "text/AnsiChars.h"
#include "ui/dialogs/MessageHelpers.h"

#include <initializer_list>

namespace {

// A specific pattern is short; any other text the edit box can hold is kept as typed.
constexpr int kMaxCheckedPattern = 200;
constexpr int kMaxEditText = 32767;
constexpr int kMaxOverwriteValue = 255;

// One prompt name serves both questions below, so switching it off silences them for the match
// text and the replacement text alike.
constexpr const char* kWhitespacePrompt = "WarnOnFindReplaceWhitespace";
constexpr const char* kMatchTextMissing = "Match pattern must be supplied";
constexpr const char* kMatchTextSpaces =
    "The match text contains leading/trailing space(s).\n\nAre you sure you intended this?";
constexpr const char* kReplacementTextSpaces =
    "The replacement text contains leading/trailing space(s).\n\nAre you sure you intended this?";

// An id that the dialog has no control for is passed over.
void EnableControl(CWnd* dialog, int id, BOOL enable)
{
    if (CWnd* control = dialog->GetDlgItem(id)) control->EnableWindow(enable);
}

// Tests only the first and last character: " cafe" counts and "a b" does not. A single space is
// both first and last and counts, while an empty text never does. The BYTE casts keep characters
// above 127 from arriving as negative numbers where char is signed.
BOOL HasSurroundingSpace(const CString& text)
{
    const int length = text.GetLength();
    return length > 0 && (IsAnsiSpace(BYTE(text[0])) || IsAnsiSpace(BYTE(text[length - 1])));
}

// The question about a text with surrounding spaces; No gives the focus back to its edit box. Switched
// off, the question lets the dialog go on, whatever answer it remembers.
void ConfirmSurroundingSpaces(CDataExchange* pDX, int editId, const CString& text, LPCTSTR question)
{
    if (!HasSurroundingSpace(text)) return;
    // Has to come before Fail, which returns the focus to the control prepared last.
    pDX->PrepareEditCtrl(editId);
    if (!UserConfirmUnlessSwitchedOff(kWhitespacePrompt, question, EAnswer::no)) pDX->Fail();
}

bool IsOneOfIds(int id, std::initializer_list<int> ids)
{
    for (int candidate : ids) {
        if (id == candidate) return true;
    }
    return false;
}

} // namespace

void CTextFieldMatchEditor::LoadFrom(const CFieldCondition& condition)
{
    // The cast is unchecked, so the host must pass a text condition here and in StoreTo.
    const auto& text = static_cast<const CTextFieldCondition&>(condition);
    m_condition.m_nFieldId = text.m_nFieldId;
    m_condition.m_nMode = text.m_nMode;
    m_condition.m_strPattern = text.m_strPattern;
    m_condition.m_nOptions = text.m_nOptions;
}

void CTextFieldMatchEditor::StoreTo(CFieldCondition& condition) const
{
    auto& text = static_cast<CTextFieldCondition&>(condition);
    text.m_nFieldId = m_condition.m_nFieldId;
    text.m_nMode = m_condition.m_nMode;
    text.m_strPattern = m_condition.m_strPattern;
    text.m_nOptions = m_condition.m_nOptions;
}

void CTextFieldMatchEditor::EnableControls(CWnd* dialog, BOOL enable)
{
    for (int id : {IDC_TEXT_MATCH_LABEL, IDC_TEXT_MATCH_PATTERN, IDC_TEXT_MATCH_IGNORE_CASE})
        EnableControl(dialog, id, enable);
    EnableRadioGroup(dialog, IDC_TEXT_MATCH_EXACT, enable);
}

void CTextFieldMatchEditor::Exchange(CDataExchange* pDX, BOOL check)
{
    DdxTextEx(pDX, IDC_TEXT_MATCH_PATTERN, m_condition.m_strPattern, check ? 1 : 0,
              check ? kMaxCheckedPattern : kMaxEditText, FALSE, FALSE);
    // When loading, DDV_MaxChars sets the typing limit of the edit box exchanged just before, so
    // this line must stay directly after it. The limit is the wide one even for a checked pattern:
    // 300 characters can be typed, and a checked save then refuses them.
    if (!pDX->m_bSaveAndValidate) DDV_MaxChars(pDX, m_condition.m_strPattern, kMaxEditText);
    DdxCheckBit(pDX, IDC_TEXT_MATCH_IGNORE_CASE, m_condition.m_nOptions, kTextMatchIgnoreCase);
    DdxRadioBits(pDX, IDC_TEXT_MATCH_EXACT, m_condition.m_nOptions, kTextMatchKindMask);
}

UINT CTextFieldMatchEditor::GetDialogId() const
{
    return IDD_TEXT_MATCH;
}

void CTextFieldReplaceEditor::LoadFrom(const CFieldReplace& rule)
{
    // The rule is copied member by member, so a setting added to it needs a line here and one in
    // StoreTo; without them the pane would not show it or would drop the edit.
    const auto& text = static_cast<const CTextFieldReplace&>(rule);
    m_rule.m_nFieldId = text.m_nFieldId;
    m_rule.m_nMatchMode = text.m_nMatchMode;
    m_rule.m_nReplaceMode = text.m_nReplaceMode;
    m_rule.m_nOptions = text.m_nOptions;
    m_rule.m_strMatchText = text.m_strMatchText;
    m_rule.m_bReplaceMatching = text.m_bReplaceMatching;
    m_rule.m_strReplacementText = text.m_strReplacementText;
    m_rule.m_bAllOccurrences = text.m_bAllOccurrences;
    m_rule.m_strOverwriteValue = text.m_strOverwriteValue;
}

void CTextFieldReplaceEditor::StoreTo(CFieldReplace& rule) const
{
    auto& text = static_cast<CTextFieldReplace&>(rule);
    text.m_nFieldId = m_rule.m_nFieldId;
    text.m_nMatchMode = m_rule.m_nMatchMode;
    text.m_nReplaceMode = m_rule.m_nReplaceMode;
    text.m_nOptions = m_rule.m_nOptions;
    text.m_strMatchText = m_rule.m_strMatchText;
    text.m_bReplaceMatching = m_rule.m_bReplaceMatching;
    text.m_strReplacementText = m_rule.m_strReplacementText;
    text.m_bAllOccurrences = m_rule.m_bAllOccurrences;
    text.m_strOverwriteValue = m_rule.m_strOverwriteValue;
}

void CTextFieldReplaceEditor::EnableControls(CWnd* dialog, BOOL enableMatch, BOOL enableReplacement)
{
    // Raised for the whole run, so that a click reported while the pane changes its own buttons
    // does not ask for another enabling. As a counter it stays above 0 until the outermost of
    // nested calls is done.
    ++m_nEnabling;
    for (int id : {IDC_TEXT_REPLACE_MATCH, IDC_TEXT_REPLACE_IGNORE_CASE})
        EnableControl(dialog, id, enableMatch);
    EnableRadioGroup(dialog, IDC_TEXT_REPLACE_EXACT, enableMatch);
    // Only a matched text can be replaced in part.
    if (!enableMatch)
        dialog->CheckRadioButton(IDC_TEXT_REPLACE_OVERWRITE, IDC_TEXT_REPLACE_MATCHING,
                                 IDC_TEXT_REPLACE_OVERWRITE);
    // Read from the buttons, since m_rule may lag behind them between exchanges, and only after
    // the reset above, so that the forced choice counts. With the match part off and the
    // replacement part on, just the overwrite radio and its value edit end up enabled.
    const BOOL replaceMatching = dialog->IsDlgButtonChecked(IDC_TEXT_REPLACE_MATCHING) != 0;
    const BOOL anywhere = dialog->IsDlgButtonChecked(IDC_TEXT_REPLACE_ANYWHERE) != 0;
    EnableControl(dialog, IDC_TEXT_REPLACE_OVERWRITE, enableReplacement);
    EnableControl(dialog, IDC_TEXT_REPLACE_MATCHING, enableReplacement && enableMatch);
    EnableControl(dialog, IDC_TEXT_REPLACE_OVERWRITE_VALUE, enableReplacement && !replaceMatching);
    // Replacing all occurrences needs the match part on, the "anywhere" kind and the matched text
    // as the thing replaced; a left match, for instance, is found at one end only.
    EnableControl(dialog, IDC_TEXT_REPLACE_ALL,
                  enableReplacement && enableMatch && anywhere && replaceMatching);
    EnableControl(dialog, IDC_TEXT_REPLACE_REPLACEMENT, enableReplacement && enableMatch && replaceMatching);
    --m_nEnabling;
}

void CTextFieldReplaceEditor::Exchange(CDataExchange* pDX, BOOL checkMatch, BOOL checkReplacement)
{
    DdxRadioBits(pDX, IDC_TEXT_REPLACE_EXACT, m_rule.m_nOptions, kTextMatchKindMask);
    DdxCheckBit(pDX, IDC_TEXT_REPLACE_IGNORE_CASE, m_rule.m_nOptions, kTextMatchIgnoreCase);
    pDX->PrepareEditCtrl(IDC_TEXT_REPLACE_MATCH);
    DDX_Text(pDX, IDC_TEXT_REPLACE_MATCH, m_rule.m_strMatchText);
    // The tests below do not look at m_bSaveAndValidate, so the host must ask for a check only
    // when saving. The empty text is refused first, as the question about spaces lets it pass.
    if (checkMatch) {
        if (m_rule.m_strMatchText.IsEmpty()) FailWithWarning(pDX, "%s", kMatchTextMissing);
        ConfirmSurroundingSpaces(pDX, IDC_TEXT_REPLACE_MATCH, m_rule.m_strMatchText, kMatchTextSpaces);
    }

    DDX_Radio(pDX, IDC_TEXT_REPLACE_OVERWRITE, m_rule.m_bReplaceMatching);
    // DDX_Radio gives -1 when no button is chosen. The tests below take any value but 0 as true,
    // so -1 has to become 0, which means overwriting.
    if (pDX->m_bSaveAndValidate && m_rule.m_bReplaceMatching < 0) m_rule.m_bReplaceMatching = 0;
    DDX_Text(pDX, IDC_TEXT_REPLACE_REPLACEMENT, m_rule.m_strReplacementText);
    // Asked only when the replacement text will be used. An empty one passes without a question.
    if (checkReplacement && m_rule.m_bReplaceMatching)
        ConfirmSurroundingSpaces(pDX, IDC_TEXT_REPLACE_REPLACEMENT, m_rule.m_strReplacementText,
                                 kReplacementTextSpaces);
    DDX_Check(pDX, IDC_TEXT_REPLACE_ALL, m_rule.m_bAllOccurrences);

    // Worked out after the radio has been read, so the choice just made decides. If the matched
    // text is to be replaced, the minimum length is 0 and an empty overwrite value is accepted.
    const BOOL overwriting = checkReplacement && !m_rule.m_bReplaceMatching;
    DdxTextEx(pDX, IDC_TEXT_REPLACE_OVERWRITE_VALUE, m_rule.m_strOverwriteValue, overwriting ? 1 : 0,
              kMaxOverwriteValue, TRUE, TRUE);
    if (!pDX->m_bSaveAndValidate) DDV_MaxChars(pDX, m_rule.m_strOverwriteValue, kMaxOverwriteValue);
}

UINT CTextFieldReplaceEditor::GetDialogId() const
{
    return IDD_TEXT_REPLACE;
}

BOOL CTextFieldReplaceEditor::WindowProcHook(CWnd* dialog, UINT message, WPARAM wParam, LPARAM lParam,
                                             LRESULT& result)
{
    // BN_CLICKED is 0, a code that menu commands carry too, so the id list does the real
    // narrowing. The request is posted, not sent, so that enabling runs after this click has been
    // dealt with.
    if (m_nEnabling == 0 && message == WM_COMMAND && HIWORD(wParam) == BN_CLICKED &&
        IsOneOfIds(LOWORD(wParam),
                   {IDC_TEXT_REPLACE_EXACT, IDC_TEXT_REPLACE_LEFT, IDC_TEXT_REPLACE_RIGHT,
                    IDC_TEXT_REPLACE_ANYWHERE, IDC_TEXT_REPLACE_OVERWRITE, IDC_TEXT_REPLACE_MATCHING}))
        dialog->PostMessage(kEnableReplaceEditorMessage);
    // The message is only watched: FALSE is returned in every case and result stays untouched.
    return FALSE;
}
