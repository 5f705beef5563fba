// Loading a DIB picture from a JPEG or BMP file or memory block, or from a rendered PDF page.

#include "pictures/AlignedDibInfo.h"
#include "pictures/BmpReader.h"
#include "pictures/DibLimits.h"
#include "pictures/JpegReader.h"
#include "pictures/NetpbmReader.h"
#include "pictures/PictureFile.h"
#include "ui/pictures/gui/DibPicture.h"
#include "ui/pictures/gui/PdfPageSource.h"
#include "platform/gui/DC.h"
#include "platform/gui/DibSection.h"
#include "text/Path.h"

#include <cstring>
#include <vector>

namespace {

// Turns JPEG, BMP and Netpbm data, or a rendered PDF page, into DIB sections. The decoders get a
// callback that creates the section once the image header is known and returns the memory for its
// pixels; if decoding fails, the holder of that section deletes it. The two picture loaders pass
// the finished section to SetBitmap and delete it themselves when it is refused. Loading by path
// tries the JPEG decoder, then the whole file as a memory block, and a PDF page last.
constexpr int kDefaultPdfDotsPerInch = 300;

// Makes the DIB section the decoder asks for and keeps its handle; deletes it unless taken.
class CSectionTarget
{
public:
    CSectionTarget() = default;
    ~CSectionTarget()
    {
        if (m_hSection) ::DeleteObject(m_hSection);
    }
    CSectionTarget(const CSectionTarget&) = delete;
    CSectionTarget& operator=(const CSectionTarget&) = delete;

    // The callable keeps a pointer to this object, so it must not be used after the object is
    // gone.
    JpegPixelTarget Target()
    {
        return [this](const BITMAPINFOHEADER& header, const RGBQUAD* table) -> BYTE* {
            // GDI expects the colour table directly behind the header, so both are copied into one
            // buffer. With 256 used colours that is 40 + 256 * 4 = 1064 bytes; without a table the
            // 40 bytes of the header are enough.
            std::vector<BYTE> info(sizeof(BITMAPINFOHEADER) +
                                   (table ? header.biClrUsed * sizeof(RGBQUAD) : 0));
            std::memcpy(info.data(), &header, sizeof header);
            if (table) std::memcpy(info.data() + sizeof header, table, header.biClrUsed * sizeof(RGBQUAD));
            m_hSection = CreateDIBSection(nullptr, reinterpret_cast<const BITMAPINFO*>(info.data()),
                                          DIB_RGB_COLORS, &m_pPixels, nullptr, 0);
            return static_cast<BYTE*>(m_pPixels);
        };
    }
    // Clearing the handle passes ownership to the caller, as the destructor then has nothing to
    // delete. The pixel address points into the section and is valid only as long as the section
    // lives.
    HBITMAP Take(void** pixels)
    {
        if (pixels) *pixels = m_hSection ? m_pPixels : nullptr;
        const HBITMAP section = m_hSection;
        m_hSection = nullptr;
        return section;
    }

private:
    HBITMAP m_hSection = nullptr;
    void* m_pPixels = nullptr;
};

// The screen's depth as planes times bits, at most 24.
int ScreenColourDepth()
{
    CDC screen;
    screen.CreateCompatibleDC(nullptr);
    return std::min(24, screen.GetDeviceCaps(PLANES) * screen.GetDeviceCaps(BITSPIXEL));
}

// A depth of 0 is chosen from the screen: flag 0 or a screen below 8 bits gives 1, exactly 8 bits
// gives 8, anything deeper 24. A 32-bit screen with flag 1 is capped to 24 and so gives 24. Depths
// of 4, 16 and 32 drop to 1, 8 and 24; other values pass unchanged.
int PdfPageDepth(int bitsPerPixel, int colourFlag)
{
    if (bitsPerPixel == 0) {
        const int screen = ScreenColourDepth();
        bitsPerPixel = screen < 8 || colourFlag == 0 ? 1 : screen > 8 ? 24 : 8;
    }
    switch (bitsPerPixel) {
    case 16:
        return 8;
    case 32:
        return 24;
    case 4:
        return 1;
    default:
        return bitsPerPixel;
    }
}

} // namespace

// If the decoder fails after the section was made, the local holder frees it on return. On success
// the caller owns the handle.
HBITMAP CDibPicture::LoadJpegFromMemory(const BYTE* data, size_t size, void** pixels)
{
    if (pixels) *pixels = nullptr;
    CSectionTarget section;
    if (!DecodeJpegMemory(data, size, section.Target())) return nullptr;
    return section.Take(pixels);
}

