#pragma once
// Hand-made metafiles: a Windows metafile behind its placeable header, record by record, and an enhanced
// metafile with a frame and an optional palette. The metafile tests and the fuzz targets' seeds use them.

#include "pictures/LittleEndian.h"
#include "pictures/MetafileRecords.h"
#include "platform/base/Geometry.h"

#include <cstring>
#include <initializer_list>
#include <vector>

class CWmfBuilder
{
public:
    // A record of the function with its parameter words.
    CWmfBuilder& Record(WORD function, std::initializer_list<WORD> parameters)
    {
        return Record(function, std::vector<WORD>(parameters));
    }
    CWmfBuilder& Record(WORD function, const std::vector<WORD>& parameters)
    {
        AppendLittleEndian32(m_records, DWORD(3 + parameters.size()));
        AppendLittleEndian16(m_records, function);
        for (WORD word : parameters)
            AppendLittleEndian16(m_records, word);
        return *this;
    }
    // A record whose one parameter is a colour: background (0x0201) or text (0x0209) colour.
    CWmfBuilder& Colour(WORD function, COLORREF colour)
    {
        return Record(function, {Low(colour), High(colour)});
    }
    CWmfBuilder& Pen(COLORREF colour) { return Record(0x02FA, {0, 1, 0, Low(colour), High(colour)}); }
    CWmfBuilder& Brush(COLORREF colour) { return Record(0x02FC, {0, Low(colour), High(colour), 0}); }
    CWmfBuilder& Rectangle(short left, short top, short right, short bottom)
    {
        return Record(0x041B, {WORD(bottom), WORD(right), WORD(top), WORD(left)});
    }
    // The size of the header's object table (4 unless set).
    CWmfBuilder& Objects(WORD count)
    {
        m_nObjects = count;
        return *this;
    }
    // Raw bytes, for records of impossible sizes.
    CWmfBuilder& Raw(std::initializer_list<BYTE> bytes)
    {
        m_records.insert(m_records.end(), bytes);
        return *this;
    }

    // The file: placeable header with the box, the metafile header, the records and the end record.
    std::vector<BYTE> Bytes(short left, short top, short right, short bottom, WORD unitsPerInch,
                            WORD type = 1) const
    {
        std::vector<BYTE> out;
        AppendLittleEndian32(out, kPlaceableKey);
        AppendLittleEndian16(out, 0);
        for (short value : {left, top, right, bottom})
            AppendLittleEndian16(out, WORD(value));
        AppendLittleEndian16(out, unitsPerInch);
        AppendLittleEndian32(out, 0);
        AppendLittleEndian16(out, 0);
        const DWORD words = DWORD(kMetaHeaderBytes + m_records.size() + 6) / 2;
        AppendLittleEndian16(out, type);
        AppendLittleEndian16(out, 9);
        AppendLittleEndian16(out, 0x0300);
        AppendLittleEndian32(out, words);
        AppendLittleEndian16(out, m_nObjects);
        AppendLittleEndian32(out, 8);
        AppendLittleEndian16(out, 0);
        out.insert(out.end(), m_records.begin(), m_records.end());
        AppendLittleEndian32(out, 3);
        AppendLittleEndian16(out, 0);
        return out;
    }

private:
    static WORD Low(COLORREF colour) { return WORD(colour & 0xFFFF); }
    static WORD High(COLORREF colour) { return WORD(colour >> 16); }

    std::vector<BYTE> m_records;
    WORD m_nObjects = 4;
};

// A packed device-independent bitmap: its 40-byte header, the colour table and the rows given (each
// padded to 4 bytes by the caller), bottom row first for a positive height.
inline std::vector<BYTE> PackedDib(LONG width, LONG height, WORD bitsPerPixel,
                                   const std::vector<DWORD>& colours, const std::vector<BYTE>& rows)
{
    std::vector<BYTE> out;
    AppendLittleEndian32(out, 40);
    AppendLittleEndian32(out, DWORD(width));
    AppendLittleEndian32(out, DWORD(height));
    AppendLittleEndian16(out, 1);
    AppendLittleEndian16(out, bitsPerPixel);
    for (DWORD field : {0u, 0u, 0u, 0u, DWORD(colours.size()), 0u})
        AppendLittleEndian32(out, field);
    for (DWORD colour : colours)
        AppendLittleEndian32(out, colour);
    out.insert(out.end(), rows.begin(), rows.end());
    return out;
}

