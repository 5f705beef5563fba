#pragma once
// CRegistersDocument: the base of every database document. It holds the registers (one per record
// type), the named-item collections, the autocompletion terms, the database flags and the named
// texts, and the document-wide machinery the registers rely on: the update lock, bulk updates with
// their paging file, view notification, the open and new roads, the report of load and save
// failures and the base of the idle step. It is the transaction host of its registers: every record
// change of a document transaction runs through its BeginUpdate and EndUpdate.

#include "platform/base/Array.h"
#include "platform/base/Document.h"
#include "store/document/DocumentCollection.h"
#include "store/document/NavigationHistory.h"
#include "store/registers/PagingFile.h"
#include "store/registers/RegisterTable.h"
#include "store/registers/TransactionHost.h"
#include "store/registers/UpdateLock.h"
#include "text/CompletionWordList.h"
#include "text/NamedStringMap.h"

#include <memory>
#include <vector>

class CDocSettings;
class CCmdUI;
class CRecordPlaceHost;
class CNamedItemType;
class CRegister;

class CRegistersDocument : public CDocument, public CTransactionHost, private CNavigationPlaces
{
    DECLARE_DYNAMIC(CRegistersDocument)
public:
    // Database flags: the old-build notice is not shown again; the collections are left out of the
    // file.
    static constexpr DWORD kFlagNoOldBuildNotice = 4;
    static constexpr DWORD kFlagNoCollections = 8;

    // Enters the process-wide document list and makes the document's own collections.
    CRegistersDocument();
    ~CRegistersDocument() override;

    // Every live registers document, oldest first; the application's idle processing steps each.
    static const std::vector<CRegistersDocument*>& GetDocumentList();
    // The live document whose register table holds the register; null for none or for a register of
    // no open database.
    static CRegistersDocument* FindHolding(const CRegister* pRegister);

    // Construction and registration.
    void AddItemType(std::unique_ptr<CDocumentCollection> pCollection);
    int GetItemTypeCount() const { return int(m_collections.size()); }
    CDocumentCollection* GetItemType(int n) const { return m_collections[size_t(n)].get(); }
    // The document's own collection of that kind, or null when none was made.
    CDocumentCollection* GetOwnItemType(CDocumentCollection::EOwnCollection kind) const
    {
        return m_ownCollections[kind];
    }
    // The register table the registers attach to (CRegister::Attach).
    CRegisterTable& GetRegisterTable() { return m_registers; }
    int GetRegisterCount() const { return m_registers.GetCount(); }
    CRegister* GetRegister(int n) const { return m_registers.GetAt(n); }
    // A secondary document (opened as a source of imported data) keeps few clusters loaded and is
    // neither validated nor given default configurations when opened.
    void SetSecondary(BOOL secondary);
    BOOL IsSecondary() const { return m_bSecondary; }
    // A document opened for a caller that tells the user itself why the open failed (an import's
    // source, in the import's one message) keeps that reason instead of showing it. The reason is
    // emptied by each open.
    void SetKeepsOpenFailure(BOOL keeps) { m_bKeepsOpenFailure = keeps; }
    const CString& GetOpenFailure() const { return m_strOpenFailure; }

    // The registers document's part of the database file (tag 0xFD0C; format 7 written, 0 to 7
    // read). A failed read leaves the contents emptied and passes the exception on.
    void Serialize(CArchive& ar) override;
    // The format of the registers document read last.
    WORD GetLoadedRegistersFormat() const { return m_nLoadedRegistersFormat; }
    // The file position at the end of the last load or save of the registers document, and the
    // records of every register at that moment.
    DWORD GetFileSize() const { return m_nFileSize; }
    DWORD GetTotalRecords() const { return m_nTotalRecords; }

