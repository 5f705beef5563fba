#pragma once
// Reading fuzz input through an archive, and writing seeds through one, as the program's files are.

#include "fuzz/FuzzTarget.h"
#include "platform/base/Archive.h"
#include "platform/base/MemFile.h"

// Runs `read` over an archive loading the bytes.
template <class Read> void LoadFuzzArchive(const BYTE* data, size_t size, Read read)
{
    CMemFile file(const_cast<BYTE*>(data), UINT(size));
    CArchive ar(&file, CArchive::load);
    read(ar);
}

// The bytes that `write` stores through an archive.
template <class Write> FuzzBytes StoreFuzzArchive(Write write)
{
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        write(ar);
        ar.Close();
    }
    return FuzzBytes(file.GetData(), file.GetData() + file.GetLength());
}
