#pragma once
// The seam through which a DIB picture has one page of a PDF file rendered into a bitmap when the file
// is neither JPEG nor BMP. The PDF pages subsystem installs the renderer; until then no page is made.

#include "platform/base/String.h"
#include "platform/gui/GdiTypes.h"

#include <functional>

struct CPdfPageRequest
{
    CString m_strPath;
    int m_nPage = 0;
    int m_nDotsPerInchX = 300;
    int m_nDotsPerInchY = 300;
    int m_nBitsPerPixel = 24; // 1, 8 or 24
    int m_nColourFlag = 0;
    COLORREF m_inkColour = 0xFFFFFFFF;
    double m_fade = 1.0;
    int m_nMakeMask = 0;
};

// Renders the page into a new DIB section (`bitmap`); the error text, empty on success.
using PdfPageRenderer = std::function<CString(const CPdfPageRequest& request, HBITMAP& bitmap)>;

void SetPdfPageRenderer(PdfPageRenderer renderer);
// The installed renderer's answer, or "No PDF page renderer is installed" without a bitmap.
CString RenderPdfPage(const CPdfPageRequest& request, HBITMAP& bitmap);
