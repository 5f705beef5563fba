/*
 * Copies a bitmap's header, masks and colour table into zero-filled DWORDs, reading no more than
 * `available` bytes.
 */
#include "pictures/AlignedDibInfo.h"

#include "pictures/DibLimits.h"

#include <algorithm>
#include <cstring>

CAlignedDibInfo::CAlignedDibInfo(const BITMAPINFOHEADER& header, const BYTE* info, size_t available)
{
    const size_t bytes = size_t(DibPixelsOffset(header));
    // Rounds up to whole words: 1065 bytes take 267.
    m_words.assign((bytes + sizeof(DWORD) - 1) / sizeof(DWORD), 0);
    std::memcpy(m_words.data(), info, std::min(bytes, available));
}
