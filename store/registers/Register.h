#pragma once
// CRegister: every record of one record type in one open database. It keeps which record numbers are
// in use and tagged, the packed records in clusters of 32, the record objects unpacked from them in a
// cache bounded by a limit and trimmed least recently used first, and what the type stores beside its
// records (field texts, searches, token stores, configured lists, merge-field texts, the hook's state).

#include "persist/IdArray.h"
#include "persist/ObjectOwnerArray.h"
#include "platform/base/Array.h"
#include "platform/base/Map.h"
#include "platform/base/Object.h"
#include "platform/base/String.h"
#include "store/records/RecordSet.h"
#include "store/records/SortedRecordStream.h"
#include "store/registers/ConfigListType.h"
#include "store/registers/IndexConditionList.h"
#include "store/registers/RegisterIndex.h"
#include "text/NamedStringMap.h"
#include "store/words/WordDictionary.h"

#include <memory>
#include <utility>
#include <vector>

class CArchive;
struct AFX_CMDHANDLERINFO;
class CCheckProgress;
class CCluster;
class CFile;
class CFieldCondition;
class CFieldReplace;
class CFieldType;
class CProgressDisplay;
class CRecord;
class CRecordSchema;
class CFormList;
class CRegisterFormList;
class CRegisterHook;
class CRegisterTable;
class CTransactionHost;
class CUpdateLock;

class CRegister : public CObject
{
    DECLARE_DYNAMIC(CRegister)
public:
    static constexpr int kNoRecord = CRecordSet::kNoRecord;
    // The cluster table never reaches past the cluster of the last record number.
    static constexpr int kMaxClusterIndex = CRecordSet::kMaxWords - 1;
    static constexpr int kClusterTableStep = 512;
    static constexpr int kConfigListCount = 10;
    // A register record of format 0 holds the first five configured lists.
    static constexpr int kFormat0ListCount = 5;
    static constexpr WORD kTag = 0xFD05;
    static constexpr WORD kFormat = 5;

    enum EPlaceMode
    {
        kReplaceRecord = 0,
        kAddRecord = 1,
        kTakeOutRecord = 2,
    };
    // The positions of the configured lists, which is also their stored order.
    enum EConfigList
    {
        kReportLayouts,
        kExportLayouts,
        kDocumentTemplates,
        kTextTemplates,
        kHtmlTemplates,
        kDocumentForms,
        kTextForms,
        kHtmlForms,
        kDecodingFormats,
        // Last, so that a file of a program without it reads it past as an unknown list.
        kImportLayouts,
    };

    CRegister();
    ~CRegister() override;
    CRegister(const CRegister&) = delete;
    CRegister& operator=(const CRegister&) = delete;

    // Binds the register to its schema and appends it to the document's register table; clears it,
    // which makes the hook. The result is the register's type index.
    int Attach(CRegisterTable& table, const CRecordSchema& schema);
    // Empties the register and makes a new hook.
    void DeleteContents();

    // Record access. A number outside 0 to 1,048,575, not allocated, or whose cluster is missing has no
    // record: the result is null (0 back-references), never a look outside the cluster table.
    // GetRecord unpacks on demand and raises the file-format error for a damaged entry.
    CRecord* GetRecord(int r);
    CRecord* PeekRecord(int r) const;
    // One field decoded from the packed entry, owned by the caller; the record is not unpacked. Not for
    // a loaded record that has changed.
    CFieldType* GetStoredFieldValue(int r, int fieldId) const;
    int CountBackReferences(int r, const CIdArray& linkIds) const;
    // Replaces, adds or takes out the record object of slot r (see EPlaceMode); the object replaced or
    // taken out is not deleted but returned. Adding makes the cluster table and the cluster when
    // missing; adding over an object still in the slot replaces it.
    CRecord* PlaceRecord(int mode, int r, CRecord* pRecord);
    void GrowClusterTable(int c);

    // Trims the cache down to the target once it is above the limit: unchanged records first, then the
    // changed ones are packed; least recently used clusters first. Nothing during a transaction unless
    // forced (committing a change or a new record trims by itself then). Pinned records stay.
    void ReleaseLoadedClusters(BOOL force);
    // The limit for a "MaxCacheSize" preference (thousands; 0 automatic) and a machine speed level.
    static int CacheLimitFor(int maxCacheSize, int speedLevel);
    // A smaller limit, for registers that keep few records in memory (a secondary document's).
    void SetCacheLimit(int limit);

    // Pins and releases the record object of r (see CCluster::Pin); both are harmless for a number
    // without a record.
    BOOL PinRecord(int r);
    void UnpinRecord(int r);
    // Changes whenever the register is cleared, so that a holder knows its pin went with the clusters.
    DWORD GetGeneration() const { return m_nGeneration; }

