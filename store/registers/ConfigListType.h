#pragma once
// CConfigListType: a list of named configuration items of one kind that belongs to a record type
// (report and export layouts, forms and templates, decoding formats). Each item is a name, a property
// text and a picture number; the register owns nine such lists and stores them in its record.

#include "platform/base/Map.h"
#include "platform/base/Object.h"
#include "text/NamedStringMap.h"

class CArchive;

class CConfigListType : public CObject
{
    DECLARE_DYNAMIC(CConfigListType)
public:
    static constexpr WORD kLayoutVersion = 1;
    static constexpr int kNoPicture = -1;

    explicit CConfigListType(CObject* pOwner = nullptr) : m_pOwner(pOwner) {}

    void RemoveAll();
    // Adds or replaces an item.
    void SetItem(LPCTSTR name, LPCTSTR text, int picture);
    INT_PTR GetCount() const { return m_items.GetCount(); }

    // The legacy pair list (written empty), then, when storing or when the archive's newer-format flag
    // says the database carries pictures, the layout version, the picture map and the map of packed
    // texts. Loading keeps only the items that have both a text and a picture number; without pictures
    // every item gets none.
    void Serialize(CArchive& ar) override;

    CNamedStringMap m_items;
    CMapEx<CString, LPCTSTR, int, int> m_pictures;
    CObject* m_pOwner;

private:
    void Load(CArchive& ar);
    void Reconcile();
};
