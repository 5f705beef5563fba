// Reading metafile headers and recolouring Windows metafile records.

#include "pictures/MetafileRecords.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr WORD kCreatePalette = 0x00F7;
constexpr size_t kRecordHeadBytes = 6; // size in words (32 bits) and function (16 bits)
constexpr DWORD kEnhEndRecord = 14;
constexpr size_t kEnhHeaderBytes = 88;

// Tells RecolourMetafileRecords where to stop: one such record means the drawing is not treated as
// black and white, whatever colours came before it.
bool CarriesBitmap(WORD function)
{
    switch (function) {
    case 0x0142: // pattern brush from a DIB
    case 0x0940: // DIB bit-blit
    case 0x0B41: // DIB stretch-blit
    case 0x0D33: // DIB bits to the device
    case 0x0F43: // stretched DIB
        return true;
    default:
        return false;
    }
}

// Where a record's one colour lies among its parameters, or -1 when it has none examined.
int ColourParameterOffset(WORD function)
{
    // Offsets count bytes from the end of the six-byte record head. A pen's colour follows a
    // two-byte style and a four-byte point, hence 6.
    switch (function) {
    case 0x0201: // background colour
    case 0x0209: // text colour
    case 0x0419: // flood fill
    case 0x041F: // pixel
        return 0;
    case 0x02FA: // pen: style, width as a point, then the colour
        return 6;
    case 0x02FC: // brush: style, then the colour
    case 0x0548: // extended flood fill: mode, then the colour
        return 2;
    default:
        return -1;
    }
}

// The red, green and blue bytes of one examined colour; the byte after them is a COLORREF's top byte,
// cleared, or a palette entry's flags, kept.
struct CColourSite
{
    // Points into the metafile buffer itself, so a site is good only while that buffer stays in
    // place.
    BYTE* m_rgb;
    bool m_bColourRef;
};

// Moves the channel toward 255 by the given fraction and cuts off the remainder: 100 at a fade of
// 0.5 gains 77 of 77.5 and becomes 177. A fade of 0 changes nothing.
BYTE FadeColourRefChannel(BYTE c, double fade)
{
    return BYTE(c + std::trunc((255 - c) * fade));
}

} // namespace

bool ReadPlaceableHeader(const BYTE* data, size_t size, CPlaceableHeader& header)
{
    if (!data || size < kPlaceableHeaderBytes || ReadMetaDword(data) != kPlaceableKey) return false;
    header.m_key = kPlaceableKey;
    header.m_handle = ReadMetaWord(data + 4);
    // The cast to short restores the sign, since a box may start left of or above the origin:
    // 0xFFFF reads as -1.
    header.m_left = short(ReadMetaWord(data + 6));
    header.m_top = short(ReadMetaWord(data + 8));
    header.m_right = short(ReadMetaWord(data + 10));
    header.m_bottom = short(ReadMetaWord(data + 12));
    header.m_unitsPerInch = ReadMetaWord(data + 14);
    header.m_reserved = ReadMetaDword(data + 16);
    header.m_checksum = ReadMetaWord(data + 20);
    return header.m_left < header.m_right && header.m_top < header.m_bottom;
}

bool ReadMetaHeader(const BYTE* data, size_t size, CMetaHeader& header)
{
    if (!data || size < kMetaHeaderBytes) return false;
    header.m_type = ReadMetaWord(data);
    header.m_headerWords = ReadMetaWord(data + 2);
    header.m_version = ReadMetaWord(data + 4);
    header.m_sizeWords = ReadMetaDword(data + 6);
    header.m_objects = ReadMetaWord(data + 10);
    header.m_maxRecordWords = ReadMetaDword(data + 12);
    header.m_parameters = ReadMetaWord(data + 16);
    return header.m_type == 1 || header.m_type == 2;
}

