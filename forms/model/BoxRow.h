#pragma once
// A row of boxes across the top of a page, as the built-in pedigree and certificate layouts head
// their pages: left to right, all as high as the first, each after the one before it by a gap or
// flush with the right margin.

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

// The thin frame of the built-in layouts' text boxes: all four sides in black, 0.005 in wide, with
// 0.02 in inside.
void SetThinFrame(CFormBox& box);
