#pragma once
// Dialog data exchange of texts: trimmed and held between length limits, or split into lines.

#include "platform/base/Array.h"
#include "platform/gui/DataExchange.h"

// The framework's text exchange, then, in both directions, the variable trimmed of white space: at both
// ends when both flags are set, else at the flagged end. Saving refuses a trimmed text shorter than
// `minimum` or longer than `maximum` with "Please enter between <minimum> and <maximum> characters.";
// the variable then holds the trimmed text. Loading tests no length.
void DdxTextEx(CDataExchange* pDX, int nId, CString& text, int minimum, int maximum, BOOL trimLeading,
               BOOL trimTrailing);
// DdxTextEx trimming both ends.
void DdxText(CDataExchange* pDX, int nId, CString& text, int minimum, int maximum);
// DdxTextEx trimming trailing white space only: leading blanks are kept (an indent, for example).
void DdxTextTrimRight(CDataExchange* pDX, int nId, CString& text, int minimum, int maximum);

// A multi-line edit box and an array of lines: loading joins the lines with CR LF, saving replaces the
// array with the control's text split at every CR LF.
void DdxTextLines(CDataExchange* pDX, int nId, CStringArray& lines);
