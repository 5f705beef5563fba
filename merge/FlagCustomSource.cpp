/*
 * Derives a flag from free text that is expanded and compared with two word lists. EvaluateText
 * does the work for both routes: Collect calls it for the alternate record if one is used, and
 * EvaluateValue calls it for the record being output. Prepare only puts the question for the
 * alternate record, which Collect must pick up before it evaluates.
 */
#include "merge/FlagSources.h"
#include "merge/FlagValueLists.h"
#include "persist/CommaText.h"

IMPLEMENT_DYNAMIC(CBoolFromCustomSource, CMergeDataSource)

CBoolFromCustomSource::CBoolFromCustomSource() : CMergeDataSource(FALSE, TRUE, FALSE)
{
    Reset();
}

bool CBoolFromCustomSource::operator==(const CBoolFromCustomSource& other) const
{
    return CMergeDataSource::operator==(other) && m_strText == other.m_strText &&
           m_strFalseValues == other.m_strFalseValues && m_strTrueValues == other.m_strTrueValues;
}

void CBoolFromCustomSource::Reset()
{
    ResetBase();
    m_strText = "<replace with custom text>";
    m_strFalseValues = kDefaultFalseValues;
    m_strTrueValues = kDefaultTrueValues;
}

CString CBoolFromCustomSource::WriteText() const
{
    CStringArray list;
    list.Add("a");
    list.Add(WriteBaseText());
    list.Add(m_strText);
    list.Add(m_strFalseValues);
    list.Add(m_strTrueValues);
    return EncodeStringList(list);
}

BOOL CBoolFromCustomSource::ReadText(LPCTSTR text)
{
    Reset();
    CStringArray list;
    if (!DecodeStringList(text, list) || list.GetSize() != 5 || list[0] != "a" || !ReadBaseText(list[1]))
        return FALSE;
    m_strText = list[2];
    m_strFalseValues = list[3];
    m_strTrueValues = list[4];
    return TRUE;
}

BOOL CBoolFromCustomSource::Prepare(SMergeEvaluation& eval, int& flagValue, CString& text)
{
    PrepareAlternateRecord(eval);
    return TRUE;
}

BOOL CBoolFromCustomSource::Collect(SMergeEvaluation& eval, int& flagValue, CString& text)
{
    if (!CollectAlternateRecord(eval)) return FALSE;
    if (!(eval.flags & kEvalOwnQuestion)) return TRUE;
    CRegister* pRegister = eval.pRegister;
    int record = eval.nRecord;
    // GetAlternateRecord overwrites both locals even when no record was chosen, so the step ends
    // here instead of going on with them. The flag keeps its value.
    if (UsesAlternateRecord() && !GetAlternateRecord(eval, pRegister, record)) return TRUE;
    return EvaluateText(eval, pRegister, record, flagValue);
}

BOOL CBoolFromCustomSource::EvaluateText(SMergeEvaluation& eval, CRegister* pRegister, int record,
                                         int& flagValue) const
{
    CString expanded;
    // Item references are resolved before the record's data is filled in, so a "?" that comes from
    // a field is not taken for a reference.
    if (!ExpandItemReferences(m_strText, eval, expanded)) return FALSE;
    expanded = ExpandForRecord(expanded, pRegister, record);
    if (expanded.IsEmpty()) return TRUE;
    // The false list is tried first, so a word in both lists means false. With both lists filled,
    // an unmatched "maybe" leaves flagValue as it was; with an empty false list it gives false,
    // and with only the true list empty it gives true.
    if (MatchesFlagWord(m_strFalseValues, expanded))
        flagValue = kMergeFlagFalse;
    else if (MatchesFlagWord(m_strTrueValues, expanded))
        flagValue = kMergeFlagTrue;
    else if (!HasFlagWords(m_strFalseValues)) // everything that is not true is false
        flagValue = kMergeFlagFalse;
    else if (!HasFlagWords(m_strTrueValues)) // everything that is not false is true
        flagValue = kMergeFlagTrue;
    return TRUE;
}

void CBoolFromCustomSource::EvaluateValue(SMergeEvaluation& eval, int& flagValue, CString& text)
{
    EvaluateText(eval, eval.pRegister, eval.nRecord, flagValue);
}
