/*
 * Stores a composed text as a coded list and expands it for one record. Prepare only sets up the
 * alternate record's question. Collect composes the text itself when kEvalOwnQuestion is set, and
 * EvaluateValue composes it for the evaluation's own record. Both go through Compose, which
 * returns FALSE while a reference is still waiting.
 */
#include "merge/CustomTextSources.h"
#include "persist/CommaText.h"

IMPLEMENT_DYNAMIC(CTextFromCustomSource, CMergeDataSource)
IMPLEMENT_DYNAMIC(CTextMultiFromCustomSource, CTextFromCustomSource)

namespace {
// The number of list elements that letter "a" requires: the letter, the base part and the text.
constexpr int kCustomTextVersionA = 3;
} // namespace

CTextFromCustomSource::CTextFromCustomSource() : CMergeDataSource(FALSE, TRUE, FALSE)
{
    Reset();
}

bool CTextFromCustomSource::operator==(const CTextFromCustomSource& other) const
{
    return CMergeDataSource::operator==(other) && m_strText == other.m_strText;
}

void CTextFromCustomSource::Reset()
{
    ResetBase();
    m_strText = "<replace with custom text>";
}

CString CTextFromCustomSource::WriteText() const
{
    CStringArray list;
    list.Add("a");
    list.Add(WriteBaseText());
    list.Add(m_strText);
    return EncodeStringList(list);
}

BOOL CTextFromCustomSource::ReadText(LPCTSTR text)
{
    Reset();
    CStringArray list;
    if (!DecodeStringList(text, list) || list.GetSize() != kCustomTextVersionA || list[0] != "a" ||
        !ReadBaseText(list[1]))
        return FALSE;
    // Assigned last, so a refused list leaves the default text from Reset in place.
    m_strText = list[2];
    return TRUE;
}

BOOL CTextFromCustomSource::Prepare(SMergeEvaluation& eval, int& flagValue, CString& text)
{
    return PrepareAlternateRecord(eval);
}

BOOL CTextFromCustomSource::Collect(SMergeEvaluation& eval, int& flagValue, CString& text)
{
    if (!CollectAlternateRecord(eval)) return FALSE;
    // Without this flag the call succeeds and leaves the text untouched.
    if (!(eval.flags & kEvalOwnQuestion)) return TRUE;
    CRegister* pRegister = eval.pRegister;
    int record = eval.nRecord;
    if (UsesAlternateRecord() && !GetAlternateRecord(eval, pRegister, record)) return TRUE;
    return Compose(eval, pRegister, record, text);
}

BOOL CTextFromCustomSource::Compose(SMergeEvaluation& eval, CRegister* pRegister, int record,
                                    CString& text) const
{
    CString referred;
    // References go first, so the text they bring in passes through ExpandForRecord as well.
    if (!ExpandItemReferences(m_strText, eval, referred)) return FALSE;
    text = ExpandForRecord(referred, pRegister, record);
    return TRUE;
}

void CTextFromCustomSource::EvaluateValue(SMergeEvaluation& eval, int& flagValue, CString& text)
{
    Compose(eval, eval.pRegister, eval.nRecord, text);
}
