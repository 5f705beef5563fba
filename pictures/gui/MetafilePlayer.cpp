/*
 * Walks the records of a Windows metafile and draws them onto a device context, scaled to fit a
 * destination rectangle. PlayWindowsMetafile saves and clips the DC, then CMetafilePlay takes one
 * record after another and passes its function code to PlayRecord, which changes the mapping,
 * fills or empties the object table, or draws. Coordinates go through CMetafileMapping on their
 * way to the DC. The DC holds pens and brushes the play owns, so it must be restored while the
 * play still exists.
 */
#include "pictures/gui/MetafilePlayer.h"

#include "platform/gui/Brush.h"
#include "platform/gui/DC.h"
#include "platform/gui/Pen.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace {

// One slot of the metafile's object table: a pen, a brush, or another object the player does not use,
// which still takes its slot so that later indexes stay right.
struct CPlayedObject
{
    // Kept apart from the pointers, because a font, palette or region leaves both empty and yet
    // its slot is taken.
    bool m_bUsed = false;
    std::unique_ptr<CPen> m_pen;
    std::unique_ptr<CBrush> m_brush;
};

// A creating code must be listed even if its object is never drawn with. Were the font left out, a
// file creating a font, a pen and a brush would get its pen in slot 0, and selecting 1 would pick
// the brush.
bool CreatesObject(WORD function)
{
    switch (function) {
    case 0x00F7: // palette
    case 0x01F9: // pattern brush
    case 0x0142: // pattern brush from a DIB
    case 0x02FA: // pen
    case 0x02FB: // font
    case 0x02FC: // brush
    case 0x06FF: // region
        return true;
    default:
        return false;
    }
}

// Maps metafile units (the window) onto the fitted area of the destination (the viewport).
class CMetafileMapping
{
public:
    CMetafileMapping(const CPlaceableHeader& box, const CRect& destination)
        : m_orgX(box.m_left), m_orgY(box.m_top), m_extX(box.m_right - box.m_left),
          m_extY(box.m_bottom - box.m_top)
    {
        // The smaller ratio keeps the proportions, and the spare room is split evenly. A box of
        // 1000 by 500 in a 300 by 300 destination at 0, 0 gives a fit of 0.3, a view of 300 by 150
        // and a top of 75.
        const double fit =
            std::min(double(destination.Width()) / m_extX, double(destination.Height()) / m_extY);
        m_viewWidth = m_extX * fit;
        m_viewHeight = m_extY * fit;
        m_viewLeft = destination.left + (destination.Width() - m_viewWidth) / 2;
        m_viewTop = destination.top + (destination.Height() - m_viewHeight) / 2;
    }
    void SetOrigin(short x, short y) { m_orgX = x, m_orgY = y; }
    void SetExtent(short x, short y)
    {
        // A zero extent is ignored because X, Y and Width divide by it.
        if (x != 0) m_extX = x;
        if (y != 0) m_extY = y;
    }
    int X(short x) const { return int(std::lround(m_viewLeft + (x - m_orgX) * m_viewWidth / m_extX)); }
    int Y(short y) const { return int(std::lround(m_viewTop + (y - m_orgY) * m_viewHeight / m_extY)); }
    int Width(int width) const
    {
        // An extent may be negative, which mirrors its axis, so a size takes the absolute scale.
        // At a scale of 0.3 a width of 1 rounds to 0 and is raised to 1, while 0 stays 0.
        return width <= 0 ? 0 : std::max(1, int(std::lround(width * std::fabs(m_viewWidth / m_extX))));
    }

private:
    double m_orgX, m_orgY, m_extX, m_extY;
    double m_viewLeft = 0, m_viewTop = 0, m_viewWidth = 0, m_viewHeight = 0;
};

class CMetafilePlay
{
public:
    CMetafilePlay(CDC& dc, const CMetafilePicture& picture, const CRect& destination)
        : m_dc(dc), m_mapping(picture.GetPlaceableHeader(), destination),
          m_objects(picture.GetMetaHeader().m_objects)
    {
        m_dc.SelectObject(&m_defaultPen);
        m_dc.SelectObject(&m_defaultBrush);
    }

    void Play(const std::vector<BYTE>& bits)
    {
        for (size_t at = kMetaHeaderBytes; bits.size() - at >= 6;) {
            // The size counts 16-bit words and includes the six bytes of size and function: 5
            // words are 10 bytes, which leaves 2 parameter words. Doubling in 64 bits cannot
            // overflow, and the minimum of 6 makes each pass move forward.
            const uint64_t recordBytes = uint64_t(ReadMetaDword(&bits[at])) * 2;
            if (recordBytes < 6 || recordBytes > bits.size() - at) return;
            const WORD function = ReadMetaWord(&bits[at + 4]);
            if (function == 0) return; // the end record
            m_pParameters = &bits[at + 6];
            m_nWords = size_t(recordBytes - 6) / 2;
            PlayRecord(function);
            at += size_t(recordBytes);
        }
    }

private:
    short Word(size_t index) const
    {
        return index < m_nWords ? short(ReadMetaWord(m_pParameters + 2 * index)) : 0;
    }
    COLORREF Colour(size_t index) const
    {
        // The casts to WORD stop a negative short from spreading its sign into the upper bits.
        // Words 0x3412 and 0x0056 give 0x563412: red 0x12, green 0x34, blue 0x56.
        return (WORD(Word(index)) | (DWORD(WORD(Word(index + 1))) << 16)) & 0xFFFFFF;
    }

