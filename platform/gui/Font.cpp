#include "platform/gui/Font.h"

#include "platform/gui/DC.h"
#include "platform/gui/GdiData.h"
#include "platform/gui/FontMap.h"

#include <QFontInfo>
#include <QFontMetricsF>

#include <algorithm>
#include <cmath>
#include <cstring>

IMPLEMENT_DYNAMIC(CFont, CGdiObject)

namespace {

// A LOGFONT without a face name asks for a family; these Windows faces stand for them.
LPCTSTR FaceForFamily(BYTE pitchAndFamily)
{
    if ((pitchAndFamily & 0x03) == FIXED_PITCH || (pitchAndFamily & 0xF0) == FF_MODERN) return "Courier New";
    if ((pitchAndFamily & 0xF0) == FF_ROMAN) return "Times New Roman";
    return "";
}

} // namespace

QFont RealizeFont(const LOGFONT& logFont, LONG deviceHeight, bool noHinting)
{
    const CString face(logFont.lfFaceName, int(strnlen(logFont.lfFaceName, LF_FACESIZE)));
    // Heights beyond any page are refused by Qt; they only come from broken input.
    constexpr LONG kMaxHeight = 100000;
    const int height = int(std::clamp(deviceHeight, -kMaxHeight, kMaxHeight));
    QFont font = MakeQFont(face.IsEmpty() ? FaceForFamily(logFont.lfPitchAndFamily) : face.GetString(),
                           height, int(logFont.lfWeight), logFont.lfItalic != 0, logFont.lfUnderline != 0);
    font.setStrikeOut(logFont.lfStrikeOut != 0);
    // A face not installed here falls back by its style: a fixed-pitch one to a monospaced face.
    if ((logFont.lfPitchAndFamily & 0x03) == FIXED_PITCH && !QFontInfo(font).fixedPitch())
        font.setStyleHint(QFont::TypeWriter);
    if (noHinting) font.setHintingPreference(QFont::PreferNoHinting);
    if (logFont.lfQuality == NONANTIALIASED_QUALITY) font.setStyleStrategy(QFont::NoAntialias);
    // A width asks for characters that wide on average: the font is stretched to it, in the device
    // units its height was turned into.
    if (logFont.lfWidth > 0 && logFont.lfHeight != 0 && height != 0) {
        const double width = double(logFont.lfWidth) * std::abs(height) / std::abs(double(logFont.lfHeight));
        // Against the whole-pixel width a text metric gives, so that a font asked for at its own width
        // is not stretched at all.
        const double natural = std::round(QFontMetricsF(font).averageCharWidth());
        if (natural > 0) font.setStretch(std::clamp(int(std::lround(100 * width / natural)), 1, 4000));
    }
    return font;
}

BOOL CFont::CreateFont(int height, int width, int escapement, int orientation, int weight, BYTE italic,
                       BYTE underline, BYTE strikeOut, BYTE charSet, BYTE outPrecision, BYTE clipPrecision,
                       BYTE quality, BYTE pitchAndFamily, LPCTSTR faceName)
{
    LOGFONT logFont{};
    logFont.lfHeight = height;
    logFont.lfWidth = width;
    logFont.lfEscapement = escapement;
    logFont.lfOrientation = orientation;
    logFont.lfWeight = weight;
    logFont.lfItalic = italic;
    logFont.lfUnderline = underline;
    logFont.lfStrikeOut = strikeOut;
    logFont.lfCharSet = charSet;
    logFont.lfOutPrecision = outPrecision;
    logFont.lfClipPrecision = clipPrecision;
    logFont.lfQuality = quality;
    logFont.lfPitchAndFamily = pitchAndFamily;
    if (faceName) std::strncpy(logFont.lfFaceName, faceName, LF_FACESIZE - 1);
    return CreateFontIndirect(&logFont);
}

BOOL CFont::CreateFontIndirect(const LOGFONT* logFont)
{
    if (!logFont) return FALSE;
    auto data = std::make_shared<CGdiData>(OBJ_FONT);
    data->m_font = *logFont;
    data->m_font.lfFaceName[LF_FACESIZE - 1] = '\0';
    return AttachNewData(std::move(data));
}

BOOL CFont::CreatePointFont(int pointSize, LPCTSTR faceName, CDC* dc)
{
    LOGFONT logFont{};
    logFont.lfCharSet = DEFAULT_CHARSET;
    logFont.lfHeight = pointSize;
    if (faceName) std::strncpy(logFont.lfFaceName, faceName, LF_FACESIZE - 1);
    return CreatePointFontIndirect(&logFont, dc);
}

BOOL CFont::CreatePointFontIndirect(const LOGFONT* logFont, CDC* dc)
{
    if (!logFont) return FALSE;
    // lfHeight holds tenths of a point: the character height in the DC's logical units.
    CDC screen;
    if (!dc) {
        screen.CreateCompatibleDC(nullptr);
        dc = &screen;
    }
    LOGFONT scaled = *logFont;
    const LONG pixels = LONG(std::lround(double(logFont->lfHeight) * dc->GetDeviceCaps(LOGPIXELSY) / 720.0));
    CSize size(0, pixels);
    dc->DPtoLP(&size);
    scaled.lfHeight = -std::abs(size.cy);
    return CreateFontIndirect(&scaled);
}

const QFont& CFont::GetQFont() const
{
    static const QFont* fallback = new QFont(RealizeFont(LOGFONT{}, 0));
    const CGdiDataPtr data = FindGdiData(m_hObject);
    if (!data || data->m_nType != OBJ_FONT) return *fallback;
    if (!data->m_qfont) data->m_qfont = RealizeFont(data->m_font, data->m_font.lfHeight);
    // The data lives as long as the handle, which this object holds.
    return *data->m_qfont;
}
