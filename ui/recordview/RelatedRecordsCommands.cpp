/*
 * Finds the records related to an owner record and hands them to the record view places to be
 * shown or tagged. The availability check does the search and leaves the criteria, index and name
 * in the command, where execution picks them up. A null index means that no usable selection has
 * been fetched yet.
 */
#include "ui/recordview/RelatedRecordsCommands.h"

#include "store/indexes/IndexItemList.h"
#include "store/indexes/RecordIndex.h"
#include "store/indexes/RecordListIndex.h"
#include "store/records/Record.h"
#include "store/registers/Register.h"
#include "ui/recordview/RecordViewPlaces.h"

CRelatedRecordsCommand::CRelatedRecordsCommand(CRecord& owner, UINT nId, int selection,
                                               CRecordViewPlaces& places)
    : CCommand(&owner, nId), m_nSelection(selection), m_owner(owner), m_places(places)
{
}

BOOL CRelatedRecordsCommand::IsAvailable()
{
    // Cleared first, so that a failed search leaves nothing of an earlier answer behind.
    m_criteria.RemoveAll();
    m_pIndex = nullptr;
    m_strName.Empty();
    if (!m_owner.SearchRelatedRecords(m_nSelection, m_criteria, m_pIndex, m_strName) || m_pIndex == nullptr)
        return FALSE;
    // The owner may meet its own selection (a record among its siblings): it does not count.
    const BOOL ownRegister = m_pIndex->GetRegister() == m_owner.m_pRegister;
    // Record numbers count within one register: owner 12 is left out among its own kind, but
    // record 12 of another register is a different record and counts.
    const int excluded = ownRegister ? m_owner.m_nRecordNumber : CRecordIndex::kNoRecord;
    return m_pIndex->Search(m_criteria, 0, excluded, 0, 0) >= 0;
}

BOOL CRelatedRecordsCommand::IsEnabled()
{
    // The availability check comes first, so the search runs even if the base class then refuses.
    return IsAvailable() && CCommand::IsEnabled();
}

int CRelatedRecordsCommand::GetRegisterNumber() const
{
    return m_pIndex->GetRegister()->GetTypeIndex();
}

void CShowRelatedCommand::Execute()
{
    // The search is repeated only when no index is held from an earlier check.
    if (m_pIndex == nullptr && !IsAvailable()) return;
    CRecordIndex* results = FindRecordIndex(*m_pIndex->GetRegister(), kSubsetIndexName);
    if (results == nullptr) return;
    // A copy: the results index is given new criteria with these very keys.
    CIndexItemList keys;
    keys.CopyFrom(results->m_sortKeys);
    // The null columns leave the results' own columns in place.
    m_places.ShowInSubset(GetRegisterNumber(), m_criteria, keys, nullptr, m_pIndex, m_strName);
}

void CTagRelatedCommand::Execute()
{
    if (m_pIndex == nullptr && !IsAvailable()) return;
    m_places.TagMatchingRecords(GetRegisterNumber(), m_criteria, *m_pIndex);
}
