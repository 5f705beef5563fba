/*
 * Converts the text settings of boxes to and from packed string lists, and produces the texts that
 * are finally laid out. A single text with its format is written in the newest of three versions
 * and read in all of them; the set of nine areas has one version. Item order is the contract
 * between each ToText and FromText pair. For output, ResolveTexts turns the stored texts into
 * resolved ones for a record, which CTextAreaSet::Layout then reads.
 */
#include "forms/model/TextAreas.h"

#include "forms/model/StoredNumbers.h"
#include "forms/render/BracketMarkup.h"
#include "persist/CommaText.h"
#include "store/registers/Register.h"
#include "text/NumberText.h"
#include "text/TermTable.h"

namespace {

// Counts include the version letter itself.
constexpr int kBoxTextFormatItems[] = {5, 6, 7}; // versions "a", "b" and "c"
// Version and spacing, then three groups of nine: 2 + 3 x 9 = 29.
constexpr int kTextAreasItems = 29;
constexpr int kLastPosition = kTextAreaCount - 1;

// The value is written only on success, so a refused item leaves the caller's earlier value.
bool ParseIntIn(const CString& text, int low, int high, int& value)
{
    int number = 0;
    if (!ParseInt(text, number) || number < low || number > high) return false;
    value = number;
    return true;
}

} // namespace

void CBoxTextFormat::Reset()
{
    m_position = 6;
    m_styleName = kDefaultTextStyle;
    m_text.Empty();
    m_justification = kJustifyLeft;
    m_suppressBlankLines = 0;
    m_sideways = 0;
}

// Flags are compared as on or off, so 1 and 2 count as equal.
BOOL CBoxTextFormat::IsEqual(const CBoxTextFormat& other) const
{
    return m_styleName == other.m_styleName && m_text == other.m_text &&
           m_justification == other.m_justification && m_position == other.m_position &&
           FlagsAgree(m_suppressBlankLines, other.m_suppressBlankLines) &&
           FlagsAgree(m_sideways, other.m_sideways);
}

// Stores the text as given, with null as empty; CTextAreas::SetArea, by contrast, substitutes
// terms.
void CBoxTextFormat::Set(LPCTSTR styleName, LPCTSTR text)
{
    m_styleName = styleName ? styleName : "";
    m_text = text ? text : "";
}

CString CBoxTextFormat::ToText() const
{
    CStringArray items;
    for (const CString& item :
         {CString("c"), m_text, m_styleName, IntToString(m_justification), IntToString(m_position),
          CString(TriStateCode(m_suppressBlankLines)), CString(TriStateCode(m_sideways))})
        items.Add(item);
    return EncodeStringList(items);
}

// Resets first, so items that an older version lacks have defaults. A refusal later on keeps what
// was read until then.
BOOL CBoxTextFormat::FromText(LPCTSTR text)
{
    Reset();
    CStringArray items;
    if (!DecodeStringList(text, items) || items.GetSize() == 0) return FALSE;
    const CString& version = items[0];
    // "b" gives 1 and so requires exactly 6 items; a version that is not one character long gives
    // -1 and is refused.
    const int versionIndex = version.GetLength() == 1 ? version[0] - 'a' : -1;
    if (versionIndex < 0 || versionIndex > 2 || items.GetSize() != kBoxTextFormatItems[versionIndex])
        return FALSE;
    m_text = items[1];
    m_styleName = items[2];
    if (!ParseIntIn(items[3], kJustifyLeft, kJustifyRight, m_justification) ||
        !ParseIntIn(items[4], 0, kLastPosition, m_position))
        return FALSE;
    // The blank-line flag exists from "b" on, the sideways flag only in "c".
    if (versionIndex >= 1 && !ParseTriState(items[5], m_suppressBlankLines)) return FALSE;
    if (versionIndex == 2 && !ParseTriState(items[6], m_sideways)) return FALSE;
    return TRUE;
}

void CTextAreas::Reset()
{
    m_paragraphSpacing = 0;
    for (int area = 0; area < kTextAreaCount; ++area) {
        m_styleNames[area] = kDefaultTextStyle;
        m_texts[area].Empty();
        // Centre, north and south are the middle column.
        m_justifications[area] = area <= 2 ? kJustifyCentre : kJustifyLeft;
    }
}

