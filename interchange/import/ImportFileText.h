#pragma once
// A text of the file on its way into the program's letters: what the file wrote, in UTF-8, and how it
// fared. The run's summary names a changed value by the file's text beside the stored one, and a key
// that lost letters on the way (a stand-in took a character the program cannot keep) matches no other
// record and resolves no link: two different names could otherwise become one.

#include "platform/base/PlainLetters.h"
#include "platform/base/String.h"
#include "platform/base/TextReading.h"
#include "platform/base/Types.h"

#include <string>
#include <string_view>

struct CImportFileText
{
    // Kept only for a text whose letters did not all come through, and empty where the reader cannot
    // tell it: the stored text then stands for it.
    std::string m_text;
    CLetterFit m_fit;

    BOOL HasLostLetters() const { return m_fit.nLost > 0; }
};

// The file's text in UTF-8 as the summary shows it: a byte that stands for no letter (a code Windows-1252
// leaves unassigned, a byte that is not UTF-8) as the replacement character. UTF-16 reaches the readers
// as UTF-8.
std::string ShownFileText(std::string_view text, ETextReading reading);

// The text of a file read so, in the program's letters (ProgramText, `replacement` standing for each
// character that has no spelling in them); `file` receives how it fared and, when not all came through,
// the file's text.
CString ReadFileText(std::string_view text, ETextReading reading, CImportFileText& file,
                     char replacement = '?');
