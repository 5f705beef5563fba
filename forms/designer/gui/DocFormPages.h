#pragma once
// A document form laid out once for a record on the printer's page and drawn from that layout on any
// device: the screen at its zoom, an image at its resolution, a PDF file at the printer's own.

#include "platform/base/String.h"
#include "platform/base/Geometry.h"
#include "platform/base/Types.h"

#include <memory>

class CDC;
class CDocForm;
class CFormBox;
class CRegister;

// The form of `text` laid out for the record on `printer`'s printable area; none when the text cannot
// be read or the form not laid out.
std::unique_ptr<CDocForm> LayOutDocForm(CRegister& reg, int record, const CString& text, CDC& printer);
// A form already read and given its record laid out on `printer` into a printing area of `formArea`;
// none when it cannot be laid out.
std::unique_ptr<CDocForm> LayOutReadDocForm(std::unique_ptr<CDocForm> form, CRegister& reg, CDC& printer,
                                            CSize formArea);

// Where the part of a laid-out box that falls on the page lies on `sheet`; FALSE when none of it does.
BOOL GetBoxRectOnSheet(const CFormBox& box, int page, CSize layoutPage, const CRect& sheet, CRect& rect);
// One page of a laid-out form drawn into `sheet` (the printable area of the page on `dc`), each box
// scaled from the `layoutPage` it was laid out on; only what meets `clip` is drawn. `flags` are the box
// drawing flags (the form view's screen flag).
void DrawDocFormPage(CDC& dc, const CDocForm& form, int page, CSize layoutPage, const CRect& sheet,
                     const CRect& clip, int flags = 0);

// What surrounds the sheet in a page picture: a margin of `background` paper, in pixels, and with
// `paperEdge` a black line round the paper with a grey shadow at its right and bottom.
struct CPagePictureFrame
{
    int margin = 0;
    BOOL paperEdge = FALSE;
    COLORREF background = 0xFFFFFF;
};

// The pages of a form laid out on the reference A4 printer written as PNG pictures of the whole sheet at
// `dpi` dots per inch (recorded in the files), in `frame`: one page to `path` itself, more to
// "<base>_1.png", "<base>_2.png" and so on beside it. FALSE when a file cannot be written.
BOOL SaveDocFormAsPng(const CDocForm& form, const CString& path, int dpi,
                      const CPagePictureFrame& frame = {});
// The pages of a form laid out on the reference A4 printer written into one PDF file at its 600 dots
// per inch, titled `title` (the form's name: a PDF sent on must not show the breeder's folders). FALSE
// when the file cannot be made.
BOOL SaveDocFormAsPdf(const CDocForm& form, const CString& path, const CString& title);
