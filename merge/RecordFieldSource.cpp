/*
 * Reads a record's field either in Prepare, for the record being output, or in Collect, once an
 * alternate record has been picked.
 */
#include "merge/RecordFieldSource.h"

IMPLEMENT_DYNAMIC(CRecordFieldSource, CMergeDataSource)

BOOL CRecordFieldSource::Prepare(SMergeEvaluation& eval, int& flagValue, CString& text)
{
    if (!PrepareAlternateRecord(eval)) return FALSE;
    if (!UsesAlternateRecord()) ReadValue(eval.pRegister, eval.nRecord, eval.fieldRef, flagValue, text);
    return TRUE;
}

BOOL CRecordFieldSource::Collect(SMergeEvaluation& eval, int& flagValue, CString& text)
{
    if (!CollectAlternateRecord(eval)) return FALSE;
    // Without an alternate record Prepare has already read the value, so nothing is read again
    // here.
    if (!(eval.flags & kEvalOwnQuestion) || !UsesAlternateRecord()) return TRUE;
    CRegister* pRegister = nullptr;
    int record = kMergeNoRecord;
    if (GetAlternateRecord(eval, pRegister, record))
        ReadValue(pRegister, record, eval.fieldRef, flagValue, text);
    return TRUE;
}

void CRecordFieldSource::EvaluateValue(SMergeEvaluation& eval, int& flagValue, CString& text)
{
    ReadValue(eval.pRegister, eval.nRecord, eval.fieldRef, flagValue, text);
}