    // The register record (tag 0xFD05, format 5 written, 0 to 5 read). A failed read leaves the register
    // cleared.
    void Serialize(CArchive& ar) override;

    // Names and field references. A template's angle fields ("<Key>", "<Key,argument,...>", "<$Name>")
    // are replaced by the values of record r; "\<" is a literal "<". Nesting deeper than
    // kMaxFieldNesting (templates come from database files) gives the empty text for the inner field.
    static constexpr int kMaxFieldNesting = 16;
    CString FormatRecordName(int r, LPCTSTR templateText, LPCTSTR fieldPrefix, LPCTSTR caretPrefix,
                             int options);
    CString GetRecordName(int r);
    CString GetRecordDescription(int r);
    // One plain reference: a key and its arguments ("cnv=" conversions, "name"), "@Key" for the prototype
    // when r is no record, or "RecordID".
    CString ResolveFieldReference(int r, LPCTSTR reference, int options);
    // A line of the field's definition text, by the selector "(@,0)" to "(@,4)"; the register's own
    // texts first, then the schema's; a field without one gives its internal name.
    CString GetFieldDefinitionLine(int fieldId, LPCTSTR selector) const;
    CString GetFieldLabel(int fieldId) const { return GetFieldDefinitionLine(fieldId, "(@,0)"); }
    CString GetFieldName(int fieldId) const { return GetFieldDefinitionLine(fieldId, "(@,1)"); }
    CString GetFieldColumnLabel(int fieldId) const { return GetFieldDefinitionLine(fieldId, "(@,2)"); }
    CString GetFieldKey(int fieldId) const { return GetFieldDefinitionLine(fieldId, "(@,3)"); }
    // 0 when the width line is missing or no whole number.
    int GetFieldWidth(int fieldId) const;
    // "Name field", "Name and Sex fields", "Name, Sex and Colour fields"; " field" for none.
    CString FormatFieldList(const CIdArray& ids) const;
    // The register of another type of the same database, by type index; null outside the table.
    CRegister* GetSiblingRegister(int typeIndex) const;
    // Whether r names a record of this register: in range, allocated, its cluster present.
    BOOL HasRecord(int r) const;

    // A new record object of the register's record class, bound to the register and its schema, values
    // empty.
    CRecord* CreateRecordObject() const;

    CCluster* GetCluster(int c) const
    {
        return c >= 0 && c <= m_nHighestCluster ? m_clusters[size_t(c)].get() : nullptr;
    }
    int GetHighestClusterIndex() const { return m_nHighestCluster; }
    int GetLoadedCount() const { return m_nLoadedCount; }
    // The records the register holds, recounted first when the count is not known.
    int GetRecordCount() const { return m_allocated.GetCount(); }
    int GetCacheLimit() const { return m_nCacheLimit; }
    int GetCacheTarget() const { return m_nCacheTarget; }
    CCluster* GetFront() const { return m_pFront; }
    CCluster* GetBack() const { return m_pBack; }
    CRegisterHook* GetHook() const { return m_pHook.get(); }
    const CRecordSchema* GetSchema() const { return m_pSchema; }
    CRecord* GetPrototype() const { return m_pPrototype.get(); }
    // The table of the database the register belongs to; null before Attach.
    CRegisterTable* GetTable() const { return m_pTable; }
    // The document that owns the register's transactions; null for a register without one.
    CTransactionHost* GetTransactionHost() const;
    int GetTypeIndex() const { return m_nTypeIndex; }
    // The field id of a key, in any case; 0 when the type has no such key.
    int FindFieldByKey(LPCTSTR key) const;
    CWordDictionary* GetTokenStore(int fieldId);
    // A form or template list that a clear left stale under a hold is refreshed first.
    CConfigListType& GetConfigList(int n);

