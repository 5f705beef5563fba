/*
 * Wraps a C file with a flag that tells whether Close may close it. Without a file, transfers
 * count 0 and HasError answers true, so a writer that checks its results sees a failure.
 */
#include "pictures/ImageStream.h"

void CImageStream::AttachFile(FILE* file)
{
    Close();
    m_pFile = file;
    m_bNotOwned = true;
}

void CImageStream::OwnFile(FILE* file)
{
    Close();
    m_pFile = file;
    m_bNotOwned = false;
}

size_t CImageStream::Write(const void* data, size_t size, size_t count)
{
    return m_pFile ? std::fwrite(data, size, count, m_pFile) : 0;
}

size_t CImageStream::Read(void* data, size_t size, size_t count)
{
    return m_pFile ? std::fread(data, size, count, m_pFile) : 0;
}

int CImageStream::Flush()
{
    return m_pFile ? std::fflush(m_pFile) : EOF;
}

bool CImageStream::HasError() const
{
    return !m_pFile || std::ferror(m_pFile) != 0;
}

int CImageStream::Close()
{
    if (!m_pFile) return 0;
    // m_pFile stays set here; AttachFile, OwnFile and TakeFrom overwrite it right after Close.
    if (m_bNotOwned) return -1;
    const int result = std::fclose(m_pFile);
    m_pFile = nullptr;
    return result;
}

void CImageStream::TakeFrom(CImageStream& other)
{
    if (&other == this) return;
    Close();
    m_pFile = other.m_pFile;
    m_bNotOwned = other.m_bNotOwned;
    other.m_pFile = nullptr;
    other.m_bNotOwned = false;
}
