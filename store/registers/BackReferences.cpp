#include "store/registers/BackReferences.h"

#include "persist/IdArray.h"
#include "store/records/Record.h"
#include "store/records/RecordStream.h"
#include "store/schema/FieldFlags.h"
#include "store/schema/RecordSchema.h"
#include "store/schema/ReferenceField.h"
#include "store/registers/Cluster.h"
#include "store/registers/Register.h"
#include "text/NumberText.h"

#include <algorithm>

namespace {

// The list's free slots are the words beyond the live count's share of it.
// A record linked to by many (a vet, a breeder, a popular sire) holds thousands of entries, searched
// at every link made or removed: the searches run over the plain array, as the compiler can widen them.
void AddEntry(CRecord& target, DWORD entry)
{
    CDWordArray& list = target.m_backReferences;
    DWORD* const first = list.GetData();
    DWORD* const last = first + list.GetSize();
    DWORD* const slot =
        INT_PTR(target.m_nBackReferenceCount) < list.GetSize() ? std::find(first, last, DWORD(0)) : last;
    if (slot != last)
        *slot = entry;
    else
        list.Add(entry);
    ++target.m_nBackReferenceCount;
}

void RemoveEntry(CRecord& target, DWORD entry)
{
    CDWordArray& list = target.m_backReferences;
    DWORD* const first = list.GetData();
    DWORD* const last = first + list.GetSize();
    DWORD* const found = std::find(first, last, entry);
    if (found == last) return;
    *found = 0;
    if (target.m_nBackReferenceCount > 0) --target.m_nBackReferenceCount;
}

void EmptyList(CRecordStream3& list)
{
    list.SetGeometry(sizeof(DWORD), 0, list.GetBlockSize(), FALSE);
}

// Link ids come from back-reference entries read from files: six bits, more than the schema numbers.
BOOL HasLinkId(const CRecordSchema& schema, int linkId)
{
    for (INT_PTR i = 0; i < schema.m_linkOrder.GetSize(); ++i)
        if (int(schema.m_linkOrder[i]) == linkId) return linkId < CRecordSchema::kLinkIdCount;
    return FALSE;
}

BOOL IsOwnTypeLink(const CRecord& record, int linkId)
{
    return record.m_pRegister &&
           record.m_pSchema->m_targetByLinkId[linkId] == record.m_pRegister->GetTypeIndex();
}

BOOL RepointField(CRecord& record, CRegister& targetRegister, int oldTarget, int linkId, int newTarget,
                  BOOL ownType)
{
    if (!record.m_pSchema || !HasLinkId(*record.m_pSchema, linkId)) return FALSE;
    const int fieldId = record.m_pSchema->m_fieldByLinkId[linkId];
    const int current = LinkedRecordOf(record, fieldId);
    if (current == kNoLinkedRecord || current != oldTarget) return FALSE;
    if (newTarget < 0 || newTarget >= kNoLinkedRecord || (ownType && newTarget == record.m_nRecordNumber)) {
        record.ClearField(fieldId);
    } else {
        record.SetFieldLink(fieldId, newTarget);
        ChangeBackReference(record, targetRegister, newTarget, linkId, kAddBackReference);
    }
    // The changed link must be packed again, not dropped with the unchanged records by a trim.
    if (record.m_pCluster) record.m_pCluster->MarkChanged(record.m_nRecordNumber % CCluster::kSlots);
    return TRUE;
}

} // namespace

int LinkedRecordOf(const CRecord& record, int fieldId)
{
    const auto* pLink =
        DynamicDowncast<CReferenceFieldType>(record.PeekFieldValue(fieldId, CFieldType::kCurrentValues));
    return pLink && !pLink->m_bEmpty ? pLink->m_nRecord : kNoLinkedRecord;
}

BOOL LinksDiffer(const CRecord& before, const CRecord& after)
{
    const CIdArray& links = after.m_pSchema->m_linkFields;
    for (INT_PTR i = 0; i < links.GetSize(); ++i)
        if (LinkedRecordOf(before, int(links[i])) != LinkedRecordOf(after, int(links[i]))) return TRUE;
    return FALSE;
}

