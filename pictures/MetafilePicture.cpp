// Loading Windows metafiles with their placeable header.

#include "pictures/MetafilePicture.h"

#include "pictures/PictureFile.h"

#include <cmath>

// Adding 0.5 and taking the floor sends halves upward: 0.75 inches at scale 1 and 150 units per
// inch is 112.5 and becomes 113.
CSize MetafileSize(double widthInches, double heightInches, double scale, double x, double y)
{
    return CSize(int(std::floor(widthInches * scale * x + 0.5)),
                 int(std::floor(scale * heightInches * y + 0.5)));
}

BOOL CMetafilePicture::LoadFile(LPCTSTR path, double scale, COLORREF inkColour, double fade)
{
    Clear();
    m_scale = scale;
    const CPictureFile file(OpenPictureFile(path));
    if (!file) return FALSE;
    const std::vector<BYTE> bytes = ReadWholePictureFile(file.get());
    return LoadMemory(bytes.data(), bytes.size(), scale, inkColour, fade);
}

BOOL CMetafilePicture::LoadMemory(const BYTE* data, size_t size, double scale, COLORREF inkColour,
                                  double fade)
{
    // The old picture goes before the new bytes are read, so data must not point into this
    // object's own m_bits.
    Clear();
    m_scale = scale;
    if (!ReadPlaceableHeader(data, size, m_placeable)) return FALSE;
    // ReadPlaceableHeader has already demanded 22 bytes, so the subtraction here cannot wrap.
    if (size < kPlaceableHeaderBytes + kMetaHeaderBytes ||
        !ReadMetaHeader(data + kPlaceableHeaderBytes, size - kPlaceableHeaderBytes, m_header)) {
        Clear();
        return FALSE;
    }
    // Doubled in 64 bits, because a word count near the top of a DWORD would wrap and slip past
    // the size check.
    const uint64_t metafileBytes = uint64_t(m_header.m_sizeWords) * 2;
    if (metafileBytes < kMetaHeaderBytes || metafileBytes > size - kPlaceableHeaderBytes) {
        Clear();
        return FALSE;
    }
    // A box 1440 units wide and 720 high at 1440 units per inch gives 1 by 0.5 inches and an
    // aspect of 2.
    const double unitsPerInch = m_placeable.m_unitsPerInch ? m_placeable.m_unitsPerInch : 1;
    m_widthInches = (m_placeable.m_right - m_placeable.m_left) / unitsPerInch;
    m_heightInches = (m_placeable.m_bottom - m_placeable.m_top) / unitsPerInch;
    m_aspect = std::fabs(m_heightInches) > 0.005 ? m_widthInches / m_heightInches : 1.0;
    // The recolouring works on this copy, so the caller's bytes stay as they were; bytes beyond
    // the announced size are dropped.
    m_bits.assign(data + kPlaceableHeaderBytes, data + kPlaceableHeaderBytes + metafileBytes);
    m_bBlackAndWhite = RecolourMetafileRecords(m_header, m_bits.data(), m_bits.size(), inkColour, fade);
    m_nBytes = DWORD(metafileBytes);
    m_bLoaded = TRUE;
    return TRUE;
}

void CMetafilePicture::Clear()
{
    *this = CMetafilePicture();
}

CSize CMetafilePicture::GetSize(double x, double y) const
{
    return MetafileSize(m_widthInches, m_heightInches, m_scale, x, y);
}
