/*
 * Turns a printer's paper size into the pixel layout of a page image, and works out the names of
 * the files the pages go to. The layout is built outwards: image size and resolution first, then
 * the printing area, the paper round it and the bitmap round that. The file list gets each name
 * from MakePageFileName, so both follow one naming rule. No state is kept between calls.
 */
#include "print/ImagePrinterGeometry.h"

#include "persist/PathParts.h"
#include "text/Path.h"

#include <algorithm>
#include <iterator>

namespace {

constexpr int kFitWithin[][2] = {{640, 480}, {800, 600}, {1024, 768}, {1280, 1024}, {1600, 1200}};
constexpr int kResolutions[] = {75, 150, 300, 600, 1200};
constexpr int kFixedSizes = int(std::size(kFitWithin));
// The paper is measured at this resolution before it is scaled into a fixed size.
constexpr int kMeasuringDpi = 600;

} // namespace

CString ComputeImagePrinterGeometry(int sourceDpiX, int sourceDpiY, int physicalWidth, int physicalHeight,
                                    int option, int border, int shadow, CImagePrinterGeometry& geometry)
{
    // Cleared first, but a late failure can leave some sizes filled in: use the result only when
    // the returned text is empty.
    geometry = CImagePrinterGeometry();
    if (sourceDpiX < 1 || sourceDpiY < 1) return "cannot determine printer DPI";
    const double paperWidth = double(physicalWidth) / sourceDpiX;
    const double paperHeight = double(physicalHeight) / sourceDpiY;
    if (paperWidth < 0.01 || paperHeight < 0.01) return "cannot determine paper size";
    if (border < 0) return "margins too large";

    if (option >= 0 && option < kFixedSizes) {
        // What the bitmap adds to the image in each direction: the frame and border before it, the
        // border and two shadow widths after it. With shadow 1 and border 10 that is 23, so 640 by
        // 480 leaves 617 by 457.
        const int reserve = 3 * shadow + 2 * border;
        const int available[2] = {kFitWithin[option][0] - reserve, kFitWithin[option][1] - reserve};
        if (available[0] < 1 || available[1] < 1) return "margins too large";
        const int measuredWidth = int(paperWidth * kMeasuringDpi);
        const int measuredHeight = int(paperHeight * kMeasuringDpi);
        // The smaller ratio keeps the paper's proportions and fits both directions. Paper of 8.5
        // by 11 inches measures 5100 by 6600, so height decides: the width becomes 353 and the
        // resolution 42.
        const double scale =
            std::min(double(available[0]) / measuredWidth, double(available[1]) / measuredHeight);
        geometry.m_nImageWidth = int(measuredWidth * scale);
        geometry.m_nImageHeight = int(measuredHeight * scale);
        geometry.m_nDpi = int(scale * kMeasuringDpi + 0.5);
    } else {
        const bool resolution = option >= kFixedSizes && option < kImageSizeOptions;
        // Option 7 gives entry 2, 300 dpi, so 8.5 inches become 2550 pixels; -1 or 10 gives 75
        // dpi.
        geometry.m_nDpi = kResolutions[resolution ? option - kFixedSizes : 0];
        geometry.m_nImageWidth = int(paperWidth * geometry.m_nDpi + 0.5);
        geometry.m_nImageHeight = int(paperHeight * geometry.m_nDpi + 0.5);
    }
    // A page that scales to nothing cannot be drawn or written.
    if (geometry.m_nImageWidth < 1 || geometry.m_nImageHeight < 1 || geometry.m_nDpi < 1)
        return "margins too large";

    // With shadow 1, border 10 and width 353, printing spans 11 to 364, the paper 1 to 374, and
    // the bitmap is 376 wide.
    geometry.m_rcPrinting = CRect(shadow + border, shadow + border, shadow + border + geometry.m_nImageWidth,
                                  shadow + border + geometry.m_nImageHeight);
    geometry.m_rcPaper =
        CRect(shadow, shadow, geometry.m_rcPrinting.right + border, geometry.m_rcPrinting.bottom + border);
    geometry.m_nBitmapWidth = geometry.m_rcPaper.right + 2 * shadow;
    geometry.m_nBitmapHeight = geometry.m_rcPaper.bottom + 2 * shadow;
    return "";
}

// "out.bmp" with suffix "_2" and page 3 becomes "out_2_3.bmp".
CString MakePageFileName(const CString& outputFile, const CString& suffix, int page)
{
    CString folder, name, base, ext;
    SplitPath(outputFile, &folder, &name);
    const BOOL hasExtension = SplitExtension(name, &base, &ext);
    if (!hasExtension) base = name;
    CString pageName = base + suffix;
    if (page > 0) {
        CString number;
        number.Format("_%d", page);
        pageName += number;
    }
    if (hasExtension) pageName += "." + ext;
    return folder.IsEmpty() ? pageName : JoinPath(folder, pageName);
}

std::vector<CString> ImageOutputFiles(const CString& outputFile, const std::vector<int>& pageCounts)
{
    std::vector<CString> files;
    for (size_t record = 0; record < pageCounts.size(); ++record) {
        CString suffix;
        if (pageCounts.size() > 1) suffix.Format("_%d", int(record + 1));
        files.push_back(MakePageFileName(outputFile, suffix, 0));
        // Counts {1, 3} for "out.bmp" list out_1, out_2, out_2_1, out_2_2 and out_2_3, each with
        // its extension.
        for (int page = 1; pageCounts[record] > 1 && page <= pageCounts[record]; ++page)
            files.push_back(MakePageFileName(outputFile, suffix, page));
    }
    return files;
}
