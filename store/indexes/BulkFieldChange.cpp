// The walk that Find + Replace, Change Case and Transfer Field share, and what each changes in a record.

#include "store/indexes/BulkFieldChange.h"

#include "persist/UiServices.h"
#include "persist/UserPrompts.h"
#include "pictures/BusyProgress.h"
#include "resources/bulk_fields.h"
#include "store/indexes/RecordScope.h"
#include "store/records/Record.h"
#include "store/registers/BackReferences.h"
#include "store/registers/Register.h"
#include "store/registers/RegisterTable.h"
#include "store/registers/TableTransaction.h"
#include "store/registers/TransactionHost.h"
#include "store/registers/UpdateLock.h"
#include "store/schema/RecordSchema.h"
#include "store/schema/ReferenceField.h"
#include "text/CaseConversion.h"

#include <algorithm>
#include <chrono>
#include <vector>

namespace {

constexpr const char* kBulkUniquenessIndex = "d-uniq";
constexpr int kBulkTransactionMode = 0;
// The busy animation, and the window's parts: Cancel button, bar, icon, smooth bar, message line.
constexpr UINT kBulkProgressIcon = 1505;
constexpr UINT kBulkProgressOptions = 94;
constexpr UINT kBulkWaitOptions = 92;
// The progress window is brought up to date, and the program's events handled, once the walk has gone
// another step of the bar and this long since the last time, and after the last record: drawn for every
// record, it took longer than the changes themselves.
constexpr LONGLONG kBulkProgressSteps = 1000;
constexpr std::chrono::milliseconds kBulkProgressInterval{50};
// The register's record cache is trimmed after this many records.
constexpr int kBulkTrimInterval = 100;
// The summary lists at most this many refused records by name, so that its box fits on the screen.
constexpr INT_PTR kBulkRefusalsListed = 20;

CString CountText(int count, UINT oneId, UINT manyId)
{
    if (count == 1) return LoadedString(oneId);
    CString text;
    text.Format(LoadedString(manyId), count);
    return text;
}

BOOL IsEmptyValue(const CFieldType* value)
{
    return !value || value->m_bEmpty;
}

BOOL Contains(const CIdArray& ids, int id)
{
    return ids.Find(id) >= 0;
}

// The walk's state: the record it is on, and whether the user has cancelled.
class CBulkWalk
{
public:
    CBulkWalk(CRegister& reg, CBulkFieldChange& change)
        : m_reg(reg), m_change(change), m_schema(*reg.GetSchema()),
          m_bCheckUnique(change.TouchesUniqueKey(m_schema) && reg.FindIndex(kBulkUniquenessIndex))
    {
        m_checked = change.GetCheckedFields();
        for (INT_PTR i = 0; i < m_checked.GetSize(); ++i)
            if (Contains(m_schema.m_requiredFields, int(m_checked[i]))) m_required.Add(m_checked[i]);
    }

    // Whether record r was changed and committed.
    BOOL ChangeRecord(int r)
    {
        CRecord* copy = m_reg.BeginUpdate(r);
        if (!copy) return FALSE;
        // The questions name the record as it was.
        if (m_required.GetSize() > 0 || m_bCheckUnique) m_strName = m_reg.GetRecordName(r);
        const std::vector<int> linksBefore = ReadLinks(*copy);
        BOOL changed = m_change.Apply(*copy);
        if (changed) changed = PassesLinkCheck(*copy, linksBefore, r);
        if (changed) changed = PassesRequiredCheck(*copy);
        if (changed) changed = PassesUniqueCheck(*copy);
        m_reg.FinishUpdate(copy, changed);
        return changed;
    }

    BOOL m_bCancelled = FALSE;
    // One line per record left unchanged by the link check: its name and why.
    CStringArray m_refusedLinks;

private:
    std::vector<int> ReadLinks(CRecord& record) const
    {
        std::vector<int> links;
        for (INT_PTR i = 0; i < m_checked.GetSize(); ++i)
            links.push_back(LinkedRecordOf(record, int(m_checked[i])));
        return links;
    }

