/*
 * Carries date conditions and replace rules between the caller, the editor's own copy and the
 * dialog controls. LoadFrom fills the copy, Exchange moves it to or from the controls, and StoreTo
 * writes it to the caller's object. A comparand may be a partial date, while the two dates of a
 * replace rule are exchanged without that permission. Each date edit has a calendar button whose
 * window OnDestroy removes.
 */
#include "ui/schema/gui/DateFieldEditors.h"

#include "ui/exchange/RadioExchange.h"
#include "platform/gui/Wnd.h"
#include "resources/field_dialogs.h"
#include "ui/schema/gui/OperatorRadios.h"
#include "ui/values/gui/DateExchange.h"

namespace {
// A date is required and refusals are shown; without the check the edit is read quietly.
int DateFlags(BOOL check, int extra)
{
    // The flags add up as bits: check FALSE with DDX_DATE_PARTIAL gives partial, required and
    // quiet together; check TRUE with 0 leaves DDX_DATE_REQUIRED alone.
    return extra | DDX_DATE_REQUIRED | (check ? 0 : DDX_DATE_QUIET);
}

void ExchangeDate(CDataExchange* pDX, int editId, CDateButton& button, CPartialDate& date, int flags)
{
    // Button and date are exchanged under the same edit id, which ties the button to the edit it
    // serves.
    DDX_DateButton(pDX, editId, button);
    DDX_PartialDate(pDX, editId, date, flags);
}

void EnableDateEdit(CWnd* dialog, int editId, CDateButton& button, BOOL enable)
{
    if (CWnd* edit = dialog->GetDlgItem(editId)) edit->EnableWindow(enable);
    // Skipped while the calendar button has no window, so the edit can be switched on its own.
    if (button.m_hWnd) button.EnableWindow(enable);
}

void DestroyCalendarButton(CDateButton& button)
{
    if (button.m_hWnd) button.DestroyWindow();
}
} // namespace

void CDateFieldMatchEditor::LoadFrom(const CFieldCondition& condition)
{
    // Nothing tests the class here; passing a condition of another family would read the wrong
    // members.
    const auto& date = static_cast<const CDateFieldCondition&>(condition);
    m_condition.m_nFieldId = date.m_nFieldId;
    m_condition.m_nMode = date.m_nMode;
    m_condition.m_nOperator = date.m_nOperator;
    m_condition.m_comparand = date.m_comparand;
}

void CDateFieldMatchEditor::StoreTo(CFieldCondition& condition) const
{
    // The target must already be a date condition; its four members are overwritten and nothing
    // else of it is touched.
    auto& date = static_cast<CDateFieldCondition&>(condition);
    date.m_nFieldId = m_condition.m_nFieldId;
    date.m_nMode = m_condition.m_nMode;
    date.m_nOperator = m_condition.m_nOperator;
    date.m_comparand = m_condition.m_comparand;
}

void CDateFieldMatchEditor::Exchange(CDataExchange* pDX, BOOL check)
{
    // DDX_DATE_PARTIAL lets the user compare with, say, a year alone.
    ExchangeDate(pDX, IDC_DATE_MATCH_EDIT, m_calendar, m_condition.m_comparand,
                 DateFlags(check, DDX_DATE_PARTIAL));
    ExchangeOperatorRadios(pDX, IDC_DATE_MATCH_OP, m_condition.m_nOperator);
}

void CDateFieldMatchEditor::OnDestroy(CWnd* dialog)
{
    DestroyCalendarButton(m_calendar);
}

UINT CDateFieldMatchEditor::GetDialogId() const
{
    return IDD_DATE_MATCH;
}

void CDateFieldReplaceEditor::LoadFrom(const CFieldReplace& rule)
{
    const auto& date = static_cast<const CDateFieldReplace&>(rule);
    m_rule.m_nFieldId = date.m_nFieldId;
    m_rule.m_nMatchMode = date.m_nMatchMode;
    m_rule.m_nReplaceMode = date.m_nReplaceMode;
    m_rule.m_nOperator = date.m_nOperator;
    m_rule.m_matchDate = date.m_matchDate;
    m_rule.m_replacementDate = date.m_replacementDate;
}

void CDateFieldReplaceEditor::StoreTo(CFieldReplace& rule) const
{
    auto& date = static_cast<CDateFieldReplace&>(rule);
    date.m_nFieldId = m_rule.m_nFieldId;
    date.m_nMatchMode = m_rule.m_nMatchMode;
    date.m_nReplaceMode = m_rule.m_nReplaceMode;
    date.m_nOperator = m_rule.m_nOperator;
    date.m_matchDate = m_rule.m_matchDate;
    date.m_replacementDate = m_rule.m_replacementDate;
}

void CDateFieldReplaceEditor::EnableControls(CWnd* dialog, BOOL enableMatch, BOOL enableReplacement)
{
    // The operator radios belong to the match side, so a rule with only a replacement date leaves
    // them disabled.
    EnableRadioGroup(dialog, IDC_DATE_REPLACE_OP, enableMatch);
    EnableDateEdit(dialog, IDC_DATE_REPLACE_MATCH_EDIT, m_matchCalendar, enableMatch);
    EnableDateEdit(dialog, IDC_DATE_REPLACE_NEW_EDIT, m_replacementCalendar, enableReplacement);
}

void CDateFieldReplaceEditor::Exchange(CDataExchange* pDX, BOOL checkMatch, BOOL checkReplacement)
{
    ExchangeOperatorRadios(pDX, IDC_DATE_REPLACE_OP, m_rule.m_nOperator);
    // The 0 withholds DDX_DATE_PARTIAL from the match date, and the replacement date below is
    // treated alike.
    ExchangeDate(pDX, IDC_DATE_REPLACE_MATCH_EDIT, m_matchCalendar, m_rule.m_matchDate,
                 DateFlags(checkMatch, 0));
    ExchangeDate(pDX, IDC_DATE_REPLACE_NEW_EDIT, m_replacementCalendar, m_rule.m_replacementDate,
                 DateFlags(checkReplacement, 0));
}

void CDateFieldReplaceEditor::OnDestroy(CWnd* dialog)
{
    DestroyCalendarButton(m_matchCalendar);
    DestroyCalendarButton(m_replacementCalendar);
}

UINT CDateFieldReplaceEditor::GetDialogId() const
{
    return IDD_DATE_REPLACE;
}
