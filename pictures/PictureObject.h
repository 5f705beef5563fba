#pragma once
// CPictureObject: a picture held as a packed device-independent bitmap (its header, colour table and
// rows, as a bitmap resource holds them), with its size in pixels and the resolution it was taken at.
// Long operations show the built-in busy picture in the picture panel of their progress window.

#include "platform/base/Geometry.h"
#include "platform/base/Types.h"

#include <cstddef>
#include <vector>

class CPictureObject
{
public:
    CPictureObject() = default;
    virtual ~CPictureObject() = default;

    // The built-in busy picture, taken at 300 dots per inch both ways; the picture stays empty when the
    // program's resources lack it.
    void LoadBusyPicture();
    void Clear();
    BOOL IsLoaded() const { return !m_dib.empty(); }
    BOOL HasBitmap() const { return IsLoaded(); }

    // The packed bitmap; empty when nothing is loaded.
    const std::vector<BYTE>& GetDib() const { return m_dib; }
    CSize GetPixelSize() const { return m_pixels; }
    // Dots per inch each way, from the header's pixels per metre; 0 where the header does not say.
    CSize GetResolution() const { return m_dotsPerInch; }

private:
    // Keeps a copy of the bitmap; FALSE, with the picture empty, when its header or size is not that
    // of an uncompressed bitmap.
    BOOL SetDib(const BYTE* dib, size_t size);

    std::vector<BYTE> m_dib;
    CSize m_pixels;
    CSize m_dotsPerInch;
};
