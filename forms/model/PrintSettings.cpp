/*
 * Stores the print settings as one list whose first item, a version letter from "a" to "h", fixes
 * the item count. Writing uses "h"; reading takes all eight, because each version only adds items
 * after those of the one before. ReadText walks forward and stops where the version ends, leaving
 * the defaults of Reset for the rest. A new setting therefore goes at the end, with a new letter,
 * its count in the table and a higher kLatestVersion.
 */
#include "forms/model/PrintSettings.h"

#include "forms/model/StoredNumbers.h"
#include "persist/CommaText.h"
#include "text/ColourDepth.h"
#include "text/ColourText.h"
#include "text/NumberText.h"
#include "text/PictureCodes.h"

#include <climits>

namespace {

// The item count of each version, "a" first.
constexpr int kPrintSettingsItems[] = {2, 5, 6, 23, 24, 25, 27, 28};
// The index of the last count in the table, and of the letter "h" that WriteText puts out.
constexpr int kLatestVersion = 7;
constexpr int kDefaultDpi = 72;

// Spaces, then an optional "-" when `allowMinus`, then at least one digit and nothing else; the
// value must fit its type.
bool ParseDecimalDigits(const CString& text, bool allowMinus, long long low, long long high, long long& value)
{
    int i = 0;
    while (i < text.GetLength() && text[i] == ' ')
        ++i;
    const bool negative = allowMinus && i < text.GetLength() && text[i] == '-';
    if (negative) ++i;
    // Refuses an empty text, blanks alone and a lone minus.
    if (i == text.GetLength()) return false;
    long long number = 0;
    for (; i < text.GetLength(); ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
        number = number * 10 + (text[i] - '0');
        // The bound is one above `high` because the sign is applied later: -2147483648 collects
        // 2147483648, one more than INT_MAX. Leaving at this point also keeps a long run of digits
        // from overflowing the sum.
        if (number > high + 1) return false;
    }
    if (negative) number = -number;
    // Catches the one value the loop lets through: 4294967296 passes there for a limit of UINT_MAX
    // and is refused here.
    if (number < low || number > high) return false;
    // Set on success only, so a refused text leaves the caller's value as it was.
    value = number;
    return true;
}

bool ParseFlag(const CString& text, int& flag)
{
    return ParseTriState(text, flag) != FALSE;
}

// The leading run of "-", "." and digits, whatever follows it ("75", "90%"); no run at all is 0 %.
bool ParsePercentRun(const CString& text, CFixedDecimal& percent)
{
    int length = 0;
    while (length < text.GetLength() &&
           (text[length] == '-' || text[length] == '.' || (text[length] >= '0' && text[length] <= '9')))
        ++length;
    // A leading blank ends the run at once, so " 90" reads as 0 %, while "90%" passes "90" on.
    if (length == 0) {
        percent = MakePercent(0);
        return true;
    }
    return ParseStoredPercent(text.Left(length), percent) != FALSE;
}

} // namespace

void CPrintSettings::Reset()
{
    // ReadText starts from these values, so they are also what an older text gets for settings its
    // version lacks. Changing one changes how stored texts of those versions read.
    m_printerPaperName.Empty();
    m_newFormMessage.Empty();
    m_newFormPromptName.Empty();
    m_watermarkFromFile = 1;
    m_watermarkFile.Empty();
    m_watermarkFieldCode.Empty();
    m_printerOptions = 0;
    m_watermarkAlign = kWatermarkCentre;
    m_watermarkTiling = kWatermarkNotTiled;
    m_watermarkStretch = 1;
    m_printColours = kColoursAutomatic;
    m_printSmoothing = 0;
    m_screenColours = kColoursAutomatic;
    m_screenSmoothing = 1;
    m_usePrintSettingsOnScreen = 0;
    m_magnification = MakePercent(100);
    m_watermarkPages = "1-";
    m_shiftX = MakeMeasurement(0);
    m_shiftY = MakeMeasurement(0);
    m_bleed = 0;
    m_description.Empty();
    m_formId.Empty();
    m_pageBorder.Reset();
    // Texts of versions "a" to "e" hold no resolution and get this one.
    m_dpi = kDefaultDpi;
    m_fade = MakePercent(0);
    m_watermarkColour = DEFAULT_COLOUR;
    m_transparent = 0;
}

BOOL CPrintSettings::IsEqual(const CPrintSettings& other) const
{
    // The new-form message and prompt name are not compared, nor are they written to the text, so
    // settings differing in these alone count as equal.
    return m_printerPaperName == other.m_printerPaperName && m_watermarkFile == other.m_watermarkFile &&
           m_watermarkFieldCode == other.m_watermarkFieldCode && m_watermarkPages == other.m_watermarkPages &&
           m_description == other.m_description && m_formId == other.m_formId &&
           FlagsAgree(m_watermarkFromFile, other.m_watermarkFromFile) &&
           FlagsAgree(m_watermarkStretch, other.m_watermarkStretch) &&
           FlagsAgree(m_printSmoothing, other.m_printSmoothing) &&
           FlagsAgree(m_screenSmoothing, other.m_screenSmoothing) &&
           FlagsAgree(m_usePrintSettingsOnScreen, other.m_usePrintSettingsOnScreen) &&
           FlagsAgree(m_bleed, other.m_bleed) && FlagsAgree(m_transparent, other.m_transparent) &&
           m_printerOptions == other.m_printerOptions && m_watermarkAlign == other.m_watermarkAlign &&
           m_watermarkTiling == other.m_watermarkTiling && m_printColours == other.m_printColours &&
           m_screenColours == other.m_screenColours && m_dpi == other.m_dpi &&
           m_watermarkColour == other.m_watermarkColour &&
           NumbersEqual(m_magnification, other.m_magnification) && NumbersEqual(m_fade, other.m_fade) &&
           NumbersEqual(m_shiftX, other.m_shiftX) && NumbersEqual(m_shiftY, other.m_shiftY) &&
           m_pageBorder.IsEqual(other.m_pageBorder);
}

