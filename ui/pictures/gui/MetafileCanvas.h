#pragma once
// What both metafile players keep while they play onto a device context: the object table (pens,
// brushes, fonts, and the slots of objects they do not draw with), the colours and modes, the mapping of
// the metafile's coordinates through its world transform, window and viewport onto the device, and the
// saved states. Every coordinate and size is checked before it reaches the DC: a shape whose points map
// outside a sane range is skipped.

#include "platform/base/Geometry.h"
#include "platform/gui/DCTypes.h"
#include "platform/gui/GdiTypes.h"

#include <QRegion>

#include <memory>
#include <optional>
#include <vector>

class CBitmap;
class CBrush;
class CDC;
class CFont;
class CPen;

// x' = m11 x + m21 y + dx, y' = m12 x + m22 y + dy, as a metafile's world transform is stored.
struct CAffine
{
    double m11 = 1, m12 = 0, m21 = 0, m22 = 1, dx = 0, dy = 0;

    void Apply(double& x, double& y) const;
    // This transform followed by `next`.
    CAffine Then(const CAffine& next) const;
    bool operator==(const CAffine&) const = default;
};

struct CMetafileMapping
{
    int m_nMapMode = MM_TEXT;
    double m_windowOrgX = 0, m_windowOrgY = 0, m_windowExtX = 1, m_windowExtY = 1;
    double m_viewportOrgX = 0, m_viewportOrgY = 0, m_viewportExtX = 1, m_viewportExtY = 1;
    CAffine m_world;
    bool operator==(const CMetafileMapping&) const = default;
};

struct CPenSpec
{
    int m_nStyle = PS_SOLID;
    double m_width = 0; // logical units; 0 is one device pixel
    COLORREF m_colour = 0;
};

struct CBrushSpec
{
    UINT m_nStyle = BS_SOLID;
    COLORREF m_colour = 0xFFFFFF;
    int m_nHatch = 0;
    // BS_PATTERN: the tile, shared by the brush's copies (slots, saved states).
    std::shared_ptr<CBitmap> m_pattern;
};

// A device-independent bitmap inside a record: its information header with the colour table, and its rows.
struct CDibBlock
{
    const BYTE* m_pInfo = nullptr;
    size_t m_nInfoBytes = 0;
    const BYTE* m_pBits = nullptr;
    size_t m_nBitsBytes = 0;

    // A packed DIB, its rows right behind its colour table; empty when its header is unusable.
    static CDibBlock FromPacked(const BYTE* dib, size_t size);
};

class CMetafileCanvas
{
public:
    // `objectSlots` is the metafile header's object count, the size of its table.
    CMetafileCanvas(CDC& dc, size_t objectSlots);
    // Gives the DC its own objects back before the played ones go.
    ~CMetafileCanvas();
    CMetafileCanvas(const CMetafileCanvas&) = delete;
    CMetafileCanvas& operator=(const CMetafileCanvas&) = delete;

    CDC& GetDC() { return m_dc; }

    // The mapping records change this; the points drawn afterwards use it.
    CMetafileMapping& Mapping() { return m_state.m_mapping; }
    // From viewport units to the DC's, after the metafile's own mapping.
    void SetDeviceTransform(const CAffine& toDevice) { m_device = toDevice; }
    // Viewport units a millimetre, for the fixed mapping modes.
    void SetViewportUnitsPerMillimetre(double x, double y) { m_unitsPerMmX = x, m_unitsPerMmY = y; }
    // FALSE when the point maps outside the range the DC is given.
    bool Map(double x, double y, POINT& out) const;
    // A length along x or y in device units, rounded; at least 1 for a length above 0.
    int MapLength(double length, bool vertical) const;

    // Objects by their slot in the table; a slot outside the table is ignored.
    size_t GetSlotCount() const { return m_slots.size(); }
    // The first free slot, or the table's size when every one is taken.
    size_t FirstFreeSlot() const;
    void SetPen(size_t slot, const CPenSpec& pen);
    void SetBrush(size_t slot, const CBrushSpec& brush);
    // The font's height and width are in logical units, mapped when it is selected.
    void SetFont(size_t slot, const LOGFONT& font);
    // An object the players do not draw with (a palette) still takes its slot, so that later indexes stay
    // right.
    void SetOther(size_t slot);
    // A region's slot selected becomes the clipping, as SelectClipRegion makes it.
    void Select(size_t slot);
    void SelectClipRegion(size_t slot);
    void SelectPen(const CPenSpec& pen);
    void SelectBrush(const CBrushSpec& brush);
    void SelectDefaultFont();
    // Deleting a selected object leaves the DC drawing with it until something else is selected.
    void Delete(size_t slot);

    void SetTextColour(COLORREF colour);
    void SetBackColour(COLORREF colour);
    void SetBackMode(int mode);
    void SetTextAlign(UINT align);
    void SetFillMode(int mode);
    // The mapping, objects, colours and modes. A save beyond a deep stack is not kept.
    void Save();
    // Negative: that many levels back; positive: the level SaveDC numbered so. Levels that do not exist
    // change nothing.
    void Restore(int level);

    // A pattern brush tiled with the DIB in its own colours or, when `monochrome`, its set bits in the
    // background colour and the others in the text colour; a hollow brush when the DIB cannot be used.
    static CBrushSpec MakePatternBrush(const CDibBlock& dib, bool monochrome);
    // A pattern brush from a device-dependent monochrome bitmap: rows from the top, `rowBytes` apart.
    static CBrushSpec MakeMonochromePatternBrush(const BYTE* rows, size_t bytes, int width, int height,
                                                 size_t rowBytes);

