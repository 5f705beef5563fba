#pragma once
// CCommandLineInfo: what the program's command line asks for, parameter by parameter. A parameter
// beginning with "-" is a switch; one beginning with "/" is a switch only when the rest holds no
// further "/" and no file of that path exists, since on this system "/" also begins every absolute
// path. Parsing hands each parameter to ParseParam without its switch character.

#include "platform/base/String.h"
#include "platform/base/Types.h"

#include <vector>

class CCommandLineInfo
{
public:
    enum
    {
        FileNew,
        FileOpen,
        FilePrint,
        FileNothing
    };

    virtual ~CCommandLineInfo() = default;

    // One parameter in command-line order. A switch "p" prints the file named; the first parameter
    // that is no switch is the file to open; other switches are ignored.
    virtual void ParseParam(LPCTSTR lpszParam, BOOL bFlag, BOOL bLast);

    BOOL m_bShowSplash = TRUE;
    int m_nShellCommand = FileNew;
    CString m_strFileName;
};

// Parses the parameters after the program's name (argv[1] onwards) into `info`.
void ParseCommandLine(const std::vector<CString>& params, CCommandLineInfo& info);
