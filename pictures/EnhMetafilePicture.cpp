// Loading enhanced metafiles.

#include "pictures/EnhMetafilePicture.h"

#include "pictures/MetafilePicture.h"
#include "pictures/PictureFile.h"

#include <cmath>

namespace {

// The frame is in hundredths of a millimetre.
constexpr double kFrameUnitsPerInch = 2540.0;

} // namespace

BOOL CEnhMetafilePicture::LoadFile(LPCTSTR path, double scale)
{
    // Clear puts the scale back to 1.0, so the new scale is stored after it and survives a load
    // that fails.
    Clear();
    m_scale = scale;
    const CPictureFile file(OpenPictureFile(path));
    if (!file) return FALSE;
    const std::vector<BYTE> bytes = ReadWholePictureFile(file.get());
    return LoadMemory(bytes.data(), bytes.size(), scale);
}

BOOL CEnhMetafilePicture::LoadMemory(const BYTE* data, size_t size, double scale)
{
    Clear();
    m_scale = scale;
    CEnhLayout layout;
    if (!ReadEnhLayout(data, size, layout)) return FALSE;
    // The edges are subtracted as doubles, so extreme values cannot overflow an integer.
    m_widthInches = (double(layout.m_frameRight) - layout.m_frameLeft) / kFrameUnitsPerInch;
    m_heightInches = (double(layout.m_frameBottom) - layout.m_frameTop) / kFrameUnitsPerInch;
    // A height within 0.005 inch of zero gives 1.0 instead of a huge or undefined ratio; a frame
    // of 5080 by 2540 units is 2 by 1 inches, so 2.0.
    m_aspect = std::fabs(m_heightInches) > 0.005 ? m_widthInches / m_heightInches : 1.0;
    // Bytes after the metafile's own total size are dropped.
    m_bits.assign(data, data + layout.m_totalBytes);
    m_palette = std::move(layout.m_palette);
    m_nBytes = layout.m_totalBytes;
    m_nHandles = layout.m_handles;
    m_bLoaded = TRUE;
    return TRUE;
}

void CEnhMetafilePicture::Clear()
{
    *this = CEnhMetafilePicture();
}

CSize CEnhMetafilePicture::GetSize(double x, double y) const
{
    return MetafileSize(m_widthInches, m_heightInches, m_scale, x, y);
}