    // A link the change sets goes through the same check as a link chosen in the record's own window:
    // a pedigree that would become circular, or a parent of the wrong sex, leaves the record as it was
    // and is listed at the end.
    BOOL PassesLinkCheck(CRecord& copy, const std::vector<int>& linksBefore, int r)
    {
        const std::vector<int> links = ReadLinks(copy);
        for (size_t i = 0; i < links.size(); ++i) {
            if (links[i] == linksBefore[i] || links[i] == kNoLinkedRecord) continue;
            const CString refusal = copy.CheckLinkTarget(int(m_checked[INT_PTR(i)]), links[i]);
            if (refusal.IsEmpty()) continue;
            m_refusedLinks.Add(m_reg.GetRecordName(r) + ": " + refusal);
            return FALSE;
        }
        return TRUE;
    }

    // Yes keeps the walk going without this record; No cancels the run.
    BOOL AskToGoOn(const CString& question)
    {
        if (!UserAskYesNo(question, EAnswer::yes)) m_bCancelled = TRUE;
        return FALSE;
    }

    BOOL PassesRequiredCheck(CRecord& copy)
    {
        for (INT_PTR i = 0; i < m_required.GetSize(); ++i) {
            const int fieldId = int(m_required[i]);
            if (!copy.IsFieldEmpty(fieldId, CFieldType::kCurrentValues)) continue;
            CString question;
            question.Format(LoadedString(m_change.GetNonNullTextId()), LPCTSTR(m_strName),
                            LPCTSTR(m_reg.GetFieldName(fieldId)));
            return AskToGoOn(question);
        }
        return TRUE;
    }

    // The conditions are those of the record's own uniqueness check, an empty key field matching only
    // records where it is empty too.
    BOOL PassesUniqueCheck(CRecord& copy)
    {
        if (!m_bCheckUnique) return TRUE;
        CString message;
        int clash = CRegister::kNoRecord;
        copy.CheckUniqueFields(message, &clash);
        if (clash == CRegister::kNoRecord) return TRUE;
        CString question;
        question.Format(LoadedString(m_change.GetNotUniqueTextId()), LPCTSTR(m_strName));
        return AskToGoOn(question);
    }

    CRegister& m_reg;
    CBulkFieldChange& m_change;
    const CRecordSchema& m_schema;
    const BOOL m_bCheckUnique;
    CIdArray m_checked;
    CIdArray m_required;
    CString m_strName;
};

// A summary that lists refused records is shown even where the user has turned the summary off: it
// says that the run did not do all it was asked.
void ReportBulkResult(const CBulkFieldChange& change, const CBulkChangeResult& result,
                      const CStringArray& refusedLinks)
{
    if (result.m_bCancelled) {
        UserShowInfo(LoadedString(change.GetCancelledTextId()));
        return;
    }
    CString summary =
        CountText(result.m_nChanged, IDS_BULK_ONE_RECORD_WAS_CHANGED, IDS_BULK_RECORDS_WERE_CHANGED);
    if (refusedLinks.IsEmpty()) {
        UserShowPromptedInfo(change.GetSummaryPromptName(), summary);
        return;
    }
    summary += "\n\n" + LoadedString(IDS_BULK_LINKS_REFUSED);
    const INT_PTR listed = std::min(refusedLinks.GetSize(), kBulkRefusalsListed);
    for (INT_PTR i = 0; i < listed; ++i)
        summary += "\n" + refusedLinks[i];
    if (refusedLinks.GetSize() > listed) {
        CString more;
        more.Format(LoadedString(IDS_BULK_MORE_LINKS_REFUSED), int(refusedLinks.GetSize() - listed));
        summary += "\n" + more;
    }
    UserShowInfo(summary);
}

// The error's own text names the file and what went wrong.
void ReportBulkFailure(const CException& e, const CTransactionHost* host)
{
    const BOOL undone = !host || host->GetUnsoundReason().IsEmpty();
    CString text;
    text.Format(LoadedString(undone ? IDS_BULK_FAILED : IDS_BULK_FAILED_UNSOUND),
                LPCTSTR(e.GetErrorMessage()));
    GetUiServices().ShowMessage(text, kMessageBoxWarning, 0);
}

} // namespace

