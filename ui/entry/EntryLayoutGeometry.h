#pragma once
// Where the fields of a generic entry window stand: each field in a column of label and control, the
// columns in bands, optional group boxes and etched separators between bands or columns, and OK and
// Cancel below everything in a dialog. Pure geometry in pixels over what the fields measured; the
// entry layout moves the fields' windows to the places found here.

#include "platform/base/Geometry.h"
#include "platform/base/Types.h"

#include <vector>

// The layout bits of an entry field's flag word.
enum : DWORD
{
    kEntryNewColumn = 0x2,
    kEntryNewBand = 0x8,
    kEntryOpensGroup = 0x10,
    kEntryClosesGroup = 0x20,
    kEntrySeparator = 0x40,
    kEntryRowFirst = 0x8000,        // on the first field: row-first flow for the whole window
    kEntryDisabled = 0x80000,       // the field starts disabled
    kEntryStretch = 0x400000,       // widened to the right edge of the widest field
    kEntryGroupRowFirst = 0x800000, // on a group's first field: row-first flow inside the group
};

struct SEntryFieldBox
{
    // Measured: the flags, the label's width plus 4 (0 for a label above or none), the width of the
    // control part, the height, and whether the control part widens to fill its column.
    DWORD flags = 0;
    int labelWidth = 0;
    int controlWidth = 0;
    int height = 0;
    BOOL stretchable = FALSE;

    // Found: the label column's width, the field's width and its origin in the client area.
    int labelColumn = 0;
    int width = 0;
    CPoint origin;
};

struct SEntrySeparator
{
    CPoint start;
    int length;
};

struct SEntryGroupBox
{
    int openingField; // its group caption is the box's text
    CRect rect;
};

struct SEntryLayoutGeometry
{
    std::vector<SEntryGroupBox> groupBoxes;
    std::vector<SEntrySeparator> verticalSeparators;
    std::vector<SEntrySeparator> horizontalSeparators;
    CRect okButton;
    CRect cancelButton;
    CSize client;
};

// Lays the fields out with the horizontal dialog base unit `baseUnit`, the group boxes' insets (left,
// top, right, bottom) and, for a dialog, the size of its OK button (a page has no buttons). Fields
// without flags stand in one column with one label column and one right edge.
SEntryLayoutGeometry LayOutEntryFields(std::vector<SEntryFieldBox>& fields, int baseUnit,
                                       const CRect& groupInsets, BOOL isPage, CSize buttonSize);
