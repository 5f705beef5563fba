/*
 * Tidies paths as text and joins them, with every join going through the same normalisation.
 */
#include "text/Path.h"

#include "text/TermTable.h"
#include "text/Trim.h"

CString NormalisePath(LPCTSTR path)
{
    if (!path) return CString();
    CString result(path);
    result.Replace('\\', '/');
    TrimText(result);
    // The root keeps its slash: without it the path would turn into a relative one.
    const int length = result.GetLength();
    if (length > 1 && result[length - 1] == '/') result.Delete(length - 1);
    return result;
}

BOOL IsRelativePath(LPCTSTR path)
{
    if (!path || !*path || NormalisePath(path).IsEmpty()) return FALSE;
    return path[0] != '/' && path[0] != '\\' && path[1] != ':';
}

CString JoinPath(LPCTSTR folder, LPCTSTR name)
{
    CString result = NormalisePath(folder);
    // Only a root folder still ends in a slash here, so "/" and "tmp" give "/tmp".
    if (!result.IsEmpty() && result[result.GetLength() - 1] != '/') result += '/';
    result += NormalisePath(name);
    return result;
}

CString InstallFolderPath(LPCTSTR name)
{
    if (!IsRelativePath(name)) return CString(name);
    CString folder;
    SubstituteTerms("~InstDir~", folder);
    return JoinPath(folder, name);
}