BOOL ChangeBackReference(const CRecord& linking, CRegister& targetRegister, int target, int linkId, int mode)
{
    if (!linking.m_pRegister) return FALSE;
    return ChangeBackReferenceEntry(
        targetRegister, target,
        MakeBackReference(linking.m_nRecordNumber, linking.m_pRegister->GetTypeIndex(), linkId), mode);
}

BOOL ChangeBackReferenceEntry(CRegister& targetRegister, int target, DWORD entry, int mode)
{
    CRecord* pTarget = targetRegister.GetRecord(target);
    if (!pTarget) return FALSE;
    ChangeBackReferenceInObject(*pTarget, entry, mode);
    if (pTarget->m_pCluster) pTarget->m_pCluster->MarkChanged(target % CCluster::kSlots);
    return TRUE;
}

void ChangeBackReferenceInObject(CRecord& target, DWORD entry, int mode)
{
    if (mode == kAddBackReference)
        AddEntry(target, entry);
    else
        RemoveEntry(target, entry);
}

void UpdateBackReferences(const CRecord& record, int mode)
{
    if (!record.m_pRegister || !record.m_pSchema) return;
    const CRecordSchema& schema = *record.m_pSchema;
    for (INT_PTR i = 0; i < schema.m_linkOrder.GetSize(); ++i) {
        const int linkId = int(schema.m_linkOrder[i]);
        const int target = LinkedRecordOf(record, schema.m_fieldByLinkId[linkId]);
        if (target == kNoLinkedRecord) continue;
        CRegister* pTargetRegister =
            IsOwnTypeLink(record, linkId)
                ? record.m_pRegister
                : record.m_pRegister->GetSiblingRegister(schema.m_targetByLinkId[linkId]);
        if (pTargetRegister) ChangeBackReference(record, *pTargetRegister, target, linkId, mode);
    }
}

BOOL RepointLinkById(CRecord& record, CRegister& targetRegister, int oldTarget, int linkId, int newTarget)
{
    if (!record.m_pSchema || !HasLinkId(*record.m_pSchema, linkId)) return FALSE;
    return IsOwnTypeLink(record, linkId)
               ? RepointOwnTypeLink(record, targetRegister, oldTarget, linkId, newTarget)
               : RepointLink(record, targetRegister, oldTarget, linkId, newTarget);
}

BOOL RepointOwnTypeLink(CRecord& record, CRegister& targetRegister, int oldTarget, int linkId, int newTarget)
{
    return RepointField(record, targetRegister, oldTarget, linkId, newTarget, TRUE);
}

BOOL RepointLink(CRecord& record, CRegister& targetRegister, int oldTarget, int linkId, int newTarget)
{
    return RepointField(record, targetRegister, oldTarget, linkId, newTarget, FALSE);
}

BOOL IsRequiredLink(const CRecordSchema& schema, int linkId)
{
    return HasLinkId(schema, linkId) &&
           (schema.m_fieldFlags[schema.m_fieldByLinkId[linkId]] & kFieldRequired);
}

void ReleaseBackReferences(CRecord& record, int newTarget)
{
    CDWordArray& list = record.m_backReferences;
    // Walking from the last entry, re-pointing adds entries only to the new target, never to this list
    // (unless it is the new target itself, which the caller never passes).
    for (INT_PTR i = list.GetSize() - 1; i >= 0 && record.m_pRegister; --i) {
        const DWORD entry = list[i];
        if (entry == 0) continue;
        CRegister* pLinking = record.m_pRegister->GetSiblingRegister(BackReferenceType(entry));
        CRecord* pLinkingRecord = pLinking ? pLinking->GetRecord(BackReferenceRecord(entry)) : nullptr;
        if (!pLinkingRecord) continue;
        const int linkId = BackReferenceLink(entry);
        const CRecordSchema& schema = *pLinkingRecord->m_pSchema;
        if (newTarget == kNoLinkedRecord && IsRequiredLink(schema, linkId)) continue;
        RepointLinkById(*pLinkingRecord, *record.m_pRegister, record.m_nRecordNumber, linkId, newTarget);
    }
    record.m_nBackReferenceCount = 0;
    list.RemoveAll();
    list.FreeExtra();
}

