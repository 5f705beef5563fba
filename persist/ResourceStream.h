#pragma once
// CResourceStream: a read-only file whose contents are several raw-data (RCDATA) resources one after
// another, so that data larger than one resource reads as one seekable file (the Tip of the Day texts).
// An index resource lists the parts: a word n, then n pairs of words, each part's size in bytes and its
// resource id. Only one part is held in memory at a time.

#include "platform/base/Array.h"
#include "platform/base/File.h"
#include "platform/base/Types.h"

class CResourceStream : public CFile
{
public:
    CResourceStream() = default;
    ~CResourceStream() override;

    // Opens the stream on the index resource of the module (null: the program's own). FALSE when the
    // index is malformed (odd size, below 6 bytes, or shorter than its count of entries says), when it
    // lists no parts, or when a part is missing, empty or shorter than its declared size; the stream
    // is then empty. A part longer than declared is read only up to its declared size.
    BOOL Open(HINSTANCE hModule, UINT indexId);

    // Reads up to `count` bytes from the position on, across parts; fewer at the end of the stream or
    // when a part cannot be loaded.
    UINT Read(void* buffer, UINT count) override;
    // From the start (0), the position (1), or backwards from the end (2: length - offset); any other
    // origin goes to 0. A result below 0 or not below the length is refused: the position stays and
    // the answer is (ULONGLONG)-1.
    ULONGLONG Seek(LONGLONG offset, UINT from) override;
    ULONGLONG GetLength() const override { return ULONGLONG(m_nLength); }
    ULONGLONG GetPosition() const override { return ULONGLONG(m_nPosition); }
    // Releases everything; the stream is empty until opened again.
    void Close() override;
    void Abort() override { Close(); }

    // A resource stream is opened on resources, never by name; it cannot be written.
    BOOL Open(LPCTSTR fileName, UINT openFlags, CFileException* error = nullptr) override;
    void Write(const void* buffer, UINT count) override {}
    void SetLength(ULONGLONG newLength) override {}
    void Flush() override {}

    // Loads the RCDATA resource as the part held in memory, in place of the one held before.
    BOOL LoadPart(UINT resourceId);

private:
    void ReleasePart();

    LONG m_nLength = 0;   // the sum of the declared part sizes
    LONG m_nPosition = 0; // the next byte to read
    UINT m_nLoadedId = 0; // 0: no part held
    UINT m_nLoadedSize = 0;
    const BYTE* m_pLoadedData = nullptr;
    HGLOBAL m_hLoadedBlock = nullptr;
    CDWordArray m_partIds;
    HINSTANCE m_hModule = nullptr;
    CDWordArray m_partSizes;
};
