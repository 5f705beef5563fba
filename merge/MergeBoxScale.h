#pragma once
// Where a merge-fields box's items lie on a device: the box's top left there, its layout resolution
// and the scale from the layout to the device. The drawing goes from inches to the device with it, the
// designer from a rectangle dragged on the screen back to inches.

#include "platform/base/Geometry.h"

struct SMergeBoxScale
{
    CPoint origin;
    int pixelsPerInchX = 96;
    int pixelsPerInchY = 96;
    int zoomNumX = 1;
    int zoomNumY = 1;
    int zoomDenX = 1;
    int zoomDenY = 1;
};

// A rectangle of the box in inches from its top left.
struct SMergeInchRect
{
    double x = 0;
    double y = 0;
    double w = 0;
    double h = 0;
};

// The device rectangle, moved back by the box's origin, in inches at the scale.
SMergeInchRect DeviceRectToInches(const CRect& rect, const SMergeBoxScale& scale);
