/*
 * Sorts command-line parameters into switches and file names and records the outcome in a
 * CCommandLineInfo. ParseCommandLine classifies each one and calls the virtual ParseParam, so a
 * derived class can take further switches.
 */
#include "platform/base/CommandLineInfo.h"

#include <sys/stat.h>

namespace {

// "/name" is a switch unless it looks like, or is, an absolute path.
BOOL IsSlashSwitch(const CString& param)
{
    if (param.GetLength() < 2 || param[0] != '/') return FALSE;
    if (param.Find('/', 1) >= 0) return FALSE;
    struct stat st
    {
    };
    // A failing stat means nothing of that name was found, so "/p" counts as a switch unless such
    // a path exists.
    return ::stat(param.ToUtf8().c_str(), &st) != 0;
}

} // namespace

void CCommandLineInfo::ParseParam(LPCTSTR lpszParam, BOOL bFlag, BOOL bLast)
{
    if (bFlag) {
        if (CString(lpszParam).CompareNoCase("p") == 0) {
            m_nShellCommand = FilePrint;
            m_bShowSplash = FALSE;
        }
        return;
    }
    if (!m_strFileName.IsEmpty()) return;
    m_strFileName = lpszParam;
    // Only the default command changes, so "-p" before the file name still prints; after it, the
    // switch overrides FileOpen.
    if (m_nShellCommand == FileNew) m_nShellCommand = FileOpen;
}

void ParseCommandLine(const std::vector<CString>& params, CCommandLineInfo& info)
{
    for (size_t i = 0; i < params.size(); ++i) {
        const CString& param = params[i];
        // A lone "-" is too short for a switch and is passed on as a file name.
        const BOOL bFlag = (param.GetLength() > 1 && param[0] == '-') || IsSlashSwitch(param);
        const BOOL bLast = i + 1 == params.size();
        if (bFlag)
            info.ParseParam(param.Mid(1), TRUE, bLast);
        else
            info.ParseParam(param, FALSE, bLast);
    }
}