// Bytes as the little-endian words (or double words) of a record, the last one padded with zeros.
inline std::vector<WORD> AsWords(const std::vector<BYTE>& bytes)
{
    std::vector<WORD> words((bytes.size() + 1) / 2, 0);
    for (size_t i = 0; i < bytes.size(); ++i)
        words[i / 2] = WORD(words[i / 2] | bytes[i] << (8 * (i % 2)));
    return words;
}
inline std::vector<DWORD> AsDwords(const std::vector<BYTE>& bytes)
{
    std::vector<DWORD> dwords((bytes.size() + 3) / 4, 0);
    for (size_t i = 0; i < bytes.size(); ++i)
        dwords[i / 4] |= DWORD(bytes[i]) << (8 * (i % 4));
    return dwords;
}

// An enhanced metafile record of the type with its parameters, appended to `out`.
inline void AppendEmfRecord(std::vector<BYTE>& out, DWORD type, const std::vector<DWORD>& parameters)
{
    AppendLittleEndian32(out, type);
    AppendLittleEndian32(out, DWORD(8 + 4 * parameters.size()));
    for (DWORD parameter : parameters)
        AppendLittleEndian32(out, parameter);
}

// An enhanced metafile of its header record (frame in hundredths of a millimetre, no reference device, so
// 96 units an inch), the records given and the end record with the palette entries; `announcedEntries`
// overrides the end record's count when not negative.
inline std::vector<BYTE> MakeEnhMetafile(LONG frameRight, LONG frameBottom, std::vector<DWORD> palette = {},
                                         long announcedEntries = -1, const std::vector<BYTE>& records = {},
                                         WORD handles = 1)
{
    std::vector<BYTE> out;
    constexpr DWORD kHeaderBytes = 108;
    const DWORD endBytes = DWORD(20 + 4 * palette.size());
    AppendLittleEndian32(out, 1);
    AppendLittleEndian32(out, kHeaderBytes);
    for (DWORD bound : {0u, 0u, 100u, 100u})
        AppendLittleEndian32(out, bound);
    for (LONG frame : {LONG(0), LONG(0), frameRight, frameBottom})
        AppendLittleEndian32(out, DWORD(frame));
    AppendLittleEndian32(out, kEnhMetafileSignature);
    AppendLittleEndian32(out, 0x10000);
    AppendLittleEndian32(out, DWORD(kHeaderBytes + records.size() + endBytes));
    AppendLittleEndian32(out, 2);
    AppendLittleEndian16(out, handles);
    AppendLittleEndian16(out, 0);
    AppendLittleEndian32(out, 0);
    AppendLittleEndian32(out, 0);
    AppendLittleEndian32(out, DWORD(palette.size()));
    out.resize(kHeaderBytes, 0);
    out.insert(out.end(), records.begin(), records.end());
    AppendLittleEndian32(out, 14);
    AppendLittleEndian32(out, endBytes);
    AppendLittleEndian32(out, DWORD(announcedEntries >= 0 ? announcedEntries : long(palette.size())));
    AppendLittleEndian32(out, 16);
    for (DWORD entry : palette)
        AppendLittleEndian32(out, entry);
    AppendLittleEndian32(out, endBytes);
    return out;
}

