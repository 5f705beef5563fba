#include "store/indexes/RecordIndex.h"

#include "store/indexes/FavouriteSearch.h"
#include "store/indexes/IndexRebuild.h"
#include "store/indexes/RecordListIndex.h"
#include "persist/WaitCursorHolder.h"
#include "store/records/Record.h"
#include "store/registers/RecordCursor.h"
#include "store/registers/RecordFieldReader.h"
#include "store/registers/RecordPtr.h"
#include "store/registers/IndexPositions.h"
#include "store/registers/Register.h"
#include "store/registers/UpdateLock.h"
#include "store/registers/RegisterTable.h"
#include "text/TermTable.h"

#include <algorithm>
#include <vector>

IMPLEMENT_DYNAMIC(CRecordIndex, CRegisterIndex)

void InstallRecordIndexes()
{
    CRegister::SetFavouriteMaker([]() -> CConfigObject* { return new CFavouriteSearch; });
    CRegister::SetIndexMaker(
        [](CRegister* pRegister) -> CRegisterIndex* { return new CRecordIndex(pRegister); });
    // A transaction that changed many records rebuilds the register's deferred (ordinary) indexes in
    // one pass. Where its records changed only through the records they link to (every animal renamed
    // leaves the vet visits' own fields as they were), only the indexes that read those links change.
    CRegister::SetDeferredIndexRebuilder([](CRegister& reg) {
        std::vector<CRecordIndex*> deferred;
        for (int i = 0; i < reg.GetIndexCount(); ++i) {
            auto* pIndex = static_cast<CRecordIndex*>(reg.GetIndex(i));
            if (pIndex->GetKind() == CRecordIndex::kPicker) continue;
            if (reg.m_bPendingLinksOnly && pIndex->KeysIgnore(reg.m_pendingLinkFields)) continue;
            deferred.push_back(pIndex);
        }
        CUpdateLock lock(reg.GetTransactionHost());
        CWaitCursorHolder wait;
        if (!deferred.empty()) RebuildIndexes(deferred, nullptr, 0, wait);
    });
    // Check and repair rebuilds every index of a register together.
    CRegister::SetIndexRebuilder([](CRegister& reg) {
        std::vector<CRecordIndex*> indexes;
        for (int i = 0; i < reg.GetIndexCount(); ++i)
            indexes.push_back(static_cast<CRecordIndex*>(reg.GetIndex(i)));
        CWaitCursorHolder wait;
        if (!indexes.empty()) RebuildIndexes(indexes, nullptr, 0, wait);
    });
}

CRecordIndex::CRecordIndex(CRegister* pRegister)
{
    Reset(pRegister);
}

CRecordIndex::CRecordIndex(LPCTSTR name, LPCTSTR description, CRegister* pRegister,
                           const CIndexItemList& keys, const CIndexConditionList& conditions, int kind,
                           const CColumnList* columns, BOOL offered, int imageNumber)
{
    Reset(pRegister);
    m_strName = name;
    SubstituteTerms(description ? description : "", m_strDescription);
    m_sortKeys.CopyFrom(keys);
    CopyConditions(conditions);
    m_nKind = kind;
    m_bOffered = offered;
    m_nImageNumber = imageNumber;
    m_bListed = !m_strDescription.IsEmpty() && m_strName.CompareNoCase(kSubsetIndexName) != 0;
    if (columns) {
        m_columns.CloneFrom(*columns);
    } else {
        for (INT_PTR i = 0; i < m_sortKeys.GetSize(); ++i)
            if (const CFieldItem* key = m_sortKeys.GetItem(i))
                m_columns.Add(new CCustomColumn(key->m_nFieldId));
    }
    m_defaultColumns.CloneFrom(m_columns);
    m_bTrackTags = kind == kOrdinary;
}

CRecordIndex::~CRecordIndex() = default;

