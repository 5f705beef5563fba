#include "forms/model/FormElementSet.h"

#include "forms/model/LayoutCodes.h"
#include "forms/model/StoredNumbers.h"
#include "persist/CommaText.h"
#include "text/NumberText.h"

namespace {

constexpr int kElementSetItems = 5;      // forms "a", "b" and "d"
constexpr int kElementSetItemsFormC = 8; // form "c": the style as four items

CCoverSheetAreaGenerator& CoverSheetAreaGenerator()
{
    static CCoverSheetAreaGenerator generator;
    return generator;
}

} // namespace

void SetCoverSheetAreaGenerator(CCoverSheetAreaGenerator generator)
{
    CoverSheetAreaGenerator() = std::move(generator);
}

void CFormElementSet::Reset()
{
    m_ownAreas.Reset();
    m_custom = 0;
    m_style.Clear();
    m_kind = 0;
}

BOOL CFormElementSet::IsEqual(const CFormElementSet& other) const
{
    return FlagsAgree(m_custom, other.m_custom) && m_style == other.m_style && m_kind == other.m_kind &&
           m_ownAreas.IsEqual(other.m_ownAreas);
}

CString CFormElementSet::WriteText() const
{
    CStringArray items;
    items.Add("d");
    items.Add(KindCode(m_kind));
    items.Add(m_style.ToText());
    items.Add(TriStateCode(m_custom));
    items.Add(m_ownAreas.ToText());
    return EncodeStringList(items);
}

BOOL CFormElementSet::ReadText(LPCTSTR text)
{
    const int kind = m_kind;
    Reset();
    m_kind = kind;
    CStringArray items;
    if (!DecodeStringList(text, items) || items.GetSize() == 0) return FALSE;
    const CString& form = items[0];
    const bool formC = form == "c";
    if (!(form == "a" || form == "b" || form == "d" || formC)) return FALSE;
    if (items.GetSize() != (formC ? kElementSetItemsFormC : kElementSetItems)) return FALSE;
    if (!ParseKindCode(items[1], m_kind)) return FALSE;
    BOOL styleRead;
    if (form == "a")
        styleRead = m_style.FromInt(items[2]);
    else if (form == "b")
        styleRead = m_style.FromHex(items[2]);
    else if (formC)
        styleRead = m_style.FromHex4(items[2], items[3], items[4], items[5]);
    else
        styleRead = m_style.FromText(items[2]);
    if (!styleRead) return FALSE;
    const int next = formC ? 6 : 3;
    if (!ParseTriState(items[next], m_custom)) return FALSE;
    return m_ownAreas.FromText(items[next + 1]);
}

void CFormElementSet::BuildTextAreas(CTextAreas& out, LPCTSTR fieldPrefix) const
{
    out.Reset();
    if (m_custom != 0)
        out.CopyFrom(m_ownAreas);
    else if (CoverSheetAreaGenerator())
        CoverSheetAreaGenerator()(out, m_kind, m_style);
    out.PrefixAngleFields(fieldPrefix);
}
