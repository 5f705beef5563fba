#pragma once
// What the registers document needs of a named-item collection (label sheet types, printer/paper
// configurations, text styles, ...). The collections reach the document through this interface, and
// the document's own collections are made by a maker installed at start-up, so that a document can
// be made with other collections (or none) where the named lists are not wanted.

#include "platform/base/Types.h"

#include <functional>
#include <memory>

class CArchive;
class CNamedStringMap;
class CRegistersDocument;

class CDocumentCollection
{
public:
    // The collections every registers document makes for itself, in the order they are stored.
    enum EOwnCollection
    {
        kLabelSheetTypes,
        kPrinterPaperConfigs,
        kTextStyles,
        kTitleHighlightStyles,
        kOwnCollectionCount,
        // A collection of no kind of its own, which reads a stored collection that this program
        // does not know (one written by a newer program) so that it can be passed over.
        kPlainCollection = kOwnCollectionCount
    };

    virtual ~CDocumentCollection() = default;

    virtual void SetDocument(CRegistersDocument* pDocument) { m_pDocument = pDocument; }
    CRegistersDocument* GetDocument() const { return m_pDocument; }

    virtual void RemoveAllItems() = 0;
    // Adds the collection's standard items that are missing.
    virtual void NotifyConfigChanged() = 0;
    virtual void Serialize(CArchive& ar) = 0;
    // The items' property texts by name, for the checks the open road runs over them; null for a
    // collection that keeps no such texts.
    virtual CNamedStringMap* GetItemTexts() { return nullptr; }

    // Makes a collection of that kind; null when that kind is not available.
    using Maker = std::function<std::unique_ptr<CDocumentCollection>(EOwnCollection kind)>;
    // Installed once at start-up (and by tests); returns the previous maker. With none, documents
    // are made without their own collections.
    static Maker SetMaker(Maker maker);
    static std::unique_ptr<CDocumentCollection> Make(EOwnCollection kind);

protected:
    CRegistersDocument* m_pDocument = nullptr;
};
