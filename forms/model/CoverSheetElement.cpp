/*
 * Resets, compares and stores a text-area box whose content is an element set plus a field prefix.
 * Reading resets the box first, so an item that the stored text lacks keeps its default.
 */
#include "forms/model/CoverSheetElement.h"

#include "persist/CommaText.h"

IMPLEMENT_DYNAMIC(CCoverSheetElement, CTextAreaBox)

CConfigObject* CCoverSheetElement::Clone() const
{
    return new CCoverSheetElement(*this);
}

BOOL CCoverSheetElement::IsEqual(const CConfigObject* other) const
{
    const auto* box = dynamic_cast<const CCoverSheetElement*>(other);
    return box && IsEqualBase(*box) && m_elementSet.IsEqual(box->m_elementSet) &&
           m_fieldPrefix == box->m_fieldPrefix;
}

void CCoverSheetElement::Reset()
{
    CTextAreaBox::Reset();
    ResetContent();
}

void CCoverSheetElement::ResetContent()
{
    // Saved across the set's Reset, so that the element stays of its kind when its content starts
    // afresh.
    const int kind = m_elementSet.m_kind;
    m_elementSet.Reset();
    m_elementSet.m_kind = kind;
    m_geometry.m_name = "Details";
    m_fieldPrefix.Empty();
}

CString CCoverSheetElement::WriteText() const
{
    return WriteBoxItems("b", {m_elementSet.WriteText(), m_fieldPrefix});
}

BOOL CCoverSheetElement::ReadText(LPCTSTR text)
{
    Reset();
    CStringArray items;
    if (!DecodeStringList(text, items) || items.GetSize() == 0) return FALSE;
    // The version letter has to be known before the number of items can be checked.
    const bool withPrefix = items[0] == "b";
    if (!ReadBoxItems(text, withPrefix ? "b" : "a", withPrefix ? 4 : 3, items)) return FALSE;
    if (!m_elementSet.ReadText(items[2])) return FALSE;
    if (withPrefix) m_fieldPrefix = items[3];
    return TRUE;
}