    // The register's indexes, in list order (their stored order); the register owns them.
    int GetIndexCount() const { return int(m_indexes.size()); }
    CRegisterIndex* GetIndex(int n) const { return m_indexes[size_t(n)].get(); }
    // Takes the index over, appended at the end of the list.
    void AddIndex(CRegisterIndex* pIndex) { m_indexes.emplace_back(pIndex); }
    enum EAddIndexFlags
    {
        kAddIndexUnbuilt = 1,
        kAddIndexUnmarked = 2,
    };
    // As AddIndex; unless kAddIndexUnmarked, the document and the index set are marked changed; unless
    // kAddIndexUnbuilt, the index is built from the records now. The index's position.
    int AddIndex(CRegisterIndex* pIndex, int flags);
    // The index table. Names and descriptions are compared in any letter case.
    CRegisterIndex* FindIndex(LPCTSTR name) const;
    CRegisterIndex* FindIndexByName(LPCTSTR name) const { return FindIndex(name); }
    // The first index other than `skip` with the description.
    CRegisterIndex* FindIndexByDescription(LPCTSTR description, const CRegisterIndex* skip) const;
    // TRUE when the index bears the description afterwards; refused for an empty description and for
    // one that another index bears.
    BOOL SetIndexDescription(LPCTSTR name, LPCTSTR description);
    // Removes and deletes the index; `markChanged` marks the register and its index set changed.
    BOOL RemoveIndex(LPCTSTR name, BOOL markChanged);
    // The first of "#0", "#1", ... that no index bears.
    CString MakeUniqueIndexName() const;
    // Of the indexes of the kind without conditions that list every record, the one that narrows the
    // criteria to the fewest entries, the earlier of equals; its entry count in `count` (0 for none).
    CRegisterIndex* FindNarrowestIndex(int kind, const CIndexConditionList& criteria, int* count) const;
    // Tags or untags record r in the tag set and tells every index; nothing when the tag already had
    // that state.
    void SetTag(int r, BOOL on);
    void SetTagged(int r, BOOL on) { SetTag(r, on); }
    // Tags every allocated record, or untags all (the empty set still covers the highest allocated
    // number), and tells every index.
    void SetAllTags(BOOL on);
    // "There are already 3 tagged Cavies", "There is already 1 tagged Ravo".
    CString FormatTaggedCountText();
    // Before a batch of tags: with records tagged already, asks whether to untag them first (Yes
    // untags, No keeps them); FALSE when the user cancels.
    BOOL AskUntagPrevious();
    // One step of the idle index check, one index at a time in list order; TRUE while more is to come.
    // `finding` is set when an index was found wrong (CRegisterIndex::EIndexCheckFinding), which the
    // document hands to its check and repair.
    BOOL IdleCheckStep(int& finding);
    // The check starts over with the first index at the next step.
    BOOL ResetIdleCheck()
    {
        m_nIdleCheckPosition = -1;
        return TRUE;
    }
    // Flips the tag of every allocated record, in ascending order.
    void ReverseTags();
    // The ancestors of `subject` (or, for kNoRecord, of the prospective offspring of mother and
    // father) within `generations`, all or only those common to the father's and the mother's side,
    // added to `set`: the number newly added, or -1 when a circular parentage or too many ancestors
    // stopped the walk (members added before stay) and for a register that keeps no parent links.
    // Answered by the collector the pedigree library installs at start-up.
    int TagAncestors(int subject, int mother, int father, int generations, BOOL common, CRecordSet& set);
    using CAncestorCollector = int (*)(CRegister& reg, int subject, int mother, int father, int generations,
                                       BOOL common, CRecordSet& set);
    static void SetAncestorCollector(CAncestorCollector collector);
    // Empties the index table; the index set counts as changed.
    void RemoveAllIndexes();
    // The maker of the indexes a register reads from a file; without one, a register record that
    // holds indexes is refused.
    static void SetIndexMaker(CRegisterIndexMaker maker);
    // The maker of the favourite searches a register reads from a file (the index library's); without
    // one, a register record that holds favourites is refused.
    using CFavouriteMaker = CConfigObject* (*)();
    static void SetFavouriteMaker(CFavouriteMaker maker);
    // A file holding more favourites of one kind than this is damaged (menus offer 30 of each).
    static constexpr DWORD kMaxStoredFavourites = 1000;
    // Which indexes UpdateIndexes reaches.
    enum EIndexSelection
    {
        kAllIndexes = 0,
        kImmediateIndexes = 1,
        kDeferredIndexes = 2,
    };
    enum EIndexAction
    {
        kInsertIntoIndexes = 0,
        kRemoveFromIndexes = 1,
    };
    // Inserts record r into (or removes it from) the selected indexes, its entries found or placed by
    // the values of `valueSet`.
    void UpdateIndexes(int r, int action, int selection, int valueSet);
    // Rebuilds the deferred indexes together, from every record; installed by the index library.
    static void SetDeferredIndexRebuilder(void (*rebuilder)(CRegister& reg));

