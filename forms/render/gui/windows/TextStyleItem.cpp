/*
 * Presents a text style as a configuration item by passing comparison, text conversion, reset and
 * editing on to the m_style it holds.
 */
#include "forms/render/gui/windows/TextStyleItem.h"

#include "forms/render/gui/windows/TextStyleDlg.h"

#include <memory>

IMPLEMENT_DYNCREATE(CTextStyleItem, CConfigItem)

CTextStyleItem::CTextStyleItem()
{
    m_nPictureKind = CTextStyle::kItemNumber;
}

CConfigObject* CTextStyleItem::Clone() const
{
    auto copy = std::make_unique<CTextStyleItem>();
    copy->m_style = m_style;
    // The caller owns the copy.
    return copy.release();
}

BOOL CTextStyleItem::IsEqual(const CConfigObject* other) const
{
    // A null pointer or an item of another class casts to null and so counts as unequal.
    const auto* item = dynamic_cast<const CTextStyleItem*>(other);
    return item && item->m_style == m_style;
}

void CTextStyleItem::Reset()
{
    m_style.Reset();
    m_nPictureKind = CTextStyle::kItemNumber;
}

CString CTextStyleItem::ToText() const
{
    return m_style.GetDescription();
}

BOOL CTextStyleItem::FromText(LPCTSTR text)
{
    // The reset comes before the parse, so a refused text does not bring the earlier style back.
    Reset();
    return m_style.SetDescription(text);
}

CString CTextStyleItem::GetDescription() const
{
    return m_style.GetDisplayText();
}

BOOL CTextStyleItem::Edit(CWnd* parent, LPCTSTR caption, BOOL, LPARAM, LPARAM)
{
    return EditTextStyle(m_style, parent, caption);
}
