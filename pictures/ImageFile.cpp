/*
 * Builds a bitmap in a single allocation, answers questions about its palette and size, and routes
 * a save to the writer of the chosen format. Create has to succeed before there is anything to
 * write: it fills m_header, then lays out the block as a copy of that header, the palette and the
 * rows. Sizes and palette lookups read m_header, not the copy in the block. SaveToFile opens the
 * file and passes it through SaveToFileHandle to Save, which picks the writer by type.
 */
#include "pictures/ImageFile.h"

#include "pictures/DibLimits.h"
#include "pictures/ImageStream.h"
#include "platform/base/RegularFile.h"

#include <cerrno>
#include <cmath>
#include <cstring>
#include <fcntl.h>
#include <new>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int kDefaultDotsPerInch = 72;
constexpr double kTenthMillimetresPerInch = 254.0;

LONG PixelsPerMetre(int dotsPerInch)
{
    // Rounds to the nearest whole number: 72 dots per inch is 2834.65 a metre, stored as 2835.
    return LONG(std::floor(dotsPerInch * 10000.0 / kTenthMillimetresPerInch + 0.5));
}

int RoundedDepth(int bitsPerPixel)
{
    if (bitsPerPixel <= 1) return 1;
    if (bitsPerPixel <= 4) return 4;
    return bitsPerPixel > 8 ? 24 : 8;
}

} // namespace

CImageFile::CImageFile(int type) : m_nType(type)
{
    m_header.biSize = sizeof(BITMAPINFOHEADER);
    SetXResolution(kDefaultDotsPerInch);
    SetYResolution(kDefaultDotsPerInch);
}

CImageFile::~CImageFile() = default;

BYTE* CImageFile::Create(int width, int height, int bitsPerPixel, int type)
{
    Clear();
    const int bits = RoundedDepth(bitsPerPixel);
    // Checked before the stride and image size are narrowed to int and DWORD below.
    if (!DibSizeAcceptable(width, height, bits)) return nullptr;
    const int colours = bits == 24 ? 0 : 1 << bits;
    m_nColourKind = bits < 9 ? 1 : 2;
    m_nStride = int(DibStride(width, bits));
    m_header.biWidth = width;
    m_header.biHeight = height;
    m_header.biPlanes = 1;
    m_header.biBitCount = WORD(bits);
    m_header.biCompression = BI_RGB;
    m_header.biSizeImage = DWORD(int64_t(m_nStride) * height);
    m_header.biClrUsed = DWORD(colours);
    m_header.biClrImportant = 0;
    m_nType = type;

    const size_t blockSize = GetDibSize();
    // Zeroed whole: a row's padding is written to files as it stands, and no filler copies it.
    m_pBlock.reset(new (std::nothrow) BYTE[blockSize]());
    if (!m_pBlock) {
        Clear();
        return nullptr;
    }
    std::memcpy(m_pBlock.get(), &m_header, sizeof m_header);
    m_pBits = m_pBlock.get() + sizeof m_header + size_t(colours) * sizeof(RGBQUAD);
    return m_pBlock.get();
}

void CImageFile::Clear()
{
    m_pBlock.reset();
    m_pBits = nullptr;
    m_nStride = 0;
    m_nColourKind = 0;
    // The resolution outlives the image: Create calls Clear first, and would otherwise lose a
    // resolution set before it.
    const LONG xPels = m_header.biXPelsPerMeter, yPels = m_header.biYPelsPerMeter;
    m_header = BITMAPINFOHEADER{};
    m_header.biSize = sizeof(BITMAPINFOHEADER);
    m_header.biXPelsPerMeter = xPels;
    m_header.biYPelsPerMeter = yPels;
}