    // Transactions (see docs/architecture.md, "Record transactions"). BeginTransaction takes the
    // snapshots; records then enter the lists through creation and update; the document ends the
    // transaction by running the six phases of EndTransactionPhase for every register in turn.
    void BeginTransaction(int mode);
    void EndTransactionPhase(BOOL commit, int phase, BOOL release);
    // Keeps the object that record r (a committed change) held before its first change of the
    // transaction; the register takes it over. Nothing but the list entry for a record added or
    // changed earlier in the transaction (the object is deleted).
    // `linksChanged`: a link field of the record changed (or may have).
    void KeepPreUpdateObject(CRecord* pOld, BOOL linksChanged = TRUE);
    // A record deleted during a transaction leaves every list, the kept objects and both snapshots,
    // so that neither the end phases nor a roll-back bring it back.
    void ForgetTransactionRecord(int r);
    // Record creation. CreateRecord makes an open record: its object (a copy of the template, or the
    // schema's defaults and the presets), a newly allocated number and its cluster slot, in no index.
    // Null, with the reason when asked for, when every number is in use. An open record is committed
    // or discarded within the same transaction.
    CRecord* CreateRecord(const CRecord* pTemplate, const CObArray* presets, DWORD flags, CString* reason);
    void CommitNewRecord(CRecord* pRecord);
    // Takes the record out of its slot, frees its number and deletes the object.
    void DiscardNewRecord(CRecord* pRecord);
    void FinishNewRecord(CRecord* pRecord, BOOL accepted);
    // Record update. BeginUpdate puts a tracking working copy of allocated record r into its slot, so
    // that every reader sees the copy, and keeps the object it replaced; null for a number without a
    // record. CommitUpdate keeps the change (the immediate indexes follow at once, the rest at the
    // end of the transaction); CancelUpdate puts the kept object back and deletes the copy. Inside a
    // transaction CommitUpdate and CommitNewRecord first trim the cache (records open for update or
    // creation stay), so no pointer to another record is held across them.
    CRecord* BeginUpdate(int r);
    // Whether record r is open for update (between BeginUpdate and its commit or cancel).
    BOOL IsOpenForUpdate(int r);
    void CommitUpdate(CRecord* pCopy);
    void CancelUpdate(CRecord* pCopy);
    void FinishUpdate(CRecord* pCopy, BOOL accepted);
    // The roads of the Add, Duplicate and Edit Record commands, which run the record's entry dialog
    // (EntryDialog.h). `ppLock` is the caller's lock holder: when it is empty the road leaves a lock
    // on the document in it, which the caller releases once its own follow-up work is done, so that
    // the views repaint once. `pNumber` receives the new record's number when the entry was
    // accepted, else kNoRecord.
    // EnterNewRecord runs the dialog of an open record and commits or discards it.
    BOOL EnterNewRecord(CRecord* pRecord, int mode, void* pContext, std::unique_ptr<CUpdateLock>* ppLock,
                        int* pNumber);
    // A new record inside the caller's transaction; a failed creation is reported "Unable to add new
    // %s: %s".
    BOOL AddRecordWithDialog(const CObArray* presets, DWORD flags, int mode, void* pContext,
                             std::unique_ptr<CUpdateLock>* ppLock, int* pNumber);
    // Add Record, or Duplicate Record with a template, in a document transaction of its own, which a
    // cancelled entry rolls back.
    BOOL AddNewRecord(const CRecord* pTemplate, const CObArray* presets, DWORD flags, int mode,
                      void* pContext, std::unique_ptr<CUpdateLock>* ppLock, int* pNumber);
    // Edit Record of allocated record r in a transaction of its own; "%s Details", with " - " and the
    // addition when one is given. TRUE when the transaction committed anything: OK without a change
    // rolls back.
    BOOL EditRecord(int r, int mode, void* pContext, std::unique_ptr<CUpdateLock>* ppLock, LPCTSTR addition);
    // Record deletion, at once and final even inside a transaction. The links to the record are
    // re-pointed to `replacement`, or for kNoRecord emptied, except required links, whose records are
    // deleted with it. The deferred indexes are current again when the outermost deletion returns. 1.
    int RemoveRecord(CRecord* pRecord, int replacement);
    // Record r must be allocated.
    int RemoveRecordByNumber(int r, int replacement);
    // Deleting many records: the records leave every index of the register in one pass each before
    // they are deleted one by one, so that no deletion searches and shifts the entries (k deletions
    // cost k times the entries otherwise), and the table's deferred indexes are held back until the
    // end; then those not deleted are put back. Each call of the first takes one of the second.
    void WithdrawFromIndexes(const CRecordSet& records);
    void RestoreWithdrawnToIndexes();
    // The same for the immediate indexes (the pickers) alone, for records a deletion takes with it: as
    // records linking to a deleted one they are pending, out of the deferred indexes already, and each
    // would otherwise be searched out of every picker.
    void WithdrawFromImmediateIndexes(const CRecordSet& records);
    void RestoreWithdrawnToImmediateIndexes();
    // Every record at once, without asking; links from other types are emptied or cascaded.
    void DeleteAllRecords();
    // The Delete Record road: asks first, explains what becomes of the links to the record and offers
    // to re-point them to another record of the type; 1 when the record was deleted, 0 when declined.
    int DeleteRecord(int r);
    // Lets the user pick the record that replaces `excluded` in links to it; FALSE when the choice was
    // abandoned. Installed by the user interface; without one no replacement can be chosen.
    using CReplacementChooser = BOOL (*)(CRegister& reg, int excluded, LPCTSTR prompt, int& chosen);
    static void SetReplacementChooser(CReplacementChooser chooser);
    // The types whose required links point at this one, and the final question of deleting many.
    void AppendCascadeWarning(CString& message) const;
    // Frees number r: its allocation and tag bits are cleared and it is the number handed out next.
    void ClearAllocated(int r);
    // Command routing to record r, or to the record type (the prototype record). Nothing (FALSE) for
    // a number without a record, inside a transaction or while the document holds its update lock, so
    // that no command runs on a record that is being swapped or committed.
    BOOL RouteCommandToRecord(int r, UINT id, int code, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo);
    BOOL RouteCommandToType(UINT id, int code, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo);
    // The configured lists of forms and of form templates of a kind (document 0, text 1, HTML 2).
    CConfigListType& GetFormListType(int kind) { return GetConfigList(kDocumentForms + kind); }
    CConfigListType& GetTemplateListType(int kind) { return GetConfigList(kDocumentTemplates + kind); }
    // The forms the record type offers (RegisterFormList.h), built on first use and kept until
    // ClearFormList, which whoever changes the form lists calls.
    CFormList& GetFormList();
    void BuildFormList();
    void ClearFormList();
    // The stock templates' placeholders put back, and forms lists left empty filled with the stock forms.
    void RefreshFormLists();
    // Attaching a register and opening a database clear the registers, the open several times before
    // each loads its lists, and every clear's refresh makes each stock form afresh. While a hold lasts
    // (Attach's own, or FormListRefreshHold.h's over an open) a clear only marks the form lists stale; a
    // load's refresh, the first read of a list through GetConfigList, or RefreshStaleFormLists once the
    // last hold has ended refreshes them.
    void HoldFormListRefresh() { ++m_nFormRefreshHolds; }
    void EndFormListRefreshHold() { --m_nFormRefreshHolds; }
    void RefreshStaleFormLists()
    {
        if (m_bFormListsStale && m_nFormRefreshHolds == 0) RefreshFormLists();
    }
    // The text of the named template of a kind: the user's own, else the schema's built-in one.
    CString GetTemplateText(int kind, LPCTSTR name);
    // Adds the type's stock export layouts that the export layout list lacks; a layout of a stock name
    // the user changed keeps its text.
    void AddStockExportLayouts();
    // For a new database: the type's default column groups, the configured lists' defaults and the
    // type's stock items; the form list is emptied.
    void SetUpDefaults();
    // The record type that has default column groups makes them for a new database's register; the
    // maker is installed at start-up and asked for every register.
    static void SetDefaultColumnGroupsMaker(void (*maker)(CRegister& reg));
    // Gives the register its record type's default indexes, through the maker the record types
    // install at start-up; indexes the register holds already stay as they are. Asked after every New
    // and Open, so that indexes discarded for an old file are made again.
    void CreateDefaultIndexes();
    static void SetDefaultIndexesMaker(void (*maker)(CRegister& reg));
    // Names kept for the record type in the database's settings: the record view's active index, and
    // the item last chosen in a form kind (0 document, 1 text, 2 HTML). Empty without a document.
    CString GetActiveIndexName() const;
    void SetActiveIndexName(LPCTSTR name);
    CString GetSelectedItemName(int kind) const;
    void SetSelectedItemName(int kind, LPCTSTR name);
    // The Find + Replace request last used for the type, which the dialog starts from a clone of; the
    // register keeps a clone of the one given (none for null). Null before the first.
    void SetLastFindReplace(const CFieldReplace* pReplace);
    CFieldReplace* GetLastFindReplace() const { return m_pLastFindReplace.get(); }
    // The record type's timed checks (only some types have any), then a trim of the cache; the
    // check's result.
    int RunScheduledChecks(int argument);
    void WithdrawPendingRecords(BOOL release);
    void ReinsertPendingRecords(BOOL release);
    void ClearPendingRecords();
    BOOL IsInTransaction() const { return m_bInTransaction; }
    // Records opened for update or creation and never finished, as an error inside a transaction
    // leaves them: each updated one gets back the object it had, each new one is taken out again.
    void DropOpenRecords();
    // Takes the register out of a transaction whose end an error stopped. With `restore` (a roll-back)
    // it does what a roll-back does without the pre-update objects: the records added are taken out
    // and the allocation and tag sets are those of the start; the changed records keep what they hold.
    // Then the transaction's lists and pre-update objects are dropped; records still open stay open,
    // as their roads hold them.
    void LeaveTransaction(BOOL restore, BOOL release);
    int GetKeptPreUpdateCount() const { return int(m_keptPreUpdates.size()); }
    int GetPagedPreUpdateCount() const { return int(m_pagedOffsets.size()); }
    // Trims the caches of every register of the table, forced, through the document when it has one.
    void ReleaseAllLoadedClusters(BOOL release);

