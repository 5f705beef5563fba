#pragma once
// A bitmap's information (its header with the colour masks and colour table behind it) copied out of a
// file's bytes into storage aligned for BITMAPINFO. In a BMP file the header stands at byte 14, and in a
// metafile record wherever the record puts it: reading its fields where it stands is undefined.

#include "platform/base/DibTypes.h"

#include <cstddef>
#include <vector>

class CAlignedDibInfo
{
public:
    // `header` is the header as read from `info` and accepted (DibHeaderAcceptable); `available` is how
    // many bytes stand from `info` on. What they lack of the information (a colour table that a BMP
    // cuts short behind its masks) is left 0.
    CAlignedDibInfo(const BITMAPINFOHEADER& header, const BYTE* info, size_t available);

    const BITMAPINFO* Get() const { return reinterpret_cast<const BITMAPINFO*>(m_words.data()); }

private:
    std::vector<DWORD> m_words;
};
