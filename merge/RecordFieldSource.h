#pragma once
// The base of the data-source kinds that read a field of a record: the record being output, or the
// alternate record the user picks in the printing window, whose field is read once it is chosen.

#include "merge/MergeDataSource.h"

class CRecordFieldSource : public CMergeDataSource
{
    DECLARE_DYNAMIC(CRecordFieldSource)
public:
    // Offers the alternate-record question; without one, reads the record being output at once.
    BOOL Prepare(SMergeEvaluation& eval, int& flagValue, CString& text) override;
    // Reads the chosen alternate record; without a choice the value stays as it is.
    BOOL Collect(SMergeEvaluation& eval, int& flagValue, CString& text) override;

protected:
    explicit CRecordFieldSource(BOOL hasFormatElement) : CMergeDataSource(FALSE, TRUE, hasFormatElement) {}
    CRecordFieldSource(const CRecordFieldSource& other) = default;
    CRecordFieldSource& operator=(const CRecordFieldSource& other) = default;

    // Reads the field of the record into the value; leaves what does not read as it is.
    virtual void ReadValue(CRegister* pRegister, int record, DWORD fieldRef, int& flagValue,
                           CString& text) const = 0;
    void EvaluateValue(SMergeEvaluation& eval, int& flagValue, CString& text) override;
};