    // Check and repair: the document runs each phase over every register in table order, phase 1
    // again while a register asks for a repeat, and a register that is not ok ends the check. Every
    // problem found adds a line beginning "E" and the register's display name to the log.
    enum ECheckPhase
    {
        kCheckDamagedRecords = 0,
        kCheckReferences = 1,
        kCheckRelink = 2,
        kCheckRebuildIndexes = 3,
        kCheckFinalAdjustments = 4,
        kCheckPhaseCount = 5,
    };
    // The phase's message in the progress window; nothing without one.
    static void SetCheckPhaseText(int phase, CProgressDisplay* progress);
    // The progress units of the phases before `phase`, and of all five: one per allocated record in
    // phases 0 to 2, (indexes) x (allocated records + 1) in phase 3, one in phase 4.
    void GetCheckWork(int phase, LONGLONG& before, LONGLONG& total);
    // Runs one phase, advancing the progress by the phase's units. Unpacking after phase 0 reports a
    // damaged entry as the file-format error, which ends the check.
    void RunCheckPhase(int phase, CCheckProgress& progress, BOOL& ok, BOOL& repeat, CStringArray& log);
    // Lets go of what the check kept of the register as it began, to tell what it mended; the last
    // phase does, and the check's owner when the check ended early.
    void ForgetCheckStart();
    // Rebuilds every index of the register at once; installed by the index library. Without one, each
    // index builds itself.
    static void SetIndexRebuilder(void (*rebuilder)(CRegister& reg));
    // Empties the History field of every record; FALSE when the user cancelled through the progress
    // window.
    BOOL ClearHistoryFields(CCheckProgress& progress);

