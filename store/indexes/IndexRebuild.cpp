#include "store/indexes/IndexRebuild.h"

#include "persist/TempFileName.h"
#include "persist/UiServices.h"
#include "platform/base/Archive.h"
#include "platform/base/Exception.h"
#include "platform/base/File.h"
#include "store/indexes/RecordIndex.h"
#include "persist/WaitCursorHolder.h"
#include "store/records/Record.h"
#include "store/records/RecordSet.h"
#include "store/registers/RecordCursor.h"
#include "store/registers/RecordFieldReader.h"
#include "store/registers/RecordPtr.h"
#include "store/registers/Register.h"
#include "store/schema/KeySort.h"
#include "store/schema/LinkedRecords.h"
#include "store/schema/RecordSchema.h"
#include "store/schema/ReferenceField.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <utility>

namespace {

// One sort field of a rebuild: its keys, extracted once for every index that sorts by it. A link key
// orders by a field of the linked record and takes two neighbouring levels: its own, which holds each
// record's linked record number, and right after it the linked level, which holds the sub-key's keys of
// the linked records by their numbers, so that a linked record is read once for all the links to it and
// sorting reads no record. Two link keys on one link field share a level only when they read the same
// linked field, and never with a key on the linked record's number.
struct CSortLevel
{
    CSortLevel(int fieldId, int subFieldId, const CFieldItem& key)
        : m_nFieldId(fieldId), m_nSubFieldId(subFieldId), m_pKeyClass(key.GetRuntimeClass()),
          m_pLoader(static_cast<CFieldItem*>(key.Clone()))
    {
    }

    // 0 for a linked level.
    int m_nFieldId;
    int m_nSubFieldId;
    // A linked level's: the sub-key's.
    const CRuntimeClass* m_pKeyClass;
    // A copy of the first key met on the level (a linked level: of its sub-key): it loads the keys, which
    // hold no direction.
    std::unique_ptr<CFieldItem> m_pLoader;
    std::unique_ptr<CSortKeyBuffer> m_pKeys;
    // A link key's keys as plain numbers, the linked records put in order once (PlaceLinkedKeys): one
    // for each order of the link keys met on the level.
    std::vector<std::pair<std::unique_ptr<CFieldItem>, std::unique_ptr<CSortKeyBuffer>>> m_placed;
    // A linked level's register; the linked level of a link key whose register is unknown is left out,
    // and that key reads its linked records for each link.
    CRegister* m_pLinkedReg = nullptr;
    // LinkedKeyState by record number, for a linked level and for a level a linked level shares.
    std::vector<BYTE> m_states;
    BOOL m_bTracksValues = FALSE;
    // The earlier level whose keys a linked level reading this register uses; -1 when it has its own.
    int m_nShared = -1;
};

// The field of the linked record that a link key orders by; 0 for any other key.
int SubFieldOf(const CFieldItem& key)
{
    const auto* link = DynamicDowncast<CReferenceFieldItem>(&key);
    return link && link->m_pSubKey ? link->m_pSubKey->m_nFieldId : 0;
}

// The sort fields of a record that is not in the cache, decoded one at a time straight from its packed
// entry: the pass needs no more of a record that no condition tests, and unpacking whole records would
// cost most of the rebuild.
class CStoredKeySource : public CFieldValueSource
{
public:
    CStoredKeySource(const CRegister& reg, int r) : m_reg(reg), m_nRecord(r) {}
    CFieldType* GetTypedFieldValue(int fieldId, int valueSet) override { return Decode(fieldId); }
    CFieldType* PeekFieldValue(int fieldId, int valueSet) const override { return Decode(fieldId); }
    CFieldType* GetFieldValueForEdit(int fieldId) override { return nullptr; }

private:
    // A field added to the type after the entry was written reads as empty. The last field is kept: a
    // level and the linked level sharing its keys ask for the same one in turn.
    CFieldType* Decode(int fieldId) const
    {
        if (m_pValue && m_nFieldId == fieldId) return m_pValue.get();
        m_pValue.reset(m_reg.GetStoredFieldValue(m_nRecord, fieldId));
        if (!m_pValue) m_pValue.reset(m_reg.GetSchema()->CreateFieldItem(fieldId));
        m_nFieldId = fieldId;
        return m_pValue.get();
    }

