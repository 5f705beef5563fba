#pragma once
// What laying a document form out on one output yields and needs: the form's results (resolution,
// page, margins, printable page, extent and page count) and the output device's resolution. Boxes are
// placed on one tall strip of pages: page k holds the rows k × page height to (k + 1) × page height - 1.

#include "platform/base/Geometry.h"
#include "platform/base/Types.h"

class CTextLayout;
struct CTextLayoutRequest;

// Bits of CFormBox::m_layoutKnown: the parts of a box already fixed.
inline constexpr int kLayoutKnownX = 1;
inline constexpr int kLayoutKnownY = 2;
inline constexpr int kLayoutKnownWidth = 4;
inline constexpr int kLayoutKnownHeight = 8;
inline constexpr int kLayoutKnownAll = 15;

// Flag of CDocForm::Layout: growing boxes keep their specified heights (the form view's outline mode).
inline constexpr int kLayoutKeepSpecifiedHeights = 1;

// The layout results of a form, in device units; all 0 and not valid until a layout completes.
struct CFormLayoutResults
{
    int xResolution = 0; // device units per inch
    int yResolution = 0;
    int pageWidth = 0;
    int pageHeight = 0;
    CRect margins; // the page border's insets
    int printableWidth = 0;
    int printableHeight = 0;
    int extentX = 0; // the largest right and bottom edges of the boxes
    int extentY = 0;
    int pageCount = 0;
    BOOL layoutValid = FALSE;
};

// The output a form is laid out for. The GUI half answers from a device context (its own resolution
// for a resolution DC, else the device's pixels per inch); box kinds that measure their contents on the
// device reach it through the device they are given.
class CLayoutDevice
{
public:
    virtual ~CLayoutDevice() = default;
    virtual int GetXResolution() const = 0;
    virtual int GetYResolution() const = 0;
    // Lays a marked-up text out with the device's fonts at its resolution. A device that is only a
    // resolution has no fonts to measure with and leaves the layout empty.
    virtual void LayoutText(CTextLayout& layout, LPCTSTR text, const CTextLayoutRequest& request);
};

// A device that is only a resolution: for checks and for laying out without measuring on a device.
class CResolutionOnlyDevice : public CLayoutDevice
{
public:
    CResolutionOnlyDevice(int xResolution, int yResolution) : m_x(xResolution), m_y(yResolution) {}
    int GetXResolution() const override { return m_x; }
    int GetYResolution() const override { return m_y; }

private:
    int m_x;
    int m_y;
};
