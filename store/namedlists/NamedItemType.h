#pragma once
// CNamedItemType: the descriptor of one kind of named configuration item (label sheet types, text
// styles, registering bodies, layouts ...). It holds the kind's items for one document, each a name,
// a property text written by the kind's item class and a picture number, knows the kind's words and
// writes and reads the list in the database file.

#include "platform/base/Array.h"
#include "platform/base/Map.h"
#include "platform/base/Object.h"
#include "text/NamedStringMap.h"

class CArchive;
class CConfigItem;

// Item name to picture number.
using CNamedPictureMap = CMapEx<CString, LPCTSTR, int, int>;

class CNamedItemType : public CObject
{
    DECLARE_DYNAMIC(CNamedItemType)
public:
    static constexpr UINT kDefaultHashSize = 103;
    static constexpr WORD kLayoutVersion = 1;
    static constexpr int kNoPicture = -1;

    explicit CNamedItemType(UINT hashSize = kDefaultHashSize);
    ~CNamedItemType() override;

    // The legacy pair list (always written empty), then, when storing or when the archive's picture
    // flag says the database carries pictures, the layout version, the picture map and the map of
    // packed texts. Loading keeps only the items that have both a text and a picture number; without
    // pictures every item gets none. A list that cannot be read raises the file-format error and
    // leaves the descriptor empty.
    void Serialize(CArchive& ar) override;

    virtual void RemoveAll();
    // The kind's default items; the base has none.
    virtual void AddDefaults(LPARAM context);
    // Names whose properties may not be edited.
    virtual void GetFixedNames(CStringArray& names) const;
    // Names that may not be renamed or deleted; the fixed names unless a kind says otherwise.
    virtual void GetInternalNames(CStringArray& names) const;
    // Marks the holder of the list changed; the base holds nothing to mark.
    virtual void SetModified(LPARAM context);
    // The class of the kind's items; none for a list whose items are kept by a kind not built here.
    virtual CRuntimeClass* GetItemClass() const { return nullptr; }
    // Whether the Configure dialog edits an item's properties; a list of named items of no class of
    // their own, or whose items hold nothing to edit, offers names only.
    virtual BOOL HasItemProperties() const { return GetItemClass() != nullptr; }
    // The word the Configure dialog adds to its buttons ("&New Type..."); empty for the plain words.
    virtual CString GetButtonWord() const { return CString(); }
    // The template of the kind's Configure dialog when it needs a wider one than the framework's own
    // (for long names or summaries); 0 for the framework's.
    virtual UINT GetConfigureDialogId() const { return 0; }
    // Names may also use the punctuation of the extended name characters.
    virtual BOOL AllowsWideNames() const { return FALSE; }

    // Adds or replaces an item.
    void SetItem(LPCTSTR name, LPCTSTR text, int picture);
    INT_PTR GetCount() const { return m_items.GetCount(); }
    // The item's picture number; kNoPicture for a name without one.
    int GetPicture(LPCTSTR name) const;

    // The kind's words, with their term placeholders substituted.
    CString GetSingularName() const;
    CString GetPluralName() const;
    CString GetHelpText() const;

    CNamedStringMap m_items;
    CNamedPictureMap m_pictures;

protected:
    // Fills an empty list with the names of the comma list, each with the text and picture of a
    // freshly reset item of the prototype's class; a list that holds any item is left as it is.
    // With `substitute`, term placeholders in the names are replaced by the user's words. A name
    // already present is kept when the item class accepts its text (a name given twice in the list).
    void AddNameDefaults(LPCTSTR commaList, BOOL substitute, CConfigItem& prototype);

    CString m_strSingular;
    CString m_strPlural;
    CString m_strHelp;

private:
    void Load(CArchive& ar);
    void Reconcile();
};
