// Writing an image as a BMP file: the 14-byte file header, then the block as it stands.

#include "pictures/BmpReader.h"
#include "pictures/ImageFile.h"
#include "pictures/ImageStream.h"
#include "pictures/LittleEndian.h"

#include <cstring>

BOOL CImageFile::SaveBmp(CImageStream& stream)
{
    if (!m_pBlock) return Fail("There is no image to save");
    // The resolution setters change only m_header, so the block's copy, made in Create, is
    // refreshed before it is written.
    std::memcpy(m_pBlock.get(), &m_header, sizeof m_header);
    const size_t blockSize = GetDibSize();
    std::vector<BYTE> fileHeader;
    AppendLittleEndian16(fileHeader, kBmpSignature);
    AppendLittleEndian32(fileHeader, DWORD(blockSize + kBmpFileHeaderSize));
    AppendLittleEndian16(fileHeader, 0);
    AppendLittleEndian16(fileHeader, 0);
    // The offset of the pixels: 14 + 40 + 256 * 4 = 1078 for an 8-bit image, 54 for a 24-bit one
    // without a palette.
    AppendLittleEndian32(fileHeader,
                         DWORD(kBmpFileHeaderSize + sizeof m_header + m_header.biClrUsed * sizeof(RGBQUAD)));
    // Buffered data may fail only when flushed, so success waits for Flush.
    if (stream.Write(fileHeader.data(), 1, fileHeader.size()) != fileHeader.size() ||
        stream.Write(m_pBlock.get(), 1, blockSize) != blockSize || stream.Flush() != 0 || stream.HasError())
        return Fail("Error saving BMP file");
    return TRUE;
}