    const CRegister& m_reg;
    int m_nRecord;
    mutable int m_nFieldId = 0;
    mutable std::unique_ptr<CFieldType> m_pValue;
};

// Writes through a new private temporary file; FALSE, and no file left, when it cannot.
template <class Body> BOOL WriteSpill(CTempFileName& name, Body body)
{
    if (!name.CreateFile("spl")) return FALSE;
    try {
        CFile file(name, CFile::modeWrite | CFile::typeBinary);
        CArchive ar(&file, CArchive::store, CRecordIndex::kSpillBufferSize);
        body(ar);
        ar.Close();
        file.Close();
        return TRUE;
    } catch (CException&) {
        CFile::Remove(name);
        return FALSE;
    }
}

template <class Body> void ReadSpill(LPCTSTR name, Body body)
{
    CFile file(name, CFile::modeRead | CFile::shareDenyWrite | CFile::typeBinary);
    CArchive ar(&file, CArchive::load, CRecordIndex::kSpillBufferSize);
    body(ar);
    ar.Close();
}

class CIndexRebuild
{
public:
    CIndexRebuild(const std::vector<CRecordIndex*>& indexes, CProgressDisplay* progress, int valueSet,
                  CWaitCursorHolder& wait, BOOL spill)
        : m_indexes(indexes), m_reg(*indexes.front()->GetRegister()), m_pProgress(progress),
          m_nValueSet(valueSet), m_wait(wait), m_bSpill(spill)
    {
    }

    // The indexes whose spill could not be read back, each left empty.
    std::vector<CRecordIndex*> Run();

private:
    void BuildLevels();
    // Points a linked level reading this register at an earlier level with the same keys, when there is one.
    void ShareLinkedLevel(size_t linked);
    void MakeKeys();
    void StoreKeys(int t, CFieldValueSource& source);
    // Whether the index selects the record whose fields these are.
    BOOL Selects(const CRecordIndex& index, const CFieldValueSource& fields,
                 const CRecordSchema& schema) const;
    void Pass();
    // The fields the conditions test and the keys read of this register's records.
    CIdArray ReadFields() const;
    // Fills the index with the records in its order, which it answers.
    std::vector<int> FillAndSort(CRecordIndex& index, const CRecordSet& records);
    // Whether two indexes list the same records in the same order: the same sort keys, and no
    // conditions to select differently (a register's list by name, its search results' and its
    // inbreeding table's are sorted once).
    static BOOL SameOrder(const CRecordIndex& first, const CRecordIndex& second);
    void SortByRecords(CRecordIndex& index, std::vector<int>& numbers);
    // A link key's placed keys on its level, made when first asked for; null for any other key.
    const CSortKeyBuffer* PlacedKeys(CSortLevel& level, const CFieldItem& key);
    CSortLevel* LevelOf(const CFieldItem& key);
    void Advance(int steps);