void CountBackReferencesByLink(const CRecord& record, CMap<DWORD, DWORD, int, int>& counts)
{
    counts.RemoveAll();
    for (INT_PTR i = 0; i < record.m_backReferences.GetSize(); ++i) {
        const DWORD entry = record.m_backReferences[i];
        if (entry == 0) continue;
        ++counts[DWORD(BackReferenceType(entry) * kLinkKeysPerType + BackReferenceLink(entry))];
    }
}

int CollectLinkedRecords2(const CRecord& record, int linkId1, int linkId2, CRecordStream3& list)
{
    EmptyList(list);
    for (INT_PTR i = 0; i < record.m_backReferences.GetSize(); ++i) {
        const DWORD entry = record.m_backReferences[i];
        const int link = BackReferenceLink(entry);
        if (entry != 0 && (link == linkId1 || link == linkId2))
            list.InsertAt(list.GetCount(), DWORD(BackReferenceRecord(entry)));
    }
    return int(list.GetCount());
}

int CollectLinkedRecords(const CRecord& record, int linkId, CRecordStream3& list)
{
    return CollectLinkedRecords2(record, linkId, linkId, list);
}

int CountBackReferencesIn(const CRecord& record, const CIdArray& linkIds)
{
    int count = 0;
    for (INT_PTR i = 0; i < record.m_backReferences.GetSize(); ++i) {
        const DWORD entry = record.m_backReferences[i];
        if (entry != 0 && linkIds.Find(BackReferenceLink(entry)) >= 0) ++count;
    }
    return count;
}

BOOL MarkLinkingRecordsPending(const CRecord& record)
{
    if (!record.m_pRegister) return FALSE;
    return MarkEntriesPending(*record.m_pRegister, record.m_backReferences.GetData(),
                              size_t(record.m_backReferences.GetSize()));
}

BOOL MarkEntriesPending(CRegister& own, const DWORD* entries, size_t count)
{
    BOOL added = FALSE;
    for (size_t i = 0; i < count; ++i) {
        const DWORD entry = entries[i];
        if (entry == 0) continue;
        CRegister* pLinking = own.GetSiblingRegister(BackReferenceType(entry));
        const int linkingRecord = BackReferenceRecord(entry);
        if (!pLinking || !pLinking->HasRecord(linkingRecord)) continue;
        if (pLinking->m_pending.GetCount() == 0) pLinking->m_bPendingLinksOnly = TRUE;
        const int linkId = BackReferenceLink(entry);
        const DWORD fieldId = linkId >= 0 && linkId < CRecordSchema::kLinkIdCount
                                  ? DWORD(pLinking->GetSchema()->m_fieldByLinkId[linkId])
                                  : 0;
        // An entry whose link id names no field leaves unknown what changed, and so do records the
        // transaction added to or changed in the linking register, which may differ in other fields too
        // (its first end phase makes them pending and clears the flag, whichever register goes first).
        if (fieldId == 0 || pLinking->m_changed.GetCount() > 0 || pLinking->m_added.GetCount() > 0)
            pLinking->m_bPendingLinksOnly = FALSE;
        else if (pLinking->m_pendingLinkFields.IndexOf(int(fieldId)) < 0)
            pLinking->m_pendingLinkFields.Add(fieldId);
        if (pLinking->m_pending.Add(linkingRecord)) added = TRUE;
    }
    return added;
}

CString GetLinkCountText(const CRecord& record, int fieldId)
{
    CIdArray linkIds;
    const CRecord* pPrototype = record.m_pRegister ? record.m_pRegister->GetPrototype() : nullptr;
    (pPrototype ? pPrototype : &record)->GetCountedLinks(fieldId, linkIds);
    const int count = CountBackReferencesIn(record, linkIds);
    return count > 0 ? IntToString(count) : CString();
}
