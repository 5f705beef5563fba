#pragma once
// Placing the boxes of a stock form layout: across and down from an edge of the printable page or of
// another box, sized in percent of the page.

#include "forms/model/BoxSpecs.h"

class CFormBox;

// No distance from the edge the box is anchored to.
CBoxSizeSpec NoDistance();
void PlaceAcross(CFormBox& box, int anchor, int refBoxId, double widthPercent);
void PlaceDown(CFormBox& box, int anchor, const CBoxSizeSpec& distance, int refBoxId, double heightPercent);
