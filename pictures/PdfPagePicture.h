#pragma once
// The seam through which the picture object has a page of a PDF file rendered, since the renderer's
// output becomes a bitmap only with the drawing layer: the PDF page renderer installs it; until then a
// PDF file gives no picture.

#include "platform/base/Geometry.h"
#include "platform/base/String.h"
#include "platform/base/Types.h"

#include <functional>
#include <vector>

// A page as the picture object asks for it: the arguments of its load.
struct CPdfPagePictureRequest
{
    CString m_strPath;
    int m_nPage = 0; // counted from 0
    int m_nResolutionX = 0;
    int m_nResolutionY = 0;
    double m_scale = 1.0;
    int m_nBitsPerPixel = 0; // 0 automatic
    int m_nColourFlag = 0;
    COLORREF m_inkColour = 0xFF000000; // none
    double m_fade = 1.0;
};

// The rendered page, inked and faded as asked.
struct CPdfPagePicture
{
    // The page as a BMP file.
    std::vector<BYTE> m_bmpFile;
    // The resolution the page is sized by: its pixels at it make the page's size times the scale.
    CSize m_resolution;
};

using PdfPagePictureSource =
    std::function<BOOL(const CPdfPagePictureRequest& request, CPdfPagePicture& page)>;

void SetPdfPagePictureSource(PdfPagePictureSource source);
// The installed source's answer; FALSE without one.
BOOL RenderPdfPagePicture(const CPdfPagePictureRequest& request, CPdfPagePicture& page);
