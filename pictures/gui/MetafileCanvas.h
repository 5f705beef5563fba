#pragma once
// What both metafile players keep while they play onto a device context: the object table (pens,
// brushes, fonts, and the slots of objects they do not draw with), the colours and modes, the mapping of
// the metafile's coordinates through its world transform, window and viewport onto the device, and the
// saved states. Every coordinate and size is checked before it reaches the DC: a shape whose points map
// outside a sane range is skipped.

#include "platform/base/Geometry.h"
#include "platform/gui/DCTypes.h"
#include "platform/gui/GdiTypes.h"

#include <memory>
#include <vector>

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
};

struct CMetafileMapping
{
    int m_nMapMode = MM_TEXT;
    double m_windowOrgX = 0, m_windowOrgY = 0, m_windowExtX = 1, m_windowExtY = 1;
    double m_viewportOrgX = 0, m_viewportOrgY = 0, m_viewportExtX = 1, m_viewportExtY = 1;
    CAffine m_world;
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
    // An object the players do not draw with (a palette, a region) still takes its slot, so that later
    // indexes stay right.
    void SetOther(size_t slot);
    void Select(size_t slot);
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

    // Polygons filled together by the fill mode (so that one inside another is a hole) and outlined, or
    // added to the path being built. The current position is kept.
    void PolyPolygon(const std::vector<std::vector<POINT>>& polygons, bool inPath);

    // The DIB (information header, colour table and pixels, each checked against the bytes given) copied
    // from its source rectangle into the destination, in logical units; FALSE when it cannot be drawn.
    // `sourceFromBottom`: the source's y counts rows from the bottom of a bottom-up DIB, as StretchDIBits
    // counts them.
    bool DrawDib(const BYTE* info, size_t infoBytes, const BYTE* bits, size_t bitsBytes, double x, double y,
                 double width, double height, int sourceX, int sourceY, int sourceWidth, int sourceHeight,
                 DWORD rop, bool sourceFromBottom);
    // The same for a packed DIB, its pixels right behind its colour table.
    bool DrawPackedDib(const BYTE* dib, size_t size, double x, double y, double width, double height,
                       int sourceX, int sourceY, int sourceWidth, int sourceHeight, DWORD rop,
                       bool sourceFromBottom);

private:
    enum class ESlot
    {
        Free,
        Pen,
        Brush,
        Font,
        Other
    };
    struct CSlot
    {
        ESlot m_kind = ESlot::Free;
        CPenSpec m_pen;
        CBrushSpec m_brush;
        LOGFONT m_font{};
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
    };

    void Realise();
    void RealisePen();
    void RealiseBrush();
    void RealiseFont();
    void Transform(double& x, double& y) const;

    CDC& m_dc;
    std::vector<CSlot> m_slots;
    CState m_state;
    std::vector<CState> m_saved;
    CAffine m_device;
    double m_unitsPerMmX = 1, m_unitsPerMmY = 1;
    std::unique_ptr<CPen> m_pen;
    std::unique_ptr<CBrush> m_brush;
    std::unique_ptr<CFont> m_font;
    int m_nSavedDC = 0;
};
