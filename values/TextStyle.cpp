/*
 * Writes and reads the description text of a style and resolves a name to a style. Lookup finds a
 * description, lets SetDescription fill the fields, and turns to a fixed style when either step
 * fails. The wording and reading of flags and colour are left to CStyleFlags.
 */
#include "values/TextStyle.h"

#include "text/NumberText.h"

namespace {

constexpr LPCTSTR kDefaultFace = "Times New Roman";
constexpr int kLargeSize = 6;
constexpr BYTE kDarkLevel = 128;

} // namespace

void CTextStyle::Reset()
{
    m_number = kItemNumber;
    m_face = kDefaultFace;
    m_size = kDefaultSize;
    m_style = CStyleFlags();
}

CString CTextStyle::GetDescription() const
{
    CString text;
    text.Format("%s,%d,%s", LPCTSTR(m_face), m_size, LPCTSTR(m_style.ToText()));
    return text;
}

BOOL CTextStyle::SetDescription(LPCTSTR text)
{
    const CString description = text ? text : "";
    const int firstComma = description.Find(',');
    if (firstComma < 0) return FALSE;
    m_face = description.Left(firstComma);
    if (m_face.IsEmpty()) return FALSE;

    const int secondComma = description.Find(',', firstComma + 1);
    if (secondComma < 0) {
        if (!ParseInt(description.Mid(firstComma + 1), m_size)) return FALSE;
        m_style = CStyleFlags();
        return TRUE;
    }
    // In "Arial,12,Bold Red" the commas are at 5 and 8, so the size is the two characters from 6,
    // and everything from 9 on goes to the flags.
    if (!ParseInt(description.Mid(firstComma + 1, secondComma - firstComma - 1), m_size)) return FALSE;
    m_style.FromText(description.Mid(secondComma + 1));
    return TRUE;
}

CString CTextStyle::GetDisplayText() const
{
    CString text;
    text.Format("%s, %d pt", LPCTSTR(m_face), m_size);
    const CString flags = m_style.GetDisplayText();
    if (!flags.IsEmpty()) text += ", " + flags;
    return text;
}

BOOL CTextStyle::Lookup(const CNamedStringMap& styles, LPCTSTR nameOrDescription)
{
    const CString wanted = nameOrDescription ? nameOrDescription : "";
    CString description = wanted;
    if (wanted.Find(',') < 0 && !styles.Lookup(wanted, description)) description.Empty();
    if (!description.IsEmpty() && SetDescription(description)) return TRUE;
    // A failed SetDescription may already have changed the face, so all fields are set anew before
    // the fallback is read.
    Reset();
    SetDescription(kFallbackTextStyle);
    return FALSE;
}

BOOL CTextStyle::IsLargeAndDark() const
{
    if (m_size <= kLargeSize) return FALSE;
    const COLORREF colour = m_style.m_colour;
    // One low part is enough: pure red counts as dark because its green is 0. A colour fails only
    // with all three parts at 128 or more.
    return m_style.IsAutomaticColour() || GetRValue(colour) < kDarkLevel || GetGValue(colour) < kDarkLevel ||
           GetBValue(colour) < kDarkLevel;
}
