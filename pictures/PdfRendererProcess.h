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

// The address space a renderer may take: room for the largest picture with the renderer's own
// working copies of it.
inline constexpr long long kMaxRendererMemoryBytes = 2LL << 30;

// Runs the arguments (the first names the program, found on the PATH when it has no slash) with its
// output streams discarded and waits at most timeLimit, ending the child when it is reached. The child
// may write no file larger than a picture file may be (a page too large ends it) and take no more
// memory than kMaxRendererMemoryBytes. The error text, empty when the child ended with exit status 0;
// the start of what the child wrote to its error stream goes to `messages` when given (else it is
// discarded).
CString RunPdfRenderer(const std::vector<std::string>& arguments, std::chrono::milliseconds timeLimit,
                       CString* messages = nullptr);
// How much of the renderer's error stream is kept.
inline constexpr int kRendererMessageBytes = 4096;

// The renderer a preference names: a name with a slash is a file (a relative one in the program's
// folder), any other name is looked for on the PATH, and an empty one is "pdftoppm" there. The full
// path of an executable file, or empty when there is none.
CString FindPdfRenderer(const CString& preference);
