#pragma once
// Web pages and mail messages opened from addresses the user typed (a contact's web site and e-mail
// address, the program's own site and support address). They go to the desktop's own open call,
// never through a shell, and only as web or mail addresses.

#include "platform/base/String.h"
#include "platform/base/Types.h"

// The address to open: empty for an empty text, the text itself when it names a scheme ("://"),
// else the text after "http://".
CString MakeWebUrl(LPCTSTR text);
// Opens the page in the user's browser; nothing for an empty text. An address of any scheme but http
// and https is refused with a message and opens nothing. FALSE when nothing was opened.
BOOL OpenWebPage(LPCTSTR text);
// Opens a new message to the address in the user's mail program, with the subject when one is given.
BOOL SendMail(LPCTSTR address, LPCTSTR subject);
// Every byte but the letters and digits A-Z, a-z and 0-9 (the space too) as "%" and two lower-case
// hexadecimal digits.
CString EncodeMailSubject(LPCTSTR text);
// The address with every byte but letters, digits and the marks a mail address may hold as they are
// ("-._~!$'()*+,;:@") written as "%" and two lower-case hexadecimal digits, so that a typed or
// imported address cannot add fields, a query or a fragment to the message.
CString EncodeMailAddress(LPCTSTR text);
