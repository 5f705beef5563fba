/*
 * Turns text styles into measured fonts for the layout engine. A measurer asks the cache kept on
 * its device context for a font, which is made once per style description together with its
 * rounded metrics and a table of character widths. Text is then measured from that table without
 * going back to the font. LayoutTextOnDC ties this together: it interprets the markup, builds a
 * measurer over the styles found and runs the layout.
 */
#include "forms/render/gui/LayoutFonts.h"

#include "forms/render/LayoutUnits.h"
#include "forms/render/gui/InlinePictures.h"
#include "pictures/PictureObject.h"
#include "pictures/SharedPictureCache.h"
#include "platform/gui/FontMap.h"
#include "platform/gui/QtText.h"
#include "ui/drawing/ResolutionDC.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kMinFontPixels = 4;
constexpr int kLastCharCode = 0xFF;
constexpr int kFaceLength = 31;
constexpr int kBoldWeight = 700;
constexpr int kNormalWeight = 400;

QFont MakeStyleQFont(const CTextStyle& style, int yResolution)
{
    const WORD flags = style.m_style.m_flags;
    return MakeQFont(style.m_face.Left(kFaceLength), GetStyleFontHeight(style, yResolution, 1.0),
                     (flags & CStyleFlags::kBold) ? kBoldWeight : kNormalWeight, flags & CStyleFlags::kItalic,
                     flags & CStyleFlags::kUnderline);
}

// The average character width that tab stops and indents are counted in: the advances of the lower-case
// letters weighted by how often each occurs in text, with the space, as TrueType fonts first recorded
// it. The stand-in faces share the advances of the faces they stand for but record a plain average over
// all their glyphs, about two fifths wider, which would push the columns of a form past its page.
double TextAverageCharWidth(const QFontMetricsF& metrics)
{
    // Per thousand letters of text, from "a" to "z"; the space takes the rest.
    constexpr int kLetterWeights[26] = {64, 14, 27, 35, 100, 20, 14, 42, 63, 3,  6, 35, 20,
                                        56, 56, 17, 4,  49,  56, 71, 31, 10, 18, 3, 18, 2};
    constexpr int kSpaceWeight = 166;
    // The letter weights add up to 834 and the space brings them to 1000, so a changed weight must
    // be balanced elsewhere.
    constexpr int kTotalWeight = 1000;
    double sum = kSpaceWeight * metrics.horizontalAdvance(QChar(' '));
    for (int letter = 0; letter < 26; ++letter)
        sum += kLetterWeights[letter] * metrics.horizontalAdvance(QChar('a' + letter));
    return sum / kTotalWeight;
}

CLayoutFontMetrics ReadLayoutMetrics(const QFontMetricsF& metrics)
{
    CLayoutFontMetrics layout;
    // Ascent and descent are rounded up separately, so the height can exceed the rounded sum: 10.2
    // and 2.3 give 11 + 3 = 14, not 13. The two average widths are kept at 1 or more.
    layout.ascent = int(std::ceil(metrics.ascent()));
    layout.descent = int(std::ceil(metrics.descent()));
    layout.height = layout.ascent + layout.descent;
    layout.averageCharWidth = std::max(int(std::lround(TextAverageCharWidth(metrics))), 1);
    layout.fontWidth = std::max(int(std::lround(metrics.averageCharWidth())), 1);
    return layout;
}

std::unique_ptr<CLayoutFont> MakeLayoutFont(const CTextStyle& style, int yResolution)
{
    auto made = std::make_unique<CLayoutFont>();
    // The order matters: the metrics are built from the font, and the layout metrics and width
    // table from the metrics.
    made->font = MakeStyleQFont(style, yResolution);
    made->metrics = std::make_unique<QFontMetricsF>(made->font);
    made->layoutMetrics = ReadLayoutMetrics(*made->metrics);
    // Every scalable font here has the ink extents that only TrueType fonts reported elsewhere.
    made->widths.Fill(' ', kLastCharCode, *made->metrics);
    return made;
}

} // namespace

void CCharWidthTable::Fill(int firstCode, int lastCode, const QFontMetricsF& metrics)
{
    // Control codes below 32 get no entry. Entries are indexed by code minus m_first.
    m_first = std::max(firstCode, 32);
    m_last = lastCode;
    m_spacings.assign(size_t(std::max(m_last - m_first + 1, 0)), CCharSpacing());
    for (int code = m_first; code <= m_last; ++code) {
        const QString character = ToQString(CString(char(code)));
        // A code with no character keeps its entry, with zero spacing, so the indexing stays
        // unbroken.
        if (character.isEmpty()) continue;
        const QChar ch = character[0];
        CCharSpacing& spacing = m_spacings[size_t(code - m_first)];
        spacing.before = int(std::lround(metrics.leftBearing(ch)));
        spacing.after = int(std::lround(metrics.rightBearing(ch)));
        spacing.advance = metrics.horizontalAdvance(ch);
        // Ink is what remains of the rounded advance, so the three whole numbers add up to it. An
        // advance of 7.6 with bearings 1 and -1 gives 8 - 1 + 1 = 8.
        spacing.ink = int(std::lround(spacing.advance)) - spacing.before - spacing.after;
    }
}