HBITMAP CDibPicture::LoadJpegFromFile(LPCTSTR path, void** pixels, CSize fit)
{
    if (pixels) *pixels = nullptr;
    const CPictureFile file(OpenPictureFile(path));
    CSectionTarget section;
    if (!file || !DecodeJpegFile(file.get(), section.Target(), fit.cx, fit.cy)) return nullptr;
    return section.Take(pixels);
}

HBITMAP CDibPicture::LoadNetpbmFromMemory(const BYTE* data, size_t size, void** pixels)
{
    if (pixels) *pixels = nullptr;
    CSectionTarget section;
    if (!DecodeNetpbmMemory(data, size, section.Target())) return nullptr;
    return section.Take(pixels);
}

// The old picture is cleared first, so a failed load leaves none behind. BMP is tried only when
// the JPEG decoder yields no section.
BOOL CDibPicture::LoadMemory(const BYTE* data, size_t size, int resolutionX, int resolutionY, double scale,
                             COLORREF inkColour, double fade, int makeMask)
{
    Clear();
    void* pixels = nullptr;
    HBITMAP section = LoadJpegFromMemory(data, size, &pixels);
    CBmpLayout layout;
    if (!section && ReadBmpLayout(data, size, layout)) {
        const CAlignedDibInfo info(layout.m_header, layout.m_pInfo, layout.m_nInfoBytes);
        section = CreateDIBSection(nullptr, info.Get(), DIB_RGB_COLORS, &pixels, nullptr, 0);
        if (section) {
            // GDI may still hold batched drawing, which must be finished before the section's
            // memory is written directly.
            GdiFlush();
            if (layout.m_nPixelBytes) std::memcpy(pixels, layout.m_pPixels, layout.m_nPixelBytes);
        }
    }
    BOOL loaded = FALSE;
    if (section) {
        loaded = SetBitmap(section, inkColour, pixels, fade, makeMask);
        // A refused section still belongs to this method and would leak without this.
        if (!loaded) ::DeleteObject(section);
    }
    StoreLoadSettings(resolutionX, resolutionY, scale);
    return loaded;
}

BOOL CDibPicture::LoadFile(LPCTSTR path, int resolutionX, int resolutionY, double scale, int bitsPerPixel,
                           int colourFlag, int page, COLORREF inkColour, double fade, int makeMask)
{
    Clear();
    HBITMAP section = nullptr;
    void* pixels = nullptr;
    if (const CPictureFile file(OpenPictureFile(path)); file) {
        CSectionTarget target;
        if (DecodeJpegFile(file.get(), target.Target())) {
            section = target.Take(&pixels);
        } else {
            const std::vector<BYTE> bytes = ReadWholePictureFile(file.get());
            // LoadMemory has stored the settings and the bitmap itself, so success returns at
            // once; failure goes on to the PDF attempt.
            if (!bytes.empty() && LoadMemory(bytes.data(), bytes.size(), resolutionX, resolutionY, scale,
                                             inkColour, fade, makeMask))
                return TRUE;
        }
    }
    bool pdfPage = false;
    if (!section && m_bPdfAllowed && page >= 0) {
        // One missing resolution replaces both, and the replaced values are also the ones stored
        // below.
        if (resolutionX == 0 || resolutionY == 0) resolutionX = resolutionY = kDefaultPdfDotsPerInch;
        CPdfPageRequest request;
        request.m_strPath = path ? path : "";
        request.m_nPage = page;
        // Rounds to the nearest whole number: 75 dots at a scale of 1.5 are 112.5 and become 113.
        request.m_nDotsPerInchX = int(std::floor(resolutionX * scale + 0.5));
        request.m_nDotsPerInchY = int(std::floor(resolutionY * scale + 0.5));
        request.m_nBitsPerPixel = PdfPageDepth(bitsPerPixel, colourFlag);
        request.m_nColourFlag = colourFlag;
        request.m_inkColour = inkColour;
        request.m_fade = fade;
        request.m_nMakeMask = makeMask;
        HBITMAP rendered = nullptr;
        if (RenderPdfPage(request, rendered).IsEmpty() && rendered) section = rendered, pdfPage = true;
    }
    BOOL loaded = FALSE;
    if (section) {
        loaded = SetBitmap(section, inkColour, pixels, fade, makeMask);
        if (!loaded) ::DeleteObject(section);
    }
    StoreLoadSettings(resolutionX, resolutionY, scale);
    m_bPdfPage = pdfPage && loaded;
    return loaded;
}
