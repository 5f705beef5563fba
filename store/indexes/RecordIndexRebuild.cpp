// Rebuilding one index: from a source index that holds its records, or with every index of the register
// (IndexRebuild.cpp); and spilling a rebuilt index's entries to a file while others are sorted.

#include "store/indexes/RecordIndex.h"

#include "platform/base/Archive.h"
#include "platform/base/Exception.h"
#include "platform/base/File.h"
#include "store/indexes/IndexRebuild.h"
#include "persist/WaitCursorHolder.h"
#include "store/records/Record.h"
#include "store/registers/RecordFieldReader.h"
#include "store/registers/Register.h"
#include "store/schema/RecordSchema.h"
#include "store/registers/UpdateLock.h"
#include "store/schema/KeySort.h"

#include <bit>
#include <memory>

void CRecordIndex::RebuildFrom(CRecordIndex* source, CProgressDisplay* progress)
{
    // No command reaches a record, and the background check waits, while the entries are rebuilt.
    CUpdateLock lock(m_pRegister->GetTransactionHost());
    CWaitCursorHolder wait;
    Rebuild(source, progress, CFieldType::kCurrentValues, wait);
}

void BuildIndexesTogether(const std::vector<CRecordIndex*>& indexes)
{
    if (indexes.empty()) return;
    CUpdateLock lock(indexes.front()->GetRegister()->GetTransactionHost());
    CWaitCursorHolder wait;
    RebuildIndexes(indexes, nullptr, CFieldType::kCurrentValues, wait);
}

void CRecordIndex::SetSortKeys(const CIndexItemList& keys, CRecordIndex* source)
{
    CopySortKeys(keys);
    RebuildFromBest(source);
}

void CRecordIndex::SetConditions(const CIndexConditionList& conditions, CRecordIndex* source)
{
    CopyConditions(conditions);
    RebuildFromBest(source);
}

void CRecordIndex::SetDefinition(const CIndexItemList& keys, const CIndexConditionList& conditions,
                                 CRecordIndex* source)
{
    CopySortKeys(keys);
    CopyConditions(conditions);
    RebuildFromBest(source);
}

void CRecordIndex::RebuildFromBest(CRecordIndex* source)
{
    if (!source)
        source = static_cast<CRecordIndex*>(m_pRegister->FindNarrowestIndex(m_nKind, m_conditions, nullptr));
    RebuildFrom(source == this ? nullptr : source, nullptr);
}

void CRecordIndex::Rebuild(CRecordIndex* source, CProgressDisplay* progress, int valueSet,
                           CWaitCursorHolder& wait)
{
    if (!source || source == this) {
        RebuildIndexes({this}, progress, valueSet, wait);
        return;
    }
    Clear();
    int lower = 0, upper = source->GetCount() - 1;
    std::vector<int> numbers;
    if (source->NarrowRange(m_conditions, lower, upper, valueSet) && lower <= upper) {
        if (upper - lower + 1 >= kSourceWaitPositions) wait.Show();
        // The keys are taken while each record is in hand, each at its record's number, so that the
        // sort puts complete ties in number order as every index keeps them; it then compares keys only.
        const int keyCount = m_pRegister->m_allocated.GetHighestMember() + 1;
        std::vector<std::unique_ptr<CSortKeyBuffer>> keys;
        std::vector<CKeySortColumn> columns;
        for (INT_PTR k = 0; k < m_sortKeys.GetSize(); ++k) {
            const CFieldItem* key = m_sortKeys.GetItem(k);
            if (!key) continue;
            keys.emplace_back(key->AllocKeys(keyCount));
            columns.push_back({key, keys.back().get()});
        }
        // Only the tested and sorted fields are read; a record that is not loaded stays packed.
        const CRecordSchema& schema = *m_pRegister->GetSchema();
        for (int p = lower; p <= upper; ++p) {
            const int r = source->GetAt(p);
            CRecordFieldReader record(*m_pRegister, r);
            if (r < keyCount && record.HasRecord() &&
                CRecord::MatchesConditions(record, schema, m_conditions.m_conditions,
                                           m_conditions.m_bMatchAny, valueSet)) {
                for (const CKeySortColumn& column : columns)
                    if (column.m_pKeys)
                        column.m_pItem->LoadKey(*const_cast<CSortKeyBuffer*>(column.m_pKeys), r, record,
                                                valueSet);
                numbers.push_back(r);
            }
            if ((p - lower + 1) % CRecordIndex::kReleaseInterval == 0)
                m_pRegister->ReleaseLoadedClusters(FALSE);
        }
        BOOL keyed = TRUE;
        for (const CKeySortColumn& column : columns)
            keyed = keyed && column.m_pKeys;
        if (!keyed) {
            // A field without key buffers: the whole register's rebuild compares records instead.
            RebuildIndexes({this}, progress, valueSet, wait);
            return;
        }
        if (numbers.size() > 1) SortByKeys(columns, numbers);
    }
    SetEntryOrder(numbers);
    FinishRebuild(nullptr);
    m_pRegister->ReleaseLoadedClusters(FALSE);
}

void CRecordIndex::SetEntryOrder(const std::vector<int>& numbers)
{
    m_entries.Assign(numbers);
    m_absent.Clear(TRUE);
    m_keyCache.ForgetAll();
    m_nFirstStaleBalance = 0;
    ++m_nInsertions;
}

BOOL CRecordIndex::FinishRebuild(LPCTSTR spillFile)
{
    if (m_bTrackTags) {
        m_tagBits.SetSize(0);
        m_tagBits.SetSize(DWORD(GetCount()));
        m_nTaggedCount = 0;
        DWORD* words = m_tagBits.GetWords();
        const CRecordSet& tagged = m_pRegister->m_tagged;
        if (tagged.GetCount() > 0)
            m_entries.ForEach([&](UINT p, DWORD r) {
                if (!tagged.Contains(int(r))) return;
                words[p / 32] |= DWORD(1) << (p % 32);
                ++m_nTaggedCount;
            });
        m_bFirstTaggedValid = m_bLastTaggedValid = FALSE;
    }
    if (!spillFile || GetCount() < kSpillEntries) return FALSE;
    try {
        CFile file(spillFile, CFile::modeWrite | CFile::typeBinary);
        CArchive ar(&file, CArchive::store, kSpillBufferSize);
        m_entries.SerializeEntryNumbers(ar);
        m_tagBits.Serialize(ar);
        ar.Close();
        file.Close();
    } catch (CException&) {
        return FALSE;
    }
    m_entries.SetGeometry(m_entries.GetItemSize(), 0, m_entries.GetBlockSize(), TRUE);
    m_tagBits.SetSize(0);
    return TRUE;
}

void CRecordIndex::ReloadSpill(LPCTSTR spillFile)
{
    if (!spillFile) return;
    CFile file(spillFile, CFile::modeRead | CFile::shareDenyWrite | CFile::typeBinary);
    CArchive ar(&file, CArchive::load, kSpillBufferSize);
    m_keyCache.ForgetAll();
    // The entries come back as they were spilled, whatever was withdrawn from the empty index since.
    m_absent.Clear(TRUE);
    m_entries.SerializeEntryNumbers(ar);
    m_tagBits.Serialize(ar);
    ar.Close();
    if (m_bTrackTags && m_tagBits.GetBitCount() != DWORD(GetCount()))
        AfxThrowArchiveException(CArchiveException::genericException);
}
