#pragma once
// CSingleDocTemplate: the document template of a program with one document at a time. It owns the
// document, made once, and runs the New and Open roads on it.

#include "platform/base/Document.h"

#include <memory>

class CSingleDocTemplate
{
public:
    explicit CSingleDocTemplate(std::unique_ptr<CDocument> pDocument) : m_pDocument(std::move(pDocument)) {}

    CDocument* GetDocument() const { return m_pDocument.get(); }

    // A null or empty path runs New. A path runs Open with the modified flag cleared first. When an
    // open in the running program fails, a document the failure left unmarked (its file could not be
    // opened) gets back the modified flag it had; a marked one (its contents failed to read) is made
    // new. At start-up (`running` FALSE) a failed open leaves the document as the failure left it.
    // The document, or null when the road failed.
    CDocument* OpenDocumentFile(LPCTSTR path, BOOL running = TRUE);

private:
    std::unique_ptr<CDocument> m_pDocument;
};