CString CPrintSettings::WriteText() const
{
    CStringArray items;
    // The order is the stored format: the nth entry is what ReadText fetches as item(n). The two
    // empty entries hold places 10 and 13, without which all later items would shift. The codes
    // are wrapped in CString because a braced list in a range-based for needs elements of one
    // type.
    for (const CString& item : {CString("h"),
                                m_printerPaperName,
                                CString(TriStateCode(m_watermarkFromFile)),
                                m_watermarkFile,
                                m_watermarkFieldCode,
                                UIntToString(m_printerOptions),
                                CString(AnchorCode(m_watermarkAlign)),
                                CString(TilingCode(m_watermarkTiling)),
                                CString(TriStateCode(m_watermarkStretch)),
                                CString(),
                                CString(ColourDepthCode(m_printColours)),
                                CString(TriStateCode(m_printSmoothing)),
                                CString(),
                                CString(ColourDepthCode(m_screenColours)),
                                CString(TriStateCode(m_screenSmoothing)),
                                CString(TriStateCode(m_usePrintSettingsOnScreen)),
                                m_magnification.FormatPercent(),
                                m_watermarkPages,
                                FormatStoredMeasurement(m_shiftX),
                                FormatStoredMeasurement(m_shiftY),
                                CString(TriStateCode(m_bleed)),
                                m_description,
                                m_formId,
                                m_pageBorder.WriteText(),
                                IntToString(m_dpi),
                                m_fade.FormatPercent(),
                                ColourToHtml(m_watermarkColour),
                                CString(TriStateCode(m_transparent))})
        items.Add(item);
    return EncodeStringList(items);
}

BOOL CPrintSettings::ReadText(LPCTSTR text)
{
    // On FALSE the settings are a mixture: items read before the refused one keep their new
    // values, the others their defaults. A caller that needs its old settings has to read into a
    // separate object.
    Reset();
    CStringArray items;
    if (!DecodeStringList(text, items) || items.GetSize() == 0) return FALSE;
    const CString& letter = items[0];
    // The letter becomes an index into the item counts: "c" gives 2 and so 6 items. An empty or
    // longer first item gives -1.
    const int version = letter.GetLength() == 1 ? letter[0] - 'a' : -1;
    // The range tests come first, as they guard the table index. The exact count then ensures that
    // each item(n) reached below exists.
    if (version < 0 || version > kLatestVersion || items.GetSize() != kPrintSettingsItems[version])
        return FALSE;
    // Items are numbered from 1 as they stand in the text, the version letter being item 1.
    auto item = [&items](int number) -> const CString& { return items[number - 1]; };

    m_printerPaperName = item(2);
    // Each early return stands where its version's list ends: "a" after item 2, "b" after 5, "c"
    // after 6, "d" after 23, "e" after 24, "f" after 25 and "g" after 27. An item moved across one
    // of them would be fetched from texts too short to hold it.
    if (version < 1) return TRUE;
    if (!ParseFlag(item(3), m_watermarkFromFile)) return FALSE;
    m_watermarkFile = item(4);
    m_watermarkFieldCode = item(5);
    if (version < 2) return TRUE;
    long long options = 0;
    // Read through a wider type because the options may use the full unsigned range, which an int
    // cannot hold; a minus is refused.
    if (!ParseDecimalDigits(item(6), false, 0, UINT_MAX, options)) return FALSE;
    m_printerOptions = UINT(options);
    if (version < 3) return TRUE;
    // Items 10 and 13 are held by no value any more; their texts are passed over unread.
    if (!ParseAnchorCode(item(7), m_watermarkAlign) || !ParseTilingCode(item(8), m_watermarkTiling) ||
        !ParseFlag(item(9), m_watermarkStretch) || !ParseColourDepthCode(item(11), m_printColours) ||
        !ParseFlag(item(12), m_printSmoothing) || !ParseColourDepthCode(item(14), m_screenColours) ||
        !ParseFlag(item(15), m_screenSmoothing) || !ParseFlag(item(16), m_usePrintSettingsOnScreen) ||
        !ParsePercentRun(item(17), m_magnification))
        return FALSE;
    m_watermarkPages = item(18);
    // Items 7 to 23 came in together with "d", so no version test divides them.
    if (!ParseStoredMeasurement(item(19), m_shiftX) || !ParseStoredMeasurement(item(20), m_shiftY) ||
        !ParseFlag(item(21), m_bleed))
        return FALSE;
    m_description = item(22);
    m_formId = item(23);
    if (version < 4) return TRUE;
    // The border is a nested text with a reader of its own, and its refusal refuses the whole
    // settings text.
    if (!m_pageBorder.ReadText(item(24))) return FALSE;
    if (version < 5) return TRUE;
    long long dpi = 0;
    // A minus is accepted here because WriteText puts out m_dpi as a signed int, so any value it
    // holds can be read back.
    if (!ParseDecimalDigits(item(25), true, INT_MIN, INT_MAX, dpi)) return FALSE;
    m_dpi = int(dpi);
    if (version < 6) return TRUE;
    // An empty fade item has no run of digits and reads as 0 %, the same as the default.
    if (!ParsePercentRun(item(26), m_fade) || !ParseHtmlColour(item(27), m_watermarkColour)) return FALSE;
    if (version < 7) return TRUE;
    // The last item decides the result for "h"; all earlier ones have been accepted by now.
    return ParseFlag(item(28), m_transparent);
}
