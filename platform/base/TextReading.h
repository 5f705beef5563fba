#pragma once
// How a text file the breeder chooses to read is read. Every program on Linux writes text as UTF-8,
// spreadsheets save "Unicode Text" as UTF-16 with its byte order mark, and the program's own exports
// and older files are in Windows-1252. A file that begins with a UTF-16 byte order mark is read as
// UTF-16 of that byte order, and one that begins with the UTF-8 mark as UTF-8.
//
// Without a mark, a file that UTF-8 or Windows-1252 reads as text with at most one stray control
// character (a zero byte among them) is read so, never as UTF-16. Any other is read as UTF-16 only where
// the file shows it: its line ends and delimiters stand as UTF-16 characters of their own (each beside
// a zero byte, at one parity of the file and never at the other), or most of its bytes at one parity
// are zero (the high bytes of Latin text); and read so, the whole file is text of one or two scripts,
// whose last line, after its last line end, is not UTF-8 (two files joined). Bytes of Windows-1252 or
// UTF-8 taken for UTF-16 make characters of many scripts, and no such pairs of zero bytes and line ends.
// The zero byte of UTF-16's first line end, delimiter or Latin letter stands within its first 64 KiB:
// a file without one there is no UTF-16, and the check of UTF-16 costs nothing for most files.
//
// Between UTF-8 and Windows-1252: UTF-8 where the letters of more than one UTF-8 byte outnumber the bytes
// that are not UTF-8 (the stray bytes, as from two files joined or a value pasted from an old program,
// then stand for letters the program cannot keep); else Windows-1252. The decision is taken once for
// the whole file, so that one file never mixes the readings.
//
// A file is text when its reading gives no control character but tab, line ends, the vertical tab some
// programs write for a line break inside a field and the end mark (0x1A) DOS programs wrote after the
// text, or gives one such stray control character, or a few among many characters. Each stray one then
// stands for no letter, as ProgramText says. Random bytes, a picture or a database give many.

#include "platform/base/PlainLetters.h"

#include <array>
#include <cstdint>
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

// The byte DOS programs wrote at the end of a text file, after its last line, and that a copy of two
// such files keeps between them: no part of the text.
inline constexpr char kEndOfFileMark = '\x1A';
// The vertical tab, which some programs write for a line break inside a field.
inline constexpr char kFieldLineBreak = '\v';

// Whether a character of the program's letters, or an ASCII one of a file, is a control character no
// value holds: any below a space but tab, line feed, carriage return and the vertical tab, and DEL.
constexpr bool IsStrayControl(unsigned char c)
{
    return (c < 0x20 && c != '\t' && c != '\n' && c != '\r' && c != kFieldLineBreak) || c == 0x7F;
}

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
    // Whether the file read so is text: no stray control character, or one, or a few among many
    // characters; false for random bytes, a picture or a database.
    bool HoldsText() const;

private:
    // A run of bytes checked as UTF-8: valid, and how many letters of more than one byte it holds.
    struct CUtf8Run
    {
        int nNeeded = 0;
        unsigned char low = 0x80;
        unsigned char high = 0xBF;
        bool bValid = true;
        size_t nMultiByte = 0;

        void Add(unsigned char c);
    };
    // What one byte order's UTF-16 reading of the whole file gives.
    struct CUtf16Reading
    {
        // Whether the file may be UTF-16 of this byte order: the other has shown no line end or
        // delimiter, or this one is the order of the file's mark.
        bool bLive = true;
        bool bMarked = false;
        size_t nCharacters = 0;
        // Characters that are no text: control characters as IsStrayControl tells them, characters
        // Unicode leaves unassigned or private, surrogates without their pair.
        size_t nStrays = 0;
        // Line ends, tabs, commas, semicolons and blanks.
        size_t nStructural = 0;
        char16_t firstSurrogate = 0;
        // Letters by their script, those of Chinese, Japanese and Korean counted as one.
        std::array<size_t, 256> letters{};
        // The bytes after the last line end, as UTF-8, and whether any of them is zero.
        CUtf8Run lastLine;
        bool bLastLineZero = false;

        // `classes`: what each character of the first plane tells (no text, no script, a script).
        void Add(char16_t unit, unsigned char first, unsigned char second, const uint8_t* classes);
        void AddCharacter(uint8_t type);
        // After the last unit: the counts with what the end cuts short.
        size_t StraysAtEnd(bool oddByte) const;
        bool IsOfFewScripts() const;
    };
    // The zero bytes, and the ASCII letters and digits, at even and at odd offsets.
    struct CParityCounts
    {
        size_t nZeros = 0;
        size_t nAlphanumerics = 0;
    };
    // The UTF-16 byte order that the zero bytes of Latin text show, when they show one.
    bool ShowsZerosOfLatinText(bool& bigEndian) const;
    // The UTF-16 byte order in which the file, without a mark, is UTF-16 text, when it is in one.
    bool IsUtf16Text(bool& bigEndian) const;
    ETextReading GetEightBitReading() const;
    // The next bytes of the file to the UTF-16 readings, and a whole unit of them.
    void AddToUtf16(std::string_view bytes);
    void AddUnit(unsigned char first, unsigned char second);
    // The UTF-16 readings from the file's first byte.
    void StartUtf16();
    // The stray control characters of the reading.
    size_t StrayControls(ETextReading reading) const;

    // The bytes at the start, until the byte order mark can be told.
    std::string m_start;
    // How many bytes have come so far, which gives each byte its offset in the file.
    size_t m_nOffset = 0;
    CParityCounts m_parity[2];
    // The UTF-16 readings are made once a zero byte or a UTF-16 mark comes, the bytes before it kept for
    // them until then; without a zero byte in the first bytes a file is no UTF-16 without its mark.
    bool m_bUtf16 = false;
    const uint8_t* m_pUnitClasses = nullptr;
    bool m_bNoUtf16 = false;
    std::string m_beforeUtf16;
    // How many bytes the UTF-16 readings have had, and the first of a unit whose second has not come.
    size_t m_nUnitOffset = 0;
    unsigned char m_unitStart = 0;
    CUtf16Reading m_utf16[2]; // little and big endian
    // Zero bytes, and the other bytes that UTF-8 and Windows-1252 read as stray control characters.
    size_t m_nZeros = 0;
    size_t m_nControls = 0;
    // The C1 control characters of the UTF-8 reading (U+0080 to U+009F), which Windows-1252 reads as
    // letters.
    size_t m_nUtf8Controls = 0;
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
// `replacement` too. So does every stray control character (IsStrayControl), which no value holds; the
// vertical tab stays for the field to take (WithFieldLineBreaks). `fit`, when given, adds up what changed.
std::string ProgramText(std::string_view text, ETextReading reading, CLetterFit* fit = nullptr,
                        char replacement = '?');
// The stray control characters of a text in the program's letters as `replacement`, each counted lost.
void ReplaceStrayControls(std::string& text, CLetterFit* fit, char replacement);
// A value's vertical tabs as its field takes them: line breaks (CR LF) in a field of several lines,
// blanks in any other.
std::string WithFieldLineBreaks(std::string_view text, bool multiLine);
// A text of a file so read in UTF-8, every character as the file wrote it.
std::string Utf8Text(std::string_view text, ETextReading reading);
// The other way: a text of the program's letters as a file of the reading holds it, so that a layout's
// delimiter or a format's literal text is found among the file's own bytes.
std::string FileText(std::string_view text, ETextReading reading);
