#pragma once
// The zoom of the document form view: the printer's page geometry of the displayed form turned into
// screen pixels at the chosen zoom, the pages laid one below the other, each in a cell of the paper
// and a gap around it.

#include "platform/base/Geometry.h"

// The zoom choices, by index: 0..15 fixed percentages, then the fits.
inline constexpr int kZoomPageWidth = 16;
inline constexpr int kZoomPageHeight = 17;
inline constexpr int kZoomWholePage = 18;
inline constexpr int kZoomAllPages = 19;
// The number of choices, and the index that stands for no stored zoom.
inline constexpr int kZoomCount = 20;
// The list texts in index order, separated by commas.
extern const char kZoomChoices[];
// The scale of a fixed zoom (100% is 1.0); 0 for a fit.
double GetZoomFactor(int index);

// The page in printer pixels, and the resolution it has.
struct SPrinterPageGeometry
{
    CSize resolution;  // dots per inch
    CSize paper;       // the whole sheet
    CRect margins;     // what the printer cannot print on: left, top, right, bottom
    CSize formArea;    // the printable area the form is laid out on
    int pageCount = 1; // of the laid-out form
};

// The same in screen pixels at a zoom.
struct SScreenPageGeometry
{
    BOOL valid = FALSE; // FALSE: the client is too small for the gaps and bars
    CRect margins;
    CSize formArea;
    CSize paper;
    CSize gap;  // around each sheet, horizontally and vertically
    CSize cell; // a sheet with its gaps
};

// Where the window may draw: its client area as it would be without scroll bars, and their sizes.
struct SScreenClient
{
    CSize dpi;
    CSize size;
    CSize bars; // the vertical bar's width, the horizontal bar's height
};

// The screen geometry at `zoom` (an index outside 0..19 counts as "Page Width"); without gaps the
// pages touch each other. A fit choice takes the scroll bars its result needs into account.
SScreenPageGeometry ComputeScreenGeometry(const SPrinterPageGeometry& printer, int zoom,
                                          const SScreenClient& client, BOOL gaps);
