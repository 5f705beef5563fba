/*
 * Frames the sort-item array with a tag and a format word, each checked before the items are read,
 * so other data is not taken for sort keys.
 */
#include "store/indexes/IndexItemList.h"

#include "persist/FileFormatException.h"
#include "platform/base/Archive.h"
#include "resources/resource.h"

namespace {

enum EIndexItemErrorSite
{
    kIndexItemsTagWrong = 1,
    kIndexItemsFormatUnknown = 2,
};

} // namespace

void CIndexItemList::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << kTag << kFormat;
        m_items.Serialize(ar);
        return;
    }
    // Emptied before the header is checked, so a refusal cannot leave the old keys behind.
    m_items.DeleteAll();
    WORD tag, format;
    ar >> tag;
    if (tag != kTag) ThrowFileFormatError(IDS_FILE_ENTRY_COMPARE_DATA_EXPECTED, kIndexItemsTagWrong);
    ar >> format;
    if (format != kFormat)
        ThrowFileFormatError(IDS_FILE_UNSUPPORTED_ENTRY_COMPARE_DATA_FORMAT, kIndexItemsFormatUnknown);
    m_items.Serialize(ar);
}

void CIndexItemList::CopyFrom(const CIndexItemList& other)
{
    if (&other != this) m_items.CloneFrom(other.m_items);
}
