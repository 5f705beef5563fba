#pragma once
// BMP files made in memory for the picture tests: a file header, an information header, a colour table
// and the rows as given, so that each test can break one part.

#include "pictures/LittleEndian.h"
#include "platform/base/DibTypes.h"

#include <string>
#include <vector>

struct CBmpFixture
{
    LONG m_nWidth = 2;
    LONG m_nHeight = 2;
    WORD m_nBits = 8;
    DWORD m_nCompression = BI_RGB;
    DWORD m_nHeaderSize = 40;
    std::vector<RGBQUAD> m_table;
    std::vector<BYTE> m_pixels; // as stored: rows bottom-up unless the height is negative

    std::string Bytes() const
    {
        std::vector<BYTE> out;
        const DWORD offset = DWORD(14 + m_nHeaderSize + 4 * m_table.size());
        AppendLittleEndian16(out, 0x4D42);
        AppendLittleEndian32(out, DWORD(offset + m_pixels.size()));
        AppendLittleEndian32(out, 0);
        AppendLittleEndian32(out, offset);
        AppendLittleEndian32(out, m_nHeaderSize);
        if (m_nHeaderSize == 12) {
            AppendLittleEndian16(out, WORD(m_nWidth));
            AppendLittleEndian16(out, WORD(m_nHeight));
            AppendLittleEndian16(out, 1);
            AppendLittleEndian16(out, m_nBits);
        } else {
            AppendLittleEndian32(out, DWORD(m_nWidth));
            AppendLittleEndian32(out, DWORD(m_nHeight));
            AppendLittleEndian16(out, 1);
            AppendLittleEndian16(out, m_nBits);
            AppendLittleEndian32(out, m_nCompression);
            AppendLittleEndian32(out, DWORD(m_pixels.size()));
            AppendLittleEndian32(out, 2835);
            AppendLittleEndian32(out, 2835);
            AppendLittleEndian32(out, DWORD(m_table.size()));
            AppendLittleEndian32(out, 0);
            out.resize(14 + m_nHeaderSize, 0);
        }
        for (const RGBQUAD& entry : m_table) {
            out.push_back(entry.rgbBlue);
            out.push_back(entry.rgbGreen);
            out.push_back(entry.rgbRed);
            out.push_back(0);
        }
        out.insert(out.end(), m_pixels.begin(), m_pixels.end());
        return std::string(out.begin(), out.end());
    }
};

// A 2 x 2 picture of one bit a pixel, black and white: the top row black then white, the bottom row white
// then black.
inline CBmpFixture TwoColourBmp()
{
    CBmpFixture bmp;
    bmp.m_nBits = 1;
    bmp.m_table = {{0, 0, 0, 0}, {255, 255, 255, 0}};
    bmp.m_pixels = {0x80, 0, 0, 0, 0x40, 0, 0, 0};
    return bmp;
}

// A 16-bit bit-field picture whose suggested colour table of two colours the bytes cut short behind the
// colour masks: they end four bytes into the table.
inline std::string MaskedBmpWithTableCutShort()
{
    CBmpFixture bmp;
    bmp.m_nBits = 16;
    bmp.m_nCompression = BI_BITFIELDS;
    bmp.m_table.resize(2);
    std::string bytes = bmp.Bytes();
    bytes.resize(14 + 40 + 12 + 4, '\0');
    return bytes;
}
