#pragma once
// The levels of the named lists that a database document holds: a change to one marks the document
// modified. The registers document's own lists (every database, the lookup databases included) are
// CRegistersItemType; the lists only the breeding database holds are CDatabaseItemType. Operations on a
// document-held list take the document as their context value (DocumentContext).

#include "platform/base/Document.h"
#include "store/namedlists/NamedItemType.h"

// The context value that stands for a document, and the document a context value stands for (null for
// none).
inline LPARAM DocumentContext(CDocument* pDocument)
{
    return reinterpret_cast<LPARAM>(pDocument);
}
inline CDocument* ContextDocument(LPARAM context)
{
    return reinterpret_cast<CDocument*>(context);
}

class CRegistersItemType : public CNamedItemType
{
    DECLARE_DYNAMIC(CRegistersItemType)
public:
    using CNamedItemType::CNamedItemType;

    // Marks the document given as context modified.
    void SetModified(LPARAM context) override;

    // The document that holds the list, set when the document registers it.
    CDocument* m_pOwner = nullptr;
};

class CDatabaseItemType : public CRegistersItemType
{
    DECLARE_DYNAMIC(CDatabaseItemType)
public:
    using CRegistersItemType::CRegistersItemType;
};
