/*
 * Keeps the settings of a one-line text and converts them to and from a versioned list. It follows
 * the multi-line rendition with one cell size and one gap in place of separate widths and heights.
 * Saving writes version "b", and reading also accepts "a", which has no case letter.
 */
#include "merge/RenditionText.h"

#include "merge/RenditionFields.h"
#include "persist/CommaText.h"
#include "text/CaseConversion.h"
#include "text/NumberText.h"

IMPLEMENT_DYNAMIC(CRenditionText, CMergeRendition)

CRenditionText& CRenditionText::operator=(const CRenditionText& other)
{
    if (this == &other) return *this;
    m_nNumber = other.m_nNumber;
    m_cellSize = other.m_cellSize;
    m_cellGap = other.m_cellGap;
    m_strTextIfNotGiven = other.m_strTextIfNotGiven;
    m_nFlags = other.m_nFlags;
    m_nCaseConversion = other.m_nCaseConversion;
    return *this;
}

bool CRenditionText::operator==(const CRenditionText& other) const
{
    return m_nNumber == other.m_nNumber && m_cellSize.Compare(other.m_cellSize) == 0 &&
           m_cellGap.Compare(other.m_cellGap) == 0 && m_strTextIfNotGiven == other.m_strTextIfNotGiven &&
           m_nFlags == other.m_nFlags && m_nCaseConversion == other.m_nCaseConversion;
}

void CRenditionText::Reset()
{
    m_nNumber = 0;
    m_cellSize = InchesOf(0.25);
    m_cellGap = InchesOf(0.1);
    m_strTextIfNotGiven.Empty();
    m_nFlags = 0;
    m_nCaseConversion = CaseConversionNone;
}

CString CRenditionText::WriteText() const
{
    CStringArray list;
    // The letter stands for this exact order and number of elements. Changing either calls for a
    // new letter, with ReadText still accepting the old ones.
    list.Add("b");
    list.Add(CMergeRendition::WriteText());
    list.Add(WriteStoredMeasurement(m_cellSize));
    list.Add(WriteStoredMeasurement(m_cellGap));
    list.Add(m_strTextIfNotGiven);
    list.Add(UIntToStringCopy(m_nFlags));
    list.Add(CaseConversionCode(m_nCaseConversion));
    return EncodeStringList(list);
}

BOOL CRenditionText::ReadText(LPCTSTR text)
{
    // Discards the former settings even if the text turns out to be bad, and gives a version "a"
    // text its case conversion of none.
    Reset();
    CStringArray list;
    if (!DecodeStringList(text, list) || list.GetSize() < 2) return FALSE;
    const BOOL versionA = list[0] == "a" && list.GetSize() == 6;
    const BOOL versionB = list[0] == "b" && list.GetSize() == 7;
    if (!versionA && !versionB) return FALSE;
    // The flags at index 5 are checked before the fallback text at index 4 is taken, so a refused
    // text leaves m_strTextIfNotGiven empty. The cell size may already have changed by then.
    if (!CMergeRendition::ReadText(list[1]) || !ReadStoredMeasurement(list[2], m_cellSize) ||
        !ReadStoredMeasurement(list[3], m_cellGap) || !ReadStoredFlags(list[5], kTextCells, m_nFlags))
        return FALSE;
    m_strTextIfNotGiven = list[4];
    // Index 6 exists only in version "b", so version "a" has to return before it is read.
    return versionA || ReadStoredCaseCode(list[6], m_nCaseConversion);
}

void CRenditionText::Scale(double factorX, double factorY)
{
    // One number serves as the cell size, so factorY has no part here: with factors 2 and 3 a size
    // of 0.25 inches becomes 0.5.
    m_cellSize.FromDouble(m_cellSize.ToDouble() * factorX);
    m_cellGap.FromDouble(m_cellGap.ToDouble() * factorX);
}

CString CRenditionText::TextToDraw(LPCTSTR value) const
{
    return ValueOrNotGiven(value, m_strTextIfNotGiven, m_nCaseConversion);
}
