/*
 * Checks a path, swaps a file extension, and supplies an edit limit and an n-th root; the
 * functions are independent and keep no state.
 */
#include "text/SystemUtilities.h"

#include <algorithm>
#include <cmath>
#include <sys/stat.h>

CString ShortPathName(LPCTSTR path)
{
    struct stat info;
    if (!path || !*path || ::stat(CString(path).ToUtf8().c_str(), &info) != 0) return CString();
    return CString(path);
}

CString ReplaceExtension(LPCTSTR fileName, LPCTSTR extension)
{
    if (!fileName) return CString();
    const CString name(fileName);
    const int dot = name.ReverseFind('.');
    const int slash = std::max(name.ReverseFind('/'), name.ReverseFind('\\'));
    // In "a.b/c" the full stop at 1 lies before the slash at 3, so there is no extension.
    if (dot < 0 || dot < slash) return CString();
    return name.Left(dot + 1) + (extension ? extension : "");
}

int MaxEditTextLength()
{
    return 0x400000;
}

double NthRoot(int n, double x)
{
    return std::exp(std::log(x) / n);
}
