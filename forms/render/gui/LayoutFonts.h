#pragma once
// The fonts of laid-out texts: made from text styles for a device context, kept in a cache that the
// device context owns so that every layout measured on it shares them, and their character widths
// read once. CDCTextMeasurer answers the line breaker from them.

#include "forms/render/TextLayout.h"
#include "forms/render/TextMeasurer.h"
#include "values/TextStyle.h"
#include "platform/gui/DC.h"

#include <QFont>
#include <QFontMetricsF>
#include <memory>
#include <vector>

// The space before the ink, the ink and the space after it of one character (negative spaces are ink
// reaching past the character's advance).
struct CCharSpacing
{
    int before = 0;
    int ink = 0;
    int after = 0;
    double advance = 0; // to the next character's origin, unrounded
};

// The spacings of the codes first to last; the codes below the blank are never drawn and start it at 32.
class CCharWidthTable
{
public:
    void Fill(int firstCode, int lastCode, const QFontMetricsF& metrics);
    int GetFirstCode() const { return m_first; }
    int GetLastCode() const { return m_last; }
    bool IsEmpty() const { return m_last < m_first; }
    // The text's width, the sum of its characters' advances as the device measures a text without
    // kerning, with the ink left of its start and right of its end; characters outside the table are
    // skipped.
    CTextExtent Measure(const CString& text) const;

private:
    int m_first = 32;
    int m_last = 31;
    std::vector<CCharSpacing> m_spacings;
};

struct CLayoutFont
{
    QFont font;
    std::unique_ptr<QFontMetricsF> metrics;
    CLayoutFontMetrics layoutMetrics;
    CCharWidthTable widths;
};

// The character height of a style at a vertical resolution: its size in points at the scale, and at
// least 4 pixels; negative, as font heights that give the em rather than the cell.
int GetStyleFontHeight(const CTextStyle& style, int yResolution, double scale);

// The fonts made for one device context, by style description; only ever added to.
class CLayoutFontCache : public CDC::CExtension
{
public:
    // The cache of the DC, made on first use.
    static CLayoutFontCache& Of(CDC& dc);
    // The font of the style for the DC, made the first time the style's description is asked for.
    const CLayoutFont& GetFont(CDC& dc, const CTextStyle& style);
    int GetCount() const { return int(m_fonts.size()); }

private:
    std::vector<CString> m_keys;
    std::vector<std::unique_ptr<CLayoutFont>> m_fonts;
};

// Layout resolution of a DC: a resolution DC's own, else the device's.
void GetLayoutResolution(const CDC& dc, int& xResolution, int& yResolution);

class CDCTextMeasurer : public CTextMeasurer
{
public:
    CDCTextMeasurer(CDC& dc, const std::vector<CTextStyle>& fontStyles);

    CLayoutFontMetrics GetMetrics(int font) override;
    CTextExtent MeasureText(int font, const CString& text) override;
    // The picture's size at the DC's layout resolution, loaded through the picture cache.
    BOOL GetPictureSize(const CString& name, int& width, int& height) override;
    int AddFont(const CTextStyle& style) override;

private:
    const CLayoutFont& Font(int font);

    CDC& m_dc;
    const std::vector<CTextStyle>& m_fontStyles;
    std::vector<CTextStyle> m_addedStyles; // after the text's own
    std::vector<const CLayoutFont*> m_fonts;
};

// Lays the text out with the fonts of the DC at its layout resolution, which replaces the request's.
void LayoutTextOnDC(CTextLayout& layout, CDC& dc, LPCTSTR text, CTextLayoutRequest request);
