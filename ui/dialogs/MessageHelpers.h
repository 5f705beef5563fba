#pragma once
// The questions and notices of the program: printf-style helpers that format a text, finish it as a
// sentence and show it in the program's message box. Each call may name a registered prompt, which
// the user can switch off; the remembered answer is then returned without a box.
//
// The format is the program's own text. A text that may hold user data or terms (a name, a term the
// user edited, a message that was already substituted) goes in as an argument of "%s", never as the
// format: a "%" in it would otherwise be read as a conversion.

#include "platform/base/String.h"
#include "platform/base/Types.h"

#include <cstdarg>
#include <string>

class CDataExchange;

#define PELLIDOR_PRINTF(formatIndex, firstArg) __attribute__((format(printf, formatIndex, firstArg)))

// The core: the caption from the string table (0: none, the box shows the application's name), the
// text formatted and finished as a sentence (trimmed, first letter upper-cased, ". " appended unless
// it ends in ".", "!" or "?"). An empty text shows nothing and answers IDCANCEL (2). Otherwise the
// button chosen, or the remembered answer of a switched-off prompt.
int MessageBoxFV(LPCTSTR lpszPrompt, UINT nCaptionId, LPCTSTR lpszFormat, va_list args, UINT nType,
                 UINT nExtFlags, UINT nHelpId);
// The same with the caption as a text (null or empty: the application's name).
int MessageBoxCaptionFV(LPCTSTR lpszPrompt, LPCTSTR lpszCaption, LPCTSTR lpszFormat, va_list args, UINT nType,
                        UINT nExtFlags, UINT nHelpId);

// Yes/No questions: TRUE when the answer is Yes.
BOOL AskYesNo(LPCTSTR lpszPrompt, UINT nCaptionId, LPCTSTR lpszFormat, ...) PELLIDOR_PRINTF(3, 4);
BOOL AskYesNoCaption(LPCTSTR lpszPrompt, LPCTSTR lpszCaption, LPCTSTR lpszFormat, ...) PELLIDOR_PRINTF(3, 4);
BOOL AskYesNoWarn(LPCTSTR lpszPrompt, UINT nCaptionId, LPCTSTR lpszFormat, ...) PELLIDOR_PRINTF(3, 4);
BOOL AskYesNoWarnCaption(LPCTSTR lpszPrompt, LPCTSTR lpszCaption, LPCTSTR lpszFormat, ...)
    PELLIDOR_PRINTF(3, 4);
BOOL AskYesNoDefaultNo(LPCTSTR lpszPrompt, UINT nCaptionId, LPCTSTR lpszFormat, ...) PELLIDOR_PRINTF(3, 4);
BOOL AskYesNoDefaultNoCaption(LPCTSTR lpszPrompt, LPCTSTR lpszCaption, LPCTSTR lpszFormat, ...)
    PELLIDOR_PRINTF(3, 4);
BOOL AskYesNoWarnDefaultNo(LPCTSTR lpszPrompt, UINT nCaptionId, LPCTSTR lpszFormat, ...)
    PELLIDOR_PRINTF(3, 4);
BOOL AskYesNoWarnDefaultNoCaption(LPCTSTR lpszPrompt, LPCTSTR lpszCaption, LPCTSTR lpszFormat, ...)
    PELLIDOR_PRINTF(3, 4);
// TRUE when the answer is OK.
BOOL AskOkCancel(LPCTSTR lpszPrompt, UINT nCaptionId, LPCTSTR lpszFormat, ...) PELLIDOR_PRINTF(3, 4);

// Questions with more answers: the button id (IDYES, IDNO, IDCANCEL, or the "to all" answers).
int AskYesNoCancel(LPCTSTR lpszPrompt, UINT nCaptionId, LPCTSTR lpszFormat, ...) PELLIDOR_PRINTF(3, 4);
int AskYesNoCancelDefaultNo(LPCTSTR lpszPrompt, UINT nCaptionId, LPCTSTR lpszFormat, ...)
    PELLIDOR_PRINTF(3, 4);
int AskYesNoCancelDefaultCancel(LPCTSTR lpszPrompt, LPCTSTR lpszCaption, LPCTSTR lpszFormat, ...)
    PELLIDOR_PRINTF(3, 4);
