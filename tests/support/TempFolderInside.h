#pragma once
// Test helper: the program's temporary folder made inside a folder of the test's choosing (TMPDIR
// pointed there) for as long as the object lives; then TMPDIR as it was and the temporary folder
// chosen afresh, at the next name made, as at any start.

#include "persist/TempFileName.h"
#include "platform/base/String.h"

#include <cstdlib>
#include <optional>
#include <string>

class CTempFolderInside
{
public:
    explicit CTempFolderInside(const CString& folder)
    {
        if (const char* old = std::getenv("TMPDIR")) m_oldTmpDir = old;
        ::setenv("TMPDIR", folder.ToUtf8().c_str(), 1);
        FreeTempNameTable();
        InitTempFolder();
    }
    ~CTempFolderInside()
    {
        FreeTempNameTable();
        if (m_oldTmpDir)
            ::setenv("TMPDIR", m_oldTmpDir->c_str(), 1);
        else
            ::unsetenv("TMPDIR");
    }
    CTempFolderInside(const CTempFolderInside&) = delete;
    CTempFolderInside& operator=(const CTempFolderInside&) = delete;

private:
    std::optional<std::string> m_oldTmpDir;
};
