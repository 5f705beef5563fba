/*
 * Gives items that consist of a name alone their text form, copying and comparison, so they are
 * stored like items with real properties. The text holds only a version entry, which loading
 * checks; the picture kind stays outside it and is carried by Clone and compared by IsEqual.
 */
#include "store/namedlists/NameListItem.h"

#include "persist/CommaText.h"

#include <memory>

IMPLEMENT_DYNAMIC(CNameListItem, CConfigItem)

namespace {

// The one entry of every name item's text: the version letter.
constexpr const char* kNameItemVersion = "a";

// T must be the item's own class, since the copy is made as a T. The caller owns the returned
// object.
template <class T> CConfigObject* CloneNameItem(const T& item)
{
    auto copy = std::make_unique<T>();
    copy->m_nPictureKind = item.m_nPictureKind;
    return copy.release();
}

} // namespace

CConfigObject* CNameListItem::Clone() const
{
    return CloneNameItem(*this);
}

BOOL CNameListItem::IsEqual(const CConfigObject* other) const
{
    // A null or foreign object fails the cast and compares unequal.
    const auto* item = dynamic_cast<const CNameListItem*>(other);
    return item && item->m_nPictureKind == m_nPictureKind;
}

CString CNameListItem::ToText() const
{
    CStringArray list;
    list.Add(kNameItemVersion);
    return EncodeStringList(list);
}

BOOL CNameListItem::FromText(LPCTSTR text)
{
    // Reset is empty for these items, so the picture kind survives loading a text.
    Reset();
    CStringArray list;
    return DecodeStringList(text, list) && list.GetSize() == 1 && list[0] == kNameItemVersion;
}

#define PELLIDOR_NAME_LIST_ITEM_BODY(name)                                                                   \
    IMPLEMENT_DYNCREATE(name, CNameListItem)                                                                 \
    CConfigObject* name::Clone() const                                                                       \
    {                                                                                                        \
        return CloneNameItem(*this);                                                                         \
    }

PELLIDOR_NAME_LIST_ITEM_BODY(CRegisteringBodyItem)
PELLIDOR_NAME_LIST_ITEM_BODY(CPlacingItem)
PELLIDOR_NAME_LIST_ITEM_BODY(CClassTypeItem)
PELLIDOR_NAME_LIST_ITEM_BODY(CKindOfShowItem)
PELLIDOR_NAME_LIST_ITEM_BODY(CShowStatusItem)
PELLIDOR_NAME_LIST_ITEM_BODY(CContactTitleItem)
