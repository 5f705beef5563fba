/*
 * Two kinds of text box are compared, reset, stored and read back here, each adding its own
 * contents to what the shared base handles. The stored form is three items: a version, the
 * geometry and the contents' own text, which the contents object writes and parses itself. A
 * contents box holds a single text, which it spreads into the nine-area form on request, so that
 * both kinds can be handled as areas.
 */
#include "forms/model/TextBoxes.h"

#include "forms/render/TextLayout.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CTextBox, CTextAreaBox)
IMPLEMENT_DYNAMIC(CContentsBox, CTextAreaBox)

namespace {

constexpr LPCTSTR kTextBoxVersion = "a";
constexpr int kTextBoxItems = 3;

} // namespace

CConfigObject* CTextBox::Clone() const
{
    return new CTextBox(*this);
}

BOOL CTextBox::IsEqual(const CConfigObject* other) const
{
    const auto* box = dynamic_cast<const CTextBox*>(other);
    return box && IsEqualBase(*box) && m_contents.m_areas.IsEqual(box->m_contents.m_areas);
}

void CTextBox::Reset()
{
    CTextAreaBox::Reset();
    m_contents.m_areas.Reset();
}

CString CTextBox::WriteText() const
{
    return WriteBoxItems(kTextBoxVersion, {m_contents.m_areas.ToText()});
}

BOOL CTextBox::ReadText(LPCTSTR text)
{
    // Resetting first means that a text which fails partway leaves defaults plus the fields read
    // until then, not remains of the old box.
    Reset();
    CStringArray items;
    // The `&&` keeps `items[2]` from being touched unless the three items were read.
    return ReadBoxItems(text, kTextBoxVersion, kTextBoxItems, items) && m_contents.m_areas.FromText(items[2]);
}

CContentsBox::CContentsBox(LPCTSTR name)
{
    // Inside a constructor the virtual call runs this class's own Reset; the name follows it so
    // that the reset cannot undo it.
    Reset();
    m_geometry.m_name = name ? name : "";
}

CConfigObject* CContentsBox::Clone() const
{
    return new CContentsBox(*this);
}

BOOL CContentsBox::IsEqual(const CConfigObject* other) const
{
    const auto* box = dynamic_cast<const CContentsBox*>(other);
    return box && IsEqualBase(*box) && m_format.IsEqual(box->m_format);
}

void CContentsBox::Reset()
{
    CTextAreaBox::Reset();
    m_format.Reset();
}

CString CContentsBox::WriteText() const
{
    return WriteBoxItems(kTextBoxVersion, {m_format.ToText()});
}

BOOL CContentsBox::ReadText(LPCTSTR text)
{
    Reset();
    CStringArray items;
    return ReadBoxItems(text, kTextBoxVersion, kTextBoxItems, items) && m_format.FromText(items[2]);
}

void CContentsBox::BuildAreas(CTextAreas& areas) const
{
    areas.Reset();
    // The position is a public number that can be set without FromText's range check, so it is
    // held to the array bounds: 12 becomes 8, -1 becomes 0.
    const int area = std::clamp(m_format.m_position, 0, kTextAreaCount - 1);
    areas.m_texts[area] = m_format.m_text;
    areas.m_styleNames[area] = m_format.m_styleName;
    areas.m_justifications[area] = m_format.m_justification;
}

int CContentsBox::GetAreaLayoutFlags() const
{
    return (m_format.m_suppressBlankLines ? kLayoutTidyBlankLines : 0) |
           (m_format.m_sideways ? kLayoutRotated : 0);
}
