#pragma once
// Test resources for menu command images: toolbars of 16 by 15 images, each with a 16-colour bitmap
// of the same id in which image k is filled with the colour given for it.

#include "tests/persist/ResourceBlob.h"

#include "platform/gui/GdiTypes.h"

#include <vector>

struct CTestToolbar
{
    WORD id;
    WORD version;
    std::vector<WORD> commands;  // 0 for a separator
    std::vector<COLORREF> fills; // one for each image; none makes a toolbar without a bitmap
};

// The palette of the bitmaps: the four colours that follow the system colours, then plain ones.
inline const std::vector<COLORREF>& ToolbarTestPalette()
{
    static const std::vector<COLORREF> palette = {
        RGB(0, 0, 0),     RGB(128, 128, 128), RGB(192, 192, 192), RGB(255, 255, 255),
        RGB(200, 30, 40), RGB(30, 160, 60),   RGB(40, 60, 210),   RGB(230, 200, 20),
    };
    return palette;
}

inline void PutToolbarTestWord(std::vector<BYTE>& out, DWORD value, int bytes)
{
    for (int k = 0; k < bytes; ++k)
        out.push_back(BYTE(value >> (8 * k)));
}

// A 4-bit bitmap resource of the images side by side, rows from the bottom.
inline std::vector<BYTE> ToolbarTestBitmap(const std::vector<COLORREF>& fills)
{
    const std::vector<COLORREF>& palette = ToolbarTestPalette();
    const int width = 16 * int(fills.size());
    std::vector<BYTE> dib;
    PutToolbarTestWord(dib, 40, 4);
    PutToolbarTestWord(dib, DWORD(width), 4);
    PutToolbarTestWord(dib, 15, 4);
    PutToolbarTestWord(dib, 1, 2);
    PutToolbarTestWord(dib, 4, 2);
    for (DWORD field : {0u, 0u, 0u, 0u, 16u, 0u})
        PutToolbarTestWord(dib, field, 4);
    for (int i = 0; i < 16; ++i) {
        const COLORREF c = i < int(palette.size()) ? palette[size_t(i)] : RGB(0, 0, 0);
        dib.insert(dib.end(), {GetBValue(c), GetGValue(c), GetRValue(c), 0});
    }
    const int rowBytes = ((width * 4 + 31) / 32) * 4;
    for (int y = 0; y < 15; ++y) {
        std::vector<BYTE> row(size_t(rowBytes), 0);
        for (int x = 0; x < width; ++x) {
            const COLORREF fill = fills[size_t(x / 16)];
            int index = 0;
            while (index < int(palette.size()) && palette[size_t(index)] != fill)
                ++index;
            row[size_t(x / 2)] |= BYTE((index & 0xF) << (x % 2 ? 0 : 4));
        }
        dib.insert(dib.end(), row.begin(), row.end());
    }
    return dib;
}

// The toolbars and their bitmaps, added in the blob's order (bitmaps first, then toolbars).
inline void AddTestToolbars(CTestResources& resources, const std::vector<CTestToolbar>& toolbars)
{
    for (const CTestToolbar& toolbar : toolbars) {
        if (!toolbar.fills.empty()) resources.Add(2, toolbar.id, ToolbarTestBitmap(toolbar.fills));
    }
    for (const CTestToolbar& toolbar : toolbars) {
        std::vector<BYTE> data;
        for (WORD value : {toolbar.version, WORD(16), WORD(15), WORD(toolbar.commands.size())})
            PutToolbarTestWord(data, value, 2);
        for (WORD command : toolbar.commands)
            PutToolbarTestWord(data, command, 2);
        resources.Add(241, toolbar.id, data);
    }
}