BOOL CImageFile::SaveToFile(LPCTSTR path, int type)
{
    if (!path || !*path) return FALSE;
    // A pipe or device named as the file is refused here, where writing to a FIFO would wait for a reader.
    const std::string onDisk = CString(path).ToUtf8();
    const int fd = OpenRegularFile(onDisk.c_str(), O_WRONLY | O_CREAT | O_TRUNC);
    FILE* file = fd < 0 ? nullptr : ::fdopen(fd, "wb");
    if (!file) {
        // fdopen takes over the descriptor only when it succeeds; after a failure it must be
        // closed here.
        if (fd >= 0) ::close(fd);
        return FALSE;
    }
    BOOL saved = SaveToFileHandle(file, type);
    // fclose writes out what is still buffered, so it can fail after a good save. When the save
    // had already failed, its own error text is kept.
    if (std::fclose(file) != 0 && saved) {
        saved = FALSE;
        Fail(CString("Could not close the image file: ") + std::strerror(errno));
    }
    // A partial image must not pass for a whole one.
    struct stat status;
    // lstat does not follow a symbolic link, so a link at this path is left alone and only a
    // regular file is removed.
    if (!saved && ::lstat(onDisk.c_str(), &status) == 0 && S_ISREG(status.st_mode))
        std::remove(onDisk.c_str());
    return saved;
}

BOOL CImageFile::SaveToFileHandle(FILE* file, int type)
{
    if (!file) return FALSE;
    CImageStream stream;
    // Attached, not owned: the stream's destructor leaves the file open for the caller to close.
    stream.AttachFile(file);
    return Save(stream, type);
}

BOOL CImageFile::Save(CImageStream& stream, int type)
{
    switch (type) {
    case kImageTypeBmp:
        return SaveBmp(stream);
    case kImageTypeJpeg:
        return SaveJpeg(stream);
    case kImageTypePng:
        return SavePng(stream);
    case kImageTypeIcon:
        return SaveIcon(stream);
    default:
        return Fail("Unsupported operation for this format");
    }
}

void CImageFile::SetXResolution(int dotsPerInch)
{
    m_nXResolution = dotsPerInch;
    m_header.biXPelsPerMeter = PixelsPerMetre(dotsPerInch);
}

void CImageFile::SetYResolution(int dotsPerInch)
{
    m_nYResolution = dotsPerInch;
    m_header.biYPelsPerMeter = PixelsPerMetre(dotsPerInch);
}

void CImageFile::SetJpegQuality(int quality)
{
    // Clamped before the narrowing, since 300 would otherwise wrap to 44 as a BYTE.
    m_nJpegQuality = BYTE(quality < 0 ? 0 : quality > 100 ? 100 : quality);
}

RGBQUAD* CImageFile::GetPalette() const
{
    if (!m_pBlock || m_header.biClrUsed == 0) return nullptr;
    // Points into the block, so it is valid only until the next Clear or Create.
    return reinterpret_cast<RGBQUAD*>(m_pBlock.get() + sizeof m_header);
}

void CImageFile::GetPaletteRgb(int index, BYTE& red, BYTE& green, BYTE& blue) const
{
    const RGBQUAD* palette = GetPalette();
    if (!palette || index < 0 || index >= GetPaletteSize()) {
        red = green = blue = 0;
        return;
    }
    red = palette[index].rgbRed;
    green = palette[index].rgbGreen;
    blue = palette[index].rgbBlue;
}

bool CImageFile::IsGreyScale() const
{
    const RGBQUAD* palette = GetPalette();
    if (!palette) return false;
    // The entry must equal its index, so a two-colour palette of black and white (0 and 255) does
    // not count as grey.
    for (int i = 0; i < GetPaletteSize(); ++i)
        if (palette[i].rgbRed != i || palette[i].rgbGreen != i || palette[i].rgbBlue != i) return false;
    return true;
}

size_t CImageFile::GetDibSize() const
{
    return sizeof m_header + size_t(m_header.biClrUsed) * sizeof(RGBQUAD) + m_header.biSizeImage;
}

void CImageFile::SwapRedBlue(BYTE* row, int length) const
{
    // An incomplete group at the end is left as it is: with length 8 the groups at 0 and 3 are
    // swapped, and bytes 6 and 7 stay.
    for (int x = 0; x + 2 < length; x += 3) {
        const BYTE red = row[x];
        row[x] = row[x + 2];
        row[x + 2] = red;
    }
}

BOOL CImageFile::Fail(LPCTSTR message)
{
    m_strLastError = message;
    return FALSE;
}
