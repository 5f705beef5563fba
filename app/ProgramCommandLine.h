#pragma once
// CProgramCommandLine: the program's own switches beside the framework's file name and print switch.
// "install" runs the installation questions, "resetprinters" resets an opened database's
// printer/paper configurations, "disablecheck" stops the background index check, and "winver=n"
// (n from 1 to 7) sets the Windows version level the look follows. Switch names ignore case. A
// "winver=" with a bad or out-of-range number is consumed and changes nothing. Every flag, once set,
// stays set for the rest of the line.

#include "platform/base/CommandLineInfo.h"

class CProgramCommandLine : public CCommandLineInfo
{
public:
    void ParseParam(LPCTSTR lpszParam, BOOL bFlag, BOOL bLast) override;

    BOOL m_bInstall = FALSE;
    BOOL m_bResetPrinters = FALSE;
    BOOL m_bDisableCheck = FALSE;
};

// The one command line of the running program.
CProgramCommandLine& ProgramCommandLine();

// The file named on the command line as the full path of `folder`, the one the program was started
// in, so that it names the same file wherever it is opened, handed to a running copy (whose folder is
// another) or kept among the recent files. The name stays as typed, its own spaces included (" herd.vdb"
// is another file); only leading "./" steps go. A full path, or no name, is returned as it is.
CString FullStartName(const CString& name, const CString& folder);
