#pragma once
// The code pages of the XML interchange file: its texts are ISO-8859-15 (Latin-9) on disk and
// Windows-1252 in the program. The two differ in eight places (€ Š š Ž ž Œ œ Ÿ).

#include "platform/base/String.h"
#include "platform/base/Types.h"

// An ISO-8859-15 byte (the code's low byte) as UTF-16; the control range 128-159 gives 161 (¡).
// The XML reader hands this to the parser as the map of the encoding "ISO-8859-15".
WORD Latin9ToUnicode(int code);
// A UTF-16 code as a Windows-1252 byte: below 256 the code itself, the characters that Windows-1252
// places from 128 to 159 (the euro, curly quotes, dashes ...) by their codes, every other code 161 (¡).
BYTE UnicodeToAnsi(int code);

// Whole texts in place, byte for byte. AnsiToLatin9 turns ¤ ¦ ¨ ´ ¸ ¼ ½ ¾ into € Š š Ž ž Œ œ Ÿ, which
// share their codes: a text written to a file must go through AnsiToLatin9WithReferences instead.
void Latin9ToAnsi(LPTSTR text);
void AnsiToLatin9(LPTSTR text);

// The Windows-1252 text as ISO-8859-15 for an XML file: ¤ ¦ ¨ ´ ¸ ¼ ½ ¾, which have no code there,
// are written as decimal character references ("&#189;" for ½) so that they read back unchanged;
// every other byte as AnsiToLatin9 converts it. Apply it after escaping the markup characters,
// or the references' ampersands would be escaped too.
CString AnsiToLatin9WithReferences(LPCTSTR text);
