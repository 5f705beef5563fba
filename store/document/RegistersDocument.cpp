#include "store/document/RegistersDocument.h"

#include "persist/FileChooserFolder.h"
#include "persist/FileFormatException.h"
#include "persist/UiServices.h"
#include "platform/base/CmdUI.h"
#include "resources/animal_litters.h"
#include "resources/configure_commands.h"
#include "resources/database.h"
#include "resources/document_commands.h"
#include "resources/inconsistencies.h"
#include "resources/main_window.h"
#include "resources/record_list.h"
#include "store/document/DocSettings.h"
#include "store/document/PrinterCheck.h"
#include "store/document/RecordPlaceHost.h"
#include "store/registers/FormListRefreshHold.h"
#include "store/registers/Register.h"
#include "store/registers/TableTransaction.h"

#include <algorithm>
#include <ctime>

IMPLEMENT_DYNAMIC(CRegistersDocument, CDocument)

BEGIN_MESSAGE_MAP(CRegistersDocument, CDocument)
ON_COMMAND(ID_GO_BACK, &CRegistersDocument::OnGoBack)
ON_COMMAND(ID_GO_BACK_LIST, &CRegistersDocument::OnGoBackList)
ON_COMMAND(ID_GO_FORWARD, &CRegistersDocument::OnGoForward)
ON_COMMAND(ID_GO_FORWARD_LIST, &CRegistersDocument::OnGoForwardList)
ON_COMMAND(ID_FOCUS_QUICK_SEARCH, &CRegistersDocument::OnFocusQuickSearch)
ON_COMMAND(ID_TOOLS_DETECT_INCONSISTENCIES, &CRegistersDocument::DetectInconsistencies)
ON_COMMAND(ID_ANIMAL_ADD_LITTER, &CRegistersDocument::OnAddLitter)
ON_UPDATE_COMMAND_UI(ID_ANIMAL_ADD_LITTER, &CRegistersDocument::OnUpdateAddLitter)
ON_COMMAND(ID_CONFIGURE_AUTOCOMPLETE_TERMS, &CRegistersDocument::OnEditAutoCompleteTerms)
ON_COMMAND(ID_TOOLS_CLEAR_HISTORY_FIELDS, &CRegistersDocument::ClearHistoryFields)
ON_COMMAND(ID_DATABASE_PROPERTIES, &CRegistersDocument::OnDatabaseProperties)
ON_COMMAND(ID_CONFIGURE_PRINTER_PAPER, &CRegistersDocument::OnConfigurePrinterPaper)
ON_COMMAND(ID_CONFIGURE_LABEL_SHEET_TYPES, &CRegistersDocument::OnConfigureLabelSheetTypes)
ON_COMMAND(ID_FILE_SAVE_AS, &CRegistersDocument::OnFileSaveAs)
ON_UPDATE_COMMAND_UI(ID_CONFIGURE_AUTOCOMPLETE_TERMS, &CRegistersDocument::OnUpdateEditAutoCompleteTerms)
ON_UPDATE_COMMAND_UI(ID_GO_BACK, &CRegistersDocument::OnUpdateGoBack)
ON_UPDATE_COMMAND_UI(ID_GO_BACK_LIST, &CRegistersDocument::OnUpdateGoBack)
ON_UPDATE_COMMAND_UI(ID_GO_FORWARD, &CRegistersDocument::OnUpdateGoForward)
ON_UPDATE_COMMAND_UI(ID_GO_FORWARD_LIST, &CRegistersDocument::OnUpdateGoForward)
END_MESSAGE_MAP()

namespace {

std::vector<CRegistersDocument*>& DocumentList()
{
    static std::vector<CRegistersDocument*> documents;
    return documents;
}

CRegistersDocument::CAddLitterRoad& AddLitterRoad()
{
    static CRegistersDocument::CAddLitterRoad road = nullptr;
    return road;
}

// A secondary document's registers keep this many clusters loaded (and trim to half).
constexpr int kSecondaryCacheLimit = 100;

} // namespace

CRegistersDocument::CRegistersDocument()
{
    DocumentList().push_back(this);
    m_registers.SetTransactionHost(this);
    for (int kind = 0; kind < CDocumentCollection::kOwnCollectionCount; ++kind) {
        auto collection = CDocumentCollection::Make(CDocumentCollection::EOwnCollection(kind));
        m_ownCollections[kind] = collection.get();
        if (collection) AddItemType(std::move(collection));
    }
}

