/*
 * Manages a drawing context's handle, surface, selected objects, saved states and attributes, and
 * the course of a print job. CreateCompatibleDC, Attach and AttachPainter let the former surface
 * go through DeleteDC, choose a new kind of surface and register a fresh handle; DeleteDC leaves
 * an empty CImpl, so the same object can be set up again. Selections and attributes live together
 * in one CDCState, which SaveDC copies and RestoreDC puts back. Bitmaps carry a mark shared by all
 * DCs, which keeps each non-stock one in a single memory DC.
 */
#include "platform/gui/DC.h"

#include "platform/gui/Bitmap.h"
#include "platform/gui/Brush.h"
#include "platform/gui/DCImpl.h"
#include "platform/gui/Font.h"
#include "platform/gui/Pen.h"
#include "platform/gui/QtText.h"
#include "platform/gui/Rgn.h"

#include <QPagedPaintDevice>
#include <QPdfWriter>
#include <QPrinter>

#include <unordered_map>

IMPLEMENT_DYNAMIC(CDC, CObject)

namespace {

// DC handles are numbers of our own, never reused within a run, so a stale one finds nothing. The table is
// never destroyed, so that static DCs may be destroyed in any order at exit.
std::unordered_map<uintptr_t, CDC*>& DCTable()
{
    static auto* table = new std::unordered_map<uintptr_t, CDC*>;
    return *table;
}

uintptr_t g_nextDC = 0x10000;

// Numbers run 0x10000, 0x10004 and so on. The table holds the DC's bare address, so the entry must
// be erased before the object goes; DeleteDC, which the destructor calls, does that.
HDC RegisterDC(CDC* dc)
{
    const uintptr_t id = g_nextDC;
    g_nextDC += 4;
    DCTable().emplace(id, dc);
    return reinterpret_cast<HDC>(id);
}

void UnregisterDC(HDC hdc)
{
    DCTable().erase(reinterpret_cast<uintptr_t>(hdc));
}

// Each selection is kept twice: the handle, to be returned when something else is selected, and
// the data, with which drawing goes on even after the handle is deleted. No bitmap is set here,
// since only a memory DC has one.
CDCState DefaultState()
{
    CDCState state;
    state.m_hPen = StockObjectHandle(BLACK_PEN);
    state.m_pen = FindGdiData(state.m_hPen);
    state.m_hBrush = StockObjectHandle(WHITE_BRUSH);
    state.m_brush = FindGdiData(state.m_hBrush);
    state.m_hFont = StockObjectHandle(SYSTEM_FONT);
    state.m_font = FindGdiData(state.m_hFont);
    return state;
}

// A bitmap belongs to one memory DC at a time; the shared 1x1 default bitmap to all of them.
bool TakeBitmap(CGdiData& bitmap)
{
    if (bitmap.m_bStock) return true;
    if (bitmap.m_bSelected) return false;
    bitmap.m_bSelected = true;
    return true;
}

// Painting on the bitmap ends before its mark is cleared, so the next DC to take it does not meet
// a painter still at work. Null and stock bitmaps are left alone.
void ReleaseBitmap(CGdiData* bitmap)
{
    if (bitmap && !bitmap->m_bStock) {
        EndBitmapPainting(*bitmap);
        bitmap->m_pPainter = nullptr;
        bitmap->m_bSelected = false;
    }
}

} // namespace

CDC::CDC() : m_pImpl(std::make_unique<CImpl>()) {}

CDC::~CDC()
{
    DeleteDC();
}

// The handle is only looked up, not dereferenced, so a null or stale one gives null.
CDC* CDC::FromHandle(HDC hdc)
{
    const auto& table = DCTable();
    const auto it = table.find(reinterpret_cast<uintptr_t>(hdc));
    return it == table.end() ? nullptr : it->second;
}

BOOL CDC::CreateCompatibleDC(CDC* dc)
{
    DeleteDC();
    // Taken after DeleteDC, which may replace the CImpl; an earlier reference would dangle.
    CImpl& d = *m_pImpl;
    // A DC that was never set up has no capabilities to copy, so the screen's are used for it as
    // for null.
    d.m_caps = dc && dc->m_pImpl->m_surface != ESurface::None ? dc->m_pImpl->m_caps : CDeviceCaps::Screen();
    d.m_surface = ESurface::Memory;
    d.m_state = DefaultState();
    d.m_state.m_hBitmap = StockObjectHandle(DEFAULT_BITMAP_STOCK);
    d.m_state.m_bitmap = FindGdiData(d.m_state.m_hBitmap);
    m_hDC = RegisterDC(this);
    return TRUE;
}

