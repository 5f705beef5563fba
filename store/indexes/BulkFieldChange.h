#pragma once
// Changing one field in many records of one register at once: Find + Replace, Change Case and Transfer
// Field share one walk over the chosen records, inside one document transaction with a progress
// window. A record whose change would empty a required field or duplicate a unique key is asked about:
// Yes leaves that record unchanged, No rolls back every change of the run, as a Cancel in the progress
// window does. A link the record itself refuses (CRecord::CheckLinkTarget: an animal as its own
// ancestor, a parent of the wrong sex) leaves that record unchanged without a question and is listed in
// the summary. It lives with the indexes because the uniqueness check searches one.

#include "persist/IdArray.h"
#include "platform/base/Types.h"

#include <memory>

class CFieldReplace;
class CRecord;
class CRecordIterator;
class CRecordSchema;
class CRegister;

// What one command changes in a record, and its texts.
class CBulkFieldChange
{
public:
    virtual ~CBulkFieldChange() = default;
    // TRUE when the record's copy (open for update, tracking) changed.
    virtual BOOL Apply(CRecord& record) = 0;
    // The fields whose required check runs after a change, in order.
    virtual CIdArray GetCheckedFields() const = 0;
    // Whether a change can alter the record's unique key.
    virtual BOOL TouchesUniqueKey(const CRecordSchema& schema) const = 0;
    // String ids: the progress line, the non-null and not-unique questions, the cancel report; and the
    // prompt name of the summary.
    virtual UINT GetProgressTextId() const = 0;
    virtual UINT GetNonNullTextId() const = 0;
    virtual UINT GetNotUniqueTextId() const = 0;
    virtual UINT GetCancelledTextId() const = 0;
    virtual LPCTSTR GetSummaryPromptName() const = 0;
};

// Find + Replace: a record whose field is empty is passed over unless the request fills empty fields
// (matching "not set" and replacing with a value).
class CFindReplaceChange : public CBulkFieldChange
{
public:
    explicit CFindReplaceChange(const CFieldReplace& replace) : m_replace(replace) {}
    BOOL Apply(CRecord& record) override;
    CIdArray GetCheckedFields() const override;
    BOOL TouchesUniqueKey(const CRecordSchema& schema) const override;
    UINT GetProgressTextId() const override;
    UINT GetNonNullTextId() const override;
    UINT GetNotUniqueTextId() const override;
    UINT GetCancelledTextId() const override;
    LPCTSTR GetSummaryPromptName() const override { return "FindReplaceSummaryMsg"; }

private:
    const CFieldReplace& m_replace;
};

// The texts that share the Change Case and Transfer Field questions.
class CPlainBulkChange : public CBulkFieldChange
{
public:
    UINT GetNonNullTextId() const override;
    UINT GetNotUniqueTextId() const override;
};

// Change Case with a case code 1 to 5 (upper, lower, sentence, title, toggle; only A-Z and a-z change);
// the result is trimmed, and a text left empty empties the field.
class CChangeCaseChange : public CPlainBulkChange
{
public:
    CChangeCaseChange(int fieldId, int caseCode) : m_nFieldId(fieldId), m_nCaseCode(caseCode) {}
    BOOL Apply(CRecord& record) override;
    CIdArray GetCheckedFields() const override { return CIdArray{m_nFieldId}; }
    BOOL TouchesUniqueKey(const CRecordSchema& schema) const override;
    UINT GetProgressTextId() const override;
    UINT GetCancelledTextId() const override;
    LPCTSTR GetSummaryPromptName() const override { return "ChangeCaseSummaryMsg"; }

private:
    int m_nFieldId;
    int m_nCaseCode;
};

// Transfer Field: the destination takes the source's value (an empty source empties it); in transfer
// mode the source is then emptied, unless it is required. With `onlyIfEmpty` a filled destination
// leaves the record alone.
class CTransferFieldChange : public CPlainBulkChange
{
public:
    CTransferFieldChange(int sourceId, int destinationId, BOOL transfer, BOOL onlyIfEmpty)
        : m_nSourceId(sourceId), m_nDestinationId(destinationId), m_bTransfer(transfer),
          m_bOnlyIfEmpty(onlyIfEmpty)
    {
    }
    BOOL Apply(CRecord& record) override;
    CIdArray GetCheckedFields() const override { return CIdArray{m_nSourceId, m_nDestinationId}; }
    BOOL TouchesUniqueKey(const CRecordSchema& schema) const override;
    UINT GetProgressTextId() const override;
    UINT GetCancelledTextId() const override;
    LPCTSTR GetSummaryPromptName() const override { return "FieldTransferSummaryMsg"; }

private:
    int m_nSourceId;
    int m_nDestinationId;
    BOOL m_bTransfer;
    BOOL m_bOnlyIfEmpty;
};

// The outcome of a run: how many records were committed, and whether the user cancelled (every change
// then rolled back).
struct CBulkChangeResult
{
    int m_nChanged = 0;
    BOOL m_bCancelled = FALSE;
    // An error stopped the run; it was rolled back and the user was told why.
    BOOL m_bFailed = FALSE;
};

// More changed records than this show a wait window while the indexes are brought up to date.
constexpr int kBulkIndexWaitThreshold = 1000;
// Walks the scope, changes each record, asks, reports, and commits the run when it changed anything
// and was not cancelled. Nothing for a register outside a database. An error on the way (a file that
// cannot be read) rolls the run back and is reported here, with what it left.
CBulkChangeResult RunBulkFieldChange(CRegister& reg, CRecordIterator& scope, CBulkFieldChange& change);
