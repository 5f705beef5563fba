#pragma once
// Pictures of pages and windows kept against golden pictures looked at by eye: the share of pixels that
// differ much, a page of a PDF as a picture, and the comparison with a kept picture. Text may move by a
// pixel between font versions, so pictures agree within a small share. PELLIDOR_UPDATE_GOLDEN=1 writes
// the kept pictures anew (look at them before committing); PELLIDOR_SHOTS gets a copy of each.

#include "platform/base/String.h"

#include <QImage>

// The share of pixels of two pictures of one size that differ by more than a quarter of the range in
// some channel.
double DifferingShare(const QImage& a, const QImage& b);

// Page `page` (from 1) of a PDF file as a picture of `dpi` by pdftoppm, written beside `prefix`; a null
// picture when pdftoppm is missing or fails.
QImage PdfPageAsPicture(const CString& pdf, int page, int dpi, const CString& prefix);

// `shown` against the golden picture `name` of the test's "golden" folder: the same size, and at most
// a hundredth of its pixels differing much.
void ExpectLooksAsKept(const QImage& shown, const char* name);
