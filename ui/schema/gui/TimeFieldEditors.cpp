/*
 * Edits time-of-day conditions and replace rules. Each editor keeps a working copy that LoadFrom
 * fills and StoreTo writes back, and Exchange moves its times and comparison operator to and from
 * the controls. The host's check flags decide, time by time, whether an edit is read strictly or
 * quietly.
 */
#include "ui/schema/gui/TimeFieldEditors.h"

#include "ui/exchange/RadioExchange.h"
#include "platform/gui/Wnd.h"
#include "resources/time_field_dialogs.h"
#include "ui/schema/gui/OperatorRadios.h"
#include "ui/values/gui/TimeExchange.h"

namespace {
// A time is required and refusals are shown; without the check the edit is read quietly.
int TimeFlags(BOOL check)
{
    return check ? DDX_TIME_REQUIRED : DDX_TIME_QUIET;
}
} // namespace

void CTimeFieldMatchEditor::LoadFrom(const CFieldCondition& condition)
{
    // The cast is unchecked, so the host must pass a time condition here and in StoreTo.
    const auto& time = static_cast<const CTimeFieldCondition&>(condition);
    m_condition.m_nFieldId = time.m_nFieldId;
    m_condition.m_nMode = time.m_nMode;
    m_condition.m_nOperator = time.m_nOperator;
    m_condition.m_nMinutes = time.m_nMinutes;
}

void CTimeFieldMatchEditor::StoreTo(CFieldCondition& condition) const
{
    auto& time = static_cast<CTimeFieldCondition&>(condition);
    time.m_nFieldId = m_condition.m_nFieldId;
    time.m_nMode = m_condition.m_nMode;
    time.m_nOperator = m_condition.m_nOperator;
    time.m_nMinutes = m_condition.m_nMinutes;
}

void CTimeFieldMatchEditor::Exchange(CDataExchange* pDX, BOOL check)
{
    DDX_Time(pDX, IDC_TIME_MATCH_EDIT, m_condition.m_nMinutes, TimeFlags(check));
    // The operator is exchanged whether or not a check was asked for. It comes after the time, so
    // a refused time ends the exchange before the radios are read.
    ExchangeOperatorRadios(pDX, IDC_TIME_MATCH_OP, m_condition.m_nOperator);
}

UINT CTimeFieldMatchEditor::GetDialogId() const
{
    return IDD_TIME_MATCH;
}

void CTimeFieldReplaceEditor::LoadFrom(const CFieldReplace& rule)
{
    const auto& time = static_cast<const CTimeFieldReplace&>(rule);
    m_rule.m_nFieldId = time.m_nFieldId;
    m_rule.m_nMatchMode = time.m_nMatchMode;
    m_rule.m_nReplaceMode = time.m_nReplaceMode;
    m_rule.m_nOperator = time.m_nOperator;
    m_rule.m_nMatchMinutes = time.m_nMatchMinutes;
    m_rule.m_nReplacementMinutes = time.m_nReplacementMinutes;
}

void CTimeFieldReplaceEditor::StoreTo(CFieldReplace& rule) const
{
    // Only the members listed are written, so a setting added to the rule needs a line here and in
    // LoadFrom.
    auto& time = static_cast<CTimeFieldReplace&>(rule);
    time.m_nFieldId = m_rule.m_nFieldId;
    time.m_nMatchMode = m_rule.m_nMatchMode;
    time.m_nReplaceMode = m_rule.m_nReplaceMode;
    time.m_nOperator = m_rule.m_nOperator;
    time.m_nMatchMinutes = m_rule.m_nMatchMinutes;
    time.m_nReplacementMinutes = m_rule.m_nReplacementMinutes;
}

void CTimeFieldReplaceEditor::EnableControls(CWnd* dialog, BOOL enableMatch, BOOL enableReplacement)
{
    // The operator belongs to the match part along with the first edit. With enableMatch FALSE and
    // enableReplacement TRUE, only the edit for the new time can be used.
    EnableRadioGroup(dialog, IDC_TIME_REPLACE_OP, enableMatch);
    if (CWnd* edit = dialog->GetDlgItem(IDC_TIME_REPLACE_MATCH_EDIT)) edit->EnableWindow(enableMatch);
    if (CWnd* edit = dialog->GetDlgItem(IDC_TIME_REPLACE_NEW_EDIT)) edit->EnableWindow(enableReplacement);
}

void CTimeFieldReplaceEditor::Exchange(CDataExchange* pDX, BOOL checkMatch, BOOL checkReplacement)
{
    // Each edit follows the check of its own part: with checkMatch FALSE and checkReplacement
    // TRUE, the time to find is read quietly while the new time is required.
    DDX_Time(pDX, IDC_TIME_REPLACE_MATCH_EDIT, m_rule.m_nMatchMinutes, TimeFlags(checkMatch));
    DDX_Time(pDX, IDC_TIME_REPLACE_NEW_EDIT, m_rule.m_nReplacementMinutes, TimeFlags(checkReplacement));
    ExchangeOperatorRadios(pDX, IDC_TIME_REPLACE_OP, m_rule.m_nOperator);
}

UINT CTimeFieldReplaceEditor::GetDialogId() const
{
    return IDD_TIME_REPLACE;
}
