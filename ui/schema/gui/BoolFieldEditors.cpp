/*
 * Edits search conditions and replace rules on two-choice fields with pairs of radio buttons. Each
 * editor holds its own condition or rule: LoadFrom fills it, InitControls captions the radios from
 * the field's choice texts, Exchange moves the values between radios and members, and StoreTo
 * copies them out. LoadFrom has to come before InitControls, which needs the field id. The helpers
 * treat a pair as a first button and the window right after it.
 */
#include "ui/schema/gui/BoolFieldEditors.h"

#include "platform/gui/DataExchange.h"
#include "platform/gui/Wnd.h"
#include "resources/field_dialogs.h"
#include "store/schema/RecordSchema.h"

namespace {
// Choice text n of the field with its accelerator marks, as radio captions keep them.
CString ChoiceCaption(const CRecordSchema& schema, int fieldId, int n)
{
    // The cast is unchecked, so the field must be one whose data is a string array. Missing data
    // or a short array gives an empty caption.
    const auto* choices = static_cast<const CStringArray*>(schema.GetFieldData(fieldId));
    return choices && n < choices->GetSize() ? choices->GetAt(n) : CString();
}

// Captions the radio button `id` and the control after it with the field's two choice texts.
void CaptionChoicePair(CWnd* dialog, int id, const CRecordSchema& schema, int fieldId)
{
    CWnd* first = dialog->GetDlgItem(id);
    if (!first) return;
    first->SetWindowText(ChoiceCaption(schema, fieldId, 0));
    // The next window is the next control in template order, so the second radio must directly
    // follow the first there.
    if (CWnd* second = first->GetNextWindow()) second->SetWindowText(ChoiceCaption(schema, fieldId, 1));
}

// The resource text with its two "%s" replaced in order.
CString FillPlaceholders(const CString& format, const CString& first, const CString& second)
{
    // The search runs over `format` and not over the result, so a "%s" inside a value is not
    // replaced in turn. For example "%s, not %s" with "Yes" and "No" gives "Yes, not No". With
    // fewer placeholders than values the surplus values are dropped.
    CString text;
    int start = 0;
    for (const CString* value : {&first, &second}) {
        const int at = format.Find("%s", start);
        if (at < 0) break;
        text += format.Mid(start, at - start) + *value;
        start = at + 2;
    }
    return text + format.Mid(start);
}

void EnableChoicePair(CWnd* dialog, int id, BOOL enable)
{
    CWnd* first = dialog->GetDlgItem(id);
    if (!first) return;
    first->EnableWindow(enable);
    if (CWnd* second = first->GetNextWindow()) second->EnableWindow(enable);
}

// The value radios: 0 the first button, 1 the second.
void ExchangeChoice(CDataExchange* pDX, int id, int& value)
{
    // A stored value other than 0 selects the second button, so 5 shows as 1. On saving, index 1
    // gives 1 and anything else gives 0, including the -1 that DDX_Radio reports when no button is
    // checked.
    int index = value != 0 ? 1 : 0;
    DDX_Radio(pDX, id, index);
    if (pDX->m_bSaveAndValidate) value = index == 1 ? 1 : 0;
}
} // namespace

void CBoolFieldMatchEditor::LoadFrom(const CFieldCondition& condition)
{
    // The cast is unchecked: the caller must pass a CBoolFieldCondition, here and in StoreTo.
    const auto& flag = static_cast<const CBoolFieldCondition&>(condition);
    m_condition.m_nFieldId = flag.m_nFieldId;
    m_condition.m_nMode = flag.m_nMode;
    m_condition.m_nValue = flag.m_nValue;
}

void CBoolFieldMatchEditor::StoreTo(CFieldCondition& condition) const
{
    auto& flag = static_cast<CBoolFieldCondition&>(condition);
    flag.m_nFieldId = m_condition.m_nFieldId;
    flag.m_nMode = m_condition.m_nMode;
    flag.m_nValue = m_condition.m_nValue;
}

