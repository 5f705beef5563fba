#include "store/registers/BackReferences.h"

#include "persist/IdArray.h"
#include "store/records/Record.h"
#include "store/records/RecordStream.h"
#include "store/registers/Cluster.h"
#include "store/registers/Register.h"
#include "text/NumberText.h"

namespace {

// The list's free slots are the words beyond the live count's share of it.
void AddEntry(CRecord& target, DWORD entry)
{
    CDWordArray& list = target.m_backReferences;
    INT_PTR slot = -1;
    if (INT_PTR(target.m_nBackReferenceCount) < list.GetSize())
        for (INT_PTR i = 0; i < list.GetSize() && slot < 0; ++i)
            if (list[i] == 0) slot = i;
    if (slot >= 0)
        list[slot] = entry;
    else
        list.Add(entry);
    ++target.m_nBackReferenceCount;
}

void RemoveEntry(CRecord& target, DWORD entry)
{
    CDWordArray& list = target.m_backReferences;
    for (INT_PTR i = 0; i < list.GetSize(); ++i) {
        if (list[i] != entry) continue;
        list[i] = 0;
        if (target.m_nBackReferenceCount > 0) --target.m_nBackReferenceCount;
        return;
    }
}

void EmptyList(CRecordStream3& list)
{
    list.SetGeometry(sizeof(DWORD), 0, list.GetBlockSize(), FALSE);
}

} // namespace

BOOL ChangeBackReference(const CRecord& linking, CRegister& targetRegister, int target, int linkId, int mode)
{
    if (!linking.m_pRegister) return FALSE;
    CRecord* pTarget = targetRegister.GetRecord(target);
    if (!pTarget) return FALSE;
    const DWORD entry =
        MakeBackReference(linking.m_nRecordNumber, linking.m_pRegister->GetTypeIndex(), linkId);
    if (mode == kAddBackReference)
        AddEntry(*pTarget, entry);
    else
        RemoveEntry(*pTarget, entry);
    if (pTarget->m_pCluster) pTarget->m_pCluster->MarkChanged(target % CCluster::kSlots);
    return TRUE;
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

void MarkLinkingRecordsPending(const CRecord& record)
{
    if (!record.m_pRegister) return;
    for (INT_PTR i = 0; i < record.m_backReferences.GetSize(); ++i) {
        const DWORD entry = record.m_backReferences[i];
        if (entry == 0) continue;
        CRegister* pLinking = record.m_pRegister->GetSiblingRegister(BackReferenceType(entry));
        const int linkingRecord = BackReferenceRecord(entry);
        if (!pLinking || !pLinking->HasRecord(linkingRecord)) continue;
        pLinking->GetRecord(linkingRecord);
        pLinking->m_pending.Add(linkingRecord);
    }
}

CString GetLinkCountText(const CRecord& record, int fieldId)
{
    CIdArray linkIds;
    const CRecord* pPrototype = record.m_pRegister ? record.m_pRegister->GetPrototype() : nullptr;
    (pPrototype ? pPrototype : &record)->GetCountedLinks(fieldId, linkIds);
    const int count = CountBackReferencesIn(record, linkIds);
    return count > 0 ? IntToString(count) : CString();
}