    CString m_strDisplayName;
    CString m_strTypeName;
    BOOL m_bModified = FALSE;
    CRecordSet m_allocated;
    CRecordSet m_tagged;
    // Records whose entries in the deferred indexes are refreshed when the transaction ends.
    CRecordSet m_pending;
    // When every pending record is pending only because records it links to changed or went
    // (m_bPendingLinksOnly), the link fields through which they did: an index whose keys read none of
    // them keeps each such record's place. Kept by MarkLinkingRecordsPending; any other reason to be
    // pending clears the flag.
    BOOL m_bPendingLinksOnly = FALSE;
    CIdArray m_pendingLinkFields;
    BOOL m_bInTransaction = FALSE;
    int m_nTransactionMode = 0;
    // The records open for creation or update; a record opened twice is listed twice. Few are open at a
    // time, and a bulk change opens and commits one after another: small blocks, not 4 KB each time.
    static constexpr UINT kOpenListBlockBytes = 64;
    CSortedRecordStream m_openNew{kOpenListBlockBytes};
    CSortedRecordStream m_openUpdate{kOpenListBlockBytes};
    // The records the transaction added and changed (a record added and then changed is added only),
    // and those the hooks have yet to hear of. Sets of bits rather than lists of numbers: a transaction
    // over every record of a large register holds a bit per number instead of four bytes, and the walk
    // comes out in ascending order as the hooks expect.
    CRecordSet m_added;
    CRecordSet m_notifyAdded;
    CRecordSet m_changed;
    CRecordSet m_notifyChanged;
    // The pre-update objects of the open updates.
    std::vector<std::unique_ptr<CRecord>> m_editObjects;
    CRecordSet m_allocatedSnapshot;
    CRecordSet m_taggedSnapshot;
    CRecordSet m_withdrawn;
    // The records whose deletion is under way, passed over when a cascade comes back to them.
    CRecordSet m_beingDeleted;
    // Set in phase 1 when so many records changed that the deferred indexes are rebuilt instead.
    BOOL m_bRebuildDeferred = FALSE;
    BOOL m_bIndexSetChanged = FALSE;
    CNamedStringMap m_fieldTexts;
    CNamedStringMap m_mergeFieldTexts;
    CIndexConditionList m_powerFindConditions;
    // The favourite searches and favourite tag searches, in their menus' order; the lists own them.
    CObjectOwnerArray m_favouriteSearches;
    CObjectOwnerArray m_favouriteTagSearches;
    std::unique_ptr<CFieldCondition> m_pFindCondition;
    std::unique_ptr<CFieldReplace> m_pLastFindReplace;
    std::unique_ptr<CRegisterFormList> m_pFormList;
    int m_nBarPictures[2] = {-1, -1};
    int m_nStoredListCount = kFormat0ListCount;
    int m_nIdleCheckPosition = -1;
    // An index was found damaged when read, or could not be rebuilt: the document runs its check and
    // repair, whose index phase clears it.
    BOOL m_bRebuildIndexes = FALSE;
    // What the check found as it began, so that the log can tell what its rebuilding mended rather
    // than only that it rebuilt: the records allocated then (those it removes are logged already), and
    // every record's back-references as they were, each record's entries sorted, one after another,
    // and the records whose stored count of entries disagreed with their list.
    BOOL m_bCheckStartKept = FALSE;
    CRecordSet m_checkAllocated;
    std::vector<std::pair<int, size_t>> m_checkReferenceStarts; // record, first of its entries
    std::vector<DWORD> m_checkReferences;
    std::vector<std::pair<int, DWORD>> m_checkMiscounted; // record, how far its count was off
    int m_nChangeCaseField = 0;
    int m_nChangeCaseCode = 1;

private:
    friend class CCluster;