    void PlayRecord(WORD function)
    {
        // A record too short for its parameters is skipped, since Word would fill the gap with
        // zeros and a wrong shape would be drawn.
        switch (function) {
        case 0x020B: // window origin: y, x
            if (m_nWords >= 2) m_mapping.SetOrigin(Word(1), Word(0));
            return;
        case 0x020C: // window extent: y, x
            if (m_nWords >= 2) m_mapping.SetExtent(Word(1), Word(0));
            return;
        case 0x012D: // select object
            if (m_nWords >= 1) Select(WORD(Word(0)));
            return;
        case 0x01F0: // delete object
            if (m_nWords >= 1) Delete(WORD(Word(0)));
            return;
        case 0x0214: // move to: y, x
            if (m_nWords >= 2) m_dc.MoveTo(m_mapping.X(Word(1)), m_mapping.Y(Word(0)));
            return;
        case 0x0213: // line to: y, x
            if (m_nWords >= 2) m_dc.LineTo(m_mapping.X(Word(1)), m_mapping.Y(Word(0)));
            return;
        case 0x041B: // rectangle: bottom, right, top, left
        case 0x0418: // ellipse
            if (m_nWords < 4) return;
            if (function == 0x041B)
                m_dc.Rectangle(m_mapping.X(Word(3)), m_mapping.Y(Word(2)), m_mapping.X(Word(1)),
                               m_mapping.Y(Word(0)));
            else
                m_dc.Ellipse(m_mapping.X(Word(3)), m_mapping.Y(Word(2)), m_mapping.X(Word(1)),
                             m_mapping.Y(Word(0)));
            return;
        case 0x0324: // polygon: count, then x, y pairs
        case 0x0325: // polyline
            PlayPoints(function == 0x0324);
            return;
        default:
            if (CreatesObject(function)) Create(function);
            return;
        }
    }

    void PlayPoints(bool polygon)
    {
        if (m_nWords < 1) return;
        // The count is held to the points the record has room for: 9 words hold 4 points, even if
        // the count says 100.
        const size_t count = std::min<size_t>(WORD(Word(0)), (m_nWords - 1) / 2);
        if (count < 2) return;
        std::vector<POINT> points(count);
        for (size_t i = 0; i < count; ++i)
            points[i] = POINT{m_mapping.X(Word(1 + 2 * i)), m_mapping.Y(Word(2 + 2 * i))};
        if (polygon)
            m_dc.Polygon(points.data(), int(count));
        else
            m_dc.Polyline(points.data(), int(count));
    }

    // A new object takes the first free slot of the table; with none free it is not kept.
    void Create(WORD function)
    {
        const auto slot = std::find_if(m_objects.begin(), m_objects.end(),
                                       [](const CPlayedObject& o) { return !o.m_bUsed; });
        if (slot == m_objects.end()) return;
        *slot = CPlayedObject();
        slot->m_bUsed = true;
        // The mask keeps the line style and drops the end cap and join bits. Word 2, the y of the
        // width, goes unread. A record that is too short still keeps its slot, with nothing to
        // select.
        if (function == 0x02FA && m_nWords >= 5)
            slot->m_pen = std::make_unique<CPen>(Word(0) & 0x0F, m_mapping.Width(Word(1)), Colour(3));
        else if (function == 0x02FC && m_nWords >= 3)
            slot->m_brush = MakeBrush(WORD(Word(0)), Colour(1));
    }

    static std::unique_ptr<CBrush> MakeBrush(WORD style, COLORREF colour)
    {
        auto brush = std::make_unique<CBrush>();
        if (style == BS_NULL) {
            LOGBRUSH hollow{BS_NULL, 0, 0};
            brush->CreateBrushIndirect(&hollow);
        } else {
            brush->CreateSolidBrush(colour);
        }
        return brush;
    }

    void Select(WORD index)
    {
        if (index >= m_objects.size() || !m_objects[index].m_bUsed) return;
        if (m_objects[index].m_pen) m_dc.SelectObject(m_objects[index].m_pen.get());
        if (m_objects[index].m_brush) m_dc.SelectObject(m_objects[index].m_brush.get());
    }

    // Deleting a selected object selects the defaults first, as the DC must never hold a deleted object.
    void Delete(WORD index)
    {
        if (index >= m_objects.size()) return;
        if (m_objects[index].m_pen) m_dc.SelectObject(&m_defaultPen);
        if (m_objects[index].m_brush) m_dc.SelectObject(&m_defaultBrush);
        m_objects[index] = CPlayedObject();
    }

    CDC& m_dc;
    CMetafileMapping m_mapping;
    CPen m_defaultPen{PS_SOLID, 1, RGB(0, 0, 0)};
    CBrush m_defaultBrush{RGB(255, 255, 255)};
    std::vector<CPlayedObject> m_objects;
    const BYTE* m_pParameters = nullptr;
    size_t m_nWords = 0;
};

} // namespace

BOOL PlayWindowsMetafile(CDC& dc, const CMetafilePicture& picture, const CRect& destination)
{
    if (!picture.IsLoaded() || destination.Width() <= 0 || destination.Height() <= 0) return FALSE;
    const int saved = dc.SaveDC();
    dc.IntersectClipRect(&destination);
    {
        CMetafilePlay play(dc, picture, destination);
        play.Play(picture.GetBits());
        // The DC's own objects go back before the played ones are destroyed.
        dc.RestoreDC(saved);
    }
    // TRUE even when a malformed record ended the play early; what was drawn before it stays.
    return TRUE;
}