BOOL CTextAreas::IsEqual(const CTextAreas& other) const
{
    if (m_paragraphSpacing != other.m_paragraphSpacing) return FALSE;
    for (int area = 0; area < kTextAreaCount; ++area)
        if (m_texts[area] != other.m_texts[area] || m_justifications[area] != other.m_justifications[area] ||
            m_styleNames[area] != other.m_styleNames[area])
            return FALSE;
    return TRUE;
}

BOOL CTextAreas::AllTextsEmpty() const
{
    for (const CString& text : m_texts)
        if (!text.IsEmpty()) return FALSE;
    return TRUE;
}

// An area out of range is ignored. Terms are substituted here, so the stored text may differ from
// the one passed in.
void CTextAreas::SetArea(int area, LPCTSTR styleName, LPCTSTR text)
{
    if (area < 0 || area >= kTextAreaCount) return;
    m_styleNames[area] = styleName ? styleName : "";
    SubstituteTerms(text ? text : "", m_texts[area]);
}

// Puts the prefix after each '<' not preceded by a backslash: with "x.", "<name> \<b" becomes
// "<x.name> \<b". A second call would add the prefix again.
void CTextAreas::PrefixAngleFields(LPCTSTR prefix)
{
    if (!prefix || !*prefix) return;
    for (CString& text : m_texts) {
        if (text.Find('<') < 0) continue;
        CString prefixed;
        for (int i = 0; i < text.GetLength(); ++i) {
            prefixed += text[i];
            if (text[i] == '<' && (i == 0 || text[i - 1] != '\\')) prefixed += prefix;
        }
        text = prefixed;
    }
}

// Writes whole groups, all texts, then all justifications, then all styles, not area by area.
CString CTextAreas::ToText() const
{
    CStringArray items;
    items.Add("a");
    items.Add(IntToString(m_paragraphSpacing));
    for (const CString& text : m_texts)
        items.Add(text);
    for (int justification : m_justifications)
        items.Add(IntToString(justification));
    for (const CString& style : m_styleNames)
        items.Add(style);
    return EncodeStringList(items);
}

// There is no reset here. A wrong count, version or spacing leaves the object untouched, but a bad
// justification is found after the spacing and texts have been replaced.
BOOL CTextAreas::FromText(LPCTSTR text)
{
    CStringArray items;
    if (!DecodeStringList(text, items) || items.GetSize() != kTextAreasItems || items[0] != "a") return FALSE;
    int spacing = 0;
    if (!ParseInt(items[1], spacing) || spacing < 0) return FALSE;
    m_paragraphSpacing = spacing;
    // Texts are items 2 to 10, justifications 11 to 19 and styles 20 to 28; the count check above
    // keeps next in range.
    int next = 2;
    for (CString& areaText : m_texts)
        areaText = items[next++];
    for (int& justification : m_justifications)
        if (!ParseIntIn(items[next++], kJustifyLeft, kJustifyRight, justification)) return FALSE;
    for (CString& style : m_styleNames)
        style = items[next++];
    return TRUE;
}

CString ResolveFormText(LPCTSTR text, CRegister* reg, int record, LPCTSTR fieldPrefix, LPCTSTR caretPrefix)
{
    // Without a register, or with a record that is not allocated, only the terms are substituted
    // and field codes and brackets stay as written. kNoRecord still expands.
    const bool expand = reg && (record == CRegister::kNoRecord || reg->m_allocated.Contains(record));
    // The breeder's words first ("~animal~" in a ready-made form reads "cavy"), on the form's own text
    // only, so that a field's value is never read as a term; then the bracket markup works on the filled
    // fields ("[e...]" tests a value), before the brace codes are laid out.
    const CString substituted = SubstitutedTerms(text);
    return expand
               ? ExpandBracketMarkup(reg->FormatRecordName(record, substituted, fieldPrefix, caretPrefix, 0))
               : substituted;
}

// Replaces all nine resolved texts but leaves existing layouts alone, so Layout must run again
// before they match.
void CTextAreaSet::ResolveTexts(const CTextAreas& areas, CRegister* reg, int record, LPCTSTR fieldPrefix,
                                LPCTSTR caretPrefix)
{
    for (int area = 0; area < kTextAreaCount; ++area)
        m_resolvedTexts[area] = ResolveFormText(areas.m_texts[area], reg, record, fieldPrefix, caretPrefix);
}
