#pragma once
// The data behind a drawing-object handle, shared by the C++ objects that wrap it and by the device
// contexts that select it. Internal to the drawing layer.

#include "platform/gui/GdiTypes.h"
#include "platform/gui/PaletteTypes.h"

#include <QFont>
#include <QImage>
#include <QRegion>

#include <memory>
#include <optional>
#include <vector>

class QPainter;
struct CDibSectionData;

struct CGdiData
{
    explicit CGdiData(UINT type) : m_nType(type) {}

    UINT m_nType; // OBJ_PEN, OBJ_BRUSH, OBJ_FONT, OBJ_BITMAP, OBJ_REGION or OBJ_PAL
    bool m_bStock = false;

    LOGPEN m_pen{};

    LOGBRUSH m_brush{};
    QImage m_pattern; // BS_PATTERN: a copy of the pattern bitmap
    bool m_bMonoPattern = false;

    LOGFONT m_font{};
    mutable std::optional<QFont> m_qfont; // the font at its own height taken as pixels

    QImage m_image;                 // bitmaps, always 32 bits a pixel so that a painter can draw on them
    WORD m_nBitsPixel = 32;         // what the bitmap reports: 1 for monochrome ones
    bool m_bSelected = false;       // selected into a memory DC (only one DC at a time)
    QPainter* m_pPainter = nullptr; // the painter drawing on m_image, if one is active
    // DIB sections: the bytes the program writes, of which m_image is the mirror (DibSectionData.h).
    std::shared_ptr<CDibSectionData> m_pDib;

    std::vector<PALETTEENTRY> m_palette; // OBJ_PAL

    QRegion m_region; // device units
};
typedef std::shared_ptr<CGdiData> CGdiDataPtr;

// The handle table. A handle stays valid until it is unregistered; stock objects never are.
HGDIOBJ RegisterGdiData(CGdiDataPtr data);
CGdiDataPtr FindGdiData(HGDIOBJ handle);
void UnregisterGdiData(HGDIOBJ handle);

// The stock objects, made on first use; -1 is the 1x1 monochrome bitmap of a new memory DC.
inline constexpr int DEFAULT_BITMAP_STOCK = -1;
HGDIOBJ StockObjectHandle(int index);

// Ends the painter drawing on a bitmap, so that its pixels can be read or copied; the DC that owned the
// painter begins a new one at its next drawing operation.
void EndBitmapPainting(CGdiData& bitmap);

// The Qt font for a LOGFONT at a height in device pixels (LOGFONT sign rules: negative is the em,
// positive the cell, 0 a default).
QFont RealizeFont(const LOGFONT& font, LONG deviceHeight, bool noHinting = false);
