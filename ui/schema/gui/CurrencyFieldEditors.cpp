/*
 * Carries amount conditions and replace rules between the caller, the editor's own copy and the
 * dialog controls. LoadFrom fills the copy, Exchange moves it to or from the controls, and StoreTo
 * writes it back, so the caller's object stays unchanged until StoreTo. The calculator buttons are
 * members of the editors, and OnDestroy takes their windows down with the dialog.
 */
#include "ui/schema/gui/CurrencyFieldEditors.h"

#include "ui/exchange/RadioExchange.h"
#include "platform/gui/Wnd.h"
#include "resources/field_dialogs.h"
#include "ui/schema/gui/OperatorRadios.h"
#include "ui/values/gui/AmountExchange.h"

namespace {
// An amount is required and refusals are shown; without the check the edit is read quietly.
int AmountFlags(BOOL check)
{
    // Both cases carry DDX_AMOUNT_REQUIRED; a FALSE check differs only by the added
    // DDX_AMOUNT_NO_CHECKS.
    return check ? DDX_AMOUNT_REQUIRED : DDX_AMOUNT_REQUIRED | DDX_AMOUNT_NO_CHECKS;
}

void ExchangeAmount(CDataExchange* pDX, int editId, CCalculatorButton& button, CCurrencyAmount& amount,
                    BOOL check)
{
    DDX_CalculatorButton(pDX, editId, button);
    DDX_CurrencyAmount(pDX, editId, amount, AmountFlags(check));
}

void EnableAmountEdit(CWnd* dialog, int editId, CCalculatorButton& button, BOOL enable)
{
    if (CWnd* edit = dialog->GetDlgItem(editId)) edit->EnableWindow(enable);
    // The button object can exist without a window, and enabling it then would not be valid.
    if (button.m_hWnd) button.EnableWindow(enable);
}

void DestroyButton(CCalculatorButton& button)
{
    // Destroying the window clears m_hWnd, so a second call does nothing.
    if (button.m_hWnd) button.DestroyWindow();
}
} // namespace

void CCurrencyFieldMatchEditor::LoadFrom(const CFieldCondition& condition)
{
    // The cast is unchecked: the caller must pass a currency condition, as CreateMatchEditor does
    // after testing the class.
    const auto& amount = static_cast<const CCurrencyFieldCondition&>(condition);
    m_condition.m_nFieldId = amount.m_nFieldId;
    m_condition.m_nMode = amount.m_nMode;
    m_condition.m_nOperator = amount.m_nOperator;
    m_condition.m_comparand = amount.m_comparand;
}

void CCurrencyFieldMatchEditor::StoreTo(CFieldCondition& condition) const
{
    // Exchange changes only the operator and the amount; field id and mode go back as loaded
    // unless someone changed m_condition directly.
    auto& amount = static_cast<CCurrencyFieldCondition&>(condition);
    amount.m_nFieldId = m_condition.m_nFieldId;
    amount.m_nMode = m_condition.m_nMode;
    amount.m_nOperator = m_condition.m_nOperator;
    amount.m_comparand = m_condition.m_comparand;
}

void CCurrencyFieldMatchEditor::Exchange(CDataExchange* pDX, BOOL check)
{
    // The amount comes before the operator, so if its exchange throws on a refused entry, the
    // operator in m_condition keeps its old value.
    ExchangeAmount(pDX, IDC_AMOUNT_MATCH_EDIT, m_calculator, m_condition.m_comparand, check);
    ExchangeOperatorRadios(pDX, IDC_AMOUNT_MATCH_OP, m_condition.m_nOperator);
}

void CCurrencyFieldMatchEditor::OnDestroy(CWnd* dialog)
{
    DestroyButton(m_calculator);
}

UINT CCurrencyFieldMatchEditor::GetDialogId() const
{
    return IDD_AMOUNT_MATCH;
}

void CCurrencyFieldReplaceEditor::LoadFrom(const CFieldReplace& rule)
{
    const auto& amount = static_cast<const CCurrencyFieldReplace&>(rule);
    m_rule.m_nFieldId = amount.m_nFieldId;
    m_rule.m_nMatchMode = amount.m_nMatchMode;
    m_rule.m_nReplaceMode = amount.m_nReplaceMode;
    m_rule.m_nOperator = amount.m_nOperator;
    m_rule.m_matchAmount = amount.m_matchAmount;
    m_rule.m_replacementAmount = amount.m_replacementAmount;
}

void CCurrencyFieldReplaceEditor::StoreTo(CFieldReplace& rule) const
{
    auto& amount = static_cast<CCurrencyFieldReplace&>(rule);
    amount.m_nFieldId = m_rule.m_nFieldId;
    amount.m_nMatchMode = m_rule.m_nMatchMode;
    amount.m_nReplaceMode = m_rule.m_nReplaceMode;
    amount.m_nOperator = m_rule.m_nOperator;
    amount.m_matchAmount = m_rule.m_matchAmount;
    amount.m_replacementAmount = m_rule.m_replacementAmount;
}

void CCurrencyFieldReplaceEditor::EnableControls(CWnd* dialog, BOOL enableMatch, BOOL enableReplacement)
{
    // The operator compares against the match amount, so its radios follow enableMatch and not
    // enableReplacement.
    EnableRadioGroup(dialog, IDC_AMOUNT_REPLACE_OP, enableMatch);
    EnableAmountEdit(dialog, IDC_AMOUNT_REPLACE_MATCH_EDIT, m_matchCalculator, enableMatch);
    EnableAmountEdit(dialog, IDC_AMOUNT_REPLACE_NEW_EDIT, m_replacementCalculator, enableReplacement);
}

void CCurrencyFieldReplaceEditor::Exchange(CDataExchange* pDX, BOOL checkMatch, BOOL checkReplacement)
{
    ExchangeOperatorRadios(pDX, IDC_AMOUNT_REPLACE_OP, m_rule.m_nOperator);
    // Each amount has its own check: with checkMatch FALSE and checkReplacement TRUE, only the
    // match edit is read with DDX_AMOUNT_NO_CHECKS.
    ExchangeAmount(pDX, IDC_AMOUNT_REPLACE_MATCH_EDIT, m_matchCalculator, m_rule.m_matchAmount, checkMatch);
    ExchangeAmount(pDX, IDC_AMOUNT_REPLACE_NEW_EDIT, m_replacementCalculator, m_rule.m_replacementAmount,
                   checkReplacement);
}

void CCurrencyFieldReplaceEditor::OnDestroy(CWnd* dialog)
{
    DestroyButton(m_matchCalculator);
    DestroyButton(m_replacementCalculator);
}

UINT CCurrencyFieldReplaceEditor::GetDialogId() const
{
    return IDD_AMOUNT_REPLACE;
}
