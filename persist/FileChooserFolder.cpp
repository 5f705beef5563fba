/*
 * Keeps one folder for the whole run, cut from the path last remembered.
 */
#include "persist/FileChooserFolder.h"

#include "text/Path.h"

namespace {

CString& RememberedFolder()
{
    static CString folder;
    return folder;
}

} // namespace

CString GetFileChooserFolder()
{
    return RememberedFolder();
}

void RememberFileChooserFolder(LPCTSTR path)
{
    const CString tidy = NormalisePath(path);
    const int slash = tidy.ReverseFind('/');
    if (slash < 0) return;
    // "/data/a.db" gives "/data"; "/a.db" needs its own case, since Left(0) would be empty.
    RememberedFolder() = slash == 0 ? CString("/") : tidy.Left(slash);
}
