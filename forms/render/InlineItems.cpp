#include "forms/render/InlineItems.h"

#include "forms/render/LayoutUnits.h"

#include "persist/PreferenceValues.h"
#include "platform/base/Array.h"
#include "text/PictureCodes.h"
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
    return int(std::min<double>(std::round(inches.ToDouble() * resolution), kMaxLayoutUnits));
}

} // namespace

CString MarkRecordPictures(const CString& value)
{
    if (value.Find("{p") < 0) return value;
    CString marked;
    for (int i = 0; i < value.GetLength(); ++i) {
        marked += value[i];
        const BOOL code = value[i] == '{' && (i == 0 || value[i - 1] != '\\');
        if (!code || i + 1 >= value.GetLength() || value[i + 1] != 'p') continue;
        marked += 'p';
        ++i;
        if (i + 1 >= value.GetLength() || value[i + 1] != kRecordPictureMark) marked += kRecordPictureMark;
    }
    return marked;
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