CBulkChangeResult RunBulkFieldChange(CRegister& reg, CRecordIterator& scope, CBulkFieldChange& change)
{
    // A register outside any database has no transaction to run in.
    if (!reg.GetTable()) return CBulkChangeResult();
    // Taken first: a committed change moves the record's entries in the immediate indexes.
    std::vector<int> numbers;
    for (int r = scope.First(FALSE); r != CRecordIterator::kNoRecord; r = scope.Next())
        numbers.push_back(r);
    const LONGLONG count = LONGLONG(numbers.size());

    std::unique_ptr<CProgressDisplay> progress = GetUiServices().CreateProgressDisplay();
    if (progress) {
        progress->Show(nullptr, kBulkProgressIcon, "", LoadedString(change.GetProgressTextId()),
                       kBulkProgressOptions);
        progress->SetRange(0, count);
        progress->SetTitle(CountText(0, IDS_BULK_ONE_RECORD_CHANGED, IDS_BULK_RECORDS_CHANGED));
    }

    CRegisterTable& table = *reg.GetTable();
    CTransactionHost* host = table.GetTransactionHost();
    CBulkChangeResult result;
    CStringArray refusedLinks;
    std::unique_ptr<CProgressDisplay> wait;
    try {
        // Made before the transaction, so that an error rolls the run back before the views repaint.
        CUpdateLock lock(host);
        CDocumentTransaction transaction(table, kBulkTransactionMode);
        CBulkWalk walk(reg, change);
        const LONGLONG step = std::max<LONGLONG>(1, count / kBulkProgressSteps);
        LONGLONG walked = 0;
        LONGLONG shownWalked = 0;
        int shownChanged = 0;
        auto shown = std::chrono::steady_clock::now() - kBulkProgressInterval;
        for (const int r : numbers) {
            if (walk.m_bCancelled) break;
            if (walk.ChangeRecord(r)) ++result.m_nChanged;
            if (++walked % kBulkTrimInterval == 0) reg.ReleaseLoadedClusters(FALSE);
            if (!progress) continue;
            const BOOL stepped = walked - shownWalked >= step &&
                                 std::chrono::steady_clock::now() - shown >= kBulkProgressInterval;
            if (stepped || walked == count) {
                shown = std::chrono::steady_clock::now();
                shownWalked = walked;
                if (result.m_nChanged != shownChanged)
                    progress->SetTitle(
                        CountText(result.m_nChanged, IDS_BULK_ONE_RECORD_CHANGED, IDS_BULK_RECORDS_CHANGED));
                shownChanged = result.m_nChanged;
                progress->SetRange(walked, count);
                progress->PumpMessages();
                if (progress->IsCancelled()) walk.m_bCancelled = TRUE;
            }
        }
        progress.reset();
        result.m_bCancelled = walk.m_bCancelled;
        refusedLinks = walk.m_refusedLinks;

        // Differs from Windows: Linux reports no slow machine, so the lower threshold never applies.
        if (result.m_nChanged > kBulkIndexWaitThreshold) {
            wait = CreateBusyProgressDisplay();
            if (wait)
                wait->Show(nullptr, kBulkProgressIcon, "", LoadedString(IDS_BULK_UPDATING_INDEXES),
                           kBulkWaitOptions);
        }
        transaction.End(!result.m_bCancelled && result.m_nChanged > 0);
        wait.reset();
        if (host) host->NotifyViews();
        lock.Release();
    } catch (CException& e) {
        progress.reset();
        wait.reset();
        if (host) host->NotifyViews();
        ReportBulkFailure(e, host);
        CBulkChangeResult failed;
        failed.m_bFailed = TRUE;
        return failed;
    }
    if (result.m_bCancelled) result.m_nChanged = 0;
    ReportBulkResult(change, result, refusedLinks);
    return result;
}

BOOL CFindReplaceChange::Apply(CRecord& record)
{
    const int fieldId = m_replace.m_nFieldId;
    const BOOL fillsEmpty = m_replace.m_nMatchMode == CFieldReplace::kMatchNotSet &&
                            m_replace.m_nReplaceMode == CFieldReplace::kReplaceWithValue;
    if (IsEmptyValue(record.PeekFieldValue(fieldId, CFieldType::kCurrentValues)) && !fillsEmpty) return FALSE;
    CFieldType* value = record.GetFieldValueForEdit(fieldId);
    return value && value->ApplyReplace(m_replace);
}