    // Contents.
    void DeleteContents() override;
    void ClearContents();
    // Every collection adds its standard items that are missing.
    void NotifyConfigChanged();
    // Every register gets its record type's default indexes that it lacks.
    void CreateDefaultIndexes();
    // Every register unloads clusters above its cache limit.
    void ReleaseLoadedClusters(BOOL force) override;
    // Delete commands bracket multi-record deletions; the nesting is what the registers ask.
    void BeginDeleteBatch() { ++m_nDeleteBatchNesting; }
    void EndDeleteBatch() { --m_nDeleteBatchNesting; }
    int GetDeleteBatchNesting() const { return m_nDeleteBatchNesting; }
    // The paging file of the bulk update being committed, made on first use as a private temporary
    // file opened for reading and writing; null when it cannot be made.
    CFile* GetPagingFile() override;
    void DiscardPagingFile() override;
    // Shown once a transaction, as a warning: the objects stay in memory.
    void ReportPagingWriteFailure(const CString& reason) override;
    // Kept until the contents go (a new or opened database); the first reason stays.
    void NoteUnsoundState(const CString& reason) override;
    CString GetUnsoundReason() const override { return m_strUnsoundReason; }
    // The records added or changed in the current bulk update, over every register.
    int GetPendingChangeCount() const;
    // How many records were committed since the document was made.
    int GetCommitCount() const { return m_nCommitCount; }

    // Views: every view but the sender is told; every change that views must show goes through it.
    // Then the place in front is noted in the navigation history.
    void NotifyViews(CDocumentView* pSender, LPARAM lHint = 0, CObject* pHint = nullptr);

    // The navigation history of the places shown while the database is open. The record views install
    // the host that answers for the place in front; the record list notes every change of place.
    void SetRecordPlaceHost(CRecordPlaceHost* host) { m_pPlaceHost = host; }
    CRecordPlaceHost* GetRecordPlaceHost() const { return m_pPlaceHost; }
    // Brings the register's record list to the front; FALSE without one (or without record views).
    BOOL SelectRegisterTab(int registerNumber);
    CNavigationHistory& GetNavigationHistory() { return m_history; }
    // Shows the record (for no record, the index) in its register's record list; with no index name the
    // active index, or after a question the default one. FALSE without a host or when it cannot.
    BOOL GoToRecord(int registerNumber, LPCTSTR indexName, int record);
    void NotePosition() { m_history.NotePosition(); }
    // Emptied with the contents and after New and Open.
    void ClearNavigationHistory() { m_history.Clear(); }
    // How the history menu names a place: its record's name, or for no record "'%s' index - empty"
    // with the index's name (empty when the index is gone); an "&" shows as itself.
    CString GetHistoryMenuText(const CRecordPosition& place);

    // The update lock and bulk updates. The background check does not run while either is held.
    int GetUpdateLockCount() const { return m_nUpdateLockCount; }
    BOOL IsUpdateLocked() const override { return m_nUpdateLockCount > 0; }
    BOOL IsInBulkUpdate() const { return m_bBulkUpdate; }
    // Opens the document transaction: every register's hook is told and every register takes its
    // snapshots.
    virtual void BeginUpdate(int kind);
    // Ends the bulk update: committed for every register (end phases, hooks' follow-up rounds, the
    // paging file deleted), or rolled back, which also gives the modified flag back the value it had
    // at BeginUpdate. The background check starts again from the first register. `release` is handed
    // to every cache trim of the end.
    virtual void EndUpdate(BOOL commit, BOOL release = FALSE);

    // The idle step: at most once a second unless the idle count is 0; lets the registers trim their
    // caches and run their record types' timed checks. TRUE when more idle time is wanted.
    virtual BOOL OnIdleStep(LONG idleCount);
    // The record types' timed checks (the diary's reminders, say), register by register, from the
    // idle step; none in a secondary document, under the update lock or inside a bulk update.
    void RunScheduledChecks(LONG idleCount);
    // The input formats of a contact field (the contact entry windows ask for the four format
    // fields); none in a document without them.
    virtual CNamedItemType* FindFieldFormats(int fieldId) { return GetFieldFormats(fieldId); }
    virtual CNamedItemType* GetFieldFormats(int /*fieldId*/) { return nullptr; }

    virtual CString GetFileTypeName() const { return CString(); }

