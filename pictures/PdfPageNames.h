#pragma once
// The names around one rendered PDF page: the check of a PDF file's name, the page cache's two files
// beside the PDF and the signature line that says which rendering the cached page is, and the
// page list that chooses a PDF page for each printed page.

#include "platform/base/String.h"
#include "platform/base/Types.h"

// How one page is rendered and taken over as a picture; every field is part of the signature.
struct CPdfPageRendering
{
    int resolutionX = 300;
    int resolutionY = 300;
    int bitsPerPixel = 24;           // 1, 8 or 24
    int colourFlag = 0;              // tri-state
    int page = 0;                    // counted from 0
    COLORREF inkColour = 0xFF000000; // none
    double fade = 0;
    int makeMask = 0; // tri-state
};

// The error text of a PDF file name before the file is looked at: "PDF filename missing" for an
// empty name, "PDF extension expected" unless it ends in ".pdf" (any case) after at least one
// character; empty when the name will do.
CString CheckPdfFileName(const CString& path);

// The cache files of a page of an existing PDF file: "_vrel_cache_" + base + ".bmp" and ".sig" in
// the PDF's folder, base being the PDF's name before its first full stop, the resolutions, the depth
// + 1 and the page + 1; and the signature line. FALSE when the file is no readable regular file or
// its path does not split into folder, name and extension. The line holds the file's time to the
// second, so that a PDF rewritten within a minute at the same size is not served from the cache.
BOOL MakePdfCacheNames(CString& sigPath, CString& bmpPath, CString& signature, const CString& pdfPath,
                       const CPdfPageRendering& rendering);

// The PDF page (counted from 0) of the printed page `index` (counted from 0) by a page list such as
// "2-3,7": items take their pages in turn, "n-m" pages n to m and a lone number "n" the one page n;
// an open item "n-" takes page n and every page after it. An empty list gives the index itself; an unreadable
// number, a range that counts no pages or an index beyond the list gives -1.
int MapPdfPageIndex(int index, LPCTSTR pageList);
