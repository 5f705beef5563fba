/*
 * Takes over a DIB section and derives what showing it needs: a header and colour table copy, a
 * display palette, a memory cost and, for two colours, an optional mask. SetBitmap first calls
 * Clear, then either completes all of this or lets go of the bitmap and reports FALSE. The colour
 * table pointer leads into the header block, so both must be set and dropped together. Clear also
 * resets the resolution, so StoreLoadSettings has to come after SetBitmap for the size methods to
 * use it.
 */
#include "ui/pictures/gui/DibPicture.h"

#include "pictures/DibFade.h"
#include "platform/gui/DC.h"
#include "platform/gui/DibSection.h"
#include "text/TermTable.h"
#include "ui/values/gui/BitmapDrawing.h"

#include <cmath>
#include <cstring>

IMPLEMENT_DYNAMIC(CDibPicture, CBitmap)

namespace {

// Three DWORD masks, for red, green and blue.
constexpr size_t kMaskBlockBytes = 12;
constexpr COLORREF kWhite = 0xFFFFFF;
constexpr WORD kLogicalPaletteVersion = 0x300;
constexpr int kFullColourBits = 24;
constexpr int kHighColourBits = 16;

// Halves go upwards for either sign: 2.5 becomes 3 and -2.5 becomes -2.
int RoundHalfUp(double value)
{
    return int(std::floor(value + 0.5));
}

// An RGBQUAD stores blue first and a COLORREF red first, so the colour is rebuilt field by field.
COLORREF EntryColour(const RGBQUAD& entry)
{
    return RGB(entry.rgbRed, entry.rgbGreen, entry.rgbBlue);
}

} // namespace

CDibPicture::CDibPicture() = default;

CDibPicture::~CDibPicture()
{
    Clear();
}

// m_bPdfAllowed is left alone: it is a setting for loading, not part of the picture, and must
// outlive the Clear in SetBitmap.
void CDibPicture::Clear()
{
    DeleteObject();
    m_palette.DeleteObject();
    m_mask.DeleteObject();
    m_bitmap = BITMAP{};
    m_headerBlock.clear();
    m_pColourTable = nullptr;
    m_nColours = 0;
    m_nMemoryCost = 0;
    m_nResolutionX = m_nResolutionY = 0;
    m_scale = 1.0;
    m_bHasMask = FALSE;
    m_inkColour = 0;
    m_bPdfPage = FALSE;
}

const BITMAPINFOHEADER* CDibPicture::GetHeader() const
{
    return m_headerBlock.empty() ? nullptr : reinterpret_cast<const BITMAPINFOHEADER*>(m_headerBlock.data());
}

BOOL CDibPicture::SetBitmap(HBITMAP bitmap, COLORREF inkColour, void* pixels, double fade, int makeMask)
{
    Clear();
    if (!bitmap || !Attach(bitmap)) return FALSE;
    DIBSECTION section{};
    // Only a DIB section fills the whole DIBSECTION structure; other bitmaps return fewer bytes
    // and are refused. Detach, here and below, leaves the handle undeleted, so after a FALSE the
    // caller still owns it.
    if (!GetObject(sizeof m_bitmap, &m_bitmap) ||
        GetObject(sizeof section, &section) != int(sizeof section)) {
        Detach();
        m_bitmap = BITMAP{};
        return FALSE;
    }
    const BITMAPINFOHEADER& header = section.dsBmih;
    const bool masked =
        (header.biBitCount == 16 || header.biBitCount == 32) && header.biCompression == BI_BITFIELDS;
    const size_t headerBytes = sizeof(BITMAPINFOHEADER) + (masked ? kMaskBlockBytes : 0);
    m_nColours = DWORD(DibColourCount(header));
    // Header, optional masks and colour table lie in one block, as a BITMAPINFO expects: 256
    // colours without masks take 40 + 256 * 4 = 1064 bytes. Resizing it later would leave
    // m_pColourTable dangling.
    m_headerBlock.assign(headerBytes + m_nColours * sizeof(RGBQUAD), 0);
    std::memcpy(m_headerBlock.data(), &header, sizeof header);
    if (masked) std::memcpy(m_headerBlock.data() + sizeof header, section.dsBitfields, kMaskBlockBytes);
    const bool faded = pixels && FadeChangesPicture(fade);

    bool paletteMade = false;
    // Without a colour table a fade has to change the pixels themselves; with one, changing the
    // table entries is enough.
    if (m_nColours == 0) {
        if (faded)
            FadePixels(static_cast<BYTE*>(pixels), header, fade, masked ? section.dsBitfields : nullptr);
        paletteMade = m_palette.CreateHalftonePalette(nullptr);
    } else {
        m_pColourTable = reinterpret_cast<RGBQUAD*>(m_headerBlock.data() + headerBytes);
        if (GetColourTable(m_pColourTable, int(m_nColours))) {
            if (faded) FadeColourTable(m_pColourTable, int(m_nColours), inkColour, fade);
            std::vector<BYTE> logical(sizeof(LOGPALETTE) + m_nColours * sizeof(PALETTEENTRY));
            auto* palette = reinterpret_cast<LOGPALETTE*>(logical.data());
            palette->palVersion = kLogicalPaletteVersion;
            palette->palNumEntries = WORD(m_nColours);
            for (DWORD i = 0; i < m_nColours; ++i) {
                const RGBQUAD& entry = m_pColourTable[i];
                palette->palPalEntry[i] = PALETTEENTRY{entry.rgbRed, entry.rgbGreen, entry.rgbBlue, 0};
            }
            // Writing the table back is what brings faded or inked colours into the bitmap itself.
            paletteMade = m_palette.CreatePalette(palette) && SetColourTable(m_pColourTable, int(m_nColours));
        }
    }
    if (!paletteMade) {
        m_palette.DeleteObject();
        m_headerBlock.clear();
        m_pColourTable = nullptr;
        m_nColours = 0;
        Detach();
        m_bitmap = BITMAP{};
        return FALSE;
    }

    // The header may give 0 for an uncompressed image, so the size is computed with rows padded to
    // 4 bytes: 10 pixels of 24 bits take 32 bytes. The height is negative in a top-down picture.
    int64_t imageBytes = header.biSizeImage;
    if (imageBytes == 0)
        imageBytes =
            (int64_t(header.biWidth) * header.biBitCount + 31) / 32 * 4 * std::llabs(header.biHeight);
    m_nMemoryCost = DWORD(imageBytes + 2 * int64_t(headerBytes + 4 * m_nColours));
    // Comes last because MakeMask reads the finished colour table and the bitmap's size.
    if (m_nColours == 2 && makeMask) MakeMask();
    return TRUE;
}