void CRecordIndex::Reset(CRegister* pRegister)
{
    m_pRegister = pRegister;
    m_nImages[0] = m_nImages[1] = -1;
    m_bListed = TRUE;
    m_bOffered = FALSE;
    m_nImageNumber = -1;
    m_nCheckCursor = -1;
    m_tagBits.SetSize(0);
    m_bTrackTags = FALSE;
    m_nTaggedCount = 0;
    m_nFirstTagged = m_nLastTagged = -1;
    m_bFirstTaggedValid = m_bLastTaggedValid = FALSE;
    const CRecord* prototype = pRegister ? pRegister->GetPrototype() : nullptr;
    const int columns = prototype ? prototype->GetBalanceColumnCount() : -1;
    m_nBalanceColumn = columns > 0 ? 0 : columns;
    m_nBalanceSize = m_nBalanceColumn == 0 ? prototype->GetBalanceValueSize() : 0;
    m_balances.FreeBuffers();
    m_balances.Reset();
    m_balances.SetGeometry(UINT(m_nBalanceSize), 0, CRecordStream::kDefaultBlockSize, TRUE);
    m_nFirstStaleBalance = 0;
    m_keyCache.ForgetAll();
}

void CRecordIndex::Clear()
{
    m_entries.SetGeometry(m_entries.GetItemSize(), 0, m_entries.GetBlockSize(), TRUE);
    m_tagBits.SetSize(0);
    m_bFirstTaggedValid = m_bLastTaggedValid = FALSE;
    m_nTaggedCount = 0;
    m_nFirstStaleBalance = 0;
    // What fills the index next takes every record that is there.
    m_withdrawn.Clear(TRUE);
    m_withdrawnPlaces.clear();
    m_absent.Clear(TRUE);
    m_keyCache.ForgetAll();
}

void CRecordIndex::ResetColumns()
{
    Clear();
    m_columns.CloneFrom(m_defaultColumns);
    m_nImages[0] = m_nImages[1] = -1;
}

void CRecordIndex::CopyConditions(const CIndexConditionList& conditions)
{
    if (&conditions == &m_conditions) return;
    m_conditions.m_conditions.CloneFrom(conditions.m_conditions);
    m_conditions.m_bMatchAny = conditions.m_bMatchAny;
}

CRecord* CRecordIndex::RecordAt(int position)
{
    return m_pRegister->GetRecord(GetAt(position));
}

int CRecordIndex::CompareEntryOrder(const CFieldValueSource& first, int firstNumber,
                                    const CFieldValueSource& second, int secondNumber, int valueSet) const
{
    const int order =
        CRecord::CompareBySortItems(first, second, *m_pRegister->GetSchema(), m_sortKeys.m_items, valueSet);
    if (order != 0) return order;
    return firstNumber < secondNumber ? -1 : firstNumber > secondNumber ? 1 : 0;
}

CRecordCursor* CRecordIndex::GetEntryCursor(int valueSet)
{
    if (valueSet != CFieldType::kCurrentValues) return nullptr;
    CIdArray fields;
    for (INT_PTR k = 0; k < m_sortKeys.GetSize(); ++k)
        if (const CFieldItem* key = m_sortKeys.GetItem(k); key && fields.Find(key->m_nFieldId) < 0)
            fields.Add(DWORD(key->m_nFieldId));
    const bool same =
        m_pEntryCursor && fields.GetSize() == m_entryCursorFields.GetSize() &&
        std::equal(fields.GetData(), fields.GetData() + fields.GetSize(), m_entryCursorFields.GetData());
    if (!same) {
        m_pEntryCursor = std::make_unique<CRecordCursor>(*m_pRegister, fields);
        m_entryCursorFields = fields;
    }
    return m_pEntryCursor.get();
}

CIndexKeyCache* CRecordIndex::GetKeyCache(int valueSet)
{
    if (m_nKind != kPicker || valueSet != CFieldType::kCurrentValues) return nullptr;
    CIdArray fields;
    for (INT_PTR k = 0; k < m_sortKeys.GetSize(); ++k)
        if (const CFieldItem* key = m_sortKeys.GetItem(k); key && fields.Find(key->m_nFieldId) < 0)
            fields.Add(DWORD(key->m_nFieldId));
    m_keyCache.BeginSearch(fields);
    return &m_keyCache;
}

