#pragma once
// How the built-in pedigree and certificate layouts place their boxes: a row across the top of the
// page, left to right, all as high as the first, each after the one before it by a gap or flush with
// the right margin; and boxes stacked below it, each a gap below another.

#include "forms/model/FormBox.h"

#include <memory>
#include <vector>

class CDocForm;

// One box of a row: its width and its gap from the box before it, in percent of the printable width.
struct CRowBox
{
    std::unique_ptr<CFormBox> box;
    double width;
    double gap = 0;
    // Placed from the right margin, ending the row flush with it; the gap is then not used.
    bool fromRightMargin = false;
};

// Adds the boxes to the form: the first at the top left corner of the printable page, `height` percent
// of the printable height tall; the others aligned with its top and as tall. The first box's id, or 0
// for an empty row.
int AddBoxRow(CDocForm& form, std::vector<CRowBox> boxes, double height);

// Adds the box from the left (or right) margin, `width` percent of the printable width, `height`
// percent of the printable height, `gap` percent below the box `above` (at the top margin for 0).
int AddBoxBelow(CDocForm& form, std::unique_ptr<CFormBox> box, int above, double gap, double height,
                double width = 100, bool fromRightMargin = false);

// The thin frame of the built-in layouts' text boxes: all four sides in black, 0.005 in wide, with
// 0.02 in inside.
void SetThinFrame(CFormBox& box);
