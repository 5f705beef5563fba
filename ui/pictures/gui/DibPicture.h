#pragma once
// CDibPicture: one raster picture as a DIB section, with its own copy of the header and colour table, a
// display palette, an optional one-bit mask, and the resolution and scale it was loaded for. It reads
// BMP and JPEG pictures from files and memory (or has a PDF page rendered), fades and inks them while
// taking them over, draws itself clipped into any DC, and names its colour depth. Failures are a FALSE
// result and an empty picture; no message reaches the user.

#include "platform/base/String.h"
#include "platform/gui/Bitmap.h"
#include "platform/gui/Palette.h"

#include <memory>
#include <vector>

class CDC;

// Draw flags.
inline constexpr int kDibDrawMayUseDrawDib = 0x1;
inline constexpr int kDibDrawForegroundPalette = 0x2;

class CDibPicture : public CBitmap
{
    DECLARE_DYNAMIC(CDibPicture)
public:
    CDibPicture();
    ~CDibPicture() override;

    // JPEG, else BMP, else (only with the PDF flag set and a page of 0 or more) a rendered PDF page.
    // Resolutions in pixels per inch (0 unknown; a PDF page takes 300 for 0); bitsPerPixel 0 automatic;
    // ink -1 or 0xFF000000 for none. Only regular files are read, and none larger than a picture may be.
    BOOL LoadFile(LPCTSTR path, int resolutionX, int resolutionY, double scale, int bitsPerPixel,
                  int colourFlag, int page, COLORREF inkColour, double fade, int makeMask);
    // JPEG, else BMP, held in memory.
    BOOL LoadMemory(const BYTE* data, size_t size, int resolutionX, int resolutionY, double scale,
                    COLORREF inkColour, double fade, int makeMask);
    // A new DIB section holding the JPEG, with its pixels; null when it cannot be decoded.
    static HBITMAP LoadJpegFromMemory(const BYTE* data, size_t size, void** pixels);
    // A size to fit lets the JPEG decode at a fraction of its size that still fills it (thumbnails).
    static HBITMAP LoadJpegFromFile(LPCTSTR path, void** pixels, CSize fit = CSize());
    // The same for a netpbm picture as the PDF page renderer writes it.
    static HBITMAP LoadNetpbmFromMemory(const BYTE* data, size_t size, void** pixels);
    // Takes over a DIB section (deleting it when the picture is cleared). `pixels` is its pixel pointer,
    // or null when the picture must not be faded or inked.
    BOOL SetBitmap(HBITMAP bitmap, COLORREF inkColour, void* pixels, double fade, int makeMask);

    // Rectangles in device units; `origin` is subtracted from both; `source` in picture pixels (null:
    // all of it). 0 when there is no picture, else 1 or the blit's result.
    int Draw(CDC* dc, const CRect& destination, const CRect& clip, CPoint origin, int flags,
             const CRect* source, CPalette* palette);

    // The size in units of x and y a inch; the size in pixels when the resolution is unknown. The scale
    // does not enter.
    CSize GetSize(double unitsPerInchX, double unitsPerInchY) const;
    double GetWidthInches() const;
    double GetHeightInches() const;
    // "256 colour bitmap", "monochrome bitmap", "full colour bitmap", "PDF File", in the user's terms.
    CString GetColourDepthName() const;

    BOOL GetColourTable(RGBQUAD* entries, int count) const;
    BOOL SetColourTable(const RGBQUAD* entries, int count);
    // Kinds: 6 JPEG, 7 PNG, 9 BMP; anything else, or no picture, is FALSE before the file is touched.
    BOOL SaveAsImageFile(LPCTSTR path, int kind) const;

    void Clear();

    BOOL IsLoaded() const { return m_hObject != nullptr; }
    const BITMAPINFOHEADER* GetHeader() const;
    int GetColourCount() const { return int(m_nColours); }
    DWORD GetMemoryCost() const { return m_nMemoryCost; }
    BOOL HasMask() const { return m_bHasMask; }
    // The display palette made from the colour table (a halftone one above 8 bits).
    CPalette& GetPalette() { return m_palette; }
    COLORREF GetInkColour() const { return m_inkColour; }
    double GetScale() const { return m_scale; }
    CSize GetResolution() const { return CSize(m_nResolutionX, m_nResolutionY); }
    BOOL IsPdfPage() const { return m_bPdfPage; }
    void SetPdfAllowed(BOOL allowed) { m_bPdfAllowed = allowed; }

private:
    void StoreLoadSettings(int resolutionX, int resolutionY, double scale);
    void MakeMask();

    BITMAP m_bitmap{};
    CPalette m_palette;
    // The header (with the three colour masks of a BI_BITFIELDS picture) and room for the colour table.
    std::vector<BYTE> m_headerBlock;
    RGBQUAD* m_pColourTable = nullptr;
    DWORD m_nColours = 0;
    DWORD m_nMemoryCost = 0;
    int m_nResolutionX = 0;
    int m_nResolutionY = 0;
    double m_scale = 1.0;
    BOOL m_bPdfAllowed = TRUE;
    CBitmap m_mask;
    BOOL m_bHasMask = FALSE;
    COLORREF m_inkColour = 0;
    BOOL m_bPdfPage = FALSE;
};
