/*
 * Holds the size and position settings of boxes and their short text codes. A size text starts
 * with two letters for its kind, followed by the number; a position text is an anchor letter, a
 * box id, a colon and the size text of its distance. Positions therefore read and write their
 * distance through CBoxSizeSpec. The helpers at the end build common sizes without going through
 * text.
 */
#include "forms/model/BoxSpecs.h"

#include "forms/model/FrameStyle.h"
#include "forms/model/StoredNumbers.h"
#include "text/NumberText.h"

#include <array>
#include <cstring>

namespace {

// The anchor letters in code order; case matters.
constexpr char kAnchorLetters[] = "pPluLU";
// Must equal the number of letters above, since ToText uses it as the bound for indexing them.
constexpr int kAnchorCount = 6;

} // namespace

CBoxSizeSpec::CBoxSizeSpec()
{
    Clear();
}

void CBoxSizeSpec::Clear()
{
    m_kind = kSizePercentOfPage;
    m_percent = MakePercent(0);
    m_amount = MakeMeasurement(0);
    m_refBoxId = 0;
}

BOOL CBoxSizeSpec::IsEqual(const CBoxSizeSpec& other) const
{
    if (m_kind != other.m_kind) return FALSE;
    // Only the fields that the kind uses are compared, so a leftover percentage or box id does not
    // make two fixed sizes differ.
    if (m_kind == kSizeFixed) return NumbersEqual(m_amount, other.m_amount);
    if (!NumbersEqual(m_percent, other.m_percent)) return FALSE;
    return m_kind != kSizePercentOfBox || m_refBoxId == other.m_refBoxId;
}

CString CBoxSizeSpec::ToText() const
{
    switch (m_kind) {
    case kSizeFixed:
        return "aa" + FormatStoredMeasurement(m_amount);
    case kSizePercentOfBox:
        return "ab" + IntToString(m_refBoxId) + "," + m_percent.FormatPercent();
    default:
        return "ap" + m_percent.FormatPercent();
    }
}

BOOL CBoxSizeSpec::FromText(LPCTSTR text)
{
    Clear();
    if (ReadText(text)) return TRUE;
    // ReadText may have set the kind or id before it failed; clearing again leaves a plain 0
    // percent of the page.
    Clear();
    return FALSE;
}

BOOL CBoxSizeSpec::ReadText(LPCTSTR text)
{
    if (!text || text[0] != 'a') return FALSE;
    // `rest` is read only after text[1] has matched a letter, so the text "a" ends in the default
    // case without a read past its end.
    const char* rest = text + 2;
    switch (text[1]) {
    case 'a':
        m_kind = kSizeFixed;
        return ParseStoredMeasurement(rest, m_amount);
    case 'p':
        m_kind = kSizePercentOfPage;
        return ParseStoredPercent(rest, m_percent);
    case 'b': {
        const size_t digits = std::strspn(rest, "0123456789");
        int id = 0;
        // For "ab12,50" the span is 2 digits, the id 12, and the percentage starts after the
        // comma. Counting digits alone rules out a sign or a blank, and an id of 0 is refused
        // because it names no box.
        if (digits == 0 || rest[digits] != ',' || !ParseInt(CString(rest, int(digits)), id) || id <= 0)
            return FALSE;
        m_kind = kSizePercentOfBox;
        m_refBoxId = id;
        return ParseStoredPercent(rest + digits + 1, m_percent);
    }
    default:
        return FALSE;
    }
}

CBoxPositionSpec::CBoxPositionSpec(int anchor, const CBoxSizeSpec& distance, int refBoxId)
{
    Set(anchor, distance, refBoxId);
}

void CBoxPositionSpec::Init()
{
    Set(kAnchorPageStart, CBoxSizeSpec(), 0);
}

void CBoxPositionSpec::Set(int anchor, const CBoxSizeSpec& distance, int refBoxId)
{
    m_anchor = anchor;
    m_distance = distance;
    m_refBoxId = refBoxId;
}

BOOL CBoxPositionSpec::IsEqual(const CBoxPositionSpec& other) const
{
    return m_anchor == other.m_anchor && m_distance.IsEqual(other.m_distance) &&
           m_refBoxId == other.m_refBoxId;
}

CString CBoxPositionSpec::ToText() const
{
    CString text;
    // An anchor outside the table writes no letter, and FromText then refuses the text because it
    // starts with the id.
    if (m_anchor >= 0 && m_anchor < kAnchorCount) text = CString(kAnchorLetters[m_anchor], 1);
    return text + IntToString(m_refBoxId) + ":" + m_distance.ToText();
}

BOOL CBoxPositionSpec::FromText(LPCTSTR text)
{
    // The empty text has to be caught here, because strchr would find the terminating zero in
    // kAnchorLetters and give it a code of 6.
    if (!text || !text[0]) return FALSE;
    const char* letter = std::strchr(kAnchorLetters, text[0]);
    if (!letter) return FALSE;
    // The code is the letter's index: "u" gives 3.
    m_anchor = int(letter - kAnchorLetters);
    const char* colon = std::strchr(text + 1, ':');
    if (!colon) return FALSE;
    int id = 0;
    if (!ParseInt(CString(text + 1, int(colon - text - 1)), id) || id < 0) return FALSE;
    // Anchors from kAnchorBeforeBox on measure from another box and need its id, while the page
    // anchors may have 0.
    if (m_anchor >= kAnchorBeforeBox && id == 0) return FALSE;
    m_refBoxId = id;
    return m_distance.FromText(colon + 1);
}

CBoxSizeSpec PercentOfPage(double percent)
{
    CBoxSizeSpec spec;
    spec.m_kind = kSizePercentOfPage;
    spec.m_percent = MakePercent(percent);
    return spec;
}

CBoxSizeSpec PercentOfBox(int boxId, double percent)
{
    CBoxSizeSpec spec = PercentOfPage(percent);
    spec.m_kind = kSizePercentOfBox;
    spec.m_refBoxId = boxId;
    return spec;
}

const CBoxSizeSpec& GetStandardSizeSpec(int index)
{
    static const std::array<CBoxSizeSpec, kStandardSizeSpecCount> specs = [] {
        std::array<CBoxSizeSpec, kStandardSizeSpecCount> table;
        // New entries are already percentages of the page, so only the number is set, and the
        // index equals the percentage.
        for (int percent = 0; percent <= kStandardFullPage; ++percent)
            table[size_t(percent)].m_percent = MakePercent(percent);
        const double inches[] = {0, 0.02, 0.1, 0.25, 0.5, 1, 2, 3, 4, 5, 6};
        for (size_t i = 0; i < std::size(inches); ++i) {
            // Fixed sizes follow the percentages: kStandardFullPage + 1 is 0 inches, + 2 is 0.02
            // and + 11 is 6.
            CBoxSizeSpec& spec = table[kStandardFullPage + 1 + i];
            spec.m_kind = kSizeFixed;
            spec.m_amount = MakeMeasurement(inches[i]);
        }
        return table;
    }();
    // An index out of range gives entry 0, which is 0 percent of the page. The table is static, so
    // the returned reference outlives the call.
    return specs[size_t(index >= 0 && index < kStandardSizeSpecCount ? index : 0)];
}
