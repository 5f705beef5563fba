#pragma once
// CTextStream: the characters of a text file or of a text in memory (the clipboard's), read one at a
// time or a whole line at a time, however long. Line ends are read as the program's text files write
// them and as other programs do: a carriage return and line feed, a lone line feed and a lone
// carriage return each come out as one line feed. The end marks (0x1A) that DOS programs wrote after
// the text, and that a copy of two such files keeps between them, are passed over. The other bytes pass
// unchanged, but for a UTF-16 file's, which come out as UTF-8: the reader that asks for the file's
// reading (UTF-8 or Windows-1252) turns each value into the program's letters itself (ProgramText), so
// that it can tell which of them held letters the program cannot keep or stray control characters. The
// readers of text files (CSV and fixed-width imports, text pedigrees, lookup tables) all read through
// it, so that each sees line ends and readings alike.

#include "platform/base/String.h"
#include "platform/base/TextReading.h"
#include "platform/base/Types.h"

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

class CTextStream
{
public:
    static constexpr int kEnd = -1;

    // Reads the open file from where it stands; the file is not owned and stays open.
    explicit CTextStream(FILE* file);
    // Reads a copy of the text.
    explicit CTextStream(const CString& text);
    CTextStream(const CTextStream&) = delete;
    CTextStream& operator=(const CTextStream&) = delete;

    // The next character (0 to 255), a line feed for any line end, or kEnd at the end of the data.
    int Get()
    {
        const int c = Raw();
        if (c != '\r') return c;
        if (Fill() && BYTE(m_buffer[m_nPos]) == '\n') ++m_nPos;
        return '\n';
    }
    // What Get would give, left to be read.
    int Peek()
    {
        if (!Fill()) return kEnd;
        return m_buffer[m_nPos] == '\r' ? '\n' : BYTE(m_buffer[m_nPos]);
    }
    // Appends to `text` the characters from here up to, not including, the first whose byte `stops`
    // marks, or up to the end of the data. A carriage return must be among the stops, so that line ends
    // still come out of Get as one line feed.
    void AppendRun(std::string& text, const bool (&stops)[256]);
    // When the bytes that come next are these, passes over them: TRUE; else leaves them to be read. A
    // line end among them is not matched.
    BOOL TakeIfNext(std::string_view bytes);
    // The next line without its line end; FALSE when no character was left. The text after the last
    // line end is a line when it holds any character.
    BOOL ReadLine(CString& line);
    // Whether reading the file failed (as opposed to reaching its end).
    BOOL HasFailed() const { return m_bFailed; }
    // Before the first character is read: decides the reading of the rest of the data, reading a file
    // through and coming back, and passes over the byte order mark (CTextReadingCheck). The characters of
    // UTF-16 come out in UTF-8, so that the reading is then UTF-8. Windows-1252 when
    // reading the file failed. Text read without this call keeps the Windows-1252 reading.
    ETextReading ChooseReading();
    ETextReading GetReading() const { return m_reading; }
    // After ChooseReading: whether the data are text in the reading chosen, rather than bytes of another
    // kind, such as a picture's (CTextReadingCheck::HoldsText). A reader refuses data that are not.
    BOOL HoldsText() const { return m_bText; }

private:
    int Raw()
    {
        if (!Fill()) return kEnd;
        return BYTE(m_buffer[m_nPos++]);
    }
    // Whether a character is ready at m_nPos, reading the next block of the file when needed.
    BOOL Fill() { return m_nPos < m_buffer.size() || ReadBlock(); }
    // Appends the next block of the file to the characters not yet read: FALSE when none came.
    BOOL ReadBlock();
    // Takes the end marks out of the characters from `from` on.
    void PassOverEndMarks(size_t from);

    FILE* m_file = nullptr;
    // Set for a UTF-16 file, whose blocks it turns into UTF-8.
    std::unique_ptr<CUtf16Decoder> m_pUtf16;
    std::string m_block;
    std::string m_buffer;
    size_t m_nPos = 0;
    BOOL m_bFailed = FALSE;
    BOOL m_bText = TRUE;
    ETextReading m_reading = ETextReading::kWindows1252;
};