// A drawing in black on white, 100 x 60 units: a frame, a zigzag, a filled triangle, a circle and a word;
// with `bitmap` a 2 x 2 picture of four colours stretched into its right part.
inline std::vector<BYTE> SampleWmfDrawing(bool bitmap)
{
    CWmfBuilder wmf;
    wmf.Record(0x02FA, {0, 2, 0, 0, 0}).Brush(RGB(255, 255, 255)).Record(0x012D, {0}).Record(0x012D, {1});
    wmf.Rectangle(2, 2, 98, 58);
    wmf.Record(0x0325, {5, 8, 50, 18, 10, 28, 50, 38, 10, 48, 50});
    wmf.Brush(0).Record(0x012D, {2}).Record(0x0324, {3, 55, 50, 75, 10, 95, 50});
    wmf.Record(0x012D, {1}).Record(0x0418, {30, 80, 10, 60});
    // A font 12 units high, "Arial", and the text "Cavy" at (8, 5).
    wmf.Record(0x02FB, {WORD(-12), 0, 0, 0, 400, 0, 0, 0, 0, 'A' | 'r' << 8, 'i' | 'a' << 8, 'l'});
    wmf.Record(0x012D, {3}).Record(0x0521, {4, 'C' | 'a' << 8, 'v' | 'y' << 8, 5, 8});
    if (bitmap) {
        std::vector<WORD> stretch = {0x0020, 0x00CC, 2, 2, 0, 0, 20, 20, 36, 70};
        for (WORD word : {40, 0, 2, 0, 2, 0, 1, 24, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0})
            stretch.push_back(WORD(word));
        for (WORD word : {0xFF00, 0x0000, 0x00FF, 0x0000, 0x0000, 0xFFFF, 0xFF00, 0x0000}) // the pixels
            stretch.push_back(word);
        std::vector<BYTE> record;
        AppendLittleEndian32(record, DWORD(3 + stretch.size()));
        AppendLittleEndian16(record, 0x0B41);
        for (WORD word : stretch)
            AppendLittleEndian16(record, word);
        for (BYTE byte : record)
            wmf.Raw({byte});
    }
    return wmf.Bytes(0, 0, 100, 60, 100);
}

