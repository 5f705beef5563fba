#pragma once
// How a text file the breeder chooses to read is read. Every program on Linux writes text as UTF-8,
// while the program's own exports and older files are in Windows-1252: a file that begins with the UTF-8
// byte order mark, or that is valid UTF-8 and holds at least one character of more than one byte, is
// read as UTF-8; any other file as Windows-1252. The decision is taken once for the whole file, so that
// one file never mixes the two readings.

#include "platform/base/PlainLetters.h"

#include <string>
#include <string_view>

enum class ETextReading
{
    kWindows1252,
    kUtf8,
};

inline constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

// The decision over a file's bytes, given block by block as they are read, a character split between
// two blocks included.
class CTextReadingCheck
{
public:
    void Add(std::string_view block);
    // After the last block.
    ETextReading GetReading() const;
    // Whether the bytes began with the byte order mark, which is no part of the text.
    bool HasByteOrderMark() const { return m_bByteOrderMark; }

private:
    // The bytes at the start, until the byte order mark can be told.
    std::string m_start;
    // The first bytes of a character that the next block ends.
    std::string m_pending;
    bool m_bByteOrderMark = false;
    bool m_bMultiByte = false;
    bool m_bMalformed = false;
};

// The decision over the whole of a text.
ETextReading ChooseTextReading(std::string_view bytes);

// A text of a file so read in the program's Windows-1252: UTF-8 with the Latin spellings of letters the
// code page lacks, and `replacement` for those without one (Utf8ToCp1252Plain); Windows-1252 as it stands.
// `fit`, when given, adds up what changed.
std::string ProgramText(std::string_view text, ETextReading reading, CLetterFit* fit = nullptr,
                        char replacement = '?');
