#pragma once
// CRecordIndex: one named ordering and selection of the records of a register. It holds the numbers of
// the records that meet its conditions, sorted by its sort keys, and keeps them so as records are
// added, changed, deleted and tagged; beside each entry it keeps a tag bit (ordinary indexes) and a
// running balance (record types with balances). The record list, the pickers ("d-" names) and the
// search results ("subset") all show records through an index.

#include "store/indexes/CustomColumn.h"
#include "store/indexes/IndexKeyCache.h"
#include "store/indexes/IndexItemList.h"
#include "store/records/BitVector.h"
#include "store/records/RecordSet.h"
#include "store/records/RecordStream.h"
#include "store/registers/IndexConditionList.h"
#include "store/registers/RegisterIndex.h"

#include <chrono>
#include <functional>
#include <vector>

class CFieldValueSource;
class CProgressDisplay;
class CRecord;
class CRecordCursor;
class CWaitCursorHolder;

class CRecordIndex : public CRegisterIndex
{
    DECLARE_DYNAMIC(CRecordIndex)
public:
    enum EKind
    {
        kOrdinary = 0,
        kPicker = 1,
    };
    static constexpr BYTE kMarker = 0x8D;
    static constexpr BYTE kFormat = 3;
    static constexpr int kNoRecord = 1048576;
    // Long scans release the register's clusters beyond its cache limit after this many records.
    static constexpr int kReleaseInterval = 100;
    // The archive buffer of a spill file.
    static constexpr int kSpillBufferSize = 16384;
    // The image number given to the indexes the user creates.
    static constexpr int kUserIndexImage = 36;

    // For loading: everything else comes from Serialize.
    explicit CRecordIndex(CRegister* pRegister);
    // From a definition: the description has its terms substituted, the lists are cloned (the
    // conditions with their mark) and, without columns, one column shows each sort key's field.
    CRecordIndex(LPCTSTR name, LPCTSTR description, CRegister* pRegister, const CIndexItemList& keys,
                 const CIndexConditionList& conditions, int kind, const CColumnList* columns, BOOL offered,
                 int imageNumber);
    ~CRecordIndex() override;

    void Reset(CRegister* pRegister);
    // No entries, no tag bits, both tag bounds unknown, every balance stale.
    void Clear();
    // Clear, the default columns shown again and the register's default images.
    void ResetColumns();
    void CopySortKeys(const CIndexItemList& keys) { m_sortKeys.CopyFrom(keys); }
    void CopyConditions(const CIndexConditionList& conditions);
    // New keys, conditions or both, then the entries rebuilt: from `source` when given, else from the
    // narrowest index of this kind for the new conditions, else (none, or this one) from every record.
    void SetSortKeys(const CIndexItemList& keys, CRecordIndex* source);
    void SetConditions(const CIndexConditionList& conditions, CRecordIndex* source);
    void SetDefinition(const CIndexItemList& keys, const CIndexConditionList& conditions,
                       CRecordIndex* source);

    // Upkeep. `valueSet` selects which values of the record decide (see CRecord::GetFieldValue), so that
    // an entry can be found by the values the record had when it was inserted.
    // Entries are in the order of their sort keys, and entries whose keys tie completely in the order of
    // their record numbers, however the index was filled. The position the record took; -1 when it
    // does not meet the conditions.
    int InsertRecord(int r, int valueSet) override;
    BOOL RemoveRecord(int r, int valueSet) override;
    // An entry whose record still sorts between its neighbours stays where it is: a bulk change that
    // keeps the order (a name's case, in an index that folds it) shifts no entries and searches once.
    void MoveRecord(int r) override;
    int FindRecordPosition(int r, int valueSet);
    // The record the record list last showed as current in this index, kept in the database's settings
    // by record type and index name; kNoRecord when none is remembered or the database keeps no settings.
    void UpdatePosition(int r);
    int GetRememberedPosition() const;

