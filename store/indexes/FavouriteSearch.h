#pragma once
// A search or search-and-tag saved under a name, which the Record menu runs again: its conditions, its
// sort order and the columns of its results (a tag search keeps only its conditions). Each register
// keeps two owning lists of them, the favourite searches and the favourite tag searches.

#include "persist/ConfigObject.h"
#include "store/indexes/CustomColumn.h"
#include "store/indexes/IndexItemList.h"
#include "store/registers/IndexConditionList.h"

class CFavouriteSearch : public CConfigObject
{
    DECLARE_SERIAL(CFavouriteSearch)
public:
    // Written always; version 0, whose results columns were plain field ids, is still read.
    static constexpr WORD kVersion = 1;

    CFavouriteSearch() = default;

    // Back to the state of a new favourite: no name, no conditions (match-any clear), no sort keys,
    // no columns.
    void Reset();
    // Copies every part as clones; nothing when the other is this favourite.
    void Assign(const CFavouriteSearch& other);
    CConfigObject* Clone() const override;
    // Names equal with case, conditions and match-any equal, sort keys and columns pairwise equal.
    BOOL IsEqual(const CConfigObject* other) const override;

    // Version, name, conditions, sort keys, then the column count and the columns. A version above 1
    // is refused (8105, 1); a column count or a field id no results list can hold is damage (the
    // column definition error), so a crafted file cannot make the reader allocate without bound.
    void Serialize(CArchive& ar) override;

    CString m_strName;
    CIndexConditionList m_conditions{FALSE};
    CIndexItemList m_sortKeys;
    CColumnList m_columns;
};

// The words that name the two kinds of favourite; `tag` chooses the favourite tag searches. The titles
// follow the "AmericanEnglish" preference.
CString GetFavouriteTitle(BOOL tag);
CString GetFavouritesTitle(BOOL tag);
CString GetSearchNoun(BOOL tag);
CString GetFavouriteExtraText(BOOL tag);
