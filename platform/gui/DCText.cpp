// Text output at a point, text extents and text metrics.

#include "platform/gui/DCImpl.h"
#include "platform/gui/QtText.h"

#include <QGlyphRun>
#include <QHash>
#include <QPainterPath>

#include <cmath>
#include <cstring>
#include <vector>

namespace {

QString TextOf(LPCTSTR text, int count)
{
    return text && count > 0 ? ToQString(CString(text, count)) : QString();
}

// The outlines of one font's characters at the origin. Captured text is mostly the same few characters
// in the same few fonts, and making a glyph's outline runs the face's hinting program, so each is made
// once.
using CCharacterOutlines = QHash<char16_t, QPainterPath>;

// The store of a font's outlines. The whole store is emptied when it has grown large; only here, so
// that the table handed out stays whole while one text is captured.
CCharacterOutlines& FontOutlines(const QString& fontKey)
{
    constexpr qsizetype kMaxOutlines = 8192;
    static QHash<QString, CCharacterOutlines> fonts;
    qsizetype total = 0;
    for (const CCharacterOutlines& outlines : std::as_const(fonts))
        total += outlines.size();
    if (total >= kMaxOutlines) fonts.clear();
    return fonts[fontKey];
}

const QPainterPath& CharacterOutline(CCharacterOutlines& outlines, const QFont& font, QChar character)
{
    auto found = outlines.constFind(character.unicode());
    if (found != outlines.constEnd()) return *found;
    QPainterPath outline;
    outline.addText(QPointF(0, 0), font, QString(character));
    return *outlines.insert(character.unicode(), outline);
}

// The characters one by one at the advances given: as one run of glyphs when the font has a glyph for
// each character, else character by character.
void DrawPlacedText(QPainter& painter, const QFont& font, const QRawFont& raw, const QString& string,
                    const std::vector<int>& advances, int left, int baseline)
{
    const QList<quint32> glyphs = raw.isValid() ? raw.glyphIndexesForString(string) : QList<quint32>();
    if (glyphs.size() == string.size()) {
        QList<QPointF> positions;
        positions.reserve(glyphs.size());
        int at = left;
        for (int i = 0; i < string.size(); ++i) {
            positions.append(QPointF(at, baseline));
            at += advances[size_t(i)];
        }
        QGlyphRun run;
        run.setRawFont(raw);
        run.setGlyphIndexes(glyphs);
        run.setPositions(positions);
        painter.drawGlyphRun(QPointF(0, 0), run);
        // A glyph run's own lines do not follow placed glyphs: they are drawn along the advances here.
        const QFontMetricsF metrics(font);
        const auto rule = [&](double offset) {
            painter.fillRect(QRectF(left, baseline + offset, at - left, std::max(metrics.lineWidth(), 1.0)),
                             painter.pen().color());
        };
        if (font.underline()) rule(metrics.underlinePos());
        if (font.strikeOut()) rule(-metrics.strikeOutPos());
        return;
    }
    int at = left;
    for (int i = 0; i < string.size(); ++i) {
        painter.drawText(QPoint(at, baseline), string.mid(i, 1));
        at += advances[size_t(i)];
    }
}

} // namespace

BOOL CDC::TextOut(int x, int y, LPCTSTR text, int count)
{
    return ExtTextOut(x, y, 0, nullptr, text, UINT(std::max(count, 0)), nullptr);
}

BOOL CDC::ExtTextOut(int x, int y, UINT options, LPCRECT rect, const CString& text, const int* widths)
{
    return ExtTextOut(x, y, options, rect, text, UINT(text.GetLength()), widths);
}