    // Tags. The tag bits mirror the register's tag set along the entries.
    int NextTagged(int position);
    int PrevTagged(int position);
    void SetTagAt(int position, BOOL on);
    void SetAllTagBits(BOOL on);
    // Tags or untags every record of the index in the register (also in a picker index, which keeps no
    // bits of its own).
    void TagAll(BOOL on);
    void InvertTags();
    const CString& GetName() const override { return m_strName; }
    const CString& GetDescription() const override { return m_strDescription; }
    void SetDescription(const CString& description) override { m_strDescription = description; }
    int GetKind() const override { return m_nKind; }
    BOOL HasConditions() const override { return m_conditions.m_conditions.GetSize() > 0; }
    void OnTagChanged(int r, BOOL on) override;
    void OnAllTagsChanged(BOOL on) override { SetAllTagBits(on); }
    void Build() override { RebuildFrom(nullptr, nullptr); }
    void OnRegisterLoaded() override;
    void WithdrawRecords(const CRecordSet& records) override;
    void RestoreWithdrawn() override;
    // Many records at once: each one's place is sought among the entries as they stand, and all of
    // them go in with one pass over the entries, rather than each shifting the entries behind it. A
    // record withdrawn by WithdrawRecords whose keys cannot have changed (no sort key or condition
    // reads a changed field) goes back behind the entry it followed, without a comparison.
    void InsertRecords(const CRecordSet& records, const CIdArray* changedFields, int valueSet) override;
    // Each field read must be a stored field of the record type and not among `fields`.
    BOOL KeysIgnore(const CIdArray& fields) const override;
    BOOL TracksTags() const { return m_bTrackTags; }
    int GetTaggedCount() const { return m_nTaggedCount; }
    const CBitVector& GetTagBits() const { return m_tagBits; }

    // Makes the balances valid up to a position (clamped to the last entry).
    void UpdateBalances(int position);
    // The balance at a position that UpdateBalances has made valid.
    const BYTE* GetBalanceAt(int position) const { return m_balances.ItemAt(UINT(position)); }
    int GetFirstStaleBalance() const { return m_nFirstStaleBalance; }
    void ResetBalances() override
    {
        if (m_nBalanceColumn >= 0 && m_nBalanceSize >= 1) m_nFirstStaleBalance = 0;
    }
    int GetBalanceSize() const { return m_nBalanceSize; }
    int GetBalanceColumn() const { return m_nBalanceColumn; }
    // Which of its type's balances the index shows; only for a type that keeps balances. Every balance
    // is stale afterwards.
    void SetBalanceColumn(int kind)
    {
        if (m_nBalanceSize < 1) return;
        m_nBalanceColumn = kind;
        m_nFirstStaleBalance = 0;
    }

    // Search. From `start` on, the first position whose record meets the criteria and is not record
    // `excluded` (kNoRecord for none); -1 when there is none or the user abandons a lengthy search.
    // kAskBeforeLengthySearch in `flags` asks first when the narrowed range is long.
    static constexpr int kAskBeforeLengthySearch = 2;
    int Search(const CIndexConditionList& criteria, int start, int excluded, int flags, int valueSet);
    // Narrows lower..upper to the positions whose records can meet the criteria, by the sort keys the
    // criteria fix; FALSE when none can.
    BOOL NarrowRange(const CIndexConditionList& criteria, int& lower, int& upper, int valueSet) override;

    // The idle check, a slice of entries per step. What the check found:
    enum ECheckVerdict
    {
        kCheckGoesOn,
        // The user wants the indexes rebuilt now (the database check and repair).
        kCheckRebuildWanted,
        // The user declined: the database stays open with its changes, unchecked until next opened or
        // repaired.
        kCheckStopped,
    };
    // A step of the idle check ends once it has taken this long (the clock is read every
    // kCheckClockInterval entries), so that input waits at most about that long; the repeat test at
    // the end takes a step of its own.
    static constexpr std::chrono::milliseconds kCheckSliceTime{8};
    static constexpr int kCheckClockInterval = 16;
    BOOL RestartCheck() override;
    // An index found wrong is never left to end the program: the user's answer goes to the document.
    BOOL IdleCheckStep(int& finding) override
    {
        ECheckVerdict verdict;
        const BOOL more = CheckStep(verdict);
        if (verdict == kCheckRebuildWanted) finding = kIndexCheckRepairWanted;
        if (verdict == kCheckStopped) finding = kIndexCheckDeclined;
        return more;
    }
    // TRUE while the index needs more steps; a finding asks the user and ends the check.
    BOOL CheckStep(ECheckVerdict& verdict);

