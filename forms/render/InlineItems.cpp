/*
 * Marks the picture codes that values bring into a text, reads a picture code's argument into an
 * item, and strips brace codes for plain output. Both marking functions run the same scan and
 * differ only in which codes they leave unmarked. The mark goes in right after "{p", where the
 * name begins, so TakeRecordPictureMark need only look at the first character. No state is kept
 * between calls.
 */
#include "forms/render/InlineItems.h"

#include "forms/render/LayoutUnits.h"

#include "persist/PreferenceValues.h"
#include "platform/base/Array.h"
#include "text/PictureCodes.h"
#include "text/Replace.h"
#include "text/Split.h"
#include "values/FixedDecimal.h"

#include <cmath>

namespace {

constexpr int kMaxPictureParts = 4;

// A measurement that reads and is not negative, in layout units at the resolution.
int MeasurementToUnits(const CString& text, int resolution)
{
    CFixedDecimal inches;
    if (text.IsEmpty() || !inches.ParseMeasurement(text, MeasurementUnits) || inches.m_bNegative)
        return CInlineItem::kUnknownSize;
    // The cap is applied while the value is still a double, because converting one beyond the int
    // range is undefined. A reading of 0.5 at a resolution of 600 gives 300.
    return int(std::min<double>(std::round(inches.ToDouble() * resolution), kMaxLayoutUnits));
}

} // namespace

namespace {

// Every unescaped "{p" of the text followed by the mark unless it is marked already or `keep` keeps
// the whole code (from "{" to its "}", or to the end of an unclosed one).
template <class Keep> CString MarkPictureCodes(const CString& text, Keep keep)
{
    if (text.Find("{p") < 0) return text;
    CString marked;
    for (int i = 0; i < text.GetLength(); ++i) {
        marked += text[i];
        const BOOL code = text[i] == '{' && (i == 0 || text[i - 1] != '\\');
        if (!code || i + 1 >= text.GetLength() || text[i + 1] != 'p') continue;
        const int close = text.Find('}', i);
        const CString whole = close < 0 ? text.Mid(i) : text.Mid(i, close - i + 1);
        marked += 'p';
        ++i;
        // Here i stands on the "p", so the next character is the first of the name. A second mark
        // would survive TakeRecordPictureMark, which removes just one.
        const BOOL markedAlready = i + 1 < text.GetLength() && text[i + 1] == kRecordPictureMark;
        if (!markedAlready && !keep(whole)) marked += kRecordPictureMark;
    }
    return marked;
}

} // namespace

CString MarkRecordPictures(const CString& value)
{
    return MarkPictureCodes(value, [](const CString&) { return FALSE; });
}

CString MarkPicturesNotWritten(const CString& text, const CString& written)
{
    // Blanks written as "_" are blanks by the time the brace codes are read.
    const CString blanked = ReplaceCharWithText(written, '_', " ");
    // Whole codes are compared, so a written "{pa_b}" also keeps an expanded "{pa b}", while
    // "{pa}" against a written "{pab}" is marked.
    return MarkPictureCodes(
        text, [&](const CString& code) { return written.Find(code) >= 0 || blanked.Find(code) >= 0; });
}

BOOL TakeRecordPictureMark(CString& name)
{
    if (name.IsEmpty() || name[0] != kRecordPictureMark) return FALSE;
    name = name.Mid(1);
    return TRUE;
}

BOOL ParseInlinePicture(LPCTSTR text, int xResolution, int yResolution, CInlineItem& item)
{
    item = CInlineItem();
    item.m_kind = EInlineItemKind::kPicture;
    item.m_width = item.m_height = CInlineItem::kUnknownSize;
    CStringArray parts;
    // Empty parts must be kept because meaning goes by position: "logo||2" leaves the width
    // unknown and reads 2 as the height.
    SplitStringAt(text, parts, '|', SplitTrim | SplitKeepEmpty);
    if (parts.GetSize() == 0 || parts.GetSize() > kMaxPictureParts) return FALSE;

    item.m_pictureName = parts[0];
    if (parts.GetSize() > 1) item.m_width = MeasurementToUnits(parts[1], xResolution);
    if (parts.GetSize() > 2) item.m_height = MeasurementToUnits(parts[2], yResolution);
    int anchor = 0;
    if (parts.GetSize() > 3 && ParseAnchorCode(parts[3], anchor)) item.m_anchor = anchor;
    return TRUE;
}

CString MarkupToPlainText(LPCTSTR text)
{
    if (!text || !*text) return CString();
    const CString markup = text;
    if (markup.FindOneOf("_{\x01\x02") < 0) return markup;

    CString plain;
    for (int i = 0; i < markup.GetLength(); ++i) {
        const char c = markup[i];
        if (c == '{') {
            const int close = markup.Find('}', i);
            if (close < 0) break;
            // Resumes after the first "}", so "a_{b+}c" becomes "a c".
            i = close;
        } else if (c == '_') {
            plain += ' ';
        } else if (c == kMarkupUnderscoreCode) {
            plain += '_';
        } else if (c == kMarkupCommaCode) {
            plain += ',';
        } else {
            plain += c;
        }
    }
    return plain;
}