    // Check and repair of every register, in the five phases of the registers, under one progress
    // window and the update lock. The automatic form runs when the database needs it (an old file, an
    // index the idle check found wrong); above kRepairQuestionRecords records it asks first, and when
    // declined the database stays open unrepaired with every change kept. The requested form (the
    // Repair command) asks first and shows the log. FALSE when the user declined, cancelled through
    // the progress window (after the register at work; what was done stays done) or the check ended
    // early on an error, which it reports.
    static constexpr int kRepairQuestionRecords = 1000;
    // A phase that still reports changes after this many runs is not run again.
    static constexpr int kMaxRepairRuns = 10;
    BOOL CheckAndRepair(BOOL requested);
    // Empties the History field of every record, after asking.
    void ClearHistoryFields();
    // The Configure dialog of the printer/paper configurations through the installed configurer
    // (DatabaseConfigure.h), opened on `selected`: TRUE after OK, with `selected` the name chosen there.
    // Configure > Printer/Paper Configurations (33121) and the printer/paper choosers open it.
    BOOL ConfigurePrinterPaperConfigs(CString& selected);
    void OnConfigurePrinterPaper();
    // Configure > Advanced > Label Sheet Types (33114), the same way.
    void OnConfigureLabelSheetTypes();
    // Database > Database Properties (33138) through the installed viewer (DatabaseProperties.h).
    void OnDatabaseProperties();
    // Database > Save As: asks for a path, proposing the database's own (its title when it has none),
    // and saves there; the path becomes the database's once the save succeeded. Both files then hold
    // the settings the database had: the file saved from stays a database of its own.
    void OnFileSaveAs();
    // Detect Database Inconsistencies: the checks the hooks offer, chosen through the installed
    // chooser (DatabaseInconsistencies.h) from the settings' "InconsistencyChecks", which keep the
    // choice; above 1,000 records it asks first. The findings go to the check log, or the user hears
    // that there were none.
    void DetectInconsistencies();
    // Add Litter: the animal type's dialogs run it through the road they install at start-up; the
    // command is disabled until then.
    using CAddLitterRoad = void (*)(CRegistersDocument& doc);
    static void SetAddLitterRoad(CAddLitterRoad road);
    void OnAddLitter();
    void OnUpdateAddLitter(CCmdUI* pCmdUI);
    // What the idle index check found (CRegisterIndex::EIndexCheckFinding): a wanted repair runs the
    // automatic check and repair; a declined one stops the check until the database is next opened
    // or repaired.
    void OnIndexCheckFinding(int finding);
    BOOL IsIndexCheckStopped() const { return m_bIndexCheckStopped; }
    // Whether a register found damage while the file was read.
    BOOL WantsRepair() const;

    // Open and new.
    BOOL OnNewDocument() override;
    // The database's folder is where the next file chooser starts.
    void SetPathName(LPCTSTR path) override;
    BOOL OnOpenDocument(LPCTSTR path) override;
    // A file-format exception is shown with its own text for the path, as a warning; one whose text
    // is empty shows the generic "Corrupt file" message, so that no failed open passes unexplained. A
    // user exception (the user declined to go on) is not shown. A document that keeps its open failure
    // keeps the text of a failed open instead.
    void ReportSaveLoadException(LPCTSTR path, CException* e, BOOL saving, UINT nDefaultId) override;

    // The per-database settings, which the derived document makes; null before.
    CDocSettings* GetSettings() const { return m_pSettings.get(); }
    void ResetSettings();
    void LoadSettings(LPCTSTR path);
    // Under the document's current path.
    void SaveSettings();
    // Under path, the key its load reads: a document saved before it was ever opened has no path yet.
    void SaveSettings(LPCTSTR path);

    DWORD GetDatabaseFlags() const { return m_nDatabaseFlags; }
    void SetDatabaseFlags(DWORD flags) { m_nDatabaseFlags = flags; }
    CStringArray& GetAutoCompleteTerms() { return m_autoCompleteTerms; }
    // The terms as the completing edits of dialogs look them up; made again from the terms at each
    // call, so an edit holding it offers the terms of its dialog's opening.
    CCompletionWordList& GetAutoCompleteWords();
    // Configure > Advanced > Autocompletion Terms, enabled while "EnableAutoCompletion" is set: the
    // installed list editor (DatabaseConfigure.h) edits a copy, which replaces the terms and marks
    // the database modified when it differs by count or by any entry, case included.
    void OnEditAutoCompleteTerms();
    void OnUpdateEditAutoCompleteTerms(CCmdUI* pCmdUI);
    CNamedStringMap& GetNamedTexts() { return m_namedTexts; }
    int GetCheckRegister() const { return m_nCheckRegister; }
    void SetCheckRegister(int n) { m_nCheckRegister = n; }
    BOOL IsConverted() const { return m_bConverted; }
    void SetConverted(BOOL converted = TRUE) { m_bConverted = converted; }