BOOL CDC::Attach(QPaintDevice* device)
{
    if (!device) return FALSE;
    return Attach(device, CDeviceCaps::ForDevice(*device), QTransform());
}

// A null device is accepted here, unlike in the one-argument overload: such a DC has capabilities
// and a handle but nothing to draw on.
BOOL CDC::Attach(QPaintDevice* device, const CDeviceCaps& caps, const QTransform& toSurface)
{
    DeleteDC();
    CImpl& d = *m_pImpl;
    d.m_caps = caps;
    d.m_surface = ESurface::Device;
    d.m_pDevice = device;
    d.m_toSurface = toSurface;
    d.m_state = DefaultState();
    m_hDC = RegisterDC(this);
    return TRUE;
}

BOOL CDC::AttachPainter(QPainter* painter)
{
    // Checked before DeleteDC, so a refused painter leaves the DC as it was.
    if (!painter || !painter->isActive()) return FALSE;
    DeleteDC();
    CImpl& d = *m_pImpl;
    d.m_caps = CDeviceCaps::Screen();
    d.m_surface = ESurface::Painter;
    d.m_pBorrowed = painter;
    const QPaintDevice* device = painter->device();
    // The device's area in the painter's own coordinates: with a painter moved by (10, 20) on a
    // 100 by 50 device, it is 100 by 50 starting at (-10, -20).
    d.m_borrowedBounds =
        painter->worldTransform().inverted().mapRect(QRect(0, 0, device->width(), device->height()));
    d.m_state = DefaultState();
    // Paired with the restore in DeleteDC, which gives the owner its painter state back.
    painter->save();
    m_hDC = RegisterDC(this);
    return TRUE;
}

BOOL CDC::DeleteDC()
{
    if (!m_hDC) return FALSE;
    CImpl& d = *m_pImpl;
    // The owner may have ended its painter already, and then there is no saved state to restore.
    if (d.m_surface == ESurface::Painter && d.m_pBorrowed->isActive()) d.m_pBorrowed->restore();
    d.EndPainting();
    // Comes after EndPainting, since the bitmap may be taken by another DC as soon as it is
    // released.
    if (d.m_surface == ESurface::Memory) ReleaseBitmap(d.m_state.m_bitmap.get());
    UnregisterDC(m_hDC);
    m_hDC = nullptr;
    // Drops the selections, attributes and saved levels along with the surface; levels from SaveDC
    // do not carry over to the next one.
    m_pImpl = std::make_unique<CImpl>();
    return TRUE;
}

int CDC::GetDeviceCaps(int index) const
{
    return m_hDC ? m_pImpl->m_caps.Get(index) : 0;
}

BOOL CDC::IsPrinting() const
{
    // Judged by the capabilities, not the device, so a DC attached with a printer's capabilities
    // to an image, or to nothing, also counts as printing.
    return m_hDC && m_pImpl->m_caps.m_nTechnology == DT_RASPRINTER;
}

// Printing.

int CDC::StartDoc(LPCTSTR docName)
{
    DOCINFO info{int(sizeof(DOCINFO)), docName, nullptr, nullptr, 0};
    return StartDoc(&info);
}

int CDC::StartDoc(const DOCINFO* docInfo)
{
    CImpl& d = *m_pImpl;
    // An active painter means a document is already under way, and a second one is refused.
    if (d.m_surface != ESurface::Device || d.m_painter.isActive()) return -1;
    // The name is given before the painter is asked for, because QPrinter does not accept one
    // while it is printing.
    if (docInfo && docInfo->lpszDocName) {
        if (auto* printer = dynamic_cast<QPrinter*>(d.m_pDevice))
            printer->setDocName(ToQString(docInfo->lpszDocName));
        else if (auto* writer = dynamic_cast<QPdfWriter*>(d.m_pDevice))
            writer->setTitle(ToQString(docInfo->lpszDocName));
    }
    d.m_nPagesEnded = 0;
    // A DC without a device measures only; its document is nothing.
    return !d.m_pDevice || d.Painter() ? 1 : -1;
}