CTextExtent CCharWidthTable::Measure(const CString& text) const
{
    // Two sums run side by side. The width adds fractional advances and is rounded once, so ten
    // characters of 7.6 make 76, while x steps in whole units, reaching 80, and serves just to
    // find how far ink passes the ends. A first character with a left bearing of -2 takes leftmost
    // to -2, an overhang of 2.
    long long x = 0, leftmost = 0, rightmost = 0;
    double width = 0;
    for (int i = 0; i < text.GetLength(); ++i) {
        // The cast keeps codes above 127 from turning negative where char is signed.
        const int code = BYTE(text[i]);
        if (code < m_first || code > m_last) continue;
        const CCharSpacing& spacing = m_spacings[size_t(code - m_first)];
        width += spacing.advance;
        x += spacing.before;
        leftmost = std::min(leftmost, x);
        x += spacing.ink;
        rightmost = std::max(rightmost, x);
        x += spacing.after;
        rightmost = std::max(rightmost, x);
    }
    CTextExtent extent;
    extent.width = int(std::min<double>(std::lround(width), kMaxLayoutUnits));
    extent.leftOverhang = AddLayoutUnits(0, -leftmost);
    extent.rightOverhang = AddLayoutUnits(rightmost, -x);
    return extent;
}

int GetStyleFontHeight(const CTextStyle& style, int yResolution, double scale)
{
    // The height is negative, the Windows way of asking for a character height rather than a cell
    // height. A 10 point style at 96 dots per inch gives -13; 2 points would give -2 and is held
    // at -4.
    const int height = -int(style.m_size * scale * yResolution / 72);
    return height > -kMinFontPixels ? -kMinFontPixels : height;
}

CLayoutFontCache& CLayoutFontCache::Of(CDC& dc)
{
    // The cache hangs on the device context, so its fonts are shared by successive measurers
    // there. An extension of another class is replaced.
    auto* cache = dynamic_cast<CLayoutFontCache*>(dc.m_pExtension.get());
    if (!cache) {
        dc.m_pExtension = std::make_unique<CLayoutFontCache>();
        cache = static_cast<CLayoutFontCache*>(dc.m_pExtension.get());
    }
    return *cache;
}

const CLayoutFont& CLayoutFontCache::GetFont(CDC& dc, const CTextStyle& style)
{
    // The key holds the style but not the resolution, so a device context must keep its resolution
    // once fonts are made for it.
    const CString key = style.GetDescription();
    const auto found = std::find(m_keys.begin(), m_keys.end(), key);
    if (found != m_keys.end()) return *m_fonts[size_t(found - m_keys.begin())];
    int xResolution = 0, yResolution = 0;
    GetLayoutResolution(dc, xResolution, yResolution);
    m_keys.push_back(key);
    // Fonts are held by pointer, so references handed out earlier stay valid as the list grows.
    m_fonts.push_back(MakeLayoutFont(style, yResolution));
    return *m_fonts.back();
}

void GetLayoutResolution(const CDC& dc, int& xResolution, int& yResolution)
{
    if (const auto* fixed = dynamic_cast<const CResolutionDC*>(&dc)) {
        xResolution = fixed->m_nLogPixelsX;
        yResolution = fixed->m_nLogPixelsY;
        return;
    }
    xResolution = dc.GetDeviceCaps(LOGPIXELSX);
    yResolution = dc.GetDeviceCaps(LOGPIXELSY);
}

CDCTextMeasurer::CDCTextMeasurer(CDC& dc, const std::vector<CTextStyle>& fontStyles)
    : m_dc(dc), m_fontStyles(fontStyles), m_fonts(fontStyles.size(), nullptr)
{
}

const CLayoutFont& CDCTextMeasurer::Font(int font)
{
    // A reference to the slot, so that the font found below is remembered for the next call.
    const CLayoutFont*& made = m_fonts[size_t(font)];
    if (!made) {
        const size_t own = m_fontStyles.size();
        const CTextStyle& style =
            size_t(font) < own ? m_fontStyles[size_t(font)] : m_addedStyles[size_t(font) - own];
        made = &CLayoutFontCache::Of(m_dc).GetFont(m_dc, style);
    }
    return *made;
}

int CDCTextMeasurer::AddFont(const CTextStyle& style)
{
    // Both lists grow together, which keeps the numbering in Font right.
    m_addedStyles.push_back(style);
    m_fonts.push_back(nullptr);
    return int(m_fonts.size()) - 1;
}

CLayoutFontMetrics CDCTextMeasurer::GetMetrics(int font)
{
    return Font(font).layoutMetrics;
}

BOOL CDCTextMeasurer::GetPictureSize(const CString& name, int& width, int& height)
{
    int xResolution = 0, yResolution = 0;
    GetLayoutResolution(m_dc, xResolution, yResolution);
    CSharedGdiCache handle;
    const CPictureObject* picture = LoadInlinePicture(handle, name);
    if (!picture) return FALSE;
    const CSize size = picture->GetSize(xResolution, yResolution);
    width = size.cx;
    height = size.cy;
    return TRUE;
}

CTextExtent CDCTextMeasurer::MeasureText(int font, const CString& text)
{
    return Font(font).widths.Measure(text);
}

void LayoutTextOnDC(CTextLayout& layout, CDC& dc, LPCTSTR text, CTextLayoutRequest request)
{
    // The resolution has to be in the request before the markup is interpreted, since the
    // interpreter receives it there.
    GetLayoutResolution(dc, request.markup.xResolution, request.markup.yResolution);
    CMarkedUpText marked;
    InterpretBraceMarkup(PrepareMarkupLines(text, request.flags & kLayoutTidyBlankLines), request.markup,
                         marked);
    CDCTextMeasurer measurer(dc, marked.m_fontStyles);
    layout.LayoutMarkedUpText(marked, request, measurer);
}