    void CreateTokenStores();
    void BuildFieldKeyMap();
    void CreateHook();
    // The cluster and slot of an allocated number whose cluster exists, or null.
    CCluster* FindRecordCluster(int r, int& slot) const;
    // Runs the two trim passes; the second only when the first did not reach the target.
    void TrimUnchanged();
    void TrimByPacking();
    void Load(CArchive& ar);
    void Store(CArchive& ar);
    void LoadTokenStores(CArchive& ar);
    void StoreIndexes(CArchive& ar);
    void LoadIndexes(CArchive& ar);
    void LoadConfigLists(CArchive& ar, WORD format);
    void PageOut(std::unique_ptr<CRecord> pOld);
    // Inside a transaction, trims the cache as ReleaseLoadedClusters does outside one, the records
    // open for update or creation pinned meanwhile: committed changes are packed back into their
    // clusters, so that a transaction changing every record keeps no more of them unpacked than the
    // cache holds.
    void TrimWithinTransaction();
    // Packing drops a changed record's second value set, its values at the start of the transaction,
    // which the deferred indexes still order it by; every unpacked copy of a changed record must hold
    // them, since a search of those indexes reads them from its neighbours. So unpacking gives them
    // back from the record's pre-update object, kept or paged; nothing for a record without one.
    // Raises the paging file's error.
    void RecallStartValues(CRecord& record);
    // Notes where record r's pre-update object went: kept at `index`, or paged at `index` of the
    // paged offsets; or, forgetting it, that r has none (any more).
    void NotePreUpdatePlace(int r, size_t index, BOOL paged);
    void ForgetPreUpdatePlace(int r);
    // Every pre-update object, kept ones first, then the paged ones read back one at a time.
    template <class F> void ForEachPreUpdate(F visit);
    // The pre-update objects of the records of the set, read back where paged; each is read once
    // before any is visited, so that an unreadable one stops the caller before it changes anything.
    template <class F> void ForEachPreUpdateOf(const CRecordSet& records, F visit);
    // The first end phase of a commit: the records linking to the changed ones, and the changed ones
    // themselves, become pending; the links of those whose links changed give up their old entries.
    void MarkChangedRecordsPending();
    // Deletion inside a transaction. The objects that record r held before its changes of the
    // transaction (the open update's, the kept and the paged ones) give up the back-references of
    // their links; respectively their link `linkId` that names `oldTarget`, a record of `target`, is
    // emptied or re-pointed to `newTarget` (a paged one is written anew), and with `addEntry` the new
    // target gets the object's entry, which the commit takes back.
    void ReleasePreUpdateBackReferences(int r);
    void RepointPreUpdateLinks(int r, int linkId, CRegister& target, int oldTarget, int newTarget,
                               BOOL addEntry);
    // A deletion changes back-references in the records a roll-back gives their pre-update objects
    // back: the change is made in those objects too (the open update's, the kept or the paged one of
    // record r), so that the lists they bring back name no deleted record and miss no re-pointed link.
    void ChangePreUpdateBackReference(int r, DWORD entry, int mode);
    // The same for the entries of every link of the object, in the records they link to.
    void ChangeLinkedPreUpdateEntries(const CRecord& linking, int mode);
    // Writes paged pre-update object `index` anew at the end of the paging file; one that cannot be
    // written stays in memory.
    void RewritePagedPreUpdate(CFile& file, size_t index, std::unique_ptr<CRecord> pOld);
    // The paged pre-update objects of record r, each with its position in the list of offsets.
    template <class F> void ForEachPagedPreUpdateOf(int r, F visit);
    // Links to record n (of this register) set in the open transaction, which no back-reference
    // names yet, are emptied or re-pointed, or their records deleted with it for a required link.
    void SettleTransactionLinksTo(int n, int replacement);
    void CommitChanged(BOOL release);
    void CommitAdded(BOOL release);
    // The back-references of the added records' links, made in their targets target by target.
    void AddBackReferencesOfAdded(BOOL release);
    // Whether number r has a record: allocated, and not taken out in the transaction.
    BOOL HoldsRecordObject(int r) const;
    void RestoreChanged(BOOL release);
    void RemoveAdded(BOOL release);
    void ClearTransactionLists();
    // The object kept by BeginUpdate for r, taken out of the edit list; null when there is none.
    std::unique_ptr<CRecord> TakeEditObject(int r);
    void RestoreTags();
    // One line for each field whose value at the start of the transaction (the second value set)
    // differs from its final one, respectively the creation line; only while the user keeps History.
    void WriteHistory(CRecord& record);
    // Whether committed changes of this register get History lines.
    BOOL KeepsHistoryLines() const;
    void WriteCreationHistory(CRecord& record);
    // The phases of check and repair.
    void CheckDamagedRecords(CCheckProgress& progress, CStringArray& log);
    void CheckReferences(CCheckProgress& progress, BOOL& repeat, CStringArray& log);
    void Relink(CCheckProgress& progress);
    void RebuildIndexesAndTags(CCheckProgress& progress, CStringArray& log);
    void FinalAdjustments(CCheckProgress& progress);
    // The members of cluster c's numbers that are allocated.
    DWORD GetAllocationWord(int c) const;
    // Whether record r was allocated as the check began and the check removed it.
    BOOL WasRemovedByCheck(int r) const
    {
        return m_bCheckStartKept && m_checkAllocated.Contains(r) && !m_allocated.Contains(r);
    }
    // Logs the records whose back-references the relinking changed, once every register has relinked.
    void LogMendedBackReferences(CStringArray& log);
    // Logs the indexes whose entries the rebuild changed, given their entries before it.
    void LogMendedIndexes(const std::vector<std::vector<int>>& before, CStringArray& log);

