#pragma once
// A text of the file on its way into the program's letters: what the file wrote, in UTF-8, and how it
// fared. The run's summary names a changed value by the file's text beside the stored one, and a key
// that lost letters on the way (a stand-in took a character the program cannot keep) matches no other
// record and resolves no link but to the record the same import made or met by that very text: two
// different names could otherwise become one.

#include "platform/base/PlainLetters.h"
#include "platform/base/String.h"
#include "platform/base/TextReading.h"
#include "platform/base/Types.h"

#include <string>
#include <string_view>

struct CImportFileText
{
    // Kept only for a text whose letters did not all come through, and empty where the reader cannot
    // tell it: the stored text then stands for it. For a part of a composite column whose letters came
    // through but that the program spells otherwise (a titled name's titles, as the titles database holds
    // them), the file's words it came from.
    std::string m_text;
    CLetterFit m_fit;

    BOOL HasLostLetters() const { return m_fit.nLost > 0; }
};

// The file's text in UTF-8 as the summary shows it, on one line: a byte that stands for no letter (a code
// Windows-1252 leaves unassigned, a byte that is not UTF-8, a stray control character) as the replacement
// character, a vertical tab as a blank. UTF-16 reaches the readers as UTF-8.
std::string ShownFileText(std::string_view text, ETextReading reading);

// The text of a file read so, in the program's letters (ProgramText, `replacement` standing for each
// character that has no spelling in them); `file` receives how it fared and, when not all came through,
// the file's text.
CString ReadFileText(std::string_view text, ETextReading reading, CImportFileText& file,
                     char replacement = '?');

// How the file wrote a run of the words of a text it gave: `count` words from `first` (-1: to the end)
// of `read`, the text as the program read it, with `file` telling how the whole came through; words
// split at blanks, with `groups` a part in parentheses one word. A name that the file writes alone and
// with titles in front, or a surname alone and in a whole name, is then one text. Each word of the file,
// read alone, tells which words of `read` it gave; where the run begins or ends inside a word of the
// file, or the file's words give other words than `read` holds, the run is given the whole text.
CImportFileText FileTextOfWords(const CImportFileText& file, const CString& read, int first, int count,
                                BOOL groups);
// The number of words of a text, split as FileTextOfWords splits it.
int CountWords(const CString& text, BOOL groups);
// `count` words of the text from `first`, split as FileTextOfWords splits them, joined by blanks, in UTF-8.
std::string JoinedWords(const CString& text, int first, int count, BOOL groups);