    // What the registers ask of their document.
    void NoteRecordCommitted() override;
    void SetModified() override { SetModifiedFlag(TRUE); }
    // A deleted record, or a register whose records were all deleted, leaves the navigation history.
    void ForgetRecord(int typeIndex, int r) override { m_history.ForgetRecord(typeIndex, r); }
    void ForgetRegisterRecords(int typeIndex) override { m_history.ForgetRegister(typeIndex); }
    void NotifyViews() override { NotifyViews(nullptr); }
    void LockUpdates() override { ++m_nUpdateLockCount; }
    void UnlockUpdates() override { --m_nUpdateLockCount; }
    CString GetTypeSettingsName(int typeIndex, int kind) const override;
    void SetTypeSettingsName(int typeIndex, int kind, LPCTSTR name) override;
    void BeginDocumentUpdate(CRegisterTable&, int mode) override { BeginUpdate(mode); }
    void EndDocumentUpdate(CRegisterTable&, BOOL commit, int) override { EndUpdate(commit); }

protected:
    CRegisterTable m_registers;
    int m_nUpdateLockCount = 0;
    BOOL m_bBulkUpdate = FALSE;
    std::unique_ptr<CDocSettings> m_pSettings;
    CPagingFile m_pagingFile;
    int m_nCommitCount = 0;
    int m_nBulkUpdateKind = 0;
    BOOL m_bModifiedBeforeUpdate = FALSE;
    BOOL m_bPagingFailureReported = FALSE;
    CString m_strUnsoundReason;
    int m_nDeleteBatchNesting = 0;
    CStringArray m_autoCompleteTerms;
    CCompletionWordList m_autoCompleteWords;
    LONGLONG m_nLastIdleSecond = 0;
    std::vector<std::unique_ptr<CDocumentCollection>> m_collections;
    CDocumentCollection* m_ownCollections[CDocumentCollection::kOwnCollectionCount] = {};
    // How many collections a registers document of format 0 holds.
    int m_nFormat0CollectionCount = 4;
    DWORD m_nFileSize = 0;
    WORD m_nLoadedRegistersFormat = 0;
    DWORD m_nTotalRecords = 0;
    DWORD m_nDatabaseFlags = 0;
    BOOL m_bSecondary = FALSE;
    BOOL m_bKeepsOpenFailure = FALSE;
    CString m_strOpenFailure;
    CNamedStringMap m_namedTexts;
    // The register the background index check steps through; -1 starts again from the first.
    int m_nCheckRegister = 8;
    // Set by conversions of older files and by repairs: the opened document counts as modified.
    BOOL m_bConverted = FALSE;
    // Set when the user declined the repair that the idle index check offered.
    BOOL m_bIndexCheckStopped = FALSE;

    // The navigation history's commands (the command filters of the windows do not reach the document;
    // the history itself decides).
    void OnGoBack() { m_history.GoBack(); }
    void OnGoBackList() { m_history.GoBackList(); }
    void OnGoForward() { m_history.GoForward(); }
    void OnGoForwardList() { m_history.GoForwardList(); }
    void OnUpdateGoBack(CCmdUI* pCmdUI);
    void OnUpdateGoForward(CCmdUI* pCmdUI);
    void OnFocusQuickSearch();

    DECLARE_MESSAGE_MAP()

private:
    // The navigation history's questions, answered from the registers and the installed host.
    BOOL GetCurrentPlace(CRecordPosition& place) override;
    BOOL IsRegisterValid(int registerNumber) override;
    BOOL IsRecordAllocated(const CRecordPosition& place) override;
    void ShowPlace(const CRecordPosition& place) override;
    int ChoosePlace(const std::vector<const CRecordPosition*>& places) override;
    void Beep() override;

    CRecordPlaceHost* m_pPlaceHost = nullptr;
    CNavigationHistory m_history{*this};

    void LoadRegistersDocument(CArchive& ar);
    void StoreRegistersDocument(CArchive& ar);
    // The framework's open between clears of the contents, which a failed read leaves cleared.
    BOOL ReadDatabaseFile(LPCTSTR path);
    // The Configure dialog of one of the document's own lists through the installed configurer.
    BOOL ConfigureOwnList(CDocumentCollection::EOwnCollection kind, CString& selected);
};
