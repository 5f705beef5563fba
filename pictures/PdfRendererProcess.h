#pragma once
// Running the PDF page renderer (poppler's pdftoppm) as a child process: its arguments for one page and
// the run itself, started from an argument vector, never through a shell, and ended when it outlasts
// its time.

#include "pictures/PdfPageNames.h"
#include "platform/base/String.h"

#include <chrono>
#include <string>
#include <vector>

// How long a page may take before its renderer is ended.
inline constexpr std::chrono::seconds kPdfRenderTimeLimit{300};

// The renderer's argument vector for one page of a PDF file given by its full path (so that no name
// reads as an option): the page counted from 1 as first and last page, the resolutions, grey or
// monochrome output for 8 and 1 bits, the crop area held to the largest picture the program takes, and
// one output file named outputBase plus the netpbm extension of the depth (".ppm", ".pgm", ".pbm").
std::vector<std::string> PdfRendererArguments(const CString& renderer, const CString& pdfPath,
                                              const CPdfPageRendering& rendering, const CString& outputBase);
// The extension pdftoppm gives its output at a depth.
LPCTSTR PdfRendererOutputExtension(int bitsPerPixel);

// Runs the arguments (the first names the program, found on the PATH when it has no slash) with its
// output streams discarded and waits at most timeLimit, ending the child when it is reached. The error
// text, empty when the child ended with exit status 0.
CString RunPdfRenderer(const std::vector<std::string>& arguments, std::chrono::milliseconds timeLimit);
