/*
 * Sorts out the program's own switches and leaves the other parameters to the framework's parser.
 * The results stay in the one shared command line object, except the Windows version level, which
 * is set directly. FullStartName separately makes a typed file name independent of the current
 * folder.
 */
#include "app/ProgramCommandLine.h"

#include "text/NumberText.h"
#include "text/WindowsVersion.h"

namespace {

constexpr char kWinVerSwitch[] = "winver=";
constexpr int kWinVerSwitchLength = 7;
constexpr int kLowestWindowsVersion = 1;
constexpr int kHighestWindowsVersion = 7;

} // namespace

void CProgramCommandLine::ParseParam(LPCTSTR lpszParam, BOOL bFlag, BOOL bLast)
{
    const CString param(lpszParam);
    if (bFlag && param.CompareNoCase("install") == 0) {
        m_bInstall = TRUE;
        return;
    }
    if (bFlag && param.CompareNoCase("resetprinters") == 0) {
        m_bResetPrinters = TRUE;
        return;
    }
    if (bFlag && param.CompareNoCase("disablecheck") == 0) {
        m_bDisableCheck = TRUE;
        return;
    }
    // Only the first seven characters are compared, because the number follows them in the same
    // parameter, as in "winver=5".
    if (bFlag && param.Left(kWinVerSwitchLength).CompareNoCase(kWinVerSwitch) == 0) {
        int version = 0;
        if (ParseInt(param.Mid(kWinVerSwitchLength), version) && version >= kLowestWindowsVersion &&
            version <= kHighestWindowsVersion)
            WindowsVersionLevel = version;
        // Returns for a bad number too, so that the base class does not get the switch.
        return;
    }
    CCommandLineInfo::ParseParam(lpszParam, bFlag, bLast);
}

CProgramCommandLine& ProgramCommandLine()
{
    static CProgramCommandLine commandLine;
    return commandLine;
}

CString FullStartName(const CString& name, const CString& folder)
{
    if (name.IsEmpty() || name[0] == '/') return name;
    int start = 0;
    // Removes repeated steps and doubled slashes: ".//./herd.vdb" becomes "herd.vdb". A leading
    // "../" does not match and stays.
    while (name.Mid(start, 2) == "./") {
        start += 2;
        while (start < name.GetLength() && name[start] == '/')
            ++start;
    }
    const CString rest = name.Mid(start);
    // The root folder already ends in a slash and must not get a second one.
    return folder.Right(1) == "/" ? folder + rest : folder + "/" + rest;
}