CRegistersDocument::~CRegistersDocument()
{
    auto& documents = DocumentList();
    documents.erase(std::remove(documents.begin(), documents.end(), this), documents.end());
}

const std::vector<CRegistersDocument*>& CRegistersDocument::GetDocumentList()
{
    return DocumentList();
}

CRegistersDocument* CRegistersDocument::FindHolding(const CRegister* pRegister)
{
    if (!pRegister) return nullptr;
    for (CRegistersDocument* doc : DocumentList())
        if (&doc->m_registers == pRegister->GetTable()) return doc;
    return nullptr;
}

void CRegistersDocument::AddItemType(std::unique_ptr<CDocumentCollection> pCollection)
{
    pCollection->SetDocument(this);
    m_collections.push_back(std::move(pCollection));
}

void CRegistersDocument::SetSecondary(BOOL secondary)
{
    m_bSecondary = secondary;
    if (!secondary) return;
    for (int n = 0; n < m_registers.GetCount(); ++n)
        m_registers.GetAt(n)->SetCacheLimit(kSecondaryCacheLimit);
}

void CRegistersDocument::DeleteContents()
{
    CDocument::DeleteContents();
    ClearContents();
}

void CRegistersDocument::ClearContents()
{
    for (int n = 0; n < m_registers.GetCount(); ++n)
        m_registers.GetAt(n)->DeleteContents();
    m_autoCompleteTerms.RemoveAll();
    m_nLastIdleSecond = 0;
    m_nDeleteBatchNesting = 0;
    m_bIndexCheckStopped = FALSE;
    m_nFileSize = 0;
    m_nTotalRecords = 0;
    m_nDatabaseFlags = 0;
    m_namedTexts.RemoveAll();
    m_bConverted = FALSE;
    m_strUnsoundReason.Empty();
    for (auto& collection : m_collections)
        collection->RemoveAllItems();
    ClearNavigationHistory();
}

void CRegistersDocument::NotifyConfigChanged()
{
    for (auto& collection : m_collections)
        collection->NotifyConfigChanged();
}

void CRegistersDocument::CreateDefaultIndexes()
{
    for (int n = 0; n < m_registers.GetCount(); ++n)
        m_registers.GetAt(n)->CreateDefaultIndexes();
}

void CRegistersDocument::ReleaseLoadedClusters(BOOL force)
{
    for (int n = 0; n < m_registers.GetCount(); ++n)
        m_registers.GetAt(n)->ReleaseLoadedClusters(force);
}

CFile* CRegistersDocument::GetPagingFile()
{
    return m_pagingFile.Open();
}

void CRegistersDocument::DiscardPagingFile()
{
    m_pagingFile.Discard();
}

void CRegistersDocument::ReportPagingWriteFailure(const CString& reason)
{
    if (m_bPagingFailureReported) return;
    m_bPagingFailureReported = TRUE;
    CString text;
    text.Format(LoadedString(IDS_DB_PAGING_WRITE_FAILED), LPCTSTR(reason));
    ShowWarningText(text);
}

void CRegistersDocument::NoteUnsoundState(const CString& reason)
{
    if (m_strUnsoundReason.IsEmpty()) m_strUnsoundReason = reason;
    SetModifiedFlag(TRUE);
}

int CRegistersDocument::GetPendingChangeCount() const
{
    return ::GetPendingChangeCount(m_registers);
}

void CRegistersDocument::NoteRecordCommitted()
{
    ++m_nCommitCount;
    SetModifiedFlag(TRUE);
}

void CRegistersDocument::NotifyViews(CDocumentView* pSender, LPARAM lHint, CObject* pHint)
{
    UpdateAllViews(pSender, lHint, pHint);
    NotePosition();
}

CString CRegistersDocument::GetHistoryMenuText(const CRecordPosition& place)
{
    CString text;
    if (IsRegisterValid(place.m_nRegister)) {
        CRegister* reg = GetRegister(place.m_nRegister);
        if (place.HasRecord())
            text = reg->GetRecordName(place.m_nRecord);
        else if (reg->FindIndex(place.m_strIndexName))
            text.Format(LoadedString(IDS_HISTORY_EMPTY_INDEX), LPCTSTR(place.m_strIndexName));
    }
    // A menu takes a single "&" as the mark of the next letter.
    text.Replace("&", "&&");
    return text;
}

