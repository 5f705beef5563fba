#include "pictures/PictureObject.h"

#include "platform/base/Resource.h"
#include "resources/progress.h"

#include <cmath>
#include <cstdlib>

namespace {

constexpr size_t kInfoHeaderSize = 40;
constexpr double kMetresPerInch = 0.0254;
constexpr LONGLONG kMaxRows = 0x7FFFFFFF;

DWORD ReadLittleEndian32(const BYTE* bytes)
{
    return DWORD(bytes[0]) | DWORD(bytes[1]) << 8 | DWORD(bytes[2]) << 16 | DWORD(bytes[3]) << 24;
}

int DotsPerInch(LONG pixelsPerMetre)
{
    return pixelsPerMetre > 0 ? int(std::lround(pixelsPerMetre * kMetresPerInch)) : 0;
}

} // namespace

void CPictureObject::LoadBusyPicture()
{
    Clear();
    const HINSTANCE module = AfxGetResourceHandle();
    const HRSRC resource = FindResource(module, MAKEINTRESOURCE(IDB_BUSY_PICTURE), RT_BITMAP);
    if (!resource) return;
    const BYTE* bytes = static_cast<const BYTE*>(LockResource(LoadResource(module, resource)));
    if (bytes) SetDib(bytes, SizeofResource(module, resource));
}

void CPictureObject::Clear()
{
    m_dib.clear();
    m_pixels = CSize();
    m_dotsPerInch = CSize();
}

BOOL CPictureObject::SetDib(const BYTE* dib, size_t size)
{
    Clear();
    if (!dib || size < kInfoHeaderSize) return FALSE;
    const DWORD headerSize = ReadLittleEndian32(dib);
    const LONG width = LONG(ReadLittleEndian32(dib + 4));
    const LONG height = LONG(ReadLittleEndian32(dib + 8));
    // A height below 0 marks rows stored from the top.
    const LONGLONG rows = std::llabs(LONGLONG(height));
    if (headerSize < kInfoHeaderSize || headerSize > size || width <= 0 || rows == 0 || rows > kMaxRows)
        return FALSE;
    m_dib.assign(dib, dib + size);
    m_pixels = CSize(width, LONG(rows));
    m_dotsPerInch = CSize(DotsPerInch(LONG(ReadLittleEndian32(dib + 24))),
                          DotsPerInch(LONG(ReadLittleEndian32(dib + 28))));
    return TRUE;
}