inline DWORD FloatBits(float value)
{
    DWORD bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

// An enhanced metafile drawn in 96 x 58 units: a green rectangle with a thick outline, an ellipse, a
// zigzag of 16-bit points and the word "EMF"; its frame is 1 x 0.6 inches unless given (in hundredths of a
// millimetre), the drawing scaled to the frame by a world transform.
inline std::vector<BYTE> SampleEmfDrawing(LONG frameRight = 2540, LONG frameBottom = 1524)
{
    std::vector<BYTE> records;
    AppendEmfRecord(records, 35,
                    {FloatBits(frameRight / 2540.0f), 0, 0, FloatBits(frameBottom / 1524.0f), 0, 0});
    AppendEmfRecord(records, 38, {1, 0, 3, 0, RGB(0, 0, 128)}); // a solid pen
    AppendEmfRecord(records, 37, {1});
    AppendEmfRecord(records, 39, {2, 0, RGB(120, 200, 120), 0}); // a solid brush
    AppendEmfRecord(records, 37, {2});
    AppendEmfRecord(records, 43, {3, 3, 93, 55});
    AppendEmfRecord(records, 42, {50, 8, 88, 48});
    AppendEmfRecord(records, 87, {0, 0, 0, 0, 4, 10 | 50 << 16, 20 | 10 << 16, 30 | 50 << 16, 40 | 10 << 16});
    std::vector<DWORD> font = {3, DWORD(-14), 0, 0, 0, 700, 0, 0, 'A' | 'r' << 16, 'i' | 'a' << 16, 'l'};
    font.resize(24, 0);
    records.insert(records.end(), {82, 0, 0, 0, 8 + 24 * 4, 0, 0, 0});
    for (DWORD value : font)
        AppendLittleEndian32(records, value);
    AppendEmfRecord(records, 37, {3});
    AppendEmfRecord(records, 84,
                    {0, 0, 0, 0, 1, 0, 0, 12, 40, 3, 76, 0, 0, 0, 0, 0, 0, 'E' | 'M' << 16, 'F'});
    return MakeEnhMetafile(frameRight, frameBottom, {}, -1, records, 4);
}

// An 8 x 8 pattern of one bit a pixel whose columns alternate, the first (x = 0) set: colour 1 in a DIB,
// the background colour in a monochrome bitmap.
inline std::vector<BYTE> StripedPatternDib(COLORREF clear, COLORREF set)
{
    std::vector<BYTE> rows;
    for (int row = 0; row < 8; ++row)
        rows.insert(rows.end(), {0xAA, 0, 0, 0});
    const auto quad = [](COLORREF c) { return DWORD(GetBValue(c) | GetGValue(c) << 8 | GetRValue(c) << 16); };
    return PackedDib(8, 8, 1, {quad(clear), quad(set)}, rows);
}

// A 2 x 2 DIB of 24 bits: red and green in its bottom row, yellow and black in its top row.
inline std::vector<BYTE> FourColourDib()
{
    return PackedDib(2, 2, 24, {}, {0, 0, 255, 0, 255, 0, 0, 0, 0, 255, 255, 0, 0, 0, 0, 0});
}

// The records of a set-bits-to-device record of `dib` at (x, y), its rows `start` to `start` + `scans`.
inline std::vector<WORD> WmfDibToDevice(short x, short y, WORD start, WORD scans,
                                        const std::vector<BYTE>& dib)
{
    std::vector<WORD> words = {0, scans, start, 0, 0, 2, 2, WORD(y), WORD(x)};
    const std::vector<WORD> bits = AsWords(dib);
    words.insert(words.end(), bits.begin(), bits.end());
    return words;
}

// A region of the rectangles (left, top, right, bottom), one scan each.
inline std::vector<WORD> WmfRegion(std::initializer_list<RECT> rects)
{
    std::vector<WORD> words = {0, 6, 0, 0, 0, WORD(rects.size()), 1, 0, 0, 0, 0};
    for (const RECT& r : rects)
        words.insert(words.end(), {2, WORD(r.top), WORD(r.bottom), WORD(r.left), WORD(r.right), 2});
    return words;
}

// A drawing 100 x 100 units of clipping, regions, pattern brushes and bits set to the device, to seed the
// damaged-metafile tests.
inline std::vector<BYTE> SampleWmfClipDrawing()
{
    CWmfBuilder wmf;
    wmf.Objects(6).Record(0x0103, {8}) /* anisotropic */.Record(0x001E, {}).Record(0x0416, {95, 95, 5, 5});
    wmf.Record(0x06FF, WmfRegion({RECT{10, 10, 40, 40}, RECT{60, 60, 90, 90}}));
    std::vector<WORD> pattern = {5, 0};
    for (WORD word : AsWords(StripedPatternDib(RGB(255, 0, 0), RGB(0, 128, 0))))
        pattern.push_back(word);
    wmf.Record(0x0142, pattern);
    wmf.Record(0x01F9, {0, 8, 8, 2, 0x0101, 0,    0,    0,    0,    0,    0,    0,
                        0, 0, 0, 0, 0xAA,   0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55});
    wmf.Record(0x02FA, {5, 0, 0, 0, 0}) /* no pen */.Brush(RGB(200, 0, 0));
    wmf.Record(0x012D, {3}).Record(0x012D, {1}).Rectangle(0, 0, 100, 50);
    wmf.Record(0x012D, {2}).Rectangle(0, 50, 100, 100);
    wmf.Record(0x0228, {0, 4}).Record(0x0429, {0, 4, 2, 2}).Record(0x012C, {0}).Rectangle(0, 0, 50, 100);
    wmf.Record(0x0127, {0xFFFF}).Record(0x0416, {30, 30, 0, 0}).Record(0x0220, {20, 20});
    wmf.Record(0x0415, {25, 25, 22, 22}).Record(0x0D33, WmfDibToDevice(20, 20, 0, 2, FourColourDib()));
    wmf.Record(0x012A, {0}).Record(0x020D, {10, 10}).Record(0x020E, {50, 50}).Rectangle(0, 0, 20, 20);
    return wmf.Bytes(0, 0, 100, 100, 100);
}

// An enhanced-metafile region record's fields: the size, the mode, the header and the rectangles, in the
// reference device's units.
inline std::vector<DWORD> EmfRegion(int mode, std::initializer_list<RECT> rects)
{
    std::vector<DWORD> fields = {DWORD(32 + 16 * rects.size()), DWORD(mode), 32, 1, DWORD(rects.size()),
                                 DWORD(16 * rects.size()),      0,           0,  0, 0};
    for (const RECT& r : rects)
        fields.insert(fields.end(), {DWORD(r.left), DWORD(r.top), DWORD(r.right), DWORD(r.bottom)});
    return fields;
}

// A record's fields followed by a bitmap, with the bitmap's offset and sizes (information, rows) put at
// `at` (a field index) as its record gives them.
inline std::vector<DWORD> WithEmfDib(std::vector<DWORD> fields, size_t at, const std::vector<BYTE>& dib)
{
    const DWORD infoBytes = 40 + 4 * ReadMetaDword(&dib[32]);
    const DWORD infoAt = DWORD(8 + 4 * fields.size());
    fields[at] = infoAt, fields[at + 1] = infoBytes;
    fields[at + 2] = infoAt + infoBytes, fields[at + 3] = DWORD(dib.size()) - infoBytes;
    for (DWORD value : AsDwords(dib))
        fields.push_back(value);
    return fields;
}

// An enhanced metafile of 96 x 96 units (an inch) with clipping, a clipping path, pattern brushes and bits
// set to the device, to seed the damaged-metafile tests.
inline std::vector<BYTE> SampleEmfClipDrawing()
{
    std::vector<BYTE> records;
    AppendEmfRecord(records, 37, {0x80000008}); // no pen
    AppendEmfRecord(records, 94, WithEmfDib({1, 0, 0, 0, 0, 0}, 2, StripedPatternDib(0xFF, 0xFF00)));
    AppendEmfRecord(records, 93, WithEmfDib({2, 0, 0, 0, 0, 0}, 2, StripedPatternDib(0, 0xFFFFFF)));
    AppendEmfRecord(records, 30, {4, 4, 92, 92});
    AppendEmfRecord(records, 29, {40, 40, 50, 50});
    AppendEmfRecord(records, 37, {1});
    AppendEmfRecord(records, 43, {0, 0, 96, 48});
    AppendEmfRecord(records, 75, EmfRegion(2 /* or */, {RECT{0, 60, 96, 96}}));
    AppendEmfRecord(records, 28, {});
    AppendEmfRecord(records, 37, {2});
    AppendEmfRecord(records, 43, {0, 48, 96, 96});
    AppendEmfRecord(records, 59, {});
    AppendEmfRecord(records, 27, {0, 0});
    AppendEmfRecord(records, 54, {96, 0});
    AppendEmfRecord(records, 54, {0, 96});
    AppendEmfRecord(records, 61, {});
    AppendEmfRecord(records, 60, {});
    AppendEmfRecord(records, 67, {1}); // and
    AppendEmfRecord(records, 26, {5, 5});
    AppendEmfRecord(records, 80,
                    WithEmfDib({0, 0, 0, 0, 10, 10, 0, 0, 2, 2, 0, 0, 0, 0, 0, 0, 2}, 10, FourColourDib()));
    AppendEmfRecord(records, 75, {0, 5}); // no clipping
    std::vector<DWORD> fill = {0, 0, 0, 0, 48, 1};
    const std::vector<DWORD> region = EmfRegion(5, {RECT{20, 20, 70, 30}});
    fill.insert(fill.end(), region.begin() + 2, region.end());
    AppendEmfRecord(records, 71, fill);
    return MakeEnhMetafile(2540, 2540, {}, -1, records, 3);
}
