#pragma once
// CAppendBufferedFile: a file whose writes at its end wait in memory and go to the file together, once
// kWaitingBytes of them wait or when the file is flushed, written elsewhere or shortened. The paging file
// takes one small pre-update object at a time, each after a seek to its end: a bulk change over a large
// register made two system calls for every record. Reads see the waiting bytes as if written. Waiting
// bytes whose write fails stay waiting (the write's error goes on), so that no byte whose place was
// handed out is lost; the next write to the end tries again.

#include "platform/base/File.h"

#include <vector>

class CAppendBufferedFile : public CFile
{
public:
    static constexpr size_t kWaitingBytes = 64 * 1024;

    CAppendBufferedFile() = default;
    ~CAppendBufferedFile() override;

    BOOL Open(LPCTSTR fileName, UINT openFlags, CFileException* error = nullptr) override;
    UINT Read(void* buffer, UINT count) override;
    void Write(const void* buffer, UINT count) override;
    ULONGLONG Seek(LONGLONG offset, UINT from) override;
    ULONGLONG GetLength() const override { return m_nWritten + m_waiting.size(); }
    void SetLength(ULONGLONG newLength) override;
    ULONGLONG GetPosition() const override { return m_nPosition; }
    void Flush() override;
    void Close() override;
    void Abort() override;

private:
    void WriteWaiting();

    std::vector<BYTE> m_waiting;
    // The length of the file itself, which the waiting bytes follow.
    ULONGLONG m_nWritten = 0;
    ULONGLONG m_nPosition = 0;
};
