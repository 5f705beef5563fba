/*
 * Works out the names and numbers around a rendered PDF page without rendering anything. The three
 * functions share no state: one checks a file name by its text alone, one looks at the file on
 * disk to build the cache paths and the signature, and one does arithmetic on a page list.
 */
#include "pictures/PdfPageNames.h"

#include "persist/PathParts.h"
#include "text/FileTimes.h"
#include "text/NumberText.h"
#include "text/Path.h"
#include "text/Split.h"

#include <cstdint>
#include <filesystem>

CString CheckPdfFileName(const CString& path)
{
    if (path.IsEmpty()) return "PDF filename missing";
    // Five characters at least, so a bare ".pdf" is refused.
    if (path.GetLength() < 5 || path.Right(4).CompareNoCase(".pdf") != 0) return "PDF extension expected";
    return CString();
}

BOOL MakePdfCacheNames(CString& sigPath, CString& bmpPath, CString& signature, const CString& pdfPath,
                       const CPdfPageRendering& r)
{
    std::error_code error;
    const std::filesystem::path file(pdfPath.ToUtf8());
    if (!std::filesystem::is_regular_file(file, error)) return FALSE;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    if (error) return FALSE;
    CFileTime written;
    if (!GetFileWriteTime(pdfPath, written)) return FALSE;

    CString folder;
    CString fileName;
    CString name;
    CString ext;
    if (!SplitPath(pdfPath, &folder, &fileName) || !SplitExtension(fileName, &name, &ext)) return FALSE;
    // Shifted by one with a floor of 0, so -1 and anything below share the code 0, while page 0
    // becomes 1 and 24 bits become 25.
    const int depthCode = r.bitsPerPixel + 1 > 0 ? r.bitsPerPixel + 1 : 0;
    const int pageCode = r.page + 1 > 0 ? r.page + 1 : 0;
    CString base;
    // Ink, fade and mask are not in the name, so renderings that differ only in those share the
    // same two files, and only the signature tells them apart.
    base.Format("_vrel_cache_%s_%d_%d_%d_%d", name.GetString(), r.resolutionX, r.resolutionY, depthCode,
                pageCode);
    bmpPath = JoinPath(folder, base + ".bmp");
    sigPath = JoinPath(folder, base + ".sig");

    CString when;
    // The remainder is taken twice so that a negative time still gives 0 to 59: -5 becomes 55.
    when.Format("%s:%02d", FormatFileTime(written).GetString(), int(((written.m_nSeconds % 60) + 60) % 60));
    // The fade is written in whole thousandths, so 0.25 appears as 250 and smaller differences are
    // lost.
    signature.Format("%s,%d,%d,%d,%s,%d,%08lx,%d,%s,%llu,%s", pdfPath.GetString(), r.resolutionX,
                     r.resolutionY, r.bitsPerPixel, TriStateCode(r.colourFlag), r.page,
                     (unsigned long)r.inkColour, int(r.fade * 1000), TriStateCode(r.makeMask),
                     (unsigned long long)size, when.GetString());
    signature.Trim();
    return TRUE;
}

// Index counts down past each item until one covers it. With "2-3,7", index 1 gives 2, index 2 has
// the first item's two pages taken off and gives 6, and index 3 gives -1. Items behind the one
// that serves the index are not read, so an error there goes unnoticed.
int MapPdfPageIndex(int index, LPCTSTR pageList)
{
    CStringArray parts;
    SplitString(pageList, parts, ",");
    if (parts.GetSize() == 0) return index;
    for (int i = 0; i < parts.GetSize(); ++i) {
        const CString& part = parts[i];
        const int dash = part.Find('-');
        const CString first = dash < 0 ? part : part.Left(dash);
        CString last = dash < 0 ? CString() : part.Mid(dash + 1);
        last.Trim();
        int n = 0;
        if (!ParseInt(first, n)) return -1;
        // "n" is the one page n; only "n-" is open and serves every index left.
        if (dash >= 0 && last.IsEmpty()) return n + index - 1;
        int m = n;
        if (dash >= 0 && !ParseInt(last, m)) return -1;
        // Counted in 64 bits, because the ends of a range may lie further apart than an int can
        // hold.
        const long long count = (long long)m - n + 1;
        if (count <= 0) return -1;
        if (index < count) return n + index - 1;
        index -= int(count);
    }
    return -1;
}
