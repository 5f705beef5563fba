#pragma once
// CNamedListCollection: one of the named configuration lists (store/namedlists) held by a database document
// as one of its collections. The registers document makes its own lists through the collection maker;
// `InstallNamedListCollections` installs the maker that makes these, once at start-up.

#include "store/document/DocumentCollection.h"
#include "store/namedlists/DocumentNamedLists.h"

#include <memory>

class CNamedItemType;
class CRegistersDocument;

class CNamedListCollection : public CDocumentCollection
{
public:
    // The list of that entry of the registration table, with the kind's own descriptor where the
    // program has one and a plain descriptor in the entry's words otherwise.
    explicit CNamedListCollection(EDocumentNamedList list);
    // A list of no known kind, read from a database of a later program and dropped.
    CNamedListCollection();
    ~CNamedListCollection() override;

    // Also makes the document the owner of a list held at a document's level.
    void SetDocument(CRegistersDocument* pDocument) override;
    void RemoveAllItems() override;
    void NotifyConfigChanged() override;
    void Serialize(CArchive& ar) override;
    CNamedStringMap* GetItemTexts() override;

    CNamedItemType& GetList() const { return *m_pList; }
    // Whether this is the list of that entry (a list of no known kind is none).
    bool IsList(EDocumentNamedList list) const { return m_nList == int(list); }

private:
    std::unique_ptr<CNamedItemType> m_pList;
    int m_nList = -1;
};

// Makes the registers document's own lists from the registration table; returns the previous maker.
CDocumentCollection::Maker InstallNamedListCollections();

// Adds the lists only the breeding database holds after the registers document's own, so that the
// document stores every list in the order of the registration table. A document made without its
// own lists (no maker installed) gets none of these either.
void AddDatabaseNamedLists(CRegistersDocument& document);

// The document's list of that entry, known by its words; none without a document or when the document
// holds no such list.
CNamedItemType* FindDocumentNamedList(CRegistersDocument* pDocument, EDocumentNamedList list);