bool RecolourMetafileRecords(const CMetaHeader& header, BYTE* metafile, size_t size, COLORREF inkColour,
                             double fade)
{
    if (!metafile || size < kMetaHeaderBytes) return false;
    // Signed, so that a header announcing fewer words than its own length goes negative and is
    // clamped to no records at all. With 100 words announced, 9 of them header, 182 bytes of
    // records follow and end is 200, or less if the buffer is shorter.
    const int64_t announced = (int64_t(header.m_sizeWords) - header.m_headerWords) * 2;
    const size_t end = kMetaHeaderBytes + size_t(std::clamp<int64_t>(announced, 0, size - kMetaHeaderBytes));
    // The sites are gathered first and changed later, because whether black takes the ink depends
    // on all the colours found.
    std::vector<CColourSite> sites;
    for (size_t at = kMetaHeaderBytes; end - at >= kRecordHeadBytes;) {
        const uint64_t recordBytes = uint64_t(ReadMetaDword(metafile + at)) * 2;
        // The lower bound guarantees that the walk advances, the upper one that at never passes
        // end, on which the unsigned end - at relies. A bad size only ends the walk; the sites
        // gathered so far are still judged and recoloured.
        if (recordBytes < kRecordHeadBytes || recordBytes > end - at) break;
        const WORD function = ReadMetaWord(metafile + at + 4);
        if (CarriesBitmap(function)) {
            // Only the top bytes of the sites already gathered are cleared; their red, green and
            // blue stay as drawn, without ink or fade.
            for (const CColourSite& site : sites)
                if (site.m_bColourRef) site.m_rgb[3] = 0;
            return false;
        }
        BYTE* parameters = metafile + at + kRecordHeadBytes;
        const size_t parameterBytes = size_t(recordBytes) - kRecordHeadBytes;
        if (function == kCreatePalette && parameterBytes >= 4) {
            // The count in the record is cut to what fits: 20 parameter bytes hold 4 entries even
            // if 256 are announced.
            const size_t entries = std::min<size_t>(ReadMetaWord(parameters + 2), (parameterBytes - 4) / 4);
            for (size_t i = 0; i < entries; ++i)
                sites.push_back({parameters + 4 + 4 * i, false});
        } else if (const int offset = ColourParameterOffset(function);
                   offset >= 0 && size_t(offset) + 4 <= parameterBytes) {
            sites.push_back({parameters + offset, true});
        }
        at += size_t(recordBytes);
    }
    bool anyBlack = false, anyOther = false;
    for (const CColourSite& site : sites) {
        // Palette entries are left out, as their fourth byte holds flags and not part of a colour.
        if (site.m_bColourRef) site.m_rgb[3] = 0;
        const BYTE* c = site.m_rgb;
        const bool black = c[0] == 0 && c[1] == 0 && c[2] == 0;
        const bool white = c[0] == 255 && c[1] == 255 && c[2] == 255;
        anyBlack = anyBlack || black;
        anyOther = anyOther || (!black && !white);
    }
    // A drawing with white alone, or with no colour examined, does not count as black and white,
    // as there is no black to ink.
    const bool blackAndWhite = anyBlack && !anyOther;
    const bool fading = std::fabs(fade - 1.0) > 0.005;
    for (const CColourSite& site : sites) {
        BYTE* c = site.m_rgb;
        // The ink goes in before the fade, so it is faded too: black inked with (255, 0, 0) at a
        // fade of 0.5 ends as (255, 127, 127). Each site is visited once and sites do not overlap,
        // so no byte is faded twice.
        if (blackAndWhite && IsInkColour(inkColour) && c[0] == 0 && c[1] == 0 && c[2] == 0) {
            c[0] = GetRValue(inkColour);
            c[1] = GetGValue(inkColour);
            c[2] = GetBValue(inkColour);
        }
        if (fading)
            for (int i = 0; i < 3; ++i)
                c[i] = FadeColourRefChannel(c[i], fade);
    }
    return blackAndWhite;
}

bool ReadEnhLayout(const BYTE* data, size_t size, CEnhLayout& layout)
{
    // Reset first, so a refused file leaves the defaults and not the palette of an earlier read.
    layout = CEnhLayout();
    if (!data || size < kEnhHeaderReadBytes || ReadMetaDword(data + 40) != kEnhMetafileSignature)
        return false;
    const DWORD total = ReadMetaDword(data + 48);
    // From here on total, not size, bounds the walk; bytes behind the announced end are ignored.
    if (total < kEnhHeaderBytes || total > size) return false;
    layout.m_frameLeft = LONG(ReadMetaDword(data + 24));
    layout.m_frameTop = LONG(ReadMetaDword(data + 28));
    layout.m_frameRight = LONG(ReadMetaDword(data + 32));
    layout.m_frameBottom = LONG(ReadMetaDword(data + 36));
    layout.m_totalBytes = total;
    layout.m_handles = ReadMetaWord(data + 56);
    // The walk starts at 0 because the header is itself the first record. If it breaks off before
    // the end record, the answer is still true and the palette stays empty.
    for (size_t at = 0; total - at >= 8;) {
        const DWORD type = ReadMetaDword(data + at), recordBytes = ReadMetaDword(data + at + 4);
        if (recordBytes < 8 || recordBytes % 4 != 0 || recordBytes > total - at) break;
        // Sixteen bytes cover type, size, palette count and palette offset, and keep recordBytes -
        // 4 from wrapping below.
        if (type == kEnhEndRecord && recordBytes >= 16) {
            const DWORD count = ReadMetaDword(data + at + 8), offset = ReadMetaDword(data + at + 12);
            // The entries lie between the record's head and its closing size word.
            if (offset >= 16 && offset <= recordBytes - 4) {
                // A record of 36 bytes with its entries at offset 16 has room for (36 - 4 - 16) /
                // 4 = 4 of them, whatever the count says.
                const size_t fits = std::min<size_t>(count, (recordBytes - 4 - offset) / 4);
                for (size_t i = 0; i < fits; ++i)
                    layout.m_palette.push_back(ReadMetaDword(data + at + offset + 4 * i));
            }
            break;
        }
        at += recordBytes;
    }
    return true;
}
