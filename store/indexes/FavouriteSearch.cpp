/*
 * Resets, copies, compares and stores a saved search part by part: name, conditions, sort keys,
 * columns. Loading starts from a reset object and reads the parts in the order they are written,
 * so the two halves of Serialize must change together. A refusal part way through leaves the parts
 * already read in place. The free functions build the English titles of both kinds of favourite.
 */
#include "store/indexes/FavouriteSearch.h"

#include "persist/FileFormatException.h"
#include "persist/IdArray.h"
#include "platform/base/Archive.h"
#include "resources/resource.h"
#include "text/ShellValues.h"

IMPLEMENT_SERIAL(CFavouriteSearch, CConfigObject, 1)

namespace {

// Passed beside the message id; the last two tell apart the checks that share the column
// definition message.
enum EFavouriteErrorSite
{
    kFavouriteVersionUnknown = 1,
    kFavouriteColumnCountTooLarge = 3,
    kFavouriteFieldOutOfRange = 4,
};

// The results list of a search shows at most one column per field and a few custom ones; a count far
// beyond that is damage, refused before anything is read for it.
constexpr DWORD kMaxFavouriteColumns = 4096;

CString TitleStem()
{
    return AmericanEnglish ? CString("Favorite") : CString("Favourite");
}

} // namespace

void CFavouriteSearch::Reset()
{
    m_strName.Empty();
    m_conditions.RemoveAll();
    m_conditions.m_bMatchAny = FALSE;
    m_sortKeys.m_items.DeleteAll();
    m_columns.DeleteAll();
}

void CFavouriteSearch::Assign(const CFavouriteSearch& other)
{
    if (&other == this) return;
    m_strName = other.m_strName;
    m_conditions.Assign(other.m_conditions);
    m_sortKeys.CopyFrom(other.m_sortKeys);
    m_columns.CloneFrom(other.m_columns);
}

CConfigObject* CFavouriteSearch::Clone() const
{
    // Held by a smart pointer until the copy is complete, so an exception in Assign frees it; the
    // caller then owns the result.
    auto clone = std::make_unique<CFavouriteSearch>();
    clone->Assign(*this);
    return clone.release();
}

BOOL CFavouriteSearch::IsEqual(const CConfigObject* other) const
{
    // The cast gives null for a null pointer or another class, and either then compares as
    // unequal.
    const auto* favourite = dynamic_cast<const CFavouriteSearch*>(other);
    return favourite && m_strName == favourite->m_strName && m_conditions.IsEqual(favourite->m_conditions) &&
           m_sortKeys.IsEqual(favourite->m_sortKeys) && ColumnListsEqual(m_columns, favourite->m_columns);
}

void CFavouriteSearch::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << kVersion << m_strName;
        m_conditions.Serialize(ar);
        m_sortKeys.Serialize(ar);
        ar << DWORD(m_columns.GetSize());
        for (INT_PTR i = 0; i < m_columns.GetSize(); ++i)
            m_columns.GetColumn(i)->Serialize(ar);
        return;
    }
    Reset();
    WORD version;
    ar >> version;
    if (version > kVersion)
        ThrowFileFormatError(IDS_FILE_UNSUPPORTED_SAVED_SEARCH_FORMAT, kFavouriteVersionUnknown);
    ar >> m_strName;
    m_conditions.Serialize(ar);
    m_sortKeys.Serialize(ar);
    if (version == kVersion) {
        DWORD count;
        ar >> count;
        if (count > kMaxFavouriteColumns)
            ThrowFileFormatError(IDS_FILE_INDEX_COLUMN_DEFINITION_CORRUPTED, kFavouriteColumnCountTooLarge);
        for (DWORD i = 0; i < count; ++i) {
            // Read into a local first, so a column that fails to load never enters the list; the
            // columns before it stay.
            CCustomColumn column;
            column.Serialize(ar);
            auto copy = std::make_unique<CCustomColumn>();
            copy->Copy(column);
            m_columns.Add(copy.release());
        }
        return;
    }
    CIdArray fieldIds;
    fieldIds.Serialize(ar);
    for (INT_PTR i = 0; i < fieldIds.GetSize(); ++i) {
        // Id 0 is refused here because it would make a custom column, which a plain id cannot
        // describe.
        if (fieldIds[i] < 1 || fieldIds[i] > DWORD(CIdArray::kMaxFieldId))
            ThrowFileFormatError(IDS_FILE_INDEX_COLUMN_DEFINITION_CORRUPTED, kFavouriteFieldOutOfRange);
        m_columns.Add(new CCustomColumn(int(fieldIds[i])));
    }
}

CString GetFavouriteTitle(BOOL tag)
{
    // With tag set this gives "Favourite Tag Search", otherwise "Favourite Search".
    return TitleStem() + (tag ? " Tag" : "") + " Search";
}

CString GetFavouritesTitle(BOOL tag)
{
    return TitleStem() + (tag ? " Tag" : "") + " Searches";
}

CString GetSearchNoun(BOOL tag)
{
    return CString(tag ? "Tag " : "") + "Search";
}

CString GetFavouriteExtraText(BOOL)
{
    return CString();
}