int AskYesNoCancelWarnDefaultCancel(LPCTSTR lpszPrompt, LPCTSTR lpszCaption, LPCTSTR lpszFormat, ...)
    PELLIDOR_PRINTF(3, 4);
// Yes, Yes to all (default), No, No to all.
int AskMultiAnswer(LPCTSTR lpszPrompt, UINT nCaptionId, LPCTSTR lpszFormat, ...) PELLIDOR_PRINTF(3, 4);
// Yes, Yes to all, No (default), No to all.
int AskYesNoAllDefaultNo(LPCTSTR lpszPrompt, UINT nCaptionId, LPCTSTR lpszFormat, ...) PELLIDOR_PRINTF(3, 4);
// Yes, Yes to all, No (default).
int AskYesYesAllNoDefaultNo(LPCTSTR lpszPrompt, UINT nCaptionId, LPCTSTR lpszFormat, ...)
    PELLIDOR_PRINTF(3, 4);
// Yes, Yes to all, No, No to all, Cancel (default).
int AskYesNoAllCancelCaption(LPCTSTR lpszPrompt, LPCTSTR lpszCaption, LPCTSTR lpszFormat, ...)
    PELLIDOR_PRINTF(3, 4);

// Notices with an OK button: the button id.
int ShowInfoMsg(LPCTSTR lpszPrompt, UINT nCaptionId, LPCTSTR lpszFormat, ...) PELLIDOR_PRINTF(3, 4);
int ShowInfoMsgCaption(LPCTSTR lpszPrompt, LPCTSTR lpszCaption, LPCTSTR lpszFormat, ...)
    PELLIDOR_PRINTF(3, 4);
// A finished text in UTF-8, shown whole (names as a file wrote them); finished as a sentence as above.
int ShowInfoMsgUtf8(LPCTSTR lpszPrompt, const std::string& text);
// With a "Print Info" button beside OK.
int ShowInfoMsgPrintable(LPCTSTR lpszPrompt, UINT nCaptionId, LPCTSTR lpszFormat, ...) PELLIDOR_PRINTF(3, 4);
int ShowInfoMsgPrintableCaption(LPCTSTR lpszPrompt, LPCTSTR lpszCaption, LPCTSTR lpszFormat, ...)
    PELLIDOR_PRINTF(3, 4);
int ShowWarningMsg(LPCTSTR lpszPrompt, UINT nCaptionId, LPCTSTR lpszFormat, ...) PELLIDOR_PRINTF(3, 4);
int ShowWarningMsg2(LPCTSTR lpszPrompt, UINT nCaptionId, LPCTSTR lpszFormat, ...) PELLIDOR_PRINTF(3, 4);
int ShowWarningMsgEx(LPCTSTR lpszPrompt, LPCTSTR lpszCaption, LPCTSTR lpszFormat, ...) PELLIDOR_PRINTF(3, 4);
// How a refused value ends a data exchange: the warning, then the exchange's failure, which gives the
// control back the focus and keeps the dialog open.
[[noreturn]] void FailWithWarning(CDataExchange* pDX, LPCTSTR lpszFormat, ...) PELLIDOR_PRINTF(2, 3);

// A fatal error, for broken internal invariants only: first the installed rescue (the open database
// offers to be saved under a new name, persist/FatalErrorRescue.h), then the box with the stop icon,
// then the end of the process with exit code 1. The only way a message ends the program: every other
// box, with whatever icon, returns to its caller.
[[noreturn]] void ShowFatalErrorMsg(LPCTSTR lpszPrompt, UINT nCaptionId, LPCTSTR lpszFormat, ...)
    PELLIDOR_PRINTF(3, 4);
// What ends the process after a fatal error: std::exit by default. Tests put in a function that
// throws, so that the test goes on. Null restores the default.
typedef void (*FatalExitFunction)(int nExitCode);
void SetFatalExitFunction(FatalExitFunction pfn);

// The system's text for an error number (errno), empty when it has none.
CString GetSystemErrorText(int nError);
// The text of the last error (errno), trimmed and in single quotes.
CString GetLastErrorText();
