// Deleting a record inside an open transaction: besides the links that back-references name, the
// objects kept from before the transaction's changes and the links set during it must let go of the
// record, so that neither the commit nor a roll-back brings back a link to a freed number.

#include "platform/base/Exception.h"
#include "platform/base/File.h"
#include "store/records/Record.h"
#include "store/registers/BackReferences.h"
#include "store/registers/Cluster.h"
#include "store/registers/PagedRecord.h"
#include "store/registers/Register.h"
#include "store/registers/RegisterTable.h"
#include "store/registers/TransactionHost.h"
#include "store/schema/FieldType.h"
#include "store/schema/RecordSchema.h"
#include "store/schema/ReferenceField.h"

#include <memory>
#include <vector>

namespace {

// The field of a link id, which may come from a back-reference entry read from a file; 0 when the
// type has no such link.
int LinkFieldOf(const CRecordSchema& schema, int linkId)
{
    for (INT_PTR i = 0; i < schema.m_linkOrder.GetSize(); ++i)
        if (int(schema.m_linkOrder[i]) == linkId && linkId < CRecordSchema::kLinkIdCount)
            return schema.m_fieldByLinkId[linkId];
    return 0;
}

int LinkValue(CRecord& record, int fieldId)
{
    return record.GetFieldInt(fieldId, CRegister::kNoRecord, CFieldType::kCurrentValues);
}

} // namespace

template <class F> void CRegister::ForEachPagedPreUpdateOf(int r, F visit)
{
    // A record added in the transaction has no pre-update object; a deleted one's entries are dead.
    if (m_pagedOffsets.empty() || !m_allocatedSnapshot.Contains(r)) return;
    CTransactionHost* pHost = GetTransactionHost();
    CFile* pFile = pHost ? pHost->GetPagingFile() : nullptr;
    if (!pFile) AfxThrowFileException(CFileException::fileNotFound);
    std::vector<size_t> positions;
    for (size_t i = 0; i < m_pagedOffsets.size(); ++i)
        if (ReadPagedRecordNumber(*pFile, m_pagedOffsets[i]) == r) positions.push_back(i);
    // From the last, so that a visit may take its entry out of the list.
    for (auto it = positions.rbegin(); it != positions.rend(); ++it)
        visit(*pFile, *it);
}

void CRegister::ReleasePreUpdateBackReferences(int r)
{
    const auto release = [this](const CRecord& old) {
        UpdateBackReferences(old, kRemoveBackReference);
        ChangeLinkedPreUpdateEntries(old, kRemoveBackReference);
    };
    for (const auto& pOld : m_keptPreUpdates)
        if (pOld && pOld->m_nRecordNumber == r) release(*pOld);
    for (const auto& pOld : m_editObjects)
        if (pOld && pOld->m_nRecordNumber == r) release(*pOld);
    ForEachPagedPreUpdateOf(
        r, [&](CFile& file, size_t i) { release(*ReadPagedRecord(file, m_pagedOffsets[i], *this)); });
}

void CRegister::RepointPreUpdateLinks(int r, int linkId, CRegister& target, int oldTarget, int newTarget,
                                      BOOL addEntry)
{
    const int fieldId = LinkFieldOf(*m_pSchema, linkId);
    if (fieldId == 0) return;
    auto repoint = [&](CRecord& old) {
        if (LinkValue(old, fieldId) != oldTarget) return FALSE;
        if (newTarget == kNoRecord) {
            old.ClearField(fieldId);
        } else {
            old.SetFieldLink(fieldId, newTarget);
            if (addEntry && ChangeBackReference(old, target, newTarget, linkId, kAddBackReference))
                target.ChangePreUpdateBackReference(newTarget, MakeBackReference(r, m_nTypeIndex, linkId),
                                                    kAddBackReference);
        }
        return TRUE;
    };
    BOOL repointed = FALSE;
    for (const auto& pOld : m_keptPreUpdates)
        if (pOld && pOld->m_nRecordNumber == r) repointed |= repoint(*pOld);
    for (const auto& pOld : m_editObjects)
        if (pOld && pOld->m_nRecordNumber == r) repoint(*pOld);
    ForEachPagedPreUpdateOf(r, [&](CFile& file, size_t i) {
        std::unique_ptr<CRecord> pOld = ReadPagedRecord(file, m_pagedOffsets[i], *this);
        if (!repoint(*pOld)) return;
        repointed = TRUE;
        RewritePagedPreUpdate(file, i, std::move(pOld));
    });
    // The committed copy carries the start values the deferred indexes place it by: they must lose the
    // link as the kept object did, or the record goes back under the deleted one's values.
    CRecord* pNow = repointed ? PeekRecord(r) : nullptr;
    if (pNow && pNow->m_secondValues.GetSize() > 0) {
        pNow->m_secondValues.DeleteAll();
        RecallStartValues(*pNow);
    }
}

