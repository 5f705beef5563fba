#pragma once
// CTextLayout: a marked-up text turned into positioned lines of runs inside a box of a given width,
// measured once on one device and drawn later at any size. The codes are interpreted first (BraceMarkup.h);
// the paragraphs are then broken into lines at word boundaries, with tabs, indents, pictures and
// pagination.

#include "forms/render/BraceMarkup.h"
#include "forms/render/TextLine.h"
#include "forms/render/TextMeasurer.h"

#include <vector>

enum ETextLayoutFlags
{
    kLayoutTidyBlankLines = 1,
    kLayoutRotated = 2,      // the text runs upwards: width and height exchanged
    kLayoutKeepLastLine = 4, // the last line that fits the height does not wrap
};

enum ELineAlignment
{
    kAlignLeft = 0,
    kAlignCentre = 1,
    kAlignRight = 2,
};

struct CTextLayoutRequest
{
    CBraceMarkupOptions markup;
    int width = 0;
    int height = -1; // -1: no limit
    int firstPageRemaining = -1;
    int pageHeight = -1;
    int flags = 0;
};

class CTextLayout
{
public:
    // Replaces any earlier layout. The markup options' resolutions are the device's.
    void LayoutText(LPCTSTR text, const CTextLayoutRequest& request, CTextMeasurer& measurer);
    // Lays out text already interpreted.
    void LayoutMarkedUpText(const CMarkedUpText& marked, const CTextLayoutRequest& request,
                            CTextMeasurer& measurer);

    // The widest line, 0 without lines.
    int MaxLineWidth() const;
    // Left, centred or right within the widest line; with clampAtZero no line starts left of 0.
    void AlignLines(int alignment, BOOL clampAtZero);
    // Extents and lines held to the size (exchanged when rotated), which is taken as at least 0.
    void ClampToSize(int width, int height);

    std::vector<CTextLine> m_lines;
    std::vector<CInlineItem> m_items;
    std::vector<CTextStyle> m_fontStyles;
    std::vector<CLayoutFontMetrics> m_fontMetrics; // by font index, as measured; drawing scales them
    int m_extentWidth = 0;
    int m_extentHeight = 0;
    int m_leftOverhang = 0;
    int m_rightOverhang = 0;
    int m_yResolution = 0;
    bool m_rotated = false;
};
