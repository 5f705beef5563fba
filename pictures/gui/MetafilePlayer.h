#pragma once
// Playing a Windows metafile onto any device context: nothing on Linux plays metafiles, so the program
// reads the published record layout itself. Window origin and extent, pens and brushes (the object table
// bounded by the header's object count), moves, lines, polylines, polygons, rectangles and ellipses are
// drawn; other records are skipped, and a record whose size, counts or object index do not hold ends
// the play or is skipped.

#include "pictures/MetafilePicture.h"
#include "platform/base/Geometry.h"

class CDC;

// Plays the picture whole into `destination` (device units), at the largest size of its box's proportions
// that fits, centred, clipped to the destination. FALSE when nothing is loaded or the destination is
// empty.
BOOL PlayWindowsMetafile(CDC& dc, const CMetafilePicture& picture, const CRect& destination);
