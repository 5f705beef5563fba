#pragma once
// How an own-store row looks: its picture from the shared button images and its text at the left, in
// the selection colours when selected. A disabled list box shows grey text on the button face; a
// disabled combo box grey text and the disabled look of the picture.

#include "platform/gui/OwnerDraw.h"
#include "ui/controls/gui/ImageTextLayout.h"

class CStoreItem;

// The layout of a row: text at the left, the picture 4 pixels in; no picture for a negative number.
CImageTextLayout StoreRowLayout(int nImage);

enum class EStoreRowLook
{
    Normal,
    DisabledList,
    DisabledCombo,
};

// Draws the row of the owner-drawing record; an item outside the store (null) gets the background
// only.
void DrawStoreRow(const DRAWITEMSTRUCT& item, const CStoreItem* pItem, EStoreRowLook look);
