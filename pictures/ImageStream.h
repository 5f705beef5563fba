#pragma once
// CImageStream: the small stream the image writers write through, over an open C file, owned or not.

#include <cstddef>
#include <cstdio>

class CImageStream
{
public:
    CImageStream() = default;
    ~CImageStream() { Close(); }
    CImageStream(const CImageStream&) = delete;
    CImageStream& operator=(const CImageStream&) = delete;

    // Writes to `file` without owning it: Close leaves it open.
    void AttachFile(FILE* file);
    // Owns `file`: Close (or the destructor) closes it.
    void OwnFile(FILE* file);

    size_t Write(const void* data, size_t size, size_t count);
    size_t Read(void* data, size_t size, size_t count);
    // 0 on success.
    int Flush();
    bool HasError() const;
    // -1, the file left open, when the stream does not own it; 0 without a file; else fclose's result.
    int Close();
    // Takes the other stream's file and ownership; the other stream loses its file.
    void TakeFrom(CImageStream& other);

private:
    FILE* m_pFile = nullptr;
    bool m_bNotOwned = false;
};
