#pragma once
// The HTML text an HTML form produces for a record: its markup expanded with every record value made
// safe to stand in HTML, then broken into the lines the HTML form view shows, copies and saves.

#include "platform/base/Array.h"
#include "platform/base/String.h"

class CRegister;

// Lines longer than this are broken between words.
inline constexpr int kHtmlFormLineWidth = 80;

// A markup text for record r: its angle fields with their values escaped (but for the tags the program
// makes of title highlight styles and ancestor backgrounds), its bracket markup, then its brace codes
// dropped.
CString ExpandHtmlFormMarkup(CRegister& reg, int record, LPCTSTR markup);
// The expansion split at its line breaks and wrapped at kHtmlFormLineWidth.
void ProduceHtmlFormLines(CRegister& reg, int record, LPCTSTR markup, CStringArray& lines);
