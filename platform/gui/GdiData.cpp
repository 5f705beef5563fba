/*
 * Maps handles to shared CGdiData records and builds the stock pens, brushes, fonts and bitmap.
 * RegisterGdiData puts a record in one process-wide table and returns its number, FindGdiData
 * turns the number back into a shared reference, and UnregisterGdiData drops the table's own
 * reference. StockObjectHandle joins these steps: it builds a stock object when an index is first
 * asked for, marks it, registers it and remembers the handle. The table and the counter are plain
 * shared state with no locking, so callers must keep to one thread.
 */
#include "platform/gui/GdiData.h"

#include "platform/gui/DibSectionData.h"

#include <QPainter>

#include <cstring>
#include <map>
#include <unordered_map>

namespace {

// Handles are numbers, never addresses, so a stale handle finds nothing instead of freed memory. They are
// not reused within a run. The table is never destroyed, so that static drawing objects of the program may
// be destroyed in any order at exit.
std::unordered_map<uintptr_t, CGdiDataPtr>& HandleTable()
{
    static auto* table = new std::unordered_map<uintptr_t, CGdiDataPtr>;
    return *table;
}

// The number the next registration gets. It starts well above zero, so a null handle matches no
// entry.
uintptr_t g_nextHandle = 0x10000;

CGdiDataPtr MakePen(int style, COLORREF colour)
{
    auto data = std::make_shared<CGdiData>(OBJ_PEN);
    // Width 0: one device pixel in every mapping mode, as the stock pens are.
    data->m_pen = LOGPEN{UINT(style), POINT{0, 0}, colour};
    return data;
}

CGdiDataPtr MakeBrush(UINT style, COLORREF colour)
{
    auto data = std::make_shared<CGdiData>(OBJ_BRUSH);
    data->m_brush = LOGBRUSH{style, colour, 0};
    return data;
}

// The fields not set here keep the zeros of CGdiData's initializer. That also ends the face name:
// at most 31 of its 32 characters are copied, so the last one stays zero even for a longer name.
CGdiDataPtr MakeFont(const char* face, LONG height, LONG weight, BYTE charSet, BYTE pitchAndFamily)
{
    auto data = std::make_shared<CGdiData>(OBJ_FONT);
    data->m_font.lfHeight = height;
    data->m_font.lfWeight = weight;
    data->m_font.lfCharSet = charSet;
    data->m_font.lfPitchAndFamily = pitchAndFamily;
    std::strncpy(data->m_font.lfFaceName, face, LF_FACESIZE - 1);
    return data;
}

CGdiDataPtr MakeStockObject(int index)
{
    switch (index) {
    case WHITE_BRUSH:
        return MakeBrush(BS_SOLID, RGB(255, 255, 255));
    case LTGRAY_BRUSH:
        return MakeBrush(BS_SOLID, RGB(192, 192, 192));
    case GRAY_BRUSH:
        return MakeBrush(BS_SOLID, RGB(128, 128, 128));
    case DKGRAY_BRUSH:
        return MakeBrush(BS_SOLID, RGB(64, 64, 64));
    case BLACK_BRUSH:
        return MakeBrush(BS_SOLID, RGB(0, 0, 0));
    case NULL_BRUSH:
        return MakeBrush(BS_NULL, 0);
    case WHITE_PEN:
        return MakePen(PS_SOLID, RGB(255, 255, 255));
    case BLACK_PEN:
        return MakePen(PS_SOLID, RGB(0, 0, 0));
    case NULL_PEN:
        return MakePen(PS_NULL, 0);
    // Positive heights are cell heights, as the stock fonts report them.
    case OEM_FIXED_FONT:
        return MakeFont("Terminal", 12, FW_NORMAL, OEM_CHARSET, FIXED_PITCH | FF_MODERN);
    case ANSI_FIXED_FONT:
        return MakeFont("Courier", 13, FW_NORMAL, ANSI_CHARSET, FIXED_PITCH | FF_MODERN);
    case ANSI_VAR_FONT:
        return MakeFont("MS Sans Serif", 13, FW_NORMAL, ANSI_CHARSET, VARIABLE_PITCH | FF_SWISS);
    case SYSTEM_FONT:
    case DEVICE_DEFAULT_FONT:
        return MakeFont("System", 16, FW_BOLD, ANSI_CHARSET, VARIABLE_PITCH | FF_SWISS);
    case SYSTEM_FIXED_FONT:
        return MakeFont("Fixedsys", 15, FW_NORMAL, ANSI_CHARSET, FIXED_PITCH | FF_MODERN);
    case DEFAULT_GUI_FONT:
        // The negative height asks for an em of 11, unlike the cell heights above.
        return MakeFont("MS Shell Dlg", -11, FW_NORMAL, DEFAULT_CHARSET, VARIABLE_PITCH | FF_SWISS);
    case DEFAULT_BITMAP_STOCK: {
        auto data = std::make_shared<CGdiData>(OBJ_BITMAP);
        // The image has 32 bits a pixel for the painter, while m_nBitsPixel makes the bitmap
        // report itself as monochrome. GetObject works out its row from the reported depth: (1 * 1
        // + 15) / 16 * 2 = 2 bytes.
        data->m_image = QImage(1, 1, QImage::Format_RGB32);
        data->m_image.fill(0xFF000000u);
        data->m_nBitsPixel = 1;
        return data;
    }
    default:
        return nullptr;
    }
}

} // namespace

HGDIOBJ RegisterGdiData(CGdiDataPtr data)
{
    if (!data) return nullptr;
    const uintptr_t id = g_nextHandle;
    // Handles go up in steps of 4: 0x10000, then 0x10004, then 0x10008.
    g_nextHandle += 4;
    HandleTable().emplace(id, std::move(data));
    return reinterpret_cast<HGDIOBJ>(id);
}

// The caller gets its own reference, so the data outlives an UnregisterGdiData made while it is in
// use.
CGdiDataPtr FindGdiData(HGDIOBJ handle)
{
    const auto& table = HandleTable();
    const auto it = table.find(reinterpret_cast<uintptr_t>(handle));
    return it == table.end() ? nullptr : it->second;
}

void UnregisterGdiData(HGDIOBJ handle)
{
    auto& table = HandleTable();
    const auto it = table.find(reinterpret_cast<uintptr_t>(handle));
    if (it != table.end() && !it->second->m_bStock) table.erase(it);
}

HGDIOBJ StockObjectHandle(int index)
{
    static auto* stock = new std::map<int, HGDIOBJ>;
    const auto it = stock->find(index);
    // The cache goes by index, so SYSTEM_FONT and DEVICE_DEFAULT_FONT have separate handles though
    // their fonts are alike.
    if (it != stock->end()) return it->second;
    CGdiDataPtr data = MakeStockObject(index);
    if (!data) return nullptr;
    // Set before registering, since from then on UnregisterGdiData must refuse to erase the entry;
    // the cached handle would go stale otherwise.
    data->m_bStock = true;
    const HGDIOBJ handle = RegisterGdiData(std::move(data));
    stock->emplace(index, handle);
    return handle;
}

void EndBitmapPainting(CGdiData& bitmap)
{
    // A second call does nothing, because the painter stays attached but is no longer active.
    if (!bitmap.m_pPainter || !bitmap.m_pPainter->isActive()) return;
    // The painter ends first, so that m_image holds the finished drawing when StoreDibMirror gets
    // the bitmap.
    bitmap.m_pPainter->end();
    StoreDibMirror(bitmap);
}
