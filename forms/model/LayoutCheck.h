#pragma once
// The check of a laid-out document form after the designer changed it: boxes sticking out past the
// left or right edge of the printable area, boxes crossing a page break that may not span pages, and
// boxes overlapping one another. The user sees the problems and may take the edit back.

#include "platform/base/Array.h"
#include "platform/base/String.h"

class CDocForm;

// One line of the problems for the boxes named: "- <count> box overlaps <area> (<names>)", the plural
// " boxes overlap " from two boxes on, after a line break when `message` holds lines already. Nothing
// for a count below 1.
void AppendLayoutProblem(CString& message, int count, LPCTSTR area, const CStringArray& boxNames);

// The problems of the boxes of a laid-out form on pages `formWidth` wide and `pageHeight` high (the
// printable area, in the layout's pixels), a line for the left margin, the right margin, the bottom
// margin and the overlaps in that order; empty when there are none, or when the form is not laid out.
// The top edge is not checked: the layout never places a box above its page.
CString CheckFormLayout(const CDocForm& form, int formWidth, int pageHeight);