int CRecordIndex::CompareWithKeptEntry(const CRecord& record, int r, int position, CIndexKeyCache& kept,
                                       int valueSet)
{
    const int entryNumber = GetAt(position);
    CIndexKeyCache::CEntry entry(kept, *m_pRegister, entryNumber);
    return CompareEntryOrder(record, r, entry, entryNumber, valueSet);
}

int CRecordIndex::CompareWithEntry(const CRecord& record, int r, int position, int valueSet,
                                   CRecordCursor* entries)
{
    // Only the entry's sort fields are read: a binary search unpacking every record it probes cost
    // most of each insertion and deletion.
    const int entryNumber = GetAt(position);
    if (entries) {
        if (!entries->MoveTo(entryNumber)) return -1;
        return CompareEntryOrder(record, r, *entries, entryNumber, valueSet);
    }
    const CRecordFieldReader entry(*m_pRegister, entryNumber);
    if (!entry.HasRecord()) return -1;
    return CompareEntryOrder(record, r, entry, entryNumber, valueSet);
}

namespace {

CIndexPositions* PositionsOf(const CRegister* reg)
{
    return reg && reg->GetTable() ? reg->GetTable()->GetIndexPositions() : nullptr;
}

} // namespace

void CRecordIndex::UpdatePosition(int r)
{
    if (CIndexPositions* positions = PositionsOf(m_pRegister))
        positions->SetIndexPosition(m_pRegister->GetTypeIndex(), m_strName, r);
}

int CRecordIndex::GetRememberedPosition() const
{
    const CIndexPositions* positions = PositionsOf(m_pRegister);
    return positions ? positions->GetIndexPosition(m_pRegister->GetTypeIndex(), m_strName) : kNoRecord;
}

int CRecordIndex::FindRecordPosition(int r, int valueSet)
{
    if (GetCount() == 0 || !m_pRegister->HasRecord(r)) return -1;
    // The sought record stays pinned while the entries it is compared with are fetched.
    CRecordPtr sought(m_pRegister, r);
    if (!sought.Get()) return -1;
    // The record number orders complete ties, so only the record's own entry compares equal.
    // Pre-edit copies live only in a record open for update, and a picker keeps no values read from such
    // a record: the values it keeps are those their entries were placed by, so that moving
    // each record of a bulk change decodes few of the entries its search probes. Only values kept
    // already are read, as a search by the current values would keep each one it reads: a bulk change
    // over every record would keep nearly all.
    const BOOL preEdit = valueSet == CFieldType::kPreEditCopies;
    CIndexKeyCache* kept = GetKeyCache(preEdit ? CFieldType::kCurrentValues : valueSet);
    CRecordCursor* entries = kept ? nullptr : GetEntryCursor(valueSet);
    int lo = 0, hi = GetCount() - 1, found = -1;
    while (lo <= hi && found < 0) {
        const int mid = (lo + hi) / 2;
        const int entry = GetAt(mid);
        const BOOL readKept = kept && (!preEdit || kept->Holds(entry));
        const int order = entry == r ? 0
                          : readKept ? CompareWithKeptEntry(*sought.Get(), r, mid, *kept, valueSet)
                                     : CompareWithEntry(*sought.Get(), r, mid, valueSet, entries);
        if (order == 0)
            found = mid;
        else if (order < 0)
            hi = mid - 1;
        else
            lo = mid + 1;
    }
    if (entries) entries->MoveTo(CRegister::kNoRecord);
    return found;
}

