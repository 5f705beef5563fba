#pragma once
// CMetafilePicture: a Windows metafile behind its placeable header (a ".wmf" file), with its size in
// inches, its scale and aspect ratio. The loader inks and fades a black-and-white drawing by rewriting
// the colours of its records; the bytes kept are the metafile as a player reads it (ui/pictures/gui draws
// it).

#include "pictures/MetafileRecords.h"
#include "platform/base/Geometry.h"

#include <cstddef>
#include <vector>

class CMetafilePicture
{
public:
    CMetafilePicture() = default;

    // inkColour is a COLORREF, 0xFFFFFFFF or 0xFF000000 meaning none. FALSE, with the picture empty, for a
    // file that is not a regular file within the picture size caps, cannot be read whole, or fails the
    // checks of LoadMemory.
    BOOL LoadFile(LPCTSTR path, double scale, COLORREF inkColour, double fade);
    // FALSE for fewer than 22 bytes, no placeable key, an empty or inverted box, no metafile header of type
    // 1 or 2, or fewer bytes than the header announces.
    BOOL LoadMemory(const BYTE* data, size_t size, double scale, COLORREF inkColour, double fade);
    void Clear();

    BOOL IsLoaded() const { return m_bLoaded; }
    // The metafile from its header on, recoloured; empty when nothing is loaded.
    const std::vector<BYTE>& GetBits() const { return m_bits; }
    DWORD GetByteSize() const { return m_nBytes; }
    const CPlaceableHeader& GetPlaceableHeader() const { return m_placeable; }
    const CMetaHeader& GetMetaHeader() const { return m_header; }
    double GetScale() const { return m_scale; }
    double GetAspect() const { return m_aspect; }
    double GetWidthInches() const { return m_widthInches; }
    double GetHeightInches() const { return m_heightInches; }
    // The drawing is black and white with some black (and so took the ink colour).
    bool IsBlackAndWhite() const { return m_bBlackAndWhite; }
    // The size at the scale, for x and y target units per inch, rounded half up.
    CSize GetSize(double x, double y) const;
    static LPCTSTR GetDescription() { return "vector graphics"; }

private:
    CMetaHeader m_header;
    CPlaceableHeader m_placeable;
    std::vector<BYTE> m_bits;
    BOOL m_bLoaded = FALSE;
    DWORD m_nBytes = 0;
    double m_aspect = 1.0, m_scale = 1.0, m_widthInches = 0, m_heightInches = 0;
    bool m_bBlackAndWhite = false;
};

// A size in inches at a scale, for target units per inch, rounded half up: the metafile pictures' sizes.
CSize MetafileSize(double widthInches, double heightInches, double scale, double x, double y);
