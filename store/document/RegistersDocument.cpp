#include "store/document/RegistersDocument.h"

#include "persist/FileFormatException.h"
#include "persist/TempFileName.h"
#include "persist/UiServices.h"
#include "resources/database.h"
#include "store/document/DocSettings.h"
#include "store/registers/Register.h"
#include "store/registers/RegisterHook.h"

#include <algorithm>
#include <ctime>

IMPLEMENT_DYNAMIC(CRegistersDocument, CDocument)

namespace {

std::vector<CRegistersDocument*>& DocumentList()
{
    static std::vector<CRegistersDocument*> documents;
    return documents;
}

// A secondary document's registers keep this many clusters loaded (and trim to half).
constexpr int kSecondaryCacheLimit = 100;

} // namespace

CRegistersDocument::CRegistersDocument()
{
    DocumentList().push_back(this);
    for (int kind = 0; kind < CDocumentCollection::kOwnCollectionCount; ++kind) {
        auto collection = CDocumentCollection::Make(CDocumentCollection::EOwnCollection(kind));
        m_ownCollections[kind] = collection.get();
        if (collection) AddItemType(std::move(collection));
    }
}

CRegistersDocument::~CRegistersDocument()
{
    ClosePagingFile();
    auto& documents = DocumentList();
    documents.erase(std::remove(documents.begin(), documents.end(), this), documents.end());
}

const std::vector<CRegistersDocument*>& CRegistersDocument::GetDocumentList()
{
    return DocumentList();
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
    for (auto& collection : m_collections)
        collection->RemoveAllItems();
}

void CRegistersDocument::NotifyConfigChanged()
{
    for (auto& collection : m_collections)
        collection->NotifyConfigChanged();
}

void CRegistersDocument::ReleaseLoadedClusters(BOOL force)
{
    for (int n = 0; n < m_registers.GetCount(); ++n)
        m_registers.GetAt(n)->ReleaseLoadedClusters(force);
}

FILE* CRegistersDocument::GetPagingFile()
{
    if (m_pPagingFile) return m_pPagingFile;
    // Made exclusively in the process's private folder, then opened without creating, so that no
    // other user can place or read anything under its name.
    auto name = std::make_unique<CTempFileName>();
    if (!name->CreateFile()) return nullptr;
    m_pPagingFile = std::fopen(CString(*name).ToUtf8().c_str(), "r+b");
    if (m_pPagingFile) m_pPagingFileName = std::move(name);
    return m_pPagingFile;
}

void CRegistersDocument::ClosePagingFile()
{
    if (m_pPagingFile) std::fclose(m_pPagingFile);
    m_pPagingFile = nullptr;
    m_pPagingFileName.reset(); // deletes the file
}

void CRegistersDocument::NotifyViews(CDocumentView* pSender, LPARAM lHint, CObject* pHint)
{
    UpdateAllViews(pSender, lHint, pHint);
}

void CRegistersDocument::BeginUpdate(int kind)
{
    CUpdateLock lock(this);
    for (int n = 0; n < m_registers.GetCount(); ++n) {
        if (CRegisterHook* hook = m_registers.GetAt(n)->GetHook()) hook->BeginUpdate(kind);
    }
    m_bBulkUpdate = TRUE;
    m_nBulkUpdateKind = kind;
    m_bModifiedBeforeUpdate = IsModified();
}

void CRegistersDocument::EndUpdate(BOOL commit)
{
    CUpdateLock lock(this);
    m_nCheckRegister = -1;
    m_bBulkUpdate = FALSE;
    for (int n = 0; n < m_registers.GetCount(); ++n) {
        if (CRegisterHook* hook = m_registers.GetAt(n)->GetHook()) hook->EndUpdate(m_nBulkUpdateKind);
    }
    if (commit)
        ClosePagingFile();
    else
        SetModifiedFlag(m_bModifiedBeforeUpdate);
}

BOOL CRegistersDocument::OnIdleStep(LONG idleCount)
{
    const LONGLONG now = LONGLONG(std::time(nullptr));
    if (idleCount > 0 && now == m_nLastIdleSecond) return FALSE;
    m_nLastIdleSecond = now;
    ReleaseLoadedClusters(FALSE);
    return FALSE;
}

BOOL CRegistersDocument::OnNewDocument()
{
    DeleteContents();
    SetModifiedFlag(FALSE);
    NotifyViews(nullptr);
    const BOOL result = CDocument::OnNewDocument();
    NotifyConfigChanged();
    SetModifiedFlag(FALSE);
    return result;
}

BOOL CRegistersDocument::OnOpenDocument(LPCTSTR path)
{
    DeleteContents();
    NotifyViews(nullptr);
    const BOOL opened = CDocument::OnOpenDocument(path);
    if (!opened) {
        DeleteContents();
        NotifyViews(nullptr);
    }
    if (!m_bSecondary) NotifyConfigChanged();
    if (opened && !m_bSecondary && WantsRepair()) CheckAndRepair(FALSE);
    if (opened && m_bConverted) SetModifiedFlag(TRUE);
    return opened;
}

void CRegistersDocument::ReportSaveLoadException(LPCTSTR path, CException* e, BOOL saving, UINT nDefaultId)
{
    auto* formatError = dynamic_cast<CFileFormatException*>(e);
    if (!formatError) {
        CDocument::ReportSaveLoadException(path, e, saving, nDefaultId);
        return;
    }
    CString text = formatError->GetMessageText(path);
    if (text.IsEmpty()) text.LoadString(IDS_DB_CORRUPT_FILE);
    GetUiServices().ShowMessage(text, kMessageBoxWarning, 0);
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
    if (m_pSettings) m_pSettings->LoadOrSave(GetPathName(), FALSE);
}

CUpdateLock::CUpdateLock(CRegistersDocument* pDocument) : m_pDocument(pDocument)
{
    if (m_pDocument) ++m_pDocument->m_nUpdateLockCount;
}

void CUpdateLock::Release()
{
    if (!m_pDocument) return;
    --m_pDocument->m_nUpdateLockCount;
    m_pDocument = nullptr;
}
