#pragma once
// CEnhMetafilePicture: an enhanced metafile (".emf"), with its frame's size in inches, its scale and
// aspect ratio and its own palette. It is never recoloured or faded; ui/pictures/gui plays it stretched to
// fill where it is drawn.

#include "pictures/MetafileRecords.h"
#include "platform/base/Geometry.h"

#include <cstddef>
#include <vector>

class CEnhMetafilePicture
{
public:
    CEnhMetafilePicture() = default;

    // FALSE, with the picture empty, for a file that is not a regular file within the picture size caps,
    // cannot be read, or fails the checks of LoadMemory.
    BOOL LoadFile(LPCTSTR path, double scale);
    // FALSE for fewer than 100 bytes, no " EMF" signature at byte 40, or a total size (byte 48) beyond the
    // bytes given.
    BOOL LoadMemory(const BYTE* data, size_t size, double scale);
    void Clear();

    BOOL IsLoaded() const { return m_bLoaded; }
    // The metafile's first total-size bytes; empty when nothing is loaded.
    const std::vector<BYTE>& GetBits() const { return m_bits; }
    DWORD GetByteSize() const { return m_nBytes; }
    // The metafile's palette entries (red, green, blue, flags); empty when it has none.
    const std::vector<DWORD>& GetPaletteEntries() const { return m_palette; }
    // The size of the metafile's object table, from its header.
    WORD GetHandleCount() const { return m_nHandles; }
    double GetScale() const { return m_scale; }
    double GetAspect() const { return m_aspect; }
    double GetWidthInches() const { return m_widthInches; }
    double GetHeightInches() const { return m_heightInches; }
    // The size at the scale, for x and y target units per inch, rounded half up.
    CSize GetSize(double x, double y) const;
    static LPCTSTR GetDescription() { return "vector graphics"; }

private:
    std::vector<BYTE> m_bits;
    std::vector<DWORD> m_palette;
    BOOL m_bLoaded = FALSE;
    DWORD m_nBytes = 0;
    WORD m_nHandles = 0;
    double m_scale = 1.0, m_widthInches = 0, m_heightInches = 0, m_aspect = 1.0;
};