void CRegister::SettleTransactionLinksTo(int n, int replacement)
{
    if (!m_bInTransaction) return;
    const int count = m_pTable ? m_pTable->GetCount() : 1;
    for (int t = 0; t < count; ++t) {
        CRegister* pLinking = m_pTable ? m_pTable->GetAt(t) : this;
        if (!pLinking || !pLinking->m_bInTransaction) continue;
        const CRecordSchema& schema = *pLinking->m_pSchema;
        std::vector<int> links;
        for (INT_PTR i = 0; i < schema.m_linkOrder.GetSize(); ++i) {
            const int linkId = int(schema.m_linkOrder[i]);
            if (schema.m_targetByLinkId[linkId] == m_nTypeIndex) links.push_back(linkId);
        }
        if (links.empty()) continue;
        // The records whose links this transaction set: back-references follow them only at its end.
        std::vector<int> numbers;
        for (CSortedRecordStream* pList : {&pLinking->m_openNew, &pLinking->m_openUpdate}) {
            pList->Consolidate(TRUE);
            for (UINT i = 0; i < pList->GetCount(); ++i)
                numbers.push_back(int(pList->GetAt(i)));
        }
        for (const CRecordSet* pSet : {&pLinking->m_added, &pLinking->m_changed})
            for (int r = pSet->NextMember(0); r < CRecordSet::kNoRecord; r = pSet->NextMember(r + 1))
                numbers.push_back(r);
        for (const int r : numbers) {
            if (pLinking->m_beingDeleted.Contains(r)) continue;
            CRecord* pRecord = pLinking->GetRecord(r);
            if (!pRecord) continue;
            for (const int linkId : links) {
                const int fieldId = schema.m_fieldByLinkId[linkId];
                if (LinkValue(*pRecord, fieldId) != n) continue;
                if (replacement == kNoRecord && IsRequiredLink(schema, linkId)) {
                    pLinking->RemoveRecord(pRecord, kNoRecord);
                    break;
                }
                // A record never links to itself.
                if (replacement == kNoRecord || (pLinking == this && replacement == r))
                    pRecord->ClearField(fieldId);
                else
                    pRecord->SetFieldLink(fieldId, replacement);
                if (pRecord->m_pCluster) pRecord->m_pCluster->MarkChanged(r % CCluster::kSlots);
            }
        }
    }
}

void CRegister::RewritePagedPreUpdate(CFile& file, size_t index, std::unique_ptr<CRecord> pOld)
{
    DWORD offset = 0;
    if (WritePagedRecord(file, *pOld, *this, offset)) {
        m_pagedOffsets[index] = offset;
        return;
    }
    m_pagedOffsets.erase(m_pagedOffsets.begin() + std::ptrdiff_t(index));
    // The entries paged after it moved up by one.
    for (DWORD& place : m_preUpdatePlaces)
        if (place % 2 == 1 && (place - 1) / 2 > index) place -= 2;
    const int r = pOld->m_nRecordNumber;
    pOld->m_pCluster = nullptr;
    m_keptPreUpdates.push_back(std::move(pOld));
    NotePreUpdatePlace(r, m_keptPreUpdates.size() - 1, FALSE);
}

void CRegister::ChangePreUpdateBackReference(int r, DWORD entry, int mode)
{
    if (!m_bInTransaction) return;
    for (const auto& pOld : m_editObjects)
        if (pOld && pOld->m_nRecordNumber == r) ChangeBackReferenceInObject(*pOld, entry, mode);
    const DWORD place = r >= 0 && size_t(r) < m_preUpdatePlaces.size() ? m_preUpdatePlaces[size_t(r)] : 0;
    if (place == 0) return;
    const size_t index = (place - 1) / 2;
    if (place % 2 == 0) {
        if (CRecord* pOld = m_keptPreUpdates[index].get()) ChangeBackReferenceInObject(*pOld, entry, mode);
        return;
    }
    CTransactionHost* pHost = GetTransactionHost();
    CFile* pFile = pHost ? pHost->GetPagingFile() : nullptr;
    if (!pFile) AfxThrowFileException(CFileException::fileNotFound);
    std::unique_ptr<CRecord> pOld = ReadPagedRecord(*pFile, m_pagedOffsets[index], *this);
    ChangeBackReferenceInObject(*pOld, entry, mode);
    RewritePagedPreUpdate(*pFile, index, std::move(pOld));
}

void CRegister::ChangeLinkedPreUpdateEntries(const CRecord& linking, int mode)
{
    const CRecordSchema& schema = *m_pSchema;
    for (INT_PTR i = 0; i < schema.m_linkOrder.GetSize(); ++i) {
        const int linkId = int(schema.m_linkOrder[i]);
        const int target = LinkedRecordOf(linking, schema.m_fieldByLinkId[linkId]);
        if (target == kNoLinkedRecord) continue;
        const int type = schema.m_targetByLinkId[linkId];
        CRegister* pTarget = type == m_nTypeIndex ? this : GetSiblingRegister(type);
        if (pTarget)
            pTarget->ChangePreUpdateBackReference(
                target, MakeBackReference(linking.m_nRecordNumber, m_nTypeIndex, linkId), mode);
    }
}