int CDC::StartPage()
{
    CImpl& d = *m_pImpl;
    if (d.m_surface != ESurface::Device) return -1;
    if (!d.m_pDevice) return 1;
    // The first page comes with the painter; every later one is asked for.
    auto* paged = dynamic_cast<QPagedPaintDevice*>(d.m_pDevice);
    // With no page ended, the page the painter opened is used; after one EndPage the count is 1
    // and newPage is called. A device without pages, such as an image, keeps drawing on the same
    // surface.
    if (d.m_nPagesEnded > 0 && paged) {
        if (!d.Painter() || !paged->newPage()) return -1;
        // The new page gets the surface mapping again, and the clipping is marked to be applied
        // anew.
        d.m_painter.setWorldTransform(d.m_toSurface);
        d.m_bClipDirty = true;
    }
    return d.Painter() ? 1 : -1;
}

// Only counts. The next page is asked for in StartPage, so the last page is not followed by a
// blank one.
int CDC::EndPage()
{
    CImpl& d = *m_pImpl;
    if (d.m_surface != ESurface::Device) return -1;
    ++d.m_nPagesEnded;
    return 1;
}

int CDC::EndDoc()
{
    CImpl& d = *m_pImpl;
    if (d.m_surface != ESurface::Device) return -1;
    d.EndPainting();
    return 1;
}

int CDC::AbortDoc()
{
    CImpl& d = *m_pImpl;
    if (d.m_surface != ESurface::Device) return -1;
    // The abort must precede EndPainting, which would finish the job normally. Devices other than
    // a QPrinter cannot abort and simply end as in EndDoc.
    if (auto* printer = dynamic_cast<QPrinter*>(d.m_pDevice); printer && d.m_painter.isActive())
        printer->abort();
    d.EndPainting();
    return 1;
}

// Selection.

HGDIOBJ CDC::SelectObject(HGDIOBJ object)
{
    CImpl& d = *m_pImpl;
    const CGdiDataPtr data = FindGdiData(object);
    // An unknown handle, or a DC not set up, changes nothing.
    if (!m_hDC || !data) return nullptr;
    CDCState& s = d.m_state;
    HGDIOBJ previous = nullptr;
    switch (data->m_nType) {
    case OBJ_PEN:
        previous = s.m_hPen;
        s.m_pen = data, s.m_hPen = object;
        break;
    case OBJ_BRUSH:
        previous = s.m_hBrush;
        s.m_brush = data, s.m_hBrush = object;
        break;
    case OBJ_FONT:
        previous = s.m_hFont;
        s.m_font = data, s.m_hFont = object;
        break;
    case OBJ_BITMAP:
        if (d.m_surface != ESurface::Memory) return nullptr;
        // Selecting the current bitmap again succeeds without TakeBitmap, which would refuse it as
        // already selected.
        if (data == s.m_bitmap) return object;
        // The new bitmap is taken before the old one is released, so a refusal leaves the
        // selection as it was.
        if (!TakeBitmap(*data)) return nullptr;
        d.EndPainting();
        ReleaseBitmap(s.m_bitmap.get());
        previous = s.m_hBitmap;
        s.m_bitmap = data, s.m_hBitmap = object;
        break;
    case OBJ_REGION:
        // Windows answers a region's kind through the handle; callers use SelectClipRgn for it.
        SelectClipRgn(CRgn::FromHandle(static_cast<HRGN>(object)));
        return nullptr;
    default:
        return nullptr;
    }
    return previous;
}

// The typed overloads below come through here. Their casts hold because the handle returned comes
// from the same slot, a pen for a pen; null passes through as null.
CGdiObject* CDC::SelectObject(CGdiObject* object)
{
    return object ? CGdiObject::FromHandle(SelectObject(object->m_hObject)) : nullptr;
}

CPen* CDC::SelectObject(CPen* pen)
{
    return static_cast<CPen*>(SelectObject(static_cast<CGdiObject*>(pen)));
}

CBrush* CDC::SelectObject(CBrush* brush)
{
    return static_cast<CBrush*>(SelectObject(static_cast<CGdiObject*>(brush)));
}

CFont* CDC::SelectObject(CFont* font)
{
    return static_cast<CFont*>(SelectObject(static_cast<CGdiObject*>(font)));
}

CBitmap* CDC::SelectObject(CBitmap* bitmap)
{
    return static_cast<CBitmap*>(SelectObject(static_cast<CGdiObject*>(bitmap)));
}

