#pragma once
// Where a block goes inside an area: the centre, the middle of a side or a corner. Background pictures
// of dialogs and the images and texts of owner-drawn buttons and lists are placed this way.

#include "platform/base/Geometry.h"

// Positions inside an area (PlaceRectInRect) and sides of an image against its text.
enum EPlace : int
{
    PlaceCentre = 0,
    PlaceTop = 1,
    PlaceBottom = 2,
    PlaceRight = 3,
    PlaceLeft = 4,
    PlaceTopRight = 5,
    PlaceTopLeft = 6,
    PlaceBottomRight = 7,
    PlaceBottomLeft = 8,
};

// Whether a position lies against the left, right, top or bottom edge.
bool PlacesLeft(int position);
bool PlacesRight(int position);
bool PlacesTop(int position);
bool PlacesBottom(int position);

// A w by h rectangle placed at `position` inside (left, top, right, bottom) less the margins, cut to
// fit.
CRect PlaceRectInRect(int w, int h, int left, int top, int right, int bottom, int mx, int my, int position);
