/*
 * Runs New or Open on the one document, then settles a failed open by its modified flag.
 */
#include "platform/base/DocTemplate.h"

CDocument* CSingleDocTemplate::OpenDocumentFile(LPCTSTR path, BOOL running)
{
    CDocument& document = *m_pDocument;
    if (!path || !*path) return document.OnNewDocument() ? &document : nullptr;
    const BOOL wasModified = document.IsModified();
    // Cleared first, so that a mark found after a failure comes from this open and not from
    // earlier edits.
    document.SetModifiedFlag(FALSE);
    if (document.OnOpenDocument(path)) return &document;
    if (running) {
        if (!document.IsModified())
            document.SetModifiedFlag(wasModified);
        else
            document.OnNewDocument();
    }
    return nullptr;
}
