#pragma once
// Scaling of points, rectangles and picture sizes: by whole-number ratios, rounded as MulDiv rounds,
// and by the physical size of a device's pixels, so that a picture keeps its proportions on a device
// whose pixels are not square.

#include "platform/base/Geometry.h"

class CDC;

// Left and right scaled by xNum / xDenom, top and bottom by yNum / yDenom.
CRect ScaleRect(const CRect& rect, int xNum, int yNum, int xDenom, int yDenom);
CPoint ScalePoint(const CPoint& point, int xNum, int yNum, int xDenom, int yDenom);

// The largest size with the picture's physical proportions on the device that fits the box; the box
// itself when a picture dimension is 0 or less.
CSize FitSizeToDevice(CDC* pDC, int boxWidth, int boxHeight, int pictureWidth, int pictureHeight);
// The same for sizes in fractions; the box when a picture dimension is below 0.005 either way.
CSize ScaleToDevice(CDC* pDC, double boxWidth, double boxHeight, double pictureWidth, double pictureHeight);