int CRecordIndex::InsertRecord(int r, int valueSet)
{
    m_keyCache.Forget(r);
    CRecordPtr record(m_pRegister, r);
    if (!record.Get()) return -1;
    if (!record->MatchesConditions(m_conditions.m_conditions, m_conditions.m_bMatchAny, valueSet)) return -1;
    // Among entries whose keys equal its own the record takes its place by number, as a rebuild puts
    // them; an entry of its own number (never there while the index is sound) is passed.
    CIndexKeyCache* kept = GetKeyCache(valueSet);
    CRecordCursor* entries = kept ? nullptr : GetEntryCursor(valueSet);
    int lo = 0, hi = GetCount() - 1;
    while (lo <= hi) {
        const int mid = (lo + hi) / 2;
        const int order = kept ? CompareWithKeptEntry(*record.Get(), r, mid, *kept, valueSet)
                               : CompareWithEntry(*record.Get(), r, mid, valueSet, entries);
        if (order < 0)
            hi = mid - 1;
        else
            lo = mid + 1;
    }
    if (entries) entries->MoveTo(CRegister::kNoRecord);
    const int position = lo;
    m_withdrawn.Remove(r);
    m_absent.Remove(r);
    ++m_nInsertions;
    m_entries.InsertAt(UINT(position), DWORD(r));
    m_nFirstStaleBalance = std::min(m_nFirstStaleBalance, position);
    if (m_bTrackTags) InsertTagBit(position, m_pRegister->m_tagged.Contains(r));
    return position;
}

void CRecordIndex::MoveRecord(int r)
{
    // Its values changed, whether or not its entry moves: a kept copy of the old ones would mislead
    // every later search.
    m_keyCache.Forget(r);
    const BOOL withdrawn = m_withdrawn.Contains(r);
    CRecordPtr record(m_pRegister, r);
    // A record that met the conditions neither before its edit nor after it has no entry and gets
    // none: the male animals' picker passes over every female without searching for her twice.
    const auto meets = [&](int valueSet) {
        return record->MatchesConditions(m_conditions.m_conditions, m_conditions.m_bMatchAny, valueSet);
    };
    if (!withdrawn && record.Get() && HasConditions() && !meets(CFieldType::kPreEditCopies) &&
        !meets(CFieldType::kCurrentValues))
        return;
    const int position = withdrawn ? -1 : FindRecordPosition(r, CFieldType::kPreEditCopies);
    if (position < 0) {
        CRegisterIndex::MoveRecord(r);
        return;
    }
    // Where InsertRecord would put it once its own entry is out: behind every entry that does not sort
    // after it, before the first that does.
    BOOL stays = record.Get() && meets(CFieldType::kCurrentValues);
    if (stays) {
        // The neighbours' kept values are read where there are any; reading the others does not keep
        // them, for the same reason as in FindRecordPosition.
        CIndexKeyCache* kept = GetKeyCache(CFieldType::kCurrentValues);
        CRecordCursor* entries = GetEntryCursor(CFieldType::kCurrentValues);
        const auto order = [&](int at) {
            return kept && kept->Holds(GetAt(at))
                       ? CompareWithKeptEntry(*record.Get(), r, at, *kept, CFieldType::kCurrentValues)
                       : CompareWithEntry(*record.Get(), r, at, CFieldType::kCurrentValues, entries);
        };
        stays = (position == 0 || order(position - 1) >= 0) &&
                (position + 1 >= GetCount() || order(position + 1) < 0);
        if (entries) entries->MoveTo(CRegister::kNoRecord);
    }
    if (stays) {
        // Its values may have changed what the running balances sum.
        m_nFirstStaleBalance = std::min(m_nFirstStaleBalance, position);
        return;
    }
    m_entries.RemoveAt(UINT(position));
    m_nFirstStaleBalance = std::min(m_nFirstStaleBalance, position);
    if (m_bTrackTags) RemoveTagBit(position, m_pRegister->m_tagged.Contains(r));
    InsertRecord(r, CFieldType::kCurrentValues);
}

BOOL CRecordIndex::RemoveRecord(int r, int valueSet)
{
    // Its entry's values are read before it goes, from the kept ones while they are there.
    struct CForget
    {
        CIndexKeyCache& kept;
        int r;
        ~CForget() { kept.Forget(r); }
    } forget{m_keyCache, r};
    if (m_withdrawn.Remove(r)) return TRUE;
    if (m_absent.Remove(r)) return FALSE;
    const int position = FindRecordPosition(r, valueSet);
    if (position < 0) return FALSE;
    m_entries.RemoveAt(UINT(position));
    m_nFirstStaleBalance = std::min(m_nFirstStaleBalance, position);
    if (m_bTrackTags) RemoveTagBit(position, m_pRegister->m_tagged.Contains(r));
    return TRUE;
}
