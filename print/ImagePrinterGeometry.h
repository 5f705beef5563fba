#pragma once
// The page image of an image printer: the paper of a real printer scaled to a fixed image size or drawn
// at a chosen resolution, inside an optional border of background and a one-pixel frame with its shadow.
// Pure arithmetic, so that the sizes a breeder gets can be checked without drawing anything.

#include "platform/base/Geometry.h"
#include "platform/base/String.h"

#include <vector>

// The size choices of Save Form As, in their order: five image sizes the page fits within, then five
// resolutions; any other choice is the first resolution.
inline constexpr int kImageSizeOptions = 10;

struct CImagePrinterGeometry
{
    // The paper without border, in pixels, and the resolution in both directions.
    int m_nImageWidth = 0;
    int m_nImageHeight = 0;
    int m_nDpi = 0;
    // The paper with its border, from the frame's inside corner; the printing area inside the border.
    CRect m_rcPaper;
    CRect m_rcPrinting;
    // The whole bitmap: the paper, its frame and shadow.
    int m_nBitmapWidth = 0;
    int m_nBitmapHeight = 0;
};

// The geometry of the source printer's paper (its resolution and physical size in its pixels) as an
// image; the error text ("cannot determine printer DPI", "cannot determine paper size", "margins too
// large"), empty on success. `shadow` is the frame's width: 1 with the frame, 0 without.
CString ComputeImagePrinterGeometry(int sourceDpiX, int sourceDpiY, int physicalWidth, int physicalHeight,
                                    int option, int border, int shadow, CImagePrinterGeometry& geometry);

// Where page `page` of an image printer's output goes: the output file's base name with the suffix,
// then "_<page>" for a page above 0, then its extension, in the output file's folder.
CString MakePageFileName(const CString& outputFile, const CString& suffix, int page);

// Every file an output to `outputFile` writes when record n of them has pageCounts[n - 1] pages (each
// record's files carry "_<n>" when there are several), in the order written. A record of several
// pages writes its first page under the name a single page takes, which then passes to its "_1" file
// as the second page begins: that name is written over too, and is listed before its numbered files.
std::vector<CString> ImageOutputFiles(const CString& outputFile, const std::vector<int>& pageCounts);
