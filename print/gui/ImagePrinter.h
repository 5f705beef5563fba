#pragma once
// The image printer: a printer context whose device writes every page as a PNG, JPEG or BMP file in
// place of printing it. Its paper is a real printer context's paper scaled to a chosen image size or
// resolution, with an optional border and a frame with a drop shadow; the print run draws on it exactly
// as on a printer. A one-page output is written to the output file itself; a longer one as
// "<base>_1.<ext>", "<base>_2.<ext>" and so on, page 1 renamed when page 2 begins.

#include "platform/base/String.h"
#include "platform/base/Types.h"

class CPrinterContext;

// Sets `context` up as an image printer from `source` (a context set up for a printer) for
// `outputFile` of `fileType` (the file types 6 JPEG, 7 PNG, 9 BMP), at size option `option` (see
// ImagePrinterGeometry.h), with a `border` of background in pixels around the paper, the frame and
// shadow when `shadow` is set, and the paper's `background` (none, -1, or the colour buttons' "not
// set" mark paints white). FALSE with the reason in `error`; on success `error` is empty.
BOOL RenderImagePrinter(CPrinterContext& context, CString& error, const CPrinterContext& source,
                        const CString& outputFile, int fileType, int option, int border, BOOL shadow,
                        COLORREF background);
