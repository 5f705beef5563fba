#pragma once
// The published layouts of Windows metafiles (with the placeable header that ".wmf" files start with) and
// enhanced metafiles, read from bytes with every size and count checked against the bytes there are,
// and the recolouring walk that inks and fades a black-and-white Windows metafile while it loads.

#include "platform/base/Types.h"

#include <cstddef>
#include <cstdint>
#include <vector>

inline constexpr DWORD kPlaceableKey = 0x9AC6CDD7;
inline constexpr size_t kPlaceableHeaderBytes = 22;
inline constexpr size_t kMetaHeaderBytes = 18;
inline constexpr DWORD kEnhMetafileSignature = 0x464D4520; // " EMF"
inline constexpr size_t kEnhHeaderReadBytes = 100;

struct CPlaceableHeader
{
    DWORD m_key = 0;
    WORD m_handle = 0;
    short m_left = 0, m_top = 0, m_right = 0, m_bottom = 0;
    // Metafile units per inch; 0 is taken as 1.
    WORD m_unitsPerInch = 0;
    DWORD m_reserved = 0;
    WORD m_checksum = 0;
};

struct CMetaHeader
{
    WORD m_type = 0;
    WORD m_headerWords = 0;
    WORD m_version = 0;
    DWORD m_sizeWords = 0;
    WORD m_objects = 0;
    DWORD m_maxRecordWords = 0;
    WORD m_parameters = 0;
};

// FALSE for fewer than 22 bytes, no placeable key, or a box that is empty or inverted either way.
bool ReadPlaceableHeader(const BYTE* data, size_t size, CPlaceableHeader& header);
// FALSE for fewer than 18 bytes or a type other than 1 (memory) or 2 (disk).
bool ReadMetaHeader(const BYTE* data, size_t size, CMetaHeader& header);

// No ink colour: either spelling of "none".
inline bool IsInkColour(COLORREF ink)
{
    return ink != 0xFFFFFFFF && ink != 0xFF000000;
}

// Walks the records behind the 18-byte header of the metafile in `metafile` (its header included), writes
// every colour it examines back as plain RGB, and, when the drawing is black and white (some black, no
// colour but black and white), turns black into the ink colour; then fades every colour toward white
// when |fade - 1| > 0.005. A record that carries a bitmap stops the walk: nothing further is changed and
// the answer is false. So does a record of fewer than 3 words or one reaching past the bytes. Answers
// whether the drawing is black and white.
bool RecolourMetafileRecords(const CMetaHeader& header, BYTE* metafile, size_t size, COLORREF inkColour,
                             double fade);

// An enhanced metafile's header fields the picture needs, and its palette.
struct CEnhLayout
{
    // The frame rectangle in hundredths of a millimetre.
    LONG m_frameLeft = 0, m_frameTop = 0, m_frameRight = 0, m_frameBottom = 0;
    DWORD m_totalBytes = 0;
    WORD m_handles = 0;
    // The palette of the end record, each entry red, green, blue and flags.
    std::vector<DWORD> m_palette;
};

// FALSE for fewer than 100 bytes, no " EMF" at byte 40, or a total size (byte 48) below the header's
// or beyond the bytes given. The palette comes from the end record when a walk of records of sound sizes
// reaches it; entries that would lie outside it are not taken.
bool ReadEnhLayout(const BYTE* data, size_t size, CEnhLayout& layout);

// Little-endian fields of records, read where the caller has checked they lie.
inline WORD ReadMetaWord(const BYTE* p)
{
    return WORD(p[0] | (p[1] << 8));
}
inline DWORD ReadMetaDword(const BYTE* p)
{
    return DWORD(ReadMetaWord(p)) | (DWORD(ReadMetaWord(p + 2)) << 16);
}
