#pragma once
// CDocument: the data that a program's windows show, with its file path, title and modified flag,
// and the roads by which it is made new, read from a file, written to one and closed. It carries no
// GUI, so that documents are tested headless: it knows its views only as CDocumentView, which the
// GUI layer's CView is.

#include "platform/base/CmdTarget.h"
#include "platform/base/String.h"

#include <functional>
#include <vector>

class CArchive;
class CDocument;
class CException;

// What a document knows of one of its views.
class CDocumentView
{
public:
    CDocumentView() = default;
    // Leaves its document.
    virtual ~CDocumentView();
    CDocumentView(const CDocumentView&) = delete;
    CDocumentView& operator=(const CDocumentView&) = delete;

    CDocument* GetDocument() const { return m_pDocument; }

    // The document changed; pSender is the view that changed it, or null.
    virtual void OnDocumentUpdate(CDocumentView* pSender, LPARAM lHint, CObject* pHint) = 0;
    // Queues command nId for the view's window, to run once the current message is handled. A view
    // without a window takes none.
    virtual void PostCommand(UINT nId) {}

protected:
    CDocument* m_pDocument = nullptr;

private:
    friend class CDocument;
};

class CDocument : public CCmdTarget
{
    DECLARE_DYNAMIC(CDocument)
public:
    // The archive buffer of the open and save roads. Differs from Windows, whose archives default to
    // 4 KB: with those, opening a database of millions of bytes took over twice as long as reading its
    // bytes; with 64 KB the open costs about one and a half reads.
    static constexpr int kArchiveBufferSize = 64 * 1024;

    CDocument() = default;
    // The views that remain lose their document.
    ~CDocument() override;
    CDocument(const CDocument&) = delete;
    CDocument& operator=(const CDocument&) = delete;

    void AddView(CDocumentView* pView);
    void RemoveView(CDocumentView* pView);
    const std::vector<CDocumentView*>& GetViews() const { return m_views; }
    // Every view but pSender is told of the change, with the hint.
    void UpdateAllViews(CDocumentView* pSender, LPARAM lHint = 0, CObject* pHint = nullptr);

    const CString& GetPathName() const { return m_strPathName; }
    // The path, and the title from its file name.
    virtual void SetPathName(LPCTSTR path);
    const CString& GetTitle() const { return m_strTitle; }
    virtual void SetTitle(LPCTSTR title) { m_strTitle = title; }

    virtual BOOL IsModified() const { return m_bModified; }
    virtual void SetModifiedFlag(BOOL modified = TRUE) { m_bModified = modified; }

    // The document's contents in the archive's direction; the base stores nothing.
    void Serialize(CArchive& ar) override {}
    // Empties the contents; the base has none.
    virtual void DeleteContents() {}

    // The new road: contents emptied, no path, not modified.
    virtual BOOL OnNewDocument();
    // The open road: the contents emptied and then read from the file at path. A failure is
    // reported through ReportSaveLoadException, leaves the contents emptied and answers FALSE; the
    // document stays marked modified when the file opened but its contents failed to read. The path
    // becomes the document's on success.
    virtual BOOL OnOpenDocument(LPCTSTR path);
    // Called as the open road reads the file: the bytes read so far of the file's length, some 500
    // times over a file. Default: nothing.
    virtual void OnReadProgress(int position, int total) {}
    // The save road: the contents written through SaveFile, to a new file beside path that only then
    // takes its place, so that a failure leaves the old file as it was. Differs from Windows: the
    // framework there writes over the file in place. A failure is reported and answers FALSE;
    // success clears the modified flag, and a folder that could not be flushed is reported too.
    virtual BOOL OnSaveDocument(LPCTSTR path);
    // The framework's Save: under the document's path, or, when it has none, under the path the
    // save prompt asks for, which then becomes the document's. FALSE when nothing was saved.
    BOOL DoFileSave();
    // Saves under path; with none, asks for one first (the prompt titled GetSavePromptTitle).
    BOOL DoSave(LPCTSTR path);
    // How a path to save under is asked for: the GUI installs a file dialog, a test its own answer.
    // The prompt gets the dialog's title and the proposed path, and answers FALSE when cancelled.
    // With none, a document without a path is not saved. Returns the previous prompt.
    using SavePrompt = std::function<BOOL(const CString& title, CString& path)>;
    static SavePrompt SetSavePrompt(SavePrompt prompt);
    // The close road: the contents are emptied and the views let go.
    virtual void OnCloseDocument();
    // Tells the user why a load (saving FALSE) or save failed; nDefaultId names the message for
    // exceptions that carry none. The base passes the message to the document error reporter.
    virtual void ReportSaveLoadException(LPCTSTR path, CException* e, BOOL saving, UINT nDefaultId);

    // Where the base's ReportSaveLoadException sends its text: the GUI installs a message box, a
    // test its own record. With none, the text goes to the trace. Returns the previous reporter.
    using Reporter = std::function<void(const CString& text)>;
    static Reporter SetErrorReporter(Reporter reporter);

protected:
    // The title of the save prompt: "Save".
    virtual CString GetSavePromptTitle() const;
    // Asks for a path through the installed save prompt, path proposing one; FALSE when there is no
    // prompt or the user cancelled it.
    static BOOL AskSavePath(const CString& title, CString& path);
    // Reports the text through the installed reporter.
    static void ReportError(const CString& text);

    CString m_strPathName;
    CString m_strTitle;
    BOOL m_bModified = FALSE;

private:
    std::vector<CDocumentView*> m_views;
};
