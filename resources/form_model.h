#pragma once
// Ids of the form model's texts: the choices of the geometry editors (each choice's stored code being
// its position in its comma-separated list) and the caption of a box's properties. Included by the
// resource script and by the program's C++ code, so it holds nothing but #define lines of numbers.

#define IDS_WIDTH_SPEC_CHOICES 10200
#define IDS_HEIGHT_SPEC_CHOICES 10201
#define IDS_HORIZONTAL_POSITION_CHOICES 10202
#define IDS_VERTICAL_POSITION_CHOICES 10203
// The box's name given.
#define IDS_BOX_PROPERTIES_CAPTION 10204
