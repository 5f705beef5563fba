#pragma once
// CGedcomLines: the lines of a GEDCOM file, each split into level, second word (the cross-reference id
// on a level-0 line, the tag on any other) and value, with CONT and CONC lines joined to the line they
// continue. The whole file is held in memory and read twice by the importer.

#include "interchange/import/gedcom/GedcomCharacterSet.h"
#include "platform/base/PlainLetters.h"
#include "platform/base/String.h"
#include "platform/base/TextReading.h"
#include "platform/base/Types.h"

#include <string>

struct CGedcomLine
{
    int m_nLevel = 0;
    CString m_strWord;
    CString m_strValue;
    // The line's number in the file, from 1, for messages.
    int m_nLineNumber = 0;
    // How the value fared on its way into the program's letters, and where not all came through, the
    // value as the file wrote it, in UTF-8.
    CLetterFit m_fit;
    std::string m_strFileText;
};

class CGedcomLines
{
public:
    // The longest line read; a longer one is an error rather than being split into lines of its own.
    static constexpr size_t kMaxLineLength = size_t(1) << 20;

    // Takes the file's bytes. UTF-16 (with or without its byte order mark), a header whose CHAR is
    // "UTF-8" or "UNICODE", and any other file that the reading of text files the breeder chooses takes
    // for UTF-8, are read as UTF-8; any other file in the set its header's CHAR line names, and one that
    // names none, or a set the program does not know, as Windows-1252. Each line's value comes in the
    // program's letters (GedcomProgramText), with what changed in its fit.
    void SetBytes(std::string bytes);
    // Back to the first line.
    void Rewind();
    // The next line: FALSE at the "TRLR" line, at the end of the file, or on an error (then GetError
    // is not empty). Blank lines, and lines that do not start with a level and a word, are passed over.
    BOOL NextLine(CGedcomLine& line);
    const CString& GetError() const { return m_strError; }
    // For the import's summary, once after SetBytes: that the header names a set the program does not
    // know, so that the file's letters beyond ASCII were read as Windows-1252, which they may not be.
    // Empty for any other file, and after the first call.
    CString TakeCharacterSetNote();
    // Whether the bytes are text at all (CTextReadingCheck::HoldsText), rather than a picture's or a
    // database's.
    BOOL HoldsText() const { return m_bText; }

private:
    // The next line that splits, or FALSE at the end of the bytes or on an error.
    BOOL ReadLine(CGedcomLine& line);
    // For a file that the reading of text files the breeder chooses takes for UTF-8 or Windows-1252.
    void ChooseCharacterSet(ETextReading reading);
    // A line whose value is whole, CONT and CONC lines joined, into the program's letters.
    void ConvertLine(CGedcomLine& line) const;

    std::string m_bytes;
    BOOL m_bText = TRUE;
    EGedcomCharacterSet m_set = EGedcomCharacterSet::kAnsi;
    // The name of a set the program does not know, when the file holds letters beyond ASCII.
    CString m_strUnknownSet;
    size_t m_nPos = 0;
    int m_nLineNumber = 0;
    CGedcomLine m_next;
    BOOL m_bHeld = FALSE;
    BOOL m_bEnd = FALSE;
    CString m_strError;
};
