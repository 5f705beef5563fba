#pragma once
// CStdioFile: a buffered file with line reading. In text mode (the default) a line end is
// written as CR LF and CR LF reads back as LF, so text files match those written elsewhere.

#include "platform/base/File.h"

#include <cstdio>

class CStdioFile : public CFile
{
    DECLARE_DYNAMIC(CStdioFile)
public:
    CStdioFile() = default;
    CStdioFile(LPCTSTR fileName, UINT openFlags);
    ~CStdioFile() override;

    BOOL Open(LPCTSTR fileName, UINT openFlags, CFileException* error = nullptr) override;
    UINT Read(void* buffer, UINT count) override;
    void Write(const void* buffer, UINT count) override;
    ULONGLONG Seek(LONGLONG offset, UINT from) override;
    ULONGLONG GetLength() const override;
    ULONGLONG GetPosition() const override;
    void Flush() override;
    void Close() override;
    void Abort() override;

    void WriteString(LPCTSTR text);
    // Reads up to max - 1 characters, stopping after a line end, which is kept; nullptr at the end.
    LPTSTR ReadString(LPTSTR buffer, UINT max);
    // Reads one line without its line end; FALSE at the end of the file.
    BOOL ReadString(CString& line);

    FILE* m_pStream = nullptr;

private:
    int GetTextChar();

    bool m_bText = true;
};
