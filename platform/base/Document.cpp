/*
 * Carries a document through being made new, opened, saved and closed, and keeps the links between
 * documents and views consistent from both ends. Open and save put a CArchive over a CFile and
 * hand it to the virtual Serialize; a CException thrown on the way is caught here, turned into
 * text and sent to the one reporter shared by all documents. During an open the modified flag also
 * serves as a signal, so its order against the opening of the file matters.
 */
#include "platform/base/Document.h"

#include "platform/base/Archive.h"
#include "platform/base/Exception.h"
#include "platform/base/File.h"
#include "platform/base/FileSave.h"
#include "platform/base/Trace.h"
#include "resources/resource.h"

#include <algorithm>
#include <utility>

IMPLEMENT_DYNAMIC(CDocument, CCmdTarget)

namespace {

// A static inside a function is built at its first use, so a reporter can be installed at any
// point of program start-up.
CDocument::Reporter& DocumentErrorReporter()
{
    static CDocument::Reporter reporter;
    return reporter;
}

CDocument::SavePrompt& InstalledSavePrompt()
{
    static CDocument::SavePrompt prompt;
    return prompt;
}

// The open road's archive, which tells the document how far its reading has come.
class CDocumentReadArchive : public CArchive
{
public:
    CDocumentReadArchive(CFile* file, CDocument& document)
        : CArchive(file, CArchive::load, CDocument::kArchiveBufferSize), m_document(document)
    {
        m_pDocument = &document;
    }
    void OnUpdateProgress(int position, int total) override { m_document.OnReadProgress(position, total); }

private:
    CDocument& m_document;
};

} // namespace

CDocumentView::~CDocumentView()
{
    if (m_pDocument) m_pDocument->RemoveView(this);
}

CDocument::~CDocument()
{
    // The views are not owned. Without this, a view that outlives the document would call
    // RemoveView on it from its destructor.
    for (CDocumentView* view : m_views)
        view->m_pDocument = nullptr;
}

void CDocument::AddView(CDocumentView* pView)
{
    if (!pView || pView->m_pDocument == this) return;
    // A view belongs to one document at a time: it leaves the old one first, so that no list keeps
    // a pointer to it.
    if (pView->m_pDocument) pView->m_pDocument->RemoveView(pView);
    m_views.push_back(pView);
    pView->m_pDocument = this;
}

void CDocument::RemoveView(CDocumentView* pView)
{
    const auto it = std::find(m_views.begin(), m_views.end(), pView);
    if (it == m_views.end()) return;
    m_views.erase(it);
    pView->m_pDocument = nullptr;
}

void CDocument::UpdateAllViews(CDocumentView* pSender, LPARAM lHint, CObject* pHint)
{
    // A view may leave the document while it updates: walk a copy.
    const std::vector<CDocumentView*> views = m_views;
    for (CDocumentView* view : views) {
        // Looked up again in the live list, because an earlier view's update may have removed or
        // destroyed this one; the pointer is compared before it is used.
        if (view != pSender && std::find(m_views.begin(), m_views.end(), view) != m_views.end())
            view->OnDocumentUpdate(pSender, lHint, pHint);
    }
}

void CDocument::SetPathName(LPCTSTR path)
{
    m_strPathName = path;
    int slash = m_strPathName.ReverseFind('/');
    // Without a slash ReverseFind gives -1 and Mid(0) takes the whole text: "/a/b.dat" and "b.dat"
    // both give the title "b.dat".
    SetTitle(m_strPathName.Mid(slash + 1));
}

BOOL CDocument::OnNewDocument()
{
    DeleteContents();
    m_strPathName.Empty();
    SetModifiedFlag(FALSE);
    return TRUE;
}