BOOL CDC::ExtTextOut(int x, int y, UINT options, LPCRECT rect, LPCTSTR text, UINT count, const int* widths)
{
    if (!m_hDC) return FALSE;
    CImpl& d = *m_pImpl;
    const QString string = TextOf(text, int(count));
    const QFont& font = d.Font();
    const QFontMetrics& metrics = d.Metrics();
    const UINT align = d.m_state.m_nTextAlign;

    // Advances in device pixels: the given ones, or the font's.
    std::vector<int> advances;
    int width = 0;
    if (widths) {
        for (int i = 0; i < string.size(); ++i)
            advances.push_back(int(d.ToDeviceX(widths[i])));
        for (const int advance : advances)
            width += advance;
    } else {
        width = d.TextWidth(string);
    }

    const CPoint reference = align & TA_UPDATECP ? d.m_state.m_position : CPoint(x, y);
    const QPoint origin = d.ToDevice(reference.x, reference.y);
    int left = origin.x();
    if ((align & TA_CENTER) == TA_CENTER)
        left -= width / 2;
    else if (align & TA_RIGHT)
        left -= width;
    int baseline = origin.y() + metrics.ascent();
    if ((align & TA_BASELINE) == TA_BASELINE)
        baseline = origin.y();
    else if (align & TA_BOTTOM)
        baseline = origin.y() - metrics.descent();

    if (align & TA_UPDATECP) {
        // The position moves past the text in the direction it was written.
        int next = origin.x();
        if ((align & TA_CENTER) != TA_CENTER)
            next = align & TA_RIGHT ? origin.x() - width : origin.x() + width;
        d.m_state.m_position.x = d.ToLogical(next, origin.y()).x;
    }

    // A font's escapement turns the text about its reference point; y grows downwards here, so a
    // counter-clockwise turn is a negative angle.
    QTransform turn;
    if (const LONG escapement = d.m_state.m_font->m_font.lfEscapement; escapement % 3600 != 0) {
        turn.translate(origin.x(), origin.y());
        turn.rotate(-escapement / 10.0);
        turn.translate(-origin.x(), -origin.y());
    }

    if (d.m_openPath) {
        // Turned text is gathered apart and turned as a whole; straight text goes into the path as it is.
        QPainterPath turned;
        QPainterPath& glyphs = turn.isIdentity() ? *d.m_openPath : turned;
        if (widths) {
            CCharacterOutlines& outlines = FontOutlines(d.FontKey());
            int at = left;
            for (int i = 0; i < string.size(); ++i) {
                glyphs.addPath(CharacterOutline(outlines, font, string[i]).translated(at, baseline));
                at += advances[size_t(i)];
            }
        } else {
            glyphs.addText(QPointF(left, baseline), font, string);
        }
        if (!turn.isIdentity()) d.m_openPath->addPath(turn.map(turned));
        return TRUE;
    }

    QPainter* p = d.Painter();
    if (!p) return FALSE;
    const QRect box = rect ? d.ToDeviceRect(*rect) : QRect();
    p->setCompositionMode(QPainter::CompositionMode_SourceOver);
    if (rect && (options & ETO_OPAQUE)) p->fillRect(box, d.Colour(d.m_state.m_bkColour));
    // Clipping costs a PDF page a saved state and a path for every text; a text whose box, with what
    // its first and last characters reach beyond their advances, lies inside the rectangle needs none.
    const auto inked = [&]() {
        const int before = string.isEmpty() ? 0 : std::min(0, metrics.leftBearing(string.front()));
        const int after = string.isEmpty() ? 0 : std::min(0, metrics.rightBearing(string.back()));
        return QRect(left + before, baseline - metrics.ascent(), width - before - after, metrics.height());
    };
    const bool clipped =
        rect && (options & ETO_CLIPPED) && (!turn.isIdentity() || widths || !box.contains(inked()));
    const bool saved = clipped || !turn.isIdentity();
    if (saved) p->save();
    if (clipped) p->setClipRect(box, Qt::IntersectClip);
    if (!turn.isIdentity()) p->setTransform(turn, true);
    if (d.m_state.m_nBkMode == OPAQUE && !string.isEmpty())
        p->fillRect(QRect(left, baseline - metrics.ascent(), width, metrics.height()),
                    d.Colour(d.m_state.m_bkColour));
    p->setFont(font);
    p->setPen(d.Colour(d.m_state.m_textColour));
    p->setBackgroundMode(Qt::TransparentMode);
    if (widths) {
        DrawPlacedText(*p, font, d.RawFont(), string, advances, left, baseline);
    } else {
        p->drawText(QPoint(left, baseline), string);
    }
    if (saved) p->restore();
    return TRUE;
}

DWORD CDC::GetCharacterPlacement(LPCTSTR text, int count, int, LPGCP_RESULTS results, DWORD)
{
    if (!m_hDC || !text || count <= 0) return 0;
    CImpl& d = *m_pImpl;
    const QString string = TextOf(text, count);
    const QFontMetricsF& metrics = d.MetricsF();
    // Each character's own advance, rounded, as a device of whole pixels places it: a step between
    // rounded positions could leave a space of nearly two pixels with one, and small words ran together.
    LONG device = 0;
    LONG placed = 0;
    for (int i = 0; i < string.size(); ++i) {
        device += LONG(std::lround(metrics.horizontalAdvance(string[i])));
        const LONG next = d.ToLogicalX(device);
        if (results && results->lpDx) results->lpDx[i] = int(next - placed);
        placed = next;
    }
    if (results) {
        results->nGlyphs = UINT(string.size());
        results->nMaxFit = int(string.size());
    }
    return MAKELONG(WORD(std::min<LONG>(placed, 0xFFFF)), WORD(d.ToLogicalY(d.Metrics().height())));
}

CSize CDC::GetTextExtent(LPCTSTR text, int count) const
{
    if (!m_hDC) return CSize();
    CImpl& d = *m_pImpl;
    const QFontMetrics& metrics = d.Metrics();
    return CSize(int(d.ToLogicalX(d.TextWidth(TextOf(text, count)))), int(d.ToLogicalY(metrics.height())));
}

BOOL CDC::GetTextMetrics(LPTEXTMETRIC metrics) const
{
    if (!m_hDC || !metrics) return FALSE;
    CImpl& d = *m_pImpl;
    TEXTMETRIC tm = d.DeviceTextMetrics();
    for (LONG* height :
         {&tm.tmHeight, &tm.tmAscent, &tm.tmDescent, &tm.tmInternalLeading, &tm.tmExternalLeading})
        *height = d.ToLogicalY(*height);
    for (LONG* width : {&tm.tmAveCharWidth, &tm.tmMaxCharWidth})
        *width = d.ToLogicalX(*width);
    *metrics = tm;
    return TRUE;
}

int CDC::GetTextFace(int count, LPTSTR faceName) const
{
    if (!m_hDC || !faceName || count <= 0) return 0;
    const LOGFONT& logFont = m_pImpl->m_state.m_font->m_font;
    const int length = std::min(int(strnlen(logFont.lfFaceName, LF_FACESIZE)), count - 1);
    std::memcpy(faceName, logFont.lfFaceName, size_t(length));
    faceName[length] = '\0';
    return length;
}

int CDC::GetTextFace(CString& faceName) const
{
    char buffer[LF_FACESIZE + 1] = {};
    const int length = GetTextFace(int(sizeof(buffer)), buffer);
    faceName = CString(buffer, length);
    return length;
}
