#pragma once
// The base of the items of the named configuration collections (configured lists, text styles,
// VAT codes, layouts, printer/paper configurations, forms ...). A collection keeps each item as its
// name, its text and its picture kind; this base says how an item becomes that text and back, how
// it is edited, and gives the tip and caption of its properties.

#include "persist/ConfigObject.h"
#include "platform/base/String.h"
#include "platform/base/Types.h"

class CWnd;

class CConfigItem : public CConfigObject
{
    DECLARE_DYNAMIC(CConfigItem)
public:
    CConfigItem() = default;
    ~CConfigItem() override = default;

    // The kind's default contents; kinds with a picture set their picture kind here. Called before
    // FromText and before a new item is edited.
    virtual void Reset() = 0;
    // The contents as a comma text of the version letter "a" and the kind's fields; a kind without
    // fields writes the list of "a" alone, "a1,1,a".
    virtual CString ToText() const = 0;
    // Reset, then the fields from the text. FALSE (the item reset or partly filled) when the text does
    // not decode, is empty, does not begin with exactly "a" or has another number of entries than the
    // kind writes.
    virtual BOOL FromText(LPCTSTR text) = 0;
    // A one-line summary for the configuration dialog (empty for a kind without fields).
    virtual CString GetDescription() const = 0;
    // The kind's properties dialog over the parent with the caption; TRUE when the user confirmed
    // (the item then holds the edited contents), FALSE on cancel with the item unchanged. The context
    // values pass unchanged from the collection's caller to the dialog. A kind without properties
    // returns TRUE at once.
    virtual BOOL Edit(CWnd* parent, LPCTSTR caption, BOOL isNew, LPARAM context1, LPARAM context2) = 0;

    // "Click here to view/update the properties of the selected <kind name in lower case>."
    CString GetPropertiesTip(LPCTSTR kindName) const;
    // The kind's name followed by " Properties".
    CString GetPropertiesCaption(LPCTSTR kindName) const;

    // The index of the kind's picture in the shared strip of small pictures; -1 for none.
    int m_nPictureKind = -1;
};