void CRegistersDocument::SetAddLitterRoad(CAddLitterRoad road)
{
    AddLitterRoad() = road;
}

void CRegistersDocument::OnAddLitter()
{
    if (AddLitterRoad() && !IsUpdateLocked()) AddLitterRoad()(*this);
}

void CRegistersDocument::OnUpdateAddLitter(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(AddLitterRoad() != nullptr && !IsUpdateLocked());
}

BOOL CRegistersDocument::SelectRegisterTab(int registerNumber)
{
    return m_pPlaceHost && m_pPlaceHost->SelectRegisterTab(registerNumber);
}

BOOL CRegistersDocument::GetCurrentPlace(CRecordPosition& place)
{
    return m_pPlaceHost && m_pPlaceHost->GetCurrentPlace(place);
}

BOOL CRegistersDocument::IsRegisterValid(int registerNumber)
{
    return registerNumber >= 0 && registerNumber < GetRegisterCount();
}

BOOL CRegistersDocument::IsRecordAllocated(const CRecordPosition& place)
{
    return IsRegisterValid(place.m_nRegister) &&
           GetRegister(place.m_nRegister)->m_allocated.Contains(place.m_nRecord);
}

BOOL CRegistersDocument::GoToRecord(int registerNumber, LPCTSTR indexName, int record)
{
    return m_pPlaceHost && m_pPlaceHost->GoToRecord(registerNumber, indexName, record);
}

void CRegistersDocument::ShowPlace(const CRecordPosition& place)
{
    GoToRecord(place.m_nRegister, place.m_strIndexName, place.m_nRecord);
}

int CRegistersDocument::ChoosePlace(const std::vector<const CRecordPosition*>& places)
{
    if (!m_pPlaceHost) return -1;
    CStringArray texts;
    std::vector<int> registerNumbers;
    for (const CRecordPosition* place : places) {
        texts.Add(GetHistoryMenuText(*place));
        registerNumbers.push_back(place->m_nRegister);
    }
    return m_pPlaceHost->TrackHistoryMenu(texts, registerNumbers);
}

void CRegistersDocument::OnUpdateGoBack(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(m_history.CanGoBack());
}

void CRegistersDocument::OnUpdateGoForward(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(m_history.CanGoForward());
}

void CRegistersDocument::OnFocusQuickSearch()
{
    if (m_pPlaceHost) m_pPlaceHost->ActivateQuickSearch();
}

void CRegistersDocument::Beep()
{
    if (m_pPlaceHost) m_pPlaceHost->Beep();
}

void CRegistersDocument::BeginUpdate(int kind)
{
    CUpdateLock lock(this);
    m_bBulkUpdate = TRUE;
    m_nBulkUpdateKind = kind;
    m_bPagingFailureReported = FALSE;
    BeginTableTransaction(m_registers, kind);
    m_bModifiedBeforeUpdate = IsModified();
}

void CRegistersDocument::EndUpdate(BOOL commit, BOOL release)
{
    CUpdateLock lock(this);
    m_nCheckRegister = -1;
    m_bBulkUpdate = FALSE;
    // The table discards the paging file through this document after a commit.
    try {
        EndTableTransaction(m_registers, commit, m_nBulkUpdateKind, release);
    } catch (...) {
        // The table has left the transaction; a roll-back that put everything back gives the flag
        // back too, and a half-done state stays modified.
        if (!commit && m_strUnsoundReason.IsEmpty()) SetModifiedFlag(m_bModifiedBeforeUpdate);
        throw;
    }
    if (!commit) SetModifiedFlag(m_bModifiedBeforeUpdate);
}

BOOL CRegistersDocument::OnIdleStep(LONG idleCount)
{
    const LONGLONG now = LONGLONG(std::time(nullptr));
    if (idleCount > 0 && now == m_nLastIdleSecond) return FALSE;
    m_nLastIdleSecond = now;
    ReleaseLoadedClusters(FALSE);
    RunScheduledChecks(idleCount);
    return FALSE;
}

