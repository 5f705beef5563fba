#pragma once
// How an own-store row looks: its picture from the shared button images and its text at the left, in
// the selection colours when selected; a disabled list shows grey text on the button face.

#include "platform/gui/OwnerDraw.h"
#include "ui/controls/gui/ImageTextLayout.h"

class CStoreItem;

// The layout of a row: text at the left, the picture 4 pixels in; no picture for a negative number.
CImageTextLayout StoreRowLayout(int nImage);

// Draws the row of the owner-drawing record; an item outside the store (null) gets the background
// only.
void DrawStoreRow(const DRAWITEMSTRUCT& item, const CStoreItem* pItem, BOOL bListDisabled);