    // Clipping. Whatever the metafile asks, drawing stays inside `visible` (in the DC's units), which
    // the player gives first. Rectangles are in logical units; an enhanced metafile's regions in the
    // reference device's (the viewport's) units. An area whose corners map out of range is ignored.
    void ClipTo(const CRect& visible);
    void IntersectClip(const RECT& rect);
    void ExcludeClip(const RECT& rect);
    void OffsetClip(double dx, double dy);
    // RGN_AND, RGN_OR, RGN_XOR, RGN_DIFF or RGN_COPY of the rectangles; RGN_COPY without any removes the
    // metafile's clipping.
    void SelectClipRects(const std::vector<RECT>& rects, int mode, bool viewportUnits);
    // The path ended last, used up.
    void SelectClipPath(int mode);
    // The clipping so far becomes a bound that later clipping cannot leave, and the clipping is removed.
    void SetMetaClip();

    // A Windows metafile's region (rectangles in logical units, mapped when used) takes its slot.
    void SetRegion(size_t slot, std::vector<RECT> rects);
    enum class ERegionPaint
    {
        Paint, // with the selected brush
        Fill,  // with the brush of a slot
        Frame, // its inner edge, with the brush of a slot
        Invert
    };
    void PaintRegion(size_t regionSlot, ERegionPaint how, size_t brushSlot = 0, double frameWidth = 0,
                     double frameHeight = 0);
    // The same for an enhanced metafile's region, in the reference device's units, and a brush given
    // (null for painting and inverting).
    void PaintRects(const std::vector<RECT>& rects, ERegionPaint how, const CBrushSpec* brush,
                    double frameWidth = 0, double frameHeight = 0);
    // The brush of a slot; null when the slot holds none.
    const CBrushSpec* GetBrush(size_t slot) const;

    // Polygons filled together by the fill mode (so that one inside another is a hole) and outlined, or
    // added to the path being built. The current position is kept.
    void PolyPolygon(const std::vector<std::vector<POINT>>& polygons, bool inPath);

    // The DIB (information header, colour table and pixels, each checked against the bytes given) copied
    // from its source rectangle into the destination, in logical units; FALSE when it cannot be drawn.
    // `sourceFromBottom`: the source's y counts rows from the bottom of a bottom-up DIB, as StretchDIBits
    // counts them.
    bool DrawDib(const CDibBlock& dib, double x, double y, double width, double height, int sourceX,
                 int sourceY, int sourceWidth, int sourceHeight, DWORD rop, bool sourceFromBottom);
    // Set-bits-to-device: the DIB's rows `startScan` to `startScan` + `scans` (from its bottom) are all the
    // rows given; what of the source rectangle (its y from the bottom) lies in them is copied to (x, y),
    // one source pixel a logical unit, so that it scales with the drawing.
    bool DrawDibScans(const CDibBlock& dib, double x, double y, int sourceX, int sourceY, int width,
                      int height, DWORD startScan, DWORD scans);

private:
    enum class ESlot
    {
        Free,
        Pen,
        Brush,
        Font,
        Region,
        Other
    };
    struct CSlot
    {
        ESlot m_kind = ESlot::Free;
        CPenSpec m_pen;
        CBrushSpec m_brush;
        LOGFONT m_font{};
        std::vector<RECT> m_region;
        // The region in device units, kept for the mapping it was made at: a metafile may use one region
        // many times.
        std::optional<QRegion> m_deviceRegion;
        CMetafileMapping m_regionMapping;
    };
    struct CState
    {
        CMetafileMapping m_mapping;
        CPenSpec m_pen;
        CBrushSpec m_brush;
        LOGFONT m_font{};
        COLORREF m_textColour = 0;
        COLORREF m_backColour = 0xFFFFFF;
        int m_nBackMode = OPAQUE;
        UINT m_nTextAlign = 0;
        int m_nFillMode = ALTERNATE;
        // In device units; none: the metafile has set none.
        std::optional<QRegion> m_clip;
        std::optional<QRegion> m_metaClip;
    };

    void Realise();
    static std::unique_ptr<CBrush> MakeBrush(const CBrushSpec& spec);
    void RealisePen();
    void RealiseBrush();
    void RealiseFont();
    void Transform(double& x, double& y) const;
    // The area of the rectangles in device units; none when a corner maps out of range.
    std::optional<QRegion> DeviceRegion(const std::vector<RECT>& rects, bool viewportUnits) const;
    // A region slot's area in device units at the mapping in force; none when it is no region or maps
    // out of range.
    std::optional<QRegion> SlotRegion(size_t slot);
    void CombineClip(const QRegion& region, int mode);
    void ApplyClip();
    void PaintArea(const QRegion& area, ERegionPaint how, const CBrushSpec* brush, double frameWidth,
                   double frameHeight);

    CDC& m_dc;
    std::vector<CSlot> m_slots;
    CState m_state;
    std::vector<CState> m_saved;
    CAffine m_device;
    double m_unitsPerMmX = 1, m_unitsPerMmY = 1;
    std::optional<QRegion> m_visible; // device units
    std::unique_ptr<CPen> m_pen;
    std::unique_ptr<CBrush> m_brush;
    std::unique_ptr<CFont> m_font;
    int m_nSavedDC = 0;
};
