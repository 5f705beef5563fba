/*
 * Stores one loaded picture and answers questions about its size, resolution and memory. SetDib
 * empties the object, checks the bitmap header and only then fills the bytes, pixel size and
 * header resolution. It leaves the load resolution and mask flag at their cleared values, so a
 * loader has to set those after it. Bitmap sizes are worked out from the load resolution, not from
 * the one in the header. The busy picture is wrapped as a BMP file in memory and goes through
 * LoadFromMemory.
 */
#include "pictures/PictureObject.h"

#include "pictures/BmpReader.h"
#include "pictures/DibLimits.h"
#include "pictures/LittleEndian.h"
#include "platform/base/Resource.h"
#include "resources/progress.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {

constexpr size_t kInfoHeaderSize = 40;
constexpr int kBusyPictureDotsPerInch = 300;
constexpr double kMetresPerInch = 0.0254;
constexpr LONGLONG kMaxRows = 0x7FFFFFFF;

// Rounds to the nearest whole number: 11811 pixels per metre is 299.9994 and gives 300. Zero or a
// negative value counts as not stated and gives 0.
int DotsPerInch(LONG pixelsPerMetre)
{
    return pixelsPerMetre > 0 ? int(std::lround(pixelsPerMetre * kMetresPerInch)) : 0;
}

} // namespace

CPictureObject::CPictureObject() = default;

CPictureObject::~CPictureObject() = default;

BOOL CPictureObject::LoadBusyPicture()
{
    Clear();
    const HINSTANCE module = AfxGetResourceHandle();
    const HRSRC resource = FindResource(module, MAKEINTRESOURCE(IDB_BUSY_PICTURE), RT_BITMAP);
    if (!resource) return FALSE;
    const BYTE* dib = static_cast<const BYTE*>(LockResource(LoadResource(module, resource)));
    const DWORD dibBytes = SizeofResource(module, resource);
    // The size test also guards the copy of the 40-byte header below.
    if (!dib || dibBytes < kInfoHeaderSize) return FALSE;
    // A bitmap resource is a packed bitmap; the file header in front makes it the BMP file the memory
    // loader reads, its pixels behind the information header and colour table.
    BITMAPINFOHEADER header;
    std::memcpy(&header, dib, sizeof header);
    // Each colour table entry takes 4 bytes: with a 40-byte header and 16 colours the pixels begin
    // 104 bytes after the file header.
    const int64_t pixelsAt = kBmpFileHeaderSize + int64_t(header.biSize) + 4 * DibHeaderColourCount(header);
    std::vector<BYTE> file;
    file.reserve(kBmpFileHeaderSize + dibBytes);
    file.insert(file.end(), {'B', 'M'});
    AppendLittleEndian32(file, DWORD(kBmpFileHeaderSize + dibBytes));
    AppendLittleEndian32(file, 0);
    AppendLittleEndian32(file, DWORD(pixelsAt));
    file.insert(file.end(), dib, dib + dibBytes);
    return LoadFromMemory(file.data(), file.size(), kBusyPictureDotsPerInch, kBusyPictureDotsPerInch, 1.0,
                          RGB(0, 0, 0), 0.0, TRUE);
}

void CPictureObject::Clear()
{
    m_metafile.Clear();
    m_enhMetafile.Clear();
    m_dib.clear();
    m_pixels = CSize();
    m_dotsPerInch = CSize();
    m_loadResolution = CSize();
    m_bMakeMask = FALSE;
    m_pDrawingForm.reset();
}

bool CPictureObject::IsTwoColour() const
{
    if (HasBitmap()) {
        BITMAPINFOHEADER header;
        std::memcpy(&header, m_dib.data(), sizeof header);
        // Bitmaps deeper than 8 bits may carry a colour table too, so its count alone does not
        // prove that the picture has two colours.
        return header.biBitCount <= 8 && DibHeaderColourCount(header) == 2;
    }
    return m_metafile.IsLoaded() && m_metafile.IsBlackAndWhite();
}

CSize CPictureObject::GetSize(double x, double y) const
{
    if (HasBitmap()) {
        if (m_loadResolution.cx <= 0 || m_loadResolution.cy <= 0) return m_pixels;
        // Adding 0.5 before floor rounds to nearest: 100 pixels loaded at 96 per inch and shown at
        // 300 come to 312.5, giving 313.
        return CSize(int(std::floor(m_pixels.cx * x / m_loadResolution.cx + 0.5)),
                     int(std::floor(m_pixels.cy * y / m_loadResolution.cy + 0.5)));
    }
    if (m_metafile.IsLoaded()) return m_metafile.GetSize(x, y);
    if (m_enhMetafile.IsLoaded()) return m_enhMetafile.GetSize(x, y);
    return CSize(1, 1);
}

double CPictureObject::GetWidthInches() const
{
    // Without a load resolution the width is 1.0 inch whatever the pixel count. Width and height
    // test their own direction only, while GetSize falls back to pixels when either is missing.
    if (HasBitmap()) return m_loadResolution.cx <= 0 ? 1.0 : double(m_pixels.cx) / m_loadResolution.cx;
    if (m_metafile.IsLoaded()) return m_metafile.GetWidthInches();
    if (m_enhMetafile.IsLoaded()) return m_enhMetafile.GetWidthInches();
    return 1.0;
}

double CPictureObject::GetHeightInches() const
{
    if (HasBitmap()) return m_loadResolution.cy <= 0 ? 1.0 : double(m_pixels.cy) / m_loadResolution.cy;
    if (m_metafile.IsLoaded()) return m_metafile.GetHeightInches();
    if (m_enhMetafile.IsLoaded()) return m_enhMetafile.GetHeightInches();
    return 1.0;
}

DWORD CPictureObject::GetMemoryCost() const
{
    if (HasBitmap()) return DWORD(m_dib.size());
    if (m_metafile.IsLoaded()) return m_metafile.GetByteSize();
    return m_enhMetafile.IsLoaded() ? m_enhMetafile.GetByteSize() : 0;
}

BOOL CPictureObject::SetDib(const BYTE* dib, size_t size)
{
    // This empties m_dib before anything is read, so dib must not point into this object's own
    // bitmap.
    Clear();
    if (!dib || size < kInfoHeaderSize) return FALSE;
    const DWORD headerSize = ReadLittleEndian32(dib);
    const LONG width = LONG(ReadLittleEndian32(dib + 4));
    const LONG height = LONG(ReadLittleEndian32(dib + 8));
    // A height below 0 marks rows stored from the top.
    const LONGLONG rows = std::llabs(LONGLONG(height));
    // The row count was widened to 64 bits before its sign was dropped, so a height of -2147483648
    // becomes 2147483648 and is refused here instead of overflowing. A refused bitmap leaves the
    // object empty, not with its former picture.
    if (headerSize < kInfoHeaderSize || headerSize > size || width <= 0 || rows == 0 || rows > kMaxRows)
        return FALSE;
    m_dib.assign(dib, dib + size);
    m_pixels = CSize(width, LONG(rows));
    // Bytes 24 and 28 of the information header hold the horizontal and vertical pixels per metre.
    m_dotsPerInch = CSize(DotsPerInch(LONG(ReadLittleEndian32(dib + 24))),
                          DotsPerInch(LONG(ReadLittleEndian32(dib + 28))));
    return TRUE;
}
