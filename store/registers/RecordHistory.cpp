// The History lines that a committed transaction writes into the records it added or changed, when
// the user keeps the History field.

#include "persist/PreferenceValues.h"
#include "store/records/Record.h"
#include "store/registers/Cluster.h"
#include "store/registers/RegisterHook.h"
#include "store/registers/Register.h"
#include "store/schema/RecordSchema.h"
#include "values/PartialDate.h"
#include "values/TimeOfDay.h"
#include "values/TimeOfDayValue.h"

#include <algorithm>
#include <iterator>

namespace {

constexpr int kHistoryField = 463;
// The creation and update stamps change with every edit and say nothing of their own.
constexpr int kStampFields[] = {436, 437, 438, 439};

CString HistoryStamp()
{
    CPartialDate today;
    today.SetToday();
    CTimeOfDay now;
    return today.Format(OutputDateFormat) + " " + FormatTime(TimeOfDayMinutes(now), Use24HourClock);
}

BOOL KeepsHistory(const CRecord& record)
{
    return MaintainHistoryField && record.m_pSchema->m_storedFields.Find(kHistoryField) >= 0;
}

// "added", "updated", "deleted", or null for no change between the start value and the final one.
LPCTSTR FieldChange(const CRecord& record, int fieldId)
{
    const BOOL oldEmpty = record.IsFieldEmpty(fieldId, CFieldType::kSecondValueSet);
    const BOOL newEmpty = record.IsFieldEmpty(fieldId, CFieldType::kCurrentValues);
    if (oldEmpty && newEmpty) return nullptr;
    if (oldEmpty) return "added";
    if (newEmpty) return "deleted";
    // Every value class writes its stored words (texts byte for byte) into its canonical text.
    CString oldText, newText;
    record.PeekFieldValue(fieldId, CFieldType::kSecondValueSet)->GetCanonicalText(oldText);
    record.PeekFieldValue(fieldId, CFieldType::kCurrentValues)->GetCanonicalText(newText);
    return oldText == newText ? nullptr : "updated";
}

// The record may have been packed and unpacked since its change was committed, which leaves its slot
// unchanged: the slot is marked, or the next trim would drop the lines with the object.
void SetHistoryText(CRecord& record, const CString& history)
{
    record.SetFieldText(kHistoryField, history);
    if (record.m_pCluster) record.m_pCluster->MarkChanged(record.m_nRecordNumber % CCluster::kSlots);
}

} // namespace

BOOL CRegister::KeepsHistoryLines() const
{
    return MaintainHistoryField && m_pSchema && m_pSchema->m_storedFields.Find(kHistoryField) >= 0;
}

void CRegister::WriteHistory(CRecord& record)
{
    if (!KeepsHistory(record) || record.m_secondValues.GetSize() == 0) return;
    const CRecordSchema& schema = *record.m_pSchema;
    CString history = record.GetFieldText(kHistoryField, CFieldType::kCurrentValues);
    const CString stamp = HistoryStamp();
    BOOL appended = FALSE;
    for (INT_PTR i = 0; i < schema.m_storedFields.GetSize(); ++i) {
        const int fieldId = int(schema.m_storedFields[i]);
        if (fieldId == kHistoryField ||
            std::find(std::begin(kStampFields), std::end(kStampFields), fieldId) != std::end(kStampFields))
            continue;
        if (schema.m_hiddenFields.Find(fieldId) >= 0) continue;
        const LPCTSTR change = FieldChange(record, fieldId);
        if (!change) continue;
        if (!history.IsEmpty()) history += "\r\n";
        history += stamp + ": " + GetFieldName(fieldId) + " " + change;
        appended = TRUE;
    }
    if (appended) SetHistoryText(record, history);
}

void CRegister::WriteCreationHistory(CRecord& record)
{
    if (KeepsHistory(record)) SetHistoryText(record, HistoryStamp() + ": record created");
}

BOOL CRegister::ClearHistoryFields(CCheckProgress& progress)
{
    const BOOL stored = m_pSchema->m_storedFields.Find(kHistoryField) >= 0;
    for (int r = m_allocated.NextMember(0); r != kNoRecord; r = m_allocated.NextMember(r + 1)) {
        if (progress.IsCancelled()) return FALSE;
        progress.Advance(1);
        if (!stored) continue;
        CRecord* pRecord = GetRecord(r);
        if (!pRecord || pRecord->IsFieldEmpty(kHistoryField, CFieldType::kCurrentValues)) continue;
        pRecord->ClearField(kHistoryField);
        if (pRecord->m_pCluster) pRecord->m_pCluster->MarkChanged(r % CCluster::kSlots);
        m_bModified = TRUE;
        // Changed records are packed by the trim, so the cache stays bounded over a large register.
        ReleaseLoadedClusters(FALSE);
    }
    return TRUE;
}