BOOL CDocument::OnOpenDocument(LPCTSTR path)
{
    DeleteContents();
    try {
        CFile file(path, CFile::modeRead | CFile::shareDenyWrite);
        // Marked while the contents are read: a read that fails leaves the mark, which tells the
        // document template that the contents were lost (a file that did not open leaves none).
        SetModifiedFlag(TRUE);
        CDocumentReadArchive ar(&file, *this);
        ar.BeginProgress(nullptr);
        Serialize(ar);
        ar.Close();
    } catch (CException& e) {
        ReportSaveLoadException(path, &e, FALSE, AFX_IDP_FAILED_TO_OPEN_DOC);
        DeleteContents();
        return FALSE;
    }
    SetPathName(path);
    SetModifiedFlag(FALSE);
    return TRUE;
}

BOOL CDocument::OnSaveDocument(LPCTSTR path)
{
    EFileSaved saved = EFileSaved::durable;
    std::vector<CString> leftovers;
    try {
        saved = SaveFile(
            path,
            [this](CFile& file) {
                CArchive ar(&file, CArchive::store, kArchiveBufferSize);
                ar.m_pDocument = this;
                Serialize(ar);
                // Closing writes out what the archive still buffers, so it must happen before
                // SaveFile gets the file back; an error here still reaches the catch below.
                ar.Close();
            },
            nullptr, &leftovers);
    } catch (CException& e) {
        ReportSaveLoadException(path, &e, TRUE, AFX_IDP_FAILED_TO_SAVE_DOC);
        return FALSE;
    }
    if (saved == EFileSaved::notFlushable) ReportError(GetNotFlushedText(path));
    for (const CString& leftover : leftovers)
        ReportError(GetSaveLeftoverText(path, leftover));
    SetModifiedFlag(FALSE);
    return TRUE;
}

BOOL CDocument::DoFileSave()
{
    return DoSave(m_strPathName.IsEmpty() ? nullptr : LPCTSTR(m_strPathName));
}

BOOL CDocument::DoSave(LPCTSTR path)
{
    CString target = path ? path : "";
    if (target.IsEmpty()) {
        // The title is the proposal that the prompt may replace. A prompt that answers TRUE with
        // an empty path counts as cancelled.
        target = GetTitle();
        if (!AskSavePath(GetSavePromptTitle(), target)) return FALSE;
    }
    if (!OnSaveDocument(target)) return FALSE;
    // Set only after the save succeeded: a failed save under a new name leaves the document with
    // its old path.
    SetPathName(target);
    return TRUE;
}

CDocument::SavePrompt CDocument::SetSavePrompt(SavePrompt prompt)
{
    return std::exchange(InstalledSavePrompt(), std::move(prompt));
}

BOOL CDocument::AskSavePath(const CString& title, CString& path)
{
    return InstalledSavePrompt() && InstalledSavePrompt()(title, path) && !path.IsEmpty();
}

CString CDocument::GetSavePromptTitle() const
{
    return LoadedString(AFX_IDS_SAVEFILE);
}

void CDocument::OnCloseDocument()
{
    // RemoveView erases from m_views, so the loop needs a copy.
    const std::vector<CDocumentView*> views = m_views;
    for (CDocumentView* view : views)
        RemoveView(view);
    DeleteContents();
}

void CDocument::ReportSaveLoadException(LPCTSTR path, CException* e, BOOL, UINT nDefaultId)
{
    CString text = e ? e->GetErrorMessage() : CString();
    // The exception's own text wins and is taken to name the file itself; only the default text
    // gets the path on a line above it.
    if (text.IsEmpty()) {
        text.LoadString(nDefaultId);
        if (path && *path) text = CString(path) + "\n" + text;
    }
    ReportError(text);
}

CDocument::Reporter CDocument::SetErrorReporter(Reporter reporter)
{
    Reporter previous = std::move(DocumentErrorReporter());
    DocumentErrorReporter() = std::move(reporter);
    return previous;
}

void CDocument::ReportError(const CString& text)
{
    if (DocumentErrorReporter())
        DocumentErrorReporter()(text);
    else
        AfxTrace(text + "\n");
}
