/*
 * Keeps the settings of a multi-line text and converts them to and from a versioned list of texts.
 * WriteText writes version "c", while ReadText also takes the shorter "a" and "b" and fills what
 * they lack from Reset. Measurements and flags go through the strict helpers shared with the
 * one-line rendition. Scale changes the stored sizes themselves, and TextToDraw supplies the text
 * for drawing.
 */
#include "merge/RenditionMultiText.h"

#include "merge/RenditionFields.h"
#include "persist/CommaText.h"
#include "text/CaseConversion.h"
#include "text/NumberText.h"

IMPLEMENT_DYNAMIC(CRenditionMultiText, CMergeRendition)

namespace {
// ReadText refuses a flag word with any other bit, so a new flag has to be added here before
// stored texts can carry it.
constexpr DWORD kMultiTextFlags =
    kMultiTextCells | kMultiTextWordWrap | kMultiTextJoinLines | kMultiTextLined;

void ScaleMeasurement(CFixedDecimal& value, double factor)
{
    value.FromDouble(value.ToDouble() * factor);
}
} // namespace

CRenditionMultiText& CRenditionMultiText::operator=(const CRenditionMultiText& other)
{
    if (this == &other) return *this;
    m_nNumber = other.m_nNumber;
    m_cellWidth = other.m_cellWidth;
    m_gapX = other.m_gapX;
    m_lineHeight = other.m_lineHeight;
    m_gapY = other.m_gapY;
    m_strTextIfNotGiven = other.m_strTextIfNotGiven;
    m_nFlags = other.m_nFlags;
    m_strJoinText = other.m_strJoinText;
    m_nCaseConversion = other.m_nCaseConversion;
    return *this;
}

bool CRenditionMultiText::operator==(const CRenditionMultiText& other) const
{
    return m_nNumber == other.m_nNumber && m_cellWidth.Compare(other.m_cellWidth) == 0 &&
           m_gapX.Compare(other.m_gapX) == 0 && m_lineHeight.Compare(other.m_lineHeight) == 0 &&
           m_gapY.Compare(other.m_gapY) == 0 && m_strTextIfNotGiven == other.m_strTextIfNotGiven &&
           m_nFlags == other.m_nFlags && m_strJoinText == other.m_strJoinText &&
           m_nCaseConversion == other.m_nCaseConversion;
}

void CRenditionMultiText::Reset()
{
    m_nNumber = 0;
    m_cellWidth = InchesOf(0.25);
    m_gapX = InchesOf(0.1);
    m_lineHeight = InchesOf(0.25);
    m_gapY = InchesOf(0.2);
    m_strTextIfNotGiven.Empty();
    m_nFlags = 0;
    m_strJoinText = ", ";
    m_nCaseConversion = CaseConversionNone;
}

CString CRenditionMultiText::WriteText() const
{
    CStringArray list;
    // ReadText finds the elements by position, so a further one belongs at the end, with a new
    // version letter and count.
    list.Add("c");
    list.Add(CMergeRendition::WriteText());
    list.Add(WriteStoredMeasurement(m_cellWidth));
    list.Add(WriteStoredMeasurement(m_gapX));
    list.Add(WriteStoredMeasurement(m_lineHeight));
    list.Add(WriteStoredMeasurement(m_gapY));
    list.Add(m_strTextIfNotGiven);
    list.Add(UIntToStringCopy(m_nFlags));
    list.Add(m_strJoinText);
    list.Add(CaseConversionCode(m_nCaseConversion));
    return EncodeStringList(list);
}

BOOL CRenditionMultiText::ReadText(LPCTSTR text)
{
    // The defaults must be in place first: version "a" has no join text and keeps ", ", and
    // versions "a" and "b" have no case letter and keep no conversion.
    Reset();
    CStringArray list;
    if (!DecodeStringList(text, list) || list.GetSize() < 2) return FALSE;
    const INT_PTR count = list.GetSize();
    // Letter and count have to agree: "b" with 10 elements is refused, which also keeps the
    // indexes below within the list.
    const BOOL versionA = list[0] == "a" && count == 8;
    const BOOL versionB = list[0] == "b" && count == 9;
    const BOOL versionC = list[0] == "c" && count == 10;
    if (!versionA && !versionB && !versionC) return FALSE;
    // Reading stops at the first bad element. The fields before it are then already taken and the
    // later ones are at their defaults, so after FALSE the object is a mixture and not its former
    // state.
    if (!CMergeRendition::ReadText(list[1]) || !ReadStoredMeasurement(list[2], m_cellWidth) ||
        !ReadStoredMeasurement(list[3], m_gapX) || !ReadStoredMeasurement(list[4], m_lineHeight) ||
        !ReadStoredMeasurement(list[5], m_gapY) || !ReadStoredFlags(list[7], kMultiTextFlags, m_nFlags))
        return FALSE;
    m_strTextIfNotGiven = list[6];
    if (count > 8) m_strJoinText = list[8];
    // Only version "c" has an element 9; the others succeed without touching it.
    return !versionC || ReadStoredCaseCode(list[9], m_nCaseConversion);
}

void CRenditionMultiText::Scale(double factorX, double factorY)
{
    // The sizes are overwritten, so calls add up: a cell width of 0.25 inches scaled twice by 2
    // becomes 1.
    ScaleMeasurement(m_cellWidth, factorX);
    ScaleMeasurement(m_gapX, factorX);
    ScaleMeasurement(m_lineHeight, factorY);
    ScaleMeasurement(m_gapY, factorY);
}

CString CRenditionMultiText::TextToDraw(LPCTSTR value) const
{
    // Only the fallback and the case conversion happen here; the lines are not joined with
    // m_strJoinText. The fallback text is converted too.
    return ValueOrNotGiven(value, m_strTextIfNotGiven, m_nCaseConversion);
}