    // Rebuilding. Without a source index, from every record of the register in one pass; with one, from
    // the source's entries that can meet this index's conditions.
    // A source of 200 positions or more shows the wait cursor while it is read.
    static constexpr int kSourceWaitPositions = 200;
    void RebuildFrom(CRecordIndex* source, CProgressDisplay* progress);
    void Rebuild(CRecordIndex* source, CProgressDisplay* progress, int valueSet, CWaitCursorHolder& wait);
    // Sets the tag bits from the register's tag set; then, with a file (made by the caller, private to
    // the program) and kSpillEntries entries or more, writes the entries and bits to it and frees them
    // (TRUE). Any failure keeps them in memory (FALSE).
    static constexpr int kSpillEntries = 10000;
    BOOL FinishRebuild(LPCTSTR spillFile);
    // Reads back what FinishRebuild spilled; the file error when it cannot, the index left empty.
    void ReloadSpill(LPCTSTR spillFile);
    // Entries in a new order, each a record number of the index (the rebuild's sort).
    void SetEntryOrder(const std::vector<int>& numbers);

    int GetCount() const override { return int(m_entries.GetCount()); }
    int GetAt(int position) const override { return int(m_entries.GetAt(UINT(position))); }
    CRegister* GetRegister() const { return m_pRegister; }

    // The stored form: format 3 written, 0 to 3 read. A failed read resets the columns before the
    // error goes on.
    void Serialize(CArchive& ar) override;

    int m_nImageNumber = -1;
    CString m_strName;
    CIndexItemList m_sortKeys;
    CIndexConditionList m_conditions{FALSE};
    int m_nKind = kOrdinary;
    CString m_strDescription;
    CString m_strSelectionText;
    CColumnList m_columns;
    CColumnList m_defaultColumns;
    BOOL m_bListed = TRUE;
    int m_nImages[2] = {-1, -1};
    BOOL m_bOffered = FALSE;
    int m_nCheckCursor = -1;
    std::unique_ptr<CRecordCursor> m_pEntryCursor;
    CIdArray m_entryCursorFields;
    std::chrono::microseconds m_checkSliceTime = kCheckSliceTime;

private:
    // The record at a position, fetched when needed; null for a number the register does not hold.
    CRecord* RecordAt(int position);
    // The order of two records in the index: by the sort keys, complete ties by record number.
    int CompareEntryOrder(const CFieldValueSource& first, int firstNumber, const CFieldValueSource& second,
                          int secondNumber, int valueSet) const;
    // The cursor over the sort fields through which a search reads the entries it probes by their
    // current values, kept from search to search (made again when the keys changed); null for another
    // value set, which only the record objects hold. The search ends by moving it to no record, so that
    // it pins none in between.
    CRecordCursor* GetEntryCursor(int valueSet);
    // The order of record `record`, number r, against the record at a position, read through
    // `entries` when given.
    int CompareWithEntry(const CRecord& record, int r, int position, int valueSet, CRecordCursor* entries);
    // The kept sort-field values through which a search or insertion by the values set reads the entries
    // it probes, made ready for it: a picker's current values, which its entries always follow at once;
    // null otherwise.
    CIndexKeyCache* GetKeyCache(int valueSet);
    // The order of the record, by the value set, against the entry at a position, read from the kept
    // values (its current ones).
    int CompareWithKeptEntry(const CRecord& record, int r, int position, CIndexKeyCache& kept, int valueSet);
    // Whether the record, by the value set, goes in at the position: after the entry before it and
    // before the entry there.
    BOOL BelongsAt(const CRecord& record, int r, int position, int valueSet, CRecordCursor* entries);
    void InsertTagBit(int position, BOOL tagged);
    void RemoveTagBit(int position, BOOL tagged);
    void RecomputeFirstTagged();
    void RecomputeLastTagged();
    void SizeBalances(UINT count);
    void LoadFrom(CArchive& ar);
    void RebuildFromBest(CRecordIndex* source);
    // The tests a loaded index must pass before its entries are used: every entry allocated, none
    // twice, one tag bit per entry. The tagged count is taken from the bits.
    BOOL CheckLoadedEntries();
    // The check's findings, put to the user: TRUE when the user wants the indexes rebuilt.
    BOOL AskToRebuild(LPCTSTR finding);

