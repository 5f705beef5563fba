// Converting a DIB section's bytes to the 32-bit image Qt paints with, and back.

#include "platform/gui/DibSectionData.h"
#include "platform/gui/GdiData.h"

#include <QPainter>

#include <bit>
#include <map>

namespace {

// One colour mask: where its bits lie and how many there are.
struct CMaskChannel
{
    // The set bits of a mask must lie side by side, because width is only their count: 0x03E0
    // gives shift 5 and width 5. An empty mask gives width 0, which reads and writes as 0.
    DWORD mask;
    int shift;
    int width;

    explicit CMaskChannel(DWORD m) : mask(m), shift(m ? std::countr_zero(m) : 0), width(std::popcount(m)) {}

    // Scales the channel to 0..255, truncating: in a five-bit channel 31 becomes 255 and 16
    // becomes 16 * 255 / 31 = 131.
    int Read(DWORD pixel) const
    {
        if (width == 0) return 0;
        // In 64 bits: a mask of all 32 bits has a top of 2^32 - 1, which 32 bits cannot shift out.
        const uint64_t value = (pixel & mask) >> shift;
        const uint64_t top = (uint64_t(1) << width) - 1;
        return int(value * 255 / top);
    }
    // Scales 0..255 down to the channel's range and moves it into place, so 255 under mask 0x03E0
    // becomes 31 << 5 = 0x03E0.
    DWORD Write(int channel) const
    {
        if (width == 0) return 0;
        const uint64_t top = (uint64_t(1) << width) - 1;
        return (DWORD(uint64_t(channel) * top / 255) << shift) & mask;
    }
};

// Puts the bytes together low byte first, whatever the machine's own order. The top byte is
// widened to DWORD before its shift so that it cannot land in an int's sign bit.
DWORD ReadPixelWord(const BYTE* p, int bytes)
{
    return bytes == 2 ? DWORD(p[0] | p[1] << 8) : DWORD(p[0] | p[1] << 8 | p[2] << 16 | DWORD(p[3]) << 24);
}

QRgb TableColour(const CDibSectionData& dib, int index)
{
    // A table may be shorter than the depth allows, so a pixel can hold an index with no entry; it
    // shows black.
    if (index >= int(dib.m_table.size())) return qRgb(0, 0, 0);
    const RGBQUAD& entry = dib.m_table[size_t(index)];
    return qRgb(entry.rgbRed, entry.rgbGreen, entry.rgbBlue);
}

// `left` counts pixels in the stored row, while `out` is filled from its own start.
void ReadRow(const CDibSectionData& dib, const BYTE* row, int left, int width, QRgb* out)
{
    const int bits = dib.m_header.biBitCount;
    // 16-bit pixels are read through the masks even without BI_BITFIELDS, since CreateDIBSection
    // fills in 5-5-5 masks for them.
    const bool masked = dib.m_header.biCompression == BI_BITFIELDS || bits == 16;
    const CMaskChannel red(dib.m_masks[0]), green(dib.m_masks[1]), blue(dib.m_masks[2]);
    for (int i = 0; i < width; ++i) {
        const int x = left + i;
        switch (bits) {
        case 1:
            // The leftmost pixel is the highest bit: x = 10 is in byte 1, shifted down by 5.
            out[i] = TableColour(dib, (row[x / 8] >> (7 - x % 8)) & 1);
            break;
        case 4:
            out[i] = TableColour(dib, (row[x / 2] >> (x % 2 ? 0 : 4)) & 0x0F);
            break;
        case 8:
            out[i] = TableColour(dib, row[x]);
            break;
        case 24:
            out[i] = qRgb(row[3 * x + 2], row[3 * x + 1], row[3 * x]);
            break;
        default: {
            const int bytes = bits / 8;
            if (!masked) {
                out[i] = qRgb(row[4 * x + 2], row[4 * x + 1], row[4 * x]);
                break;
            }
            const DWORD pixel = ReadPixelWord(row + bytes * x, bytes);
            out[i] = qRgb(red.Read(pixel), green.Read(pixel), blue.Read(pixel));
            break;
        }
        }
    }
}

// The index of the table entry nearest a colour, remembered for the colours already met.
class CNearestEntry
{
public:
    explicit CNearestEntry(const std::vector<RGBQUAD>& table) : m_table(table) {}