void CRegistersDocument::RunScheduledChecks(LONG idleCount)
{
    // Never inside an update: a record type's checks change records in updates of their own.
    if (m_bSecondary || IsUpdateLocked() || m_bBulkUpdate) return;
    for (int n = 0; n < m_registers.GetCount(); ++n)
        if (CRegister* reg = m_registers.GetAt(n)) reg->RunScheduledChecks(int(idleCount));
}

BOOL CRegistersDocument::OnNewDocument()
{
    DeleteContents();
    SetModifiedFlag(FALSE);
    NotifyViews(nullptr);
    const BOOL result = CDocument::OnNewDocument();
    // A new database's registers start with their types' defaults: column groups and stock list items.
    for (int n = 0; n < m_registers.GetCount(); ++n)
        if (CRegister* reg = m_registers.GetAt(n)) reg->SetUpDefaults();
    NotifyConfigChanged();
    CreateDefaultIndexes();
    SetModifiedFlag(FALSE);
    return result;
}

void CRegistersDocument::SetPathName(LPCTSTR path)
{
    CDocument::SetPathName(path);
    RememberFileChooserFolder(path);
}

BOOL CRegistersDocument::ReadDatabaseFile(LPCTSTR path)
{
    // The contents are cleared here, by the framework's open, by the load and on failure again: the
    // stock forms are made once, by each register's load or after the last clear.
    CFormListRefreshHold hold(m_registers);
    DeleteContents();
    NotifyViews(nullptr);
    const BOOL opened = CDocument::OnOpenDocument(path);
    if (!opened) DeleteContents();
    hold.Release();
    return opened;
}

BOOL CRegistersDocument::OnOpenDocument(LPCTSTR path)
{
    m_strOpenFailure.Empty();
    const BOOL opened = ReadDatabaseFile(path);
    if (!opened) NotifyViews(nullptr);
    // Damage found while reading is settled before the default indexes are made, which clears the marks.
    const BOOL repair = opened && !m_bSecondary && WantsRepair();
    if (!m_bSecondary) {
        if (opened) CheckPrinterConfigurations(*this);
        NotifyConfigChanged();
        CreateDefaultIndexes();
    }
    if (repair) CheckAndRepair(FALSE);
    if (opened && m_bConverted) SetModifiedFlag(TRUE);
    return opened;
}

void CRegistersDocument::ReportSaveLoadException(LPCTSTR path, CException* e, BOOL saving, UINT nDefaultId)
{
    if (dynamic_cast<CUserException*>(e)) return;
    const BOOL keep = m_bKeepsOpenFailure && !saving;
    auto* formatError = dynamic_cast<CFileFormatException*>(e);
    if (!formatError) {
        if (!keep) {
            CDocument::ReportSaveLoadException(path, e, saving, nDefaultId);
            return;
        }
        m_strOpenFailure = e ? e->GetErrorMessage() : CString();
        if (m_strOpenFailure.IsEmpty()) m_strOpenFailure.LoadString(nDefaultId);
        return;
    }
    CString text = formatError->GetMessageText(path);
    if (text.IsEmpty()) text.LoadString(IDS_DB_CORRUPT_FILE);
    if (keep)
        m_strOpenFailure = text;
    else
        GetUiServices().ShowMessage(text, kMessageBoxWarning, 0);
}

CString CRegistersDocument::GetTypeSettingsName(int typeIndex, int kind) const
{
    if (!m_pSettings) return CString();
    if (kind == kActiveIndexName) return m_pSettings->GetLastIndex(typeIndex);
    return m_pSettings->GetLastForm(kind, typeIndex);
}

void CRegistersDocument::SetTypeSettingsName(int typeIndex, int kind, LPCTSTR name)
{
    if (!m_pSettings) return;
    // A null name is kept as the empty text.
    if (kind == kActiveIndexName)
        m_pSettings->SetLastIndex(typeIndex, name ? name : "");
    else
        m_pSettings->SetLastForm(kind, typeIndex, name ? name : "");
}

void CRegistersDocument::ResetSettings()
{
    if (m_pSettings) m_pSettings->Reset();
}

void CRegistersDocument::LoadSettings(LPCTSTR path)
{
    if (m_pSettings) m_pSettings->LoadOrSave(path, TRUE);
}

void CRegistersDocument::SaveSettings()
{
    SaveSettings(GetPathName());
}

void CRegistersDocument::SaveSettings(LPCTSTR path)
{
    if (m_pSettings) m_pSettings->LoadOrSave(path, FALSE);
}
