#pragma once
// How a text file the breeder chooses to read is read. Every program on Linux writes text as UTF-8,
// spreadsheets save "Unicode Text" as UTF-16 with its byte order mark, and the program's own exports
// and older files are in Windows-1252. A file that begins with a UTF-16 byte order mark is read as
// UTF-16 of that byte order. So is one without the mark whose zero bytes show UTF-16, as some programs
// write it: in its first 64 KiB most bytes at even or at odd offsets zero (the high bytes of Latin
// letters, digits and punctuation), hardly any of the others, and ASCII letters or digits among those;
// text in Windows-1252 or UTF-8 holds no zero bytes but by accident, never in that pattern. A file that
// begins with the UTF-8 byte order mark, or whose letters of more than one UTF-8 byte outnumber its bytes
// that are not UTF-8, is read as UTF-8 (the stray bytes, as from two files joined or a value pasted from an
// old program, then stand for letters the program cannot keep); any other file as Windows-1252. The decision
// is taken once for the whole file, so that one file never mixes the readings.
//
// Neither UTF-8 nor Windows-1252 is taken where it would give control characters, which no value holds:
// such bytes are those of UTF-16 in another script (the high byte of Cyrillic is 4), and a file that holds
// them is read as UTF-16 where its first 64 KiB so read are text, their high bytes taking only a few
// values. Any other file that holds them is no text the program can read (HoldsText).

#include "platform/base/PlainLetters.h"

#include <bitset>
#include <string>
#include <string_view>

enum class ETextReading
{
    kWindows1252,
    kUtf8,
    kUtf16LittleEndian,
    kUtf16BigEndian,
};

inline constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";
inline constexpr std::string_view kUtf16LittleEndianMark = "\xFF\xFE";
inline constexpr std::string_view kUtf16BigEndianMark = "\xFE\xFF";

// The decision over a file's bytes, given block by block as they are read, a character split between
// two blocks included.
class CTextReadingCheck
{
public:
    void Add(std::string_view block);
    // After the last block.
    ETextReading GetReading() const;
    // How many bytes at the start are the byte order mark, which is no part of the text; 0 for none.
    size_t GetByteOrderMarkLength() const;
    // Whether the file read so is text: false when UTF-8 and Windows-1252 alike would give control
    // characters, which no value holds, and UTF-16 gives no text either.
    bool HoldsText() const;
    // How many bytes at the end are the end-of-file marks (0x1A) that DOS programs wrote after the text,
    // which are no part of it either; 0 for none, and for a file read as UTF-16.
    size_t GetEndMarkLength() const;

private:
    // The zero bytes, and the ASCII letters and digits, at even and at odd offsets of the sample.
    struct CParityCounts
    {
        size_t nBytes = 0;
        size_t nZeros = 0;
        size_t nAlphanumerics = 0;
        std::bitset<256> values;
    };
    // The UTF-16 byte order the zero bytes show, when they show one.
    bool ShowsUtf16(bool& bigEndian) const;
    // For a file that holds control characters: the UTF-16 byte order in which the sample reads as text,
    // when one does.
    bool GivesUtf16Text(bool& bigEndian) const;

    // The bytes at the start, until the byte order mark can be told.
    std::string m_start;
    // How many bytes have come so far, which gives each byte its offset in the file.
    size_t m_nOffset = 0;
    CParityCounts m_parity[2];
    // The first bytes, which are read as UTF-16 when the file holds control characters.
    std::string m_sample;
    // The bytes of the whole file that UTF-8 and Windows-1252 read as control characters, the end marks
    // among them, and the end marks that the bytes so far end in.
    size_t m_nControls = 0;
    size_t m_nEndMarks = 0;
    // The control characters that stand in the text, not after it.
    size_t ControlsInText() const { return m_nControls - m_nEndMarks; }
    // The first bytes of a character that the next block ends.
    std::string m_pending;
    size_t m_nMultiByte = 0;
    size_t m_nStray = 0;
};

// The decision over the whole of a text.
ETextReading ChooseTextReading(std::string_view bytes);

// UTF-16 bytes of one byte order turned into UTF-8 block by block, a character split between two blocks
// included, so that the readers of UTF-8 read them. A surrogate without its pair, and an odd byte at
// the end, become U+FFFD, which the program's letters then count as lost.
class CUtf16Decoder
{
public:
    explicit CUtf16Decoder(bool bigEndian) : m_bBigEndian(bigEndian) {}
    // Appends the block's whole characters to `utf8`, keeping back the bytes of one the next block ends.
    void Add(std::string_view block, std::string& utf8);
    // After the last block: appends what was kept back.
    void Finish(std::string& utf8);

private:
    bool m_bBigEndian;
    // An odd byte, or a first surrogate, or both.
    std::string m_pending;
};

// A text of a file so read in the program's Windows-1252: UTF-8 and UTF-16 with the Latin spellings of
// letters the code page lacks, and `replacement` for those without one (Utf8ToCp1252Plain); Windows-1252
// as it stands, but for the five codes it leaves unassigned, which stand for no letter and become
// `replacement` too. `fit`, when given, adds up what changed.
std::string ProgramText(std::string_view text, ETextReading reading, CLetterFit* fit = nullptr,
                        char replacement = '?');
// A text of a file so read in UTF-8, every character as the file wrote it.
std::string Utf8Text(std::string_view text, ETextReading reading);
// The other way: a text of the program's letters as a file of the reading holds it, so that a layout's
// delimiter or a format's literal text is found among the file's own bytes.
std::string FileText(std::string_view text, ETextReading reading);
