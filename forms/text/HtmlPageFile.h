#pragma once
// An HTML page as its file holds it. The program's texts are Windows-1252, and a page that does not say
// so is read in whatever encoding the browser assumes: with a Polish or a UTF-8 default "Zürich" shows as
// "Z�rich". A browser looks for the declaration in the first 1024 bytes of the file only.

#include "platform/base/Array.h"

// The lines of an HTML page (an HTML form's text for a record) made into the lines of its file, each to
// be written with CR LF after it:
// - a page that declares no encoding in its first 1024 bytes declares Windows-1252, first in its head:
//   `<meta charset="windows-1252">` on a page of the HTML5 doctype, the http-equiv form that every
//   browser reads on any other; a page whose head does not open early enough takes it after its doctype,
//   or as its first line;
// - a page that declares UTF-8 is written in UTF-8, as it says;
// - a page that declares Windows-1252, or a name a browser reads as Windows-1252 (ISO-8859-1, ASCII),
//   or another encoding, is left as its author wrote it.
void MakeHtmlPageFileLines(CStringArray& lines);
