#pragma once
// Hand-made metafiles: a Windows metafile behind its placeable header, record by record, and an enhanced
// metafile with a frame and an optional palette. The metafile tests and the fuzz targets' seeds use them.

#include "pictures/LittleEndian.h"
#include "pictures/MetafileRecords.h"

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