int CDC::SelectObject(CRgn* region)
{
    return SelectClipRgn(region);
}

CGdiObject* CDC::SelectStockObject(int index)
{
    return CGdiObject::FromHandle(SelectObject(GetStockObject(index)));
}

CPen* CDC::GetCurrentPen() const
{
    return static_cast<CPen*>(CGdiObject::FromHandle(m_pImpl->m_state.m_hPen));
}

CBrush* CDC::GetCurrentBrush() const
{
    return static_cast<CBrush*>(CGdiObject::FromHandle(m_pImpl->m_state.m_hBrush));
}

CFont* CDC::GetCurrentFont() const
{
    return static_cast<CFont*>(CGdiObject::FromHandle(m_pImpl->m_state.m_hFont));
}

CBitmap* CDC::GetCurrentBitmap() const
{
    return static_cast<CBitmap*>(CGdiObject::FromHandle(m_pImpl->m_state.m_hBitmap));
}

// Saved states.

int CDC::SaveDC()
{
    if (!m_hDC) return 0;
    // A copy of the whole state; the level returned is the new depth, so the first save gives 1.
    m_pImpl->m_saved.push_back(m_pImpl->m_state);
    return int(m_pImpl->m_saved.size());
}

BOOL CDC::RestoreDC(int savedDC)
{
    CImpl& d = *m_pImpl;
    const int levels = int(d.m_saved.size());
    // With 3 saved levels, -1 means level 3 and -3 level 1; 0 and -4 fall outside 1 to 3 and fail.
    const int level = savedDC < 0 ? levels + 1 + savedDC : savedDC;
    if (!m_hDC || level < 1 || level > levels) return FALSE;
    // Copied out first, because the resize destroys this level and those above it. Restoring level
    // 2 of 3 leaves only level 1.
    CDCState restored = d.m_saved[size_t(level - 1)];
    d.m_saved.resize(size_t(level - 1));
    if (d.m_surface == ESurface::Memory && restored.m_bitmap != d.m_state.m_bitmap) {
        // The saved bitmap comes back unless another DC took it meanwhile.
        if (TakeBitmap(*restored.m_bitmap)) {
            d.EndPainting();
            ReleaseBitmap(d.m_state.m_bitmap.get());
        } else {
            // The current bitmap stays, with its handle and data kept in step, while the rest of
            // the saved state is still restored.
            restored.m_bitmap = d.m_state.m_bitmap;
            restored.m_hBitmap = d.m_state.m_hBitmap;
        }
    }
    d.m_state = std::move(restored);
    // The painter may still clip by the state just replaced, so the restored clipping has to be
    // applied again.
    d.m_bClipDirty = true;
    return TRUE;
}

// Attributes.

COLORREF CDC::SetTextColor(COLORREF colour)
{
    // Returns the former colour, as the other setters here return their former value, so a caller
    // can put it back.
    return std::exchange(m_pImpl->m_state.m_textColour, colour);
}

COLORREF CDC::GetTextColor() const
{
    return m_pImpl->m_state.m_textColour;
}

COLORREF CDC::SetBkColor(COLORREF colour)
{
    return std::exchange(m_pImpl->m_state.m_bkColour, colour);
}

COLORREF CDC::GetBkColor() const
{
    return m_pImpl->m_state.m_bkColour;
}

int CDC::SetBkMode(int mode)
{
    // An unknown mode leaves the state alone and returns 0.
    if (mode != TRANSPARENT && mode != OPAQUE) return 0;
    return std::exchange(m_pImpl->m_state.m_nBkMode, mode);
}

int CDC::GetBkMode() const
{
    return m_pImpl->m_state.m_nBkMode;
}

UINT CDC::SetTextAlign(UINT align)
{
    // The flags are stored as given, without a check.
    return std::exchange(m_pImpl->m_state.m_nTextAlign, align);
}

UINT CDC::GetTextAlign() const
{
    return m_pImpl->m_state.m_nTextAlign;
}

int CDC::SetPolyFillMode(int mode)
{
    // As with the background mode, 0 reports a refused value and the old mode stays.
    if (mode != ALTERNATE && mode != WINDING) return 0;
    return std::exchange(m_pImpl->m_state.m_nPolyFillMode, mode);
}

int CDC::GetPolyFillMode() const
{
    return m_pImpl->m_state.m_nPolyFillMode;
}
