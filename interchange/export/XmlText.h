#pragma once
// The texts of the XML interchange file: the program's Windows-1252 text made into what the file, in
// ISO-8859-15, may hold between tags or inside a single-quoted attribute, so that any parser reads back
// the same characters.

#include "platform/base/String.h"

#include <string>

// A line break (CR LF, LF or a lone CR) becomes "&#013;"; "&", "<" and ">" their decimal references;
// control characters other than the tab, which XML does not allow, are dropped. The eight characters
// that the two code pages place differently take their ISO-8859-15 bytes; the characters that
// ISO-8859-15 lacks (¤ ¦ ¨ ´ ¸ ¼ ½ ¾ and the other Windows-1252 characters from 128 to 159) are written
// as references to their Unicode code points; every other byte is kept.
CString EscapeXmlText(LPCTSTR text);
// As EscapeXmlText, the apostrophe that would end the attribute written as "&#039;" too.
CString EscapeXmlAttribute(LPCTSTR text);
// EscapeXmlText's text appended to `out`.
void AppendEscapedXmlText(std::string& out, LPCTSTR text);