    // Searches the whole table by squared RGB distance on first sight of a colour. Of equally near
    // entries the lowest index wins, and an empty table gives 0.
    int operator()(QRgb colour)
    {
        const auto it = m_known.find(colour);
        if (it != m_known.end()) return it->second;
        int best = 0;
        long bestDistance = -1;
        for (size_t i = 0; i < m_table.size(); ++i) {
            const long dr = long(m_table[i].rgbRed) - qRed(colour),
                       dg = long(m_table[i].rgbGreen) - qGreen(colour),
                       db = long(m_table[i].rgbBlue) - qBlue(colour);
            const long distance = dr * dr + dg * dg + db * db;
            if (bestDistance < 0 || distance < bestDistance) best = int(i), bestDistance = distance;
        }
        m_known.emplace(colour, best);
        return best;
    }

private:
    // Held by reference, so the table must outlive this object, and the remembered answers hold
    // only while its entries stay unchanged.
    const std::vector<RGBQUAD>& m_table;
    std::map<QRgb, int> m_known;
};

void WriteRow(const CDibSectionData& dib, const QRgb* in, BYTE* row, CNearestEntry& nearest)
{
    const int bits = dib.m_header.biBitCount;
    const bool masked = dib.m_header.biCompression == BI_BITFIELDS || bits == 16;
    const CMaskChannel red(dib.m_masks[0]), green(dib.m_masks[1]), blue(dib.m_masks[2]);
    for (int x = 0; x < dib.Width(); ++x) {
        const QRgb colour = in[x];
        switch (bits) {
        case 1:
        case 4: {
            // At 4 bits an even x has shift 4 and an odd x shift 0; at 1 bit, x = 10 has shift 5.
            const int perByte = 8 / bits, shift = (perByte - 1 - x % perByte) * bits;
            BYTE& cell = row[x / perByte];
            // Clears just this pixel's bits first, so its neighbours in the byte survive.
            cell = BYTE((cell & ~(((1 << bits) - 1) << shift)) | nearest(colour) << shift);
            break;
        }
        case 8:
            row[x] = BYTE(nearest(colour));
            break;
        case 24:
            row[3 * x] = BYTE(qBlue(colour)), row[3 * x + 1] = BYTE(qGreen(colour)),
                    row[3 * x + 2] = BYTE(qRed(colour));
            break;
        default: {
            const int bytes = bits / 8;
            BYTE* p = row + bytes * x;
            if (!masked) {
                // The fourth byte is left alone, so whatever the program stored there outlasts
                // painting.
                p[0] = BYTE(qBlue(colour)), p[1] = BYTE(qGreen(colour)), p[2] = BYTE(qRed(colour));
                break;
            }
            const DWORD pixel =
                red.Write(qRed(colour)) | green.Write(qGreen(colour)) | blue.Write(qBlue(colour));
            for (int b = 0; b < bytes; ++b)
                p[b] = BYTE(pixel >> (8 * b));
            break;
        }
        }
    }
}

} // namespace

// The image has the size of `rect` even where that reaches beyond the section; the part outside
// stays opaque black. With no overlap the row loop does not run.
QImage DibSectionPixels(const CDibSectionData& dib, const QRect& rect)
{
    const QRect inside = rect.intersected(QRect(0, 0, dib.Width(), dib.Height()));
    QImage image(rect.size(), QImage::Format_RGB32);
    if (image.isNull()) return image;
    image.fill(0xFF000000u);
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        ReadRow(dib, dib.Row(y), inside.left(), inside.width(),
                reinterpret_cast<QRgb*>(image.scanLine(y - rect.top())) + (inside.left() - rect.left()));
    return image;
}

// Copies every row from the top down, so the image must already have the section's width and
// height, as CreateDIBSection makes it. Bitmaps without a section are left as they are.
void RefreshDibMirror(CGdiData& bitmap)
{
    if (!bitmap.m_pDib) return;
    const CDibSectionData& dib = *bitmap.m_pDib;
    for (int y = 0; y < dib.Height(); ++y)
        ReadRow(dib, dib.Row(y), 0, dib.Width(), reinterpret_cast<QRgb*>(bitmap.m_image.scanLine(y)));
}

void StoreDibMirror(CGdiData& bitmap)
{
    if (!bitmap.m_pDib) return;
    const CDibSectionData& dib = *bitmap.m_pDib;
    // One object serves all rows, so a colour is searched for once per call; a new one each call
    // picks up changes to the colour table.
    CNearestEntry nearest(dib.m_table);
    for (int y = 0; y < dib.Height(); ++y)
        WriteRow(dib, reinterpret_cast<const QRgb*>(bitmap.m_image.constScanLine(y)), dib.Row(y), nearest);
}