CIdArray CFindReplaceChange::GetCheckedFields() const
{
    return CIdArray{m_replace.m_nFieldId};
}

BOOL CFindReplaceChange::TouchesUniqueKey(const CRecordSchema& schema) const
{
    return Contains(schema.m_uniqueKeyFields, m_replace.m_nFieldId);
}

UINT CFindReplaceChange::GetProgressTextId() const
{
    return IDS_BULK_FIND_REPLACE_PROGRESS;
}

UINT CFindReplaceChange::GetNonNullTextId() const
{
    return IDS_BULK_FIND_REPLACE_NON_NULL;
}

UINT CFindReplaceChange::GetNotUniqueTextId() const
{
    return IDS_BULK_FIND_REPLACE_NOT_UNIQUE;
}

UINT CFindReplaceChange::GetCancelledTextId() const
{
    return IDS_BULK_FIND_REPLACE_CANCELLED;
}

UINT CPlainBulkChange::GetNonNullTextId() const
{
    return IDS_BULK_NON_NULL;
}

UINT CPlainBulkChange::GetNotUniqueTextId() const
{
    return IDS_BULK_NOT_UNIQUE;
}

BOOL CChangeCaseChange::Apply(CRecord& record)
{
    if (IsEmptyValue(record.PeekFieldValue(m_nFieldId, CFieldType::kCurrentValues))) return FALSE;
    const CString old = record.GetFieldText(m_nFieldId, CFieldType::kCurrentValues);
    CString converted = ApplyCaseConversion(old, m_nCaseCode);
    converted.Trim();
    if (converted == old) return FALSE;
    if (converted.IsEmpty())
        record.ClearField(m_nFieldId);
    else
        record.SetFieldText(m_nFieldId, converted);
    return TRUE;
}

BOOL CChangeCaseChange::TouchesUniqueKey(const CRecordSchema& schema) const
{
    return Contains(schema.m_uniqueKeyFields, m_nFieldId);
}

UINT CChangeCaseChange::GetProgressTextId() const
{
    return IDS_BULK_CHANGE_CASE_PROGRESS;
}

UINT CChangeCaseChange::GetCancelledTextId() const
{
    return IDS_BULK_CHANGE_CASE_CANCELLED;
}

BOOL CTransferFieldChange::Apply(CRecord& record)
{
    const CFieldType* source = record.PeekFieldValue(m_nSourceId, CFieldType::kCurrentValues);
    const CFieldType* destination = record.PeekFieldValue(m_nDestinationId, CFieldType::kCurrentValues);
    if (!IsEmptyValue(destination) && m_bOnlyIfEmpty) return FALSE;
    BOOL changed = FALSE;
    if (IsEmptyValue(source)) {
        if (!IsEmptyValue(destination)) {
            record.ClearField(m_nDestinationId);
            changed = TRUE;
        }
    } else if (IsEmptyValue(destination) || !destination->IsEqual(source)) {
        CFieldType* written = record.GetFieldValueForEdit(m_nDestinationId);
        // The dialog offers fields of one kind; a pair of two kinds has no value to carry over.
        if (!written || written->GetRuntimeClass() != source->GetRuntimeClass()) return FALSE;
        written->Assign(*source);
        written->m_nFieldId = m_nDestinationId;
        changed = TRUE;
    }
    const BOOL sourceRequired = Contains(record.m_pSchema->m_requiredFields, m_nSourceId);
    if (m_bTransfer && !sourceRequired && !IsEmptyValue(source)) {
        record.ClearField(m_nSourceId);
        changed = TRUE;
    }
    return changed;
}

BOOL CTransferFieldChange::TouchesUniqueKey(const CRecordSchema& schema) const
{
    return Contains(schema.m_uniqueKeyFields, m_nDestinationId) ||
           (m_bTransfer && Contains(schema.m_uniqueKeyFields, m_nSourceId));
}

UINT CTransferFieldChange::GetProgressTextId() const
{
    return IDS_BULK_TRANSFER_PROGRESS;
}

UINT CTransferFieldChange::GetCancelledTextId() const
{
    return IDS_BULK_TRANSFER_CANCELLED;
}
