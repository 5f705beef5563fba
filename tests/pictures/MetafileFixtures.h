#pragma once
// Hand-made metafiles: a Windows metafile behind its placeable header, record by record, and an enhanced
// metafile with a frame and an optional palette. The metafile tests and the fuzz targets' seeds use them.

#include "pictures/LittleEndian.h"
#include "pictures/MetafileRecords.h"

#include <cstring>
#include <initializer_list>
#include <vector>

class CWmfBuilder
{
public:
    // A record of the function with its parameter words.
    CWmfBuilder& Record(WORD function, std::initializer_list<WORD> parameters)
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
        AppendLittleEndian16(out, 4);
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
};

// An enhanced metafile record of the type with its parameters, appended to `out`.
inline void AppendEmfRecord(std::vector<BYTE>& out, DWORD type, std::initializer_list<DWORD> parameters)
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