    const CRecordSchema* m_pSchema = nullptr;
    std::unique_ptr<CRegisterHook> m_pHook;
    int m_nTypeIndex = -1;
    CRegisterTable* m_pTable = nullptr;
    CRuntimeClass* m_pRecordClass = nullptr;
    std::unique_ptr<CRecord> m_pPrototype;
    std::vector<std::unique_ptr<CCluster>> m_clusters;
    int m_nHighestCluster = -1;
    int m_nLoadedCount = 0;
    CCluster* m_pFront = nullptr;
    CCluster* m_pBack = nullptr;
    int m_nCacheLimit;
    int m_nCacheTarget;
    DWORD m_nGeneration = 0;
    CMapEx<CString, LPCTSTR, int, int> m_fieldKeys;
    CIdArray m_tokenFields;
    std::vector<std::unique_ptr<CWordDictionary>> m_tokenStores;
    std::unique_ptr<CConfigListType> m_configLists[kConfigListCount];
    // Whether config list n is one of the form or template lists.
    static bool IsFormOrTemplateList(int n);
    int m_nFormRefreshHolds = 0;
    BOOL m_bFormListsStale = FALSE;
    std::vector<std::unique_ptr<CRegisterIndex>> m_indexes;
    std::vector<std::unique_ptr<CRecord>> m_keptPreUpdates;
    // Where each pre-update object written to the paging file begins, in writing order.
    std::vector<DWORD> m_pagedOffsets;
    // By record number, where its pre-update object is: 0 none, 2k + 2 kept at k, 2k + 1 paged at k.
    // A kept object of a record deleted in the transaction leaves a null entry, so places stay put.
    std::vector<DWORD> m_preUpdatePlaces;
    // The changed records of the transaction one of whose link fields changed: only their
    // back-references move at the commit, the others' stay where they are.
    CRecordSet m_linksChanged;
    // The back-reference entries the changed records held at their first change: the records linking
    // to them, which become pending at the commit without the pre-update objects being read back.
    std::vector<DWORD> m_changedLinkingEntries;
};
