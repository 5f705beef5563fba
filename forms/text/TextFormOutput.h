#pragma once
// The text a text form produces for a record: the title and the body expanded from their markup, the
// footer appended and the lines wrapped at the form's line length. The view tidies the blank lines of
// the body first; printing takes the body as it comes.

#include "platform/base/Array.h"
#include "platform/base/String.h"

class CRegister;
class CTextForm;

// "\r\n\r\n----\r\n" and the closing sentence, which names the user when a name is given. The name is
// put in as it stands: neither a format nor a place for terms.
CString BuildTextFormFooter(LPCTSTR userName);

// Line feeds at the start and end dropped, and no more than two in a row left anywhere.
void TrimBlankLines(CString& text);

// From the body already expanded to plain text: for display its line breaks are tidied (CR LF to LF,
// blank lines trimmed, LF back to CR LF), then the footer is appended and the whole wrapped.
void BuildTextFormLines(CStringArray& lines, LPCTSTR plainBody, int maxLineLength, BOOL forDisplay,
                        LPCTSTR userName);

// A markup text for record r: its angle fields, then its bracket markup, then its brace codes.
CString ExpandTextFormMarkup(CRegister& reg, int record, LPCTSTR markup);

// The title and the lines of the form for record r; the footer names the user by the document-wide
// field "LicencedUserFullName" of the register's document.
void ProduceTextForm(CRegister& reg, int record, const CTextForm& form, BOOL forDisplay, CString& title,
                     CStringArray& lines);
