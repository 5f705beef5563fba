/*
 * Moves whole-number conditions and replacements between the record schema's objects and the
 * controls of a dialog. Each editor works on its own copy: LoadFrom fills it, Exchange moves it to
 * and from the controls, and StoreTo writes it out to the caller's object. The file-local helpers
 * hold the edit, up-down and range handling that both editors share. They find an up-down by its
 * place right after its edit, so the order of controls in the dialog templates matters.
 */
#include "ui/schema/gui/IntFieldEditors.h"

#include "ui/exchange/RadioExchange.h"
#include "ui/exchange/SpinRange.h"
#include "platform/gui/SpinButtonCtrl.h"
#include "platform/gui/Wnd.h"
#include "resources/field_dialogs.h"
#include "ui/schema/gui/OperatorRadios.h"
#include "ui/values/gui/IntRangeExchange.h"

namespace {
// A number is required and refusals are shown; without the check nothing is refused.
int ExchangeFlags(BOOL check)
{
    // The conditional binds more loosely than the bitwise or, so the unchecked case yields both
    // flags and the checked case INTRANGE_REQUIRED alone.
    return check ? INTRANGE_REQUIRED : INTRANGE_NO_CHECKS | INTRANGE_REQUIRED;
}

// The up-down after the edit gets it as buddy and the number limits.
void AttachSpin(CWnd* dialog, int editId)
{
    CWnd* edit = dialog->GetDlgItem(editId);
    // The up-down has no ID here: it has to be the very next window after the edit. Another kind
    // of window there fails the downcast and gets no buddy.
    CWnd* spin = edit ? edit->GetNextWindow() : nullptr;
    if (auto* upDown = DynamicDowncast<CSpinButtonCtrl>(spin)) upDown->SetBuddy(edit);
    SetSpinRange(dialog, editId, kMinWholeNumber, kMaxWholeNumber);
}

void EnableEditAndSpin(CWnd* dialog, int editId, BOOL enable)
{
    CWnd* edit = dialog->GetDlgItem(editId);
    if (!edit) return;
    edit->EnableWindow(enable);
    // Unlike AttachSpin this does not test the class, so whatever window follows the edit is
    // switched with it.
    if (CWnd* spin = edit->GetNextWindow()) spin->EnableWindow(enable);
}

// Without the check an unreadable text leaves the number as it was; an empty edit gives no number.
void ExchangeNumber(CDataExchange* pDX, int editId, int& number, BOOL check)
{
    DDX_IntRange(pDX, editId, number, kMinWholeNumber, kMaxWholeNumber, ExchangeFlags(check));
}
} // namespace

void CIntFieldMatchEditor::LoadFrom(const CFieldCondition& condition)
{
    // The cast is unchecked: the caller must pass a condition of the whole-number kind, here and
    // in StoreTo.
    const auto& number = static_cast<const CIntFieldCondition&>(condition);
    m_condition.m_nFieldId = number.m_nFieldId;
    m_condition.m_nMode = number.m_nMode;
    m_condition.m_nOperator = number.m_nOperator;
    m_condition.m_nComparand = number.m_nComparand;
}

void CIntFieldMatchEditor::StoreTo(CFieldCondition& condition) const
{
    auto& number = static_cast<CIntFieldCondition&>(condition);
    number.m_nFieldId = m_condition.m_nFieldId;
    number.m_nMode = m_condition.m_nMode;
    number.m_nOperator = m_condition.m_nOperator;
    number.m_nComparand = m_condition.m_nComparand;
}

int CIntFieldMatchEditor::InitControls(CWnd* dialog)
{
    AttachSpin(dialog, IDC_INT_MATCH_EDIT);
    return 1;
}

void CIntFieldMatchEditor::EnableControls(CWnd* dialog, BOOL enable)
{
    EnableEditAndSpin(dialog, IDC_INT_MATCH_EDIT, enable);
    EnableRadioGroup(dialog, IDC_INT_MATCH_OP, enable);
}

void CIntFieldMatchEditor::Exchange(CDataExchange* pDX, BOOL check)
{
    ExchangeNumber(pDX, IDC_INT_MATCH_EDIT, m_condition.m_nComparand, check);
    ExchangeOperatorRadios(pDX, IDC_INT_MATCH_OP, m_condition.m_nOperator);
}

UINT CIntFieldMatchEditor::GetDialogId() const
{
    return IDD_INT_MATCH;
}

void CIntFieldReplaceEditor::LoadFrom(const CFieldReplace& rule)
{
    const auto& number = static_cast<const CIntFieldReplace&>(rule);
    m_rule.m_nFieldId = number.m_nFieldId;
    m_rule.m_nMatchMode = number.m_nMatchMode;
    m_rule.m_nReplaceMode = number.m_nReplaceMode;
    m_rule.m_nOperator = number.m_nOperator;
    m_rule.m_nMatchNumber = number.m_nMatchNumber;
    m_rule.m_nReplacementNumber = number.m_nReplacementNumber;
}

void CIntFieldReplaceEditor::StoreTo(CFieldReplace& rule) const
{
    auto& number = static_cast<CIntFieldReplace&>(rule);
    number.m_nFieldId = m_rule.m_nFieldId;
    number.m_nMatchMode = m_rule.m_nMatchMode;
    number.m_nReplaceMode = m_rule.m_nReplaceMode;
    number.m_nOperator = m_rule.m_nOperator;
    number.m_nMatchNumber = m_rule.m_nMatchNumber;
    number.m_nReplacementNumber = m_rule.m_nReplacementNumber;
}

int CIntFieldReplaceEditor::InitControls(CWnd* dialog)
{
    AttachSpin(dialog, IDC_INT_REPLACE_MATCH_EDIT);
    AttachSpin(dialog, IDC_INT_REPLACE_NEW_EDIT);
    return 1;
}

void CIntFieldReplaceEditor::EnableControls(CWnd* dialog, BOOL enableMatch, BOOL enableReplacement)
{
    // The operator belongs to the find side, so it follows enableMatch together with the number to
    // find; the new number is switched on its own.
    EnableRadioGroup(dialog, IDC_INT_REPLACE_OP, enableMatch);
    EnableEditAndSpin(dialog, IDC_INT_REPLACE_MATCH_EDIT, enableMatch);
    EnableEditAndSpin(dialog, IDC_INT_REPLACE_NEW_EDIT, enableReplacement);
}

void CIntFieldReplaceEditor::Exchange(CDataExchange* pDX, BOOL checkMatch, BOOL checkReplacement)
{
    // The two numbers are checked independently, so a side the host leaves unchecked cannot hold
    // up saving the other.
    ExchangeNumber(pDX, IDC_INT_REPLACE_MATCH_EDIT, m_rule.m_nMatchNumber, checkMatch);
    ExchangeOperatorRadios(pDX, IDC_INT_REPLACE_OP, m_rule.m_nOperator);
    ExchangeNumber(pDX, IDC_INT_REPLACE_NEW_EDIT, m_rule.m_nReplacementNumber, checkReplacement);
}

UINT CIntFieldReplaceEditor::GetDialogId() const
{
    return IDD_INT_REPLACE;
}
