#pragma once
// The watermark of a document form: the form's picture drawn behind the boxes of one page, placed,
// tiled and shifted as the form's print settings say. The printed page (print/gui's print run) and the
// form on screen (the form view) draw it through this one routine, so that both show the same.

#include "platform/base/Geometry.h"
#include "platform/base/Types.h"

class CDC;
class CDocForm;

// Draws the watermark of form page `formPage` (from 0) of the laid-out form on `dc` at the device's
// resolution: placed and tiled in `sheetArea` (the whole sheet or label) when the form bleeds, else
// inside the page border of `pageArea`, and drawn only inside `pageArea`. The form's resolved
// watermark file is taken from the shared picture cache in the print settings' rendering, or with
// `onScreen` in the screen's unless the form uses its print settings there. FALSE, nothing drawn,
// without a file, for a picture that does not load, or for a PDF page the page list does not serve.
BOOL DrawFormWatermark(CDC& dc, const CDocForm& form, int formPage, const CRect& pageArea,
                       const CRect& sheetArea, BOOL onScreen = FALSE);