// A two-colour picture with a white entry draws only its other colour, the ink: the mask holds 1 where
// the picture is white. Any failure leaves the picture without a mask.
void CDibPicture::MakeMask()
{
    m_bHasMask = FALSE;
    m_mask.DeleteObject();
    const COLORREF first = EntryColour(m_pColourTable[0]), second = EntryColour(m_pColourTable[1]);
    if (first != kWhite && second != kWhite) return;
    if (!m_mask.CreateBitmap(m_bitmap.bmWidth, m_bitmap.bmHeight, 1, 1, nullptr)) return;
    CDC pictureDC, maskDC;
    if (!pictureDC.CreateCompatibleDC(nullptr) || !maskDC.CreateCompatibleDC(nullptr)) return;
    CBitmap* oldPicture = pictureDC.SelectObject(this);
    CBitmap* oldMask = maskDC.SelectObject(&m_mask);
    bool copied = false;
    if (oldPicture && oldMask) {
        // Copying colour to monochrome sets a 1 where a pixel equals the source's background
        // colour and 0 elsewhere, so white must be that colour.
        pictureDC.SetBkColor(kWhite);
        copied = maskDC.BitBlt(0, 0, m_bitmap.bmWidth, m_bitmap.bmHeight, &pictureDC, 0, 0, SRCCOPY);
    }
    // Both bitmaps leave their DCs first, since a bitmap still selected cannot be deleted.
    if (oldPicture) pictureDC.SelectObject(oldPicture);
    if (oldMask) maskDC.SelectObject(oldMask);
    if (!copied) {
        m_mask.DeleteObject();
        return;
    }
    m_inkColour = first == kWhite ? second : first;
    m_bHasMask = TRUE;
}

BOOL CDibPicture::GetColourTable(RGBQUAD* entries, int count) const
{
    if (count <= 0) return TRUE;
    CDC dc;
    if (!m_hObject || !entries || !dc.CreateCompatibleDC(nullptr)) return FALSE;
    // The table can be reached only through a DC that has the section selected; the cast is needed
    // for selecting, and the bitmap is not changed.
    CBitmap* previous = dc.SelectObject(const_cast<CDibPicture*>(this));
    if (!previous) return FALSE;
    const UINT read = GetDIBColorTable(dc.GetSafeHdc(), 0, UINT(count), entries);
    dc.SelectObject(previous);
    return read == UINT(count);
}

BOOL CDibPicture::SetColourTable(const RGBQUAD* entries, int count)
{
    if (count <= 0) return TRUE;
    CDC dc;
    if (!m_hObject || !entries || !dc.CreateCompatibleDC(nullptr)) return FALSE;
    CBitmap* previous = dc.SelectObject(this);
    if (!previous) return FALSE;
    const UINT written = SetDIBColorTable(dc.GetSafeHdc(), 0, UINT(count), entries);
    dc.SelectObject(previous);
    // A partly written table counts as failure, which makes SetBitmap give up the picture.
    return written == UINT(count);
}

void CDibPicture::StoreLoadSettings(int resolutionX, int resolutionY, double scale)
{
    m_nResolutionX = resolutionX;
    m_nResolutionY = resolutionY;
    m_scale = scale;
}

CSize CDibPicture::GetSize(double unitsPerInchX, double unitsPerInchY) const
{
    if (m_nResolutionX <= 0 || m_nResolutionY <= 0) return CSize(m_bitmap.bmWidth, m_bitmap.bmHeight);
    // 600 pixels loaded at 300 an inch and asked for at 96 units an inch give 192.
    return CSize(RoundHalfUp(m_bitmap.bmWidth * unitsPerInchX / m_nResolutionX),
                 RoundHalfUp(m_bitmap.bmHeight * unitsPerInchY / m_nResolutionY));
}

double CDibPicture::GetWidthInches() const
{
    // An unknown resolution counts as one inch, which also avoids dividing by 0.
    return m_nResolutionX == 0 ? 1.0 : double(m_bitmap.bmWidth) / m_nResolutionX;
}

double CDibPicture::GetHeightInches() const
{
    return m_nResolutionY == 0 ? 1.0 : double(m_bitmap.bmHeight) / m_nResolutionY;
}

CString CDibPicture::GetColourDepthName() const
{
    // Tested first, because a rendered page is a bitmap too and would otherwise be named by its
    // depth.
    if (m_bPdfPage) return "PDF File";
    const BITMAPINFOHEADER* header = GetHeader();
    const int bits = header ? header->biBitCount * header->biPlanes : 0;
    CString name;
    if (bits >= kFullColourBits)
        name = "full ~colour~";
    else if (bits == kHighColourBits)
        name = "64k ~colour~";
    else if (m_nColours == 2)
        name = "monochrome";
    else
        name.Format("%d ~colour~", 1 << bits);
    return SubstitutedTerms(name + " bitmap");
}
