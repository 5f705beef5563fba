#pragma once
// Playing metafiles onto any device context: nothing on Linux plays them, so the program reads the
// published record layouts itself. State (colours, modes, text alignment, mapping, window and viewport,
// save and restore), objects (pens, brushes and pattern brushes, fonts, regions; the slots of palettes),
// clipping, lines, polylines, polygons, poly-polygons, rectangles, round rectangles, ellipses, arcs, pies,
// chords, regions, texts, pixels and DIB blits and bits are drawn, and an enhanced metafile's world
// transform, Béziers, paths and clipping path; other records are skipped. A record whose size, counts,
// object index or coordinates do not hold is skipped, and one whose size does not fit ends the play.
// Whatever a metafile clips to, nothing is drawn outside the destination.

#include "pictures/EnhMetafilePicture.h"
#include "pictures/MetafilePicture.h"
#include "platform/base/Geometry.h"

class CDC;

// Plays the picture whole into `destination` at the largest size of its box's proportions that fits (in
// the device's millimetres), centred, clipped to the destination and `clip`. FALSE when nothing is loaded
// or the destination is empty.
BOOL PlayWindowsMetafile(CDC& dc, const CMetafilePicture& picture, const CRect& destination,
                         const CRect& clip);
// Plays the picture stretched so that its frame fills `destination`, clipped to it and `clip`. FALSE
// when nothing is loaded or the destination is empty.
BOOL PlayEnhMetafile(CDC& dc, const CEnhMetafilePicture& picture, const CRect& destination,
                     const CRect& clip);