int CBoolFieldMatchEditor::InitControls(CWnd* dialog)
{
    CaptionChoicePair(dialog, IDC_FLAG_MATCH_FIRST, m_schema, m_condition.m_nFieldId);
    return 1;
}

void CBoolFieldMatchEditor::Exchange(CDataExchange* pDX, BOOL check)
{
    ExchangeChoice(pDX, IDC_FLAG_MATCH_FIRST, m_condition.m_nValue);
}

UINT CBoolFieldMatchEditor::GetDialogId() const
{
    return IDD_FLAG_MATCH;
}

void CBoolFieldReplaceEditor::LoadFrom(const CFieldReplace& rule)
{
    // As with the conditions, only a CBoolFieldReplace may be passed, here and in StoreTo.
    const auto& flag = static_cast<const CBoolFieldReplace&>(rule);
    m_rule.m_nFieldId = flag.m_nFieldId;
    m_rule.m_nMatchMode = flag.m_nMatchMode;
    m_rule.m_nReplaceMode = flag.m_nReplaceMode;
    m_rule.m_nMatchValue = flag.m_nMatchValue;
    m_rule.m_nReplacementValue = flag.m_nReplacementValue;
}

void CBoolFieldReplaceEditor::StoreTo(CFieldReplace& rule) const
{
    auto& flag = static_cast<CBoolFieldReplace&>(rule);
    flag.m_nFieldId = m_rule.m_nFieldId;
    flag.m_nMatchMode = m_rule.m_nMatchMode;
    flag.m_nReplaceMode = m_rule.m_nReplaceMode;
    flag.m_nMatchValue = m_rule.m_nMatchValue;
    flag.m_nReplacementValue = m_rule.m_nReplacementValue;
}

int CBoolFieldReplaceEditor::InitControls(CWnd* dialog)
{
    CaptionChoicePair(dialog, IDC_FLAG_REPLACE_MATCH_FIRST, m_schema, m_rule.m_nFieldId);
    CaptionChoicePair(dialog, IDC_FLAG_REPLACE_NEW_FIRST, m_schema, m_rule.m_nFieldId);
    if (CWnd* isSet = dialog->GetDlgItem(IDC_REPLACE_IS_SET)) {
        CString format;
        // The control's own text serves as the format and is then overwritten, so the placeholders
        // are there only the first time.
        isSet->GetWindowText(format);
        CString second = ChoiceCaption(m_schema, m_rule.m_nFieldId, 1);
        CString first = ChoiceCaption(m_schema, m_rule.m_nFieldId, 0);
        // The radios need the accelerator marks but running text does not: "&Yes" becomes "Yes".
        second.Remove('&');
        first.Remove('&');
        // The second choice fills the first placeholder: choices "No" and "Yes" put "Yes" before
        // "No".
        isSet->SetWindowText(FillPlaceholders(format, second, first));
    }
    return 1;
}

void CBoolFieldReplaceEditor::EnableControls(CWnd* dialog, BOOL enableMatch, BOOL enableReplacement)
{
    // The two pairs are switched independently, each button together with its neighbour.
    EnableChoicePair(dialog, IDC_FLAG_REPLACE_MATCH_FIRST, enableMatch);
    EnableChoicePair(dialog, IDC_FLAG_REPLACE_NEW_FIRST, enableReplacement);
}

void CBoolFieldReplaceEditor::Exchange(CDataExchange* pDX, BOOL checkMatch, BOOL checkReplacement)
{
    ExchangeChoice(pDX, IDC_FLAG_REPLACE_MATCH_FIRST, m_rule.m_nMatchValue);
    ExchangeChoice(pDX, IDC_FLAG_REPLACE_NEW_FIRST, m_rule.m_nReplacementValue);
}

UINT CBoolFieldReplaceEditor::GetDialogId() const
{
    return IDD_FLAG_REPLACE;
}