    CRegister* m_pRegister = nullptr;
    CRecordStream3 m_entries;
    // Forgets a record's values as InsertRecord and RemoveRecord pass it, and all of them wherever else the
    // entries change.
    CIndexKeyCache m_keyCache;
    BOOL m_bTrackTags = FALSE;
    CBitVector m_tagBits;
    int m_nTaggedCount = 0;
    int m_nFirstTagged = -1;
    BOOL m_bFirstTaggedValid = FALSE;
    int m_nLastTagged = -1;
    BOOL m_bLastTaggedValid = FALSE;
    int m_nBalanceColumn = -1;
    int m_nBalanceSize = 0;
    CRecordStream m_balances;
    int m_nFirstStaleBalance = 0;
    // Set when a loaded index failed its checks; it is rebuilt once the register is read.
    BOOL m_bLoadedDamaged = FALSE;
    // The records taken out by WithdrawRecords whose removal has not come yet.
    CRecordSet m_withdrawn;
    // The records a withdrawal was asked for that had no entry, while none has come in: removing one
    // needs no search. Deleting many records of a register passes each through every index, and the
    // search for one an index's conditions keep out cost a tenth of the deletion.
    CRecordSet m_absent;
    // Where WithdrawRecords took each record from, in record number order: the entry it followed among
    // those kept (kNoRecord at the front), its position among all the entries then (which orders records
    // that followed the same one), and the count of insertions made so far. A record put back unchanged
    // belongs there again while no entry has come in since; otherwise its neighbours there tell. A sorted
    // array rather than a hash map: a batch looks its records up in number order, walking it once.
    struct CWithdrawnPlace
    {
        int record;
        int after;
        int position;
        unsigned insertions;
    };
    std::vector<CWithdrawnPlace> m_withdrawnPlaces;
    // Entries that came in one by one or in batches, for the places above.
    unsigned m_nInsertions = 0;
    // One record of a batch insertion: where it goes among the entries, read through its object while
    // it is held (null when it goes back unread).
    struct CInsertion
    {
        int r;
        CRecord* record;
        int position;
        // The position it was withdrawn from, which orders records put back behind the same entry
        // unchecked; -1 for one that was checked or searched for.
        int withdrawnAt;
    };
    // Places a batch whose keys and conditions read no changed field without reading a record: FALSE,
    // leaving the rest to PlaceRead, when one of them has no place that still holds.
    BOOL PlaceUnread(const CRecordSet& records, const std::vector<CWithdrawnPlace>& withdrawnFrom,
                     const std::function<int(int)>& positionBehind, int valueSet,
                     std::vector<CInsertion>& insertions);
    // Places a batch through the records' objects: each checked at its old place, the rest searched
    // for. The insertions come in the order of their places.
    void PlaceRead(const CRecordSet& records, const std::vector<CWithdrawnPlace>& withdrawnFrom,
                   const std::function<int(int)>& positionBehind, BOOL unchangedKeys, int valueSet,
                   std::vector<CInsertion>& insertions);
    // Sorts held records, given in number order, into the index's order by their sort keys (of the
    // value set) read once; FALSE, leaving them as they are, when a sort field has no key buffers.
    BOOL SortByLoadedKeys(std::vector<CInsertion>& insertions, int valueSet) const;
};

// Lets registers read their indexes and favourite searches from files; called once at start-up.
void InstallRecordIndexes();

// Makes the register's uniqueness index "d-uniq", a picker sorted by the type's unique-key fields that
// shows the leading columns and then those fields, and adds it to the register's table; built at once
// unless `build` is FALSE, for a caller that builds it together with others (BuildIndexesTogether).
CRecordIndex* CreateUniquenessIndex(CRegister& reg, const CColumnList& leadingColumns, BOOL build = TRUE);

// Builds indexes of one register, added to its table unbuilt, in one pass over its records: each record
// is read, tested and its sort fields extracted once for all of them (a register's default indexes).
void BuildIndexesTogether(const std::vector<CRecordIndex*>& indexes);
