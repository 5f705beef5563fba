/*
 * Keeps a document's list of text styles but takes the default styles and the item class from two
 * static slots that other code fills. AddDefaults and GetItemClass read the slots at each call, so
 * a later installation also serves lists already constructed.
 */
#include "store/namedlists/TextStyleKind.h"

#include <utility>

namespace {

TextStyleDefaultsAdder& Adder()
{
    static TextStyleDefaultsAdder adder = nullptr;
    return adder;
}

CRuntimeClass*& ItemClass()
{
    static CRuntimeClass* itemClass = nullptr;
    return itemClass;
}

} // namespace

CRuntimeClass* SetTextStyleItemClass(CRuntimeClass* itemClass)
{
    return std::exchange(ItemClass(), itemClass);
}

TextStyleDefaultsAdder SetTextStyleDefaultsAdder(TextStyleDefaultsAdder adder)
{
    return std::exchange(Adder(), adder);
}

IMPLEMENT_DYNAMIC(CTextStyleKind, CRegistersItemType)

CTextStyleKind::CTextStyleKind() : CRegistersItemType(1009)
{
    m_strSingular = "Text Style";
    m_strPlural = "Text Styles";
}

void CTextStyleKind::AddDefaults(LPARAM)
{
    if (!Adder()) return;
    Adder()(m_items);
    CString name, text;
    for (POSITION pos = m_items.GetStartPosition(); pos;) {
        m_items.GetNextAssoc(pos, name, text);
        int picture = 0;
        // The adder receives the texts alone, so a name without a picture gets one here and a
        // recorded picture stays.
        if (!m_pictures.Lookup(name, picture)) m_pictures.SetAt(name, kStylePicture);
    }
}

CRuntimeClass* CTextStyleKind::GetItemClass() const
{
    return ItemClass();
}
