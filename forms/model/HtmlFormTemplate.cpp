/*
 * Copies, compares and stores an HTML form as a list of four items: the letter "a", the base text,
 * the options and the markup. The base text and the options are packed lists themselves, each held
 * as a single item.
 */
#include "forms/model/HtmlFormTemplate.h"

#include "persist/CommaText.h"

IMPLEMENT_DYNCREATE(CHtmlFormTemplate, CFormListItem)

CConfigObject* CHtmlFormTemplate::Clone() const
{
    auto* copy = new CHtmlFormTemplate;
    copy->m_nPictureKind = m_nPictureKind;
    copy->m_strMarkup = m_strMarkup;
    return copy;
}

BOOL CHtmlFormTemplate::IsEqual(const CConfigObject* other) const
{
    // An object of another class, or null, gives a null cast and so compares unequal.
    const auto* form = dynamic_cast<const CHtmlFormTemplate*>(other);
    return form && form->m_nPictureKind == m_nPictureKind && form->m_strMarkup == m_strMarkup;
}

CString CHtmlFormTemplate::ToText() const
{
    CStringArray items;
    items.Add("a");
    items.Add(WriteBaseText());
    items.Add(CHtmlFormOptions::WriteText());
    items.Add(m_strMarkup);
    return EncodeStringList(items);
}

BOOL CHtmlFormTemplate::FromText(LPCTSTR text)
{
    // Clearing first means that a rejected text does not leave the old markup behind.
    Clear();
    CStringArray items;
    if (!DecodeStringList(text, items) || items.GetSize() != 4 || items[0] != "a") return FALSE;
    if (!ReadBaseText(items[1]) || !CHtmlFormOptions::ReadText(items[2])) return FALSE;
    m_strMarkup = items[3];
    return TRUE;
}

BOOL CHtmlFormTemplate::EditSettings(CWnd*, LPCTSTR, LPARAM, BOOL, int)
{
    return FALSE;
}