    const std::vector<CRecordIndex*>& m_indexes;
    CRegister& m_reg;
    CProgressDisplay* m_pProgress;
    int m_nValueSet;
    CWaitCursorHolder& m_wait;
    BOOL m_bSpill;
    int m_nHighest = -1;
    int m_nRecords = 0;
    LONGLONG m_nProgress = 0;
    LONGLONG m_nProgressEnd = 0;
    std::vector<CSortLevel> m_levels;
    std::vector<std::unique_ptr<CRecordSet>> m_selected;
};

CSortLevel* CIndexRebuild::LevelOf(const CFieldItem& key)
{
    const int subFieldId = SubFieldOf(key);
    for (CSortLevel& level : m_levels)
        if (level.m_nFieldId != 0 && level.m_nFieldId == key.m_nFieldId &&
            level.m_nSubFieldId == subFieldId && level.m_pKeyClass == key.GetRuntimeClass())
            return &level;
    return nullptr;
}

void CIndexRebuild::BuildLevels()
{
    CLinkedRecords* links = GetLinkedRecords();
    for (CRecordIndex* index : m_indexes) {
        for (INT_PTR k = 0; k < index->m_sortKeys.GetSize(); ++k) {
            const CFieldItem* key = index->m_sortKeys.GetItem(k);
            if (!key || LevelOf(*key)) continue;
            CSortLevel& level = m_levels.emplace_back(key->m_nFieldId, SubFieldOf(*key), *key);
            auto* link = DynamicDowncast<CReferenceFieldItem>(level.m_pLoader.get());
            if (!link) continue;
            // A link key read from the file does not know whose links it reads; the linked records are
            // found through this register's type.
            link->m_pSchema = m_reg.GetSchema();
            CRegister* linkedReg = link->m_pSubKey && links
                                       ? links->GetLinkedRegister(*m_reg.GetSchema(), key->m_nFieldId)
                                       : nullptr;
            if (!linkedReg) continue;
            CSortLevel& linked = m_levels.emplace_back(0, link->m_pSubKey->m_nFieldId, *link->m_pSubKey);
            linked.m_pLinkedReg = linkedReg;
            ShareLinkedLevel(m_levels.size() - 1);
        }
    }
}

void CIndexRebuild::ShareLinkedLevel(size_t linked)
{
    CSortLevel& level = m_levels[linked];
    if (level.m_pLinkedReg != &m_reg) return;
    for (size_t earlier = 0; earlier < linked; ++earlier) {
        CSortLevel& other = m_levels[earlier];
        if (other.m_pKeyClass != level.m_pKeyClass || other.m_nShared >= 0) continue;
        const BOOL sameField = other.m_nFieldId == level.m_nSubFieldId && other.m_nSubFieldId == 0;
        const BOOL sameLinked = other.m_nFieldId == 0 && other.m_pLinkedReg == &m_reg &&
                                other.m_nSubFieldId == level.m_nSubFieldId;
        if (!sameField && !sameLinked) continue;
        level.m_nShared = int(earlier);
        other.m_bTracksValues = TRUE;
        return;
    }
}

void CIndexRebuild::MakeKeys()
{
    // Every level exists by now: the link keys' buffers point into their linked levels.
    for (CSortLevel& level : m_levels) {
        if (level.m_nShared >= 0) continue;
        if (level.m_nFieldId == 0) {
            const BOOL thisReg = level.m_pLinkedReg == &m_reg;
            const int count =
                thisReg ? m_nHighest + 1 : level.m_pLinkedReg->m_allocated.GetHighestMember() + 1;
            // This register's linked records are filled by the pass; others are read when first linked to.
            level.m_states.assign(size_t(count), thisReg ? kLinkedKeyNoValue : kLinkedKeyUnread);
            level.m_pKeys.reset(level.m_pLoader->AllocKeys(count));
        } else if (level.m_bTracksValues) {
            level.m_states.assign(size_t(m_nHighest + 1), kLinkedKeyNoValue);
        }
    }
    for (size_t n = 0; n < m_levels.size(); ++n) {
        CSortLevel& level = m_levels[n];
        if (level.m_nFieldId == 0) continue;
        const bool hasLinked = n + 1 < m_levels.size() && m_levels[n + 1].m_nFieldId == 0;
        if (!hasLinked) {
            level.m_pKeys.reset(level.m_pLoader->AllocKeys(m_nHighest + 1));
            continue;
        }
        const CSortLevel& linked = m_levels[n + 1];
        CSortLevel& owner = linked.m_nShared >= 0 ? m_levels[size_t(linked.m_nShared)] : m_levels[n + 1];
        if (!owner.m_pKeys) continue;
        const CLinkedKeyColumn column{owner.m_pKeys.get(), &owner.m_states};
        level.m_pKeys.reset(static_cast<const CReferenceFieldItem&>(*level.m_pLoader)
                                .AllocLinkedKeys(m_nHighest + 1, column));
    }
}

void CIndexRebuild::StoreKeys(int t, CFieldValueSource& source)
{
    for (CSortLevel& level : m_levels) {
        if (!level.m_pKeys || level.m_nShared >= 0) continue;
        if (level.m_nFieldId != 0) {
            level.m_pLoader->LoadKey(*level.m_pKeys, t, source, m_nValueSet);
            if (!level.m_bTracksValues) continue;
            const CFieldType* value = source.GetTypedFieldValue(level.m_nFieldId, m_nValueSet);
            level.m_states[size_t(t)] =
                value && !value->OrdersAsEmpty() ? kLinkedKeyValue : kLinkedKeyNoValue;
        } else if (level.m_pLinkedReg == &m_reg) {
            // This record is a linked record too: its key is stored at its own number.
            const CFieldType* value = source.GetTypedFieldValue(level.m_nSubFieldId, m_nValueSet);
            if (!value || value->OrdersAsEmpty()) continue;
            level.m_pLoader->LoadKey(*level.m_pKeys, t, source, m_nValueSet);
            level.m_states[size_t(t)] = kLinkedKeyValue;
        }
    }
}

BOOL CIndexRebuild::Selects(const CRecordIndex& index, const CFieldValueSource& fields,
                            const CRecordSchema& schema) const
{
    const CIndexConditionList& conditions = index.m_conditions;
    return CRecord::MatchesConditions(fields, schema, conditions.m_conditions, conditions.m_bMatchAny,
                                      m_nValueSet);
}

void CIndexRebuild::Advance(int steps)
{
    m_nProgress += steps;
    if (m_pProgress) m_pProgress->SetRange(m_nProgress, m_nProgressEnd);
}

CIdArray CIndexRebuild::ReadFields() const
{
    CIdArray fields;
    const auto add = [&fields](int fieldId) {
        if (fieldId != 0 && fields.Find(fieldId) < 0) fields.Add(DWORD(fieldId));
    };
    for (const CRecordIndex* index : m_indexes)
        for (INT_PTR c = 0; c < index->m_conditions.m_conditions.GetSize(); ++c)
            add(index->m_conditions.m_conditions.GetCondition(c)->m_nFieldId);
    for (const CSortLevel& level : m_levels)
        add(level.m_nFieldId != 0          ? level.m_nFieldId
            : level.m_pLinkedReg == &m_reg ? level.m_nSubFieldId
                                           : 0);
    return fields;
}

void CIndexRebuild::Pass()
{
    // Linked records of this register have their keys stored whether an index selects them or not.
    BOOL storesEveryRecord = FALSE;
    for (const CSortLevel& level : m_levels)
        storesEveryRecord = storesEveryRecord || (level.m_nFieldId == 0 && level.m_pLinkedReg == &m_reg);
    const CRecordSchema& schema = *m_reg.GetSchema();
    // The current values of every record are read through one cursor over the fields the conditions and
    // keys read: a record not in the cache stays packed, and nothing is made for each record.
    std::unique_ptr<CRecordCursor> cursor;
    if (m_nValueSet == CFieldType::kCurrentValues)
        cursor = std::make_unique<CRecordCursor>(m_reg, ReadFields());
    int handled = 0;
    for (int t = m_reg.m_allocated.NextMember(0); t < CRecordSet::kNoRecord;
         t = m_reg.m_allocated.NextMember(t + 1)) {
        Advance(1);
        // Other value sets: the conditions read only the fields they test, and keys come from a record
        // object only when the record is in the cache.
        std::optional<CRecordFieldReader> fields;
        CRecordPtr record;
        if (cursor) {
            if (!cursor->MoveTo(t)) continue;
        } else {
            fields.emplace(m_reg, t);
            if (!fields->HasRecord()) continue;
            if (m_reg.PeekRecord(t)) {
                record.Bind(&m_reg, t);
                if (!record.Get()) continue;
            }
        }
        const CFieldValueSource& tested = cursor ? static_cast<const CFieldValueSource&>(*cursor) : *fields;
        BOOL selected = FALSE;
        for (size_t i = 0; i < m_indexes.size(); ++i) {
            if (!Selects(*m_indexes[i], tested, schema)) continue;
            m_selected[i]->Add(t);
            selected = TRUE;
        }
        if (!selected && !storesEveryRecord) continue;
        CStoredKeySource stored(m_reg, t);
        StoreKeys(t, cursor         ? static_cast<CFieldValueSource&>(*cursor)
                     : record.Get() ? static_cast<CFieldValueSource&>(*record.Get())
                                    : stored);
        if (++handled % CRecordIndex::kReleaseInterval == 0) {
            m_reg.ReleaseLoadedClusters(FALSE);
            if (m_pProgress) m_pProgress->PumpMessages();
        }
    }
}

// Fallback for a sort field whose family has no key buffer: the records themselves are compared, each
// pair held against cache trims.
void CIndexRebuild::SortByRecords(CRecordIndex& index, std::vector<int>& numbers)
{
    std::stable_sort(numbers.begin(), numbers.end(), [&](int a, int b) {
        CRecordPtr first(&m_reg, a);
        CRecordPtr second(&m_reg, b);
        return first.Get() && second.Get() &&
               first->CompareBySortItems(*second.Get(), index.m_sortKeys.m_items, m_nValueSet) < 0;
    });
}

const CSortKeyBuffer* CIndexRebuild::PlacedKeys(CSortLevel& level, const CFieldItem& key)
{
    const auto* link = DynamicDowncast<CReferenceFieldItem>(&key);
    if (!link) return nullptr;
    for (const auto& [item, keys] : level.m_placed)
        if (item->IsEqual(&key)) return keys.get();
    std::unique_ptr<CSortKeyBuffer> placed(link->PlaceLinkedKeys(*level.m_pKeys));
    if (!placed) return nullptr;
    level.m_placed.emplace_back(static_cast<CFieldItem*>(key.Clone()), std::move(placed));
    return level.m_placed.back().second.get();
}

BOOL CIndexRebuild::SameOrder(const CRecordIndex& first, const CRecordIndex& second)
{
    const CIndexConditionList& a = first.m_conditions;
    const CIndexConditionList& b = second.m_conditions;
    if (a.m_conditions.GetSize() != 0 || b.m_conditions.GetSize() != 0 || a.m_bMatchAny != b.m_bMatchAny)
        return FALSE;
    if (first.m_sortKeys.GetSize() != second.m_sortKeys.GetSize()) return FALSE;
    for (INT_PTR k = 0; k < first.m_sortKeys.GetSize(); ++k) {
        const CFieldItem* key = first.m_sortKeys.GetItem(k);
        const CFieldItem* other = second.m_sortKeys.GetItem(k);
        if (!key || !other || key->GetRuntimeClass() != other->GetRuntimeClass() || !key->IsEqual(other))
            return FALSE;
    }
    return TRUE;
}

std::vector<int> CIndexRebuild::FillAndSort(CRecordIndex& index, const CRecordSet& records)
{
    std::vector<int> numbers;
    for (int r = records.NextMember(0); r < CRecordSet::kNoRecord; r = records.NextMember(r + 1))
        numbers.push_back(r);
    // Placing a link's records costs about one sort of them, repaid when the index is a large part of
    // the register (several default indexes sort by the same links).
    const bool placesLinks = numbers.size() > 1 && numbers.size() * 4 >= size_t(m_nRecords);
    std::vector<CKeySortColumn> columns;
    BOOL keyed = TRUE;
    for (INT_PTR k = 0; k < index.m_sortKeys.GetSize(); ++k) {
        const CFieldItem* key = index.m_sortKeys.GetItem(k);
        CSortLevel* level = key ? LevelOf(*key) : nullptr;
        if (!level) continue;
        if (!level->m_pKeys) keyed = FALSE;
        const CSortKeyBuffer* placed = placesLinks && level->m_pKeys ? PlacedKeys(*level, *key) : nullptr;
        // The level's keys, compared in this index's own direction.
        columns.push_back({key, placed ? placed : level->m_pKeys.get()});
    }
    if (numbers.size() > 1) {
        if (keyed)
            SortByKeys(columns, numbers);
        else
            SortByRecords(index, numbers);
    }
    index.SetEntryOrder(numbers);
    return numbers;
}

std::vector<CRecordIndex*> CIndexRebuild::Run()
{
    m_nRecords = m_reg.m_allocated.GetCount();
    if (m_nRecords >= kRebuildWaitRecords) m_wait.Show();
    m_nHighest = m_reg.m_allocated.GetHighestMember();
    m_nProgressEnd = LONGLONG(m_nRecords) * LONGLONG(m_indexes.size() + 1);
    for (CRecordIndex* index : m_indexes)
        index->Clear();
    BuildLevels();
    MakeKeys();
    for (size_t i = 0; i < m_indexes.size(); ++i)
        m_selected.push_back(std::make_unique<CRecordSet>());
    Pass();

    // The selected records wait on disk while the indexes are sorted one at a time.
    std::vector<std::unique_ptr<CTempFileName>> setFiles(m_indexes.size());
    // Spilling saves memory only while other indexes are sorted: a lone index's set, and the last
    // index's entries, would be read back at once.
    const BOOL spillSets = m_bSpill && m_indexes.size() > 1;
    if (spillSets) {
        for (size_t i = 0; i < m_indexes.size(); ++i) {
            auto name = std::make_unique<CTempFileName>();
            if (WriteSpill(*name, [&](CArchive& ar) { m_selected[i]->Serialize(ar); })) {
                m_selected[i]->Clear(TRUE);
                setFiles[i] = std::move(name);
            }
        }
    }

    // An index in the same order as an earlier one takes its entries; the earlier one's order is kept
    // until its last such twin has them.
    std::vector<size_t> firstOfOrder(m_indexes.size()), lastOfOrder(m_indexes.size());
    for (size_t i = 0; i < m_indexes.size(); ++i) {
        firstOfOrder[i] = i;
        for (size_t j = 0; j < i && firstOfOrder[i] == i; ++j)
            if (firstOfOrder[j] == j && SameOrder(*m_indexes[j], *m_indexes[i])) firstOfOrder[i] = j;
        lastOfOrder[firstOfOrder[i]] = i;
    }
    std::vector<std::optional<std::vector<int>>> orders(m_indexes.size());

    std::vector<CRecordIndex*> failed;
    std::vector<std::unique_ptr<CTempFileName>> entryFiles(m_indexes.size());
    for (size_t i = 0; i < m_indexes.size(); ++i) {
        CRecordIndex& index = *m_indexes[i];
        const size_t first = firstOfOrder[i];
        std::optional<std::vector<int>>& sorted = orders[first];
        if (sorted) {
            setFiles[i].reset();
            m_selected[i]->Clear(TRUE);
            index.SetEntryOrder(*sorted);
        }
        if (!sorted && setFiles[i]) {
            try {
                ReadSpill(*setFiles[i], [&](CArchive& ar) { m_selected[i]->Serialize(ar); });
            } catch (CException&) {
                failed.push_back(&index);
                setFiles[i].reset();
                continue;
            }
            setFiles[i].reset();
        }
        if (!sorted) {
            std::vector<int> order = FillAndSort(index, *m_selected[i]);
            if (lastOfOrder[first] > i) sorted = std::move(order);
        }
        if (lastOfOrder[first] == i) sorted.reset();
        m_selected[i]->Clear(TRUE);
        if (m_bSpill && i + 1 < m_indexes.size()) {
            auto name = std::make_unique<CTempFileName>();
            if (index.GetCount() >= CRecordIndex::kSpillEntries && name->CreateFile("spl")) {
                if (index.FinishRebuild(*name)) entryFiles[i] = std::move(name);
            } else {
                index.FinishRebuild(nullptr);
            }
        } else {
            index.FinishRebuild(nullptr);
        }
        Advance(m_nRecords);
        if (m_pProgress) m_pProgress->PumpMessages();
    }
    m_levels.clear();
    m_selected.clear();

    for (size_t i = 0; i < m_indexes.size(); ++i) {
        if (!entryFiles[i]) continue;
        try {
            m_indexes[i]->ReloadSpill(*entryFiles[i]);
        } catch (CException&) {
            m_indexes[i]->Clear();
            failed.push_back(m_indexes[i]);
        }
        entryFiles[i].reset();
    }
    m_reg.ReleaseLoadedClusters(FALSE);
    return failed;
}

} // namespace

void RebuildIndexes(const std::vector<CRecordIndex*>& indexes, CProgressDisplay* progress, int valueSet,
                    CWaitCursorHolder& wait)
{
    if (indexes.empty()) return;
    CRegister& reg = *indexes.front()->GetRegister();
    try {
        const std::vector<CRecordIndex*> failed =
            CIndexRebuild(indexes, progress, valueSet, wait, TRUE).Run();
        // Spilling only saves memory: what could not be read back is built again in memory.
        if (!failed.empty()) CIndexRebuild(failed, nullptr, valueSet, wait, FALSE).Run();
    } catch (...) {
        reg.m_bRebuildIndexes = TRUE;
        throw;
    }
}
