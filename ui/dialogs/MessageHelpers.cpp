/*
 * Formats, finishes and shows the program's printf-style questions and notices. A variadic helper
 * gathers its arguments with one of two macros, which call MessageBoxFV or MessageBoxCaptionFV.
 * These differ only in where the caption comes from and meet in ShowFinished, which passes the
 * finished sentence to ShowMessageBox. The UTF-8 notice takes a path of its own, without
 * formatting. Yes/No and OK/Cancel helpers reduce the answer to a BOOL, the others return the
 * button id. The only state kept here is the function that ends the process after a fatal error.
 */
#include "ui/dialogs/MessageHelpers.h"

#include "persist/FatalErrorRescue.h"
#include "platform/gui/DataExchange.h"
#include "platform/gui/Messages.h"
#include "text/TextEdits.h"
#include "ui/dialogs/MessageBoxButtons.h"
#include "ui/dialogs/MessageBoxEntry.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace {

// Null means that std::exit ends the process.
FatalExitFunction g_fatalExit = nullptr;

// Consumes args once. The caller keeps ownership of the va_list and must call va_end itself.
int ShowFinished(LPCTSTR lpszPrompt, const CString& caption, LPCTSTR lpszFormat, va_list args, UINT nType,
                 UINT nExtFlags, UINT nHelpId)
{
    CString text;
    // A null format counts as an empty text and so ends in the IDCANCEL answer below.
    text.FormatV(lpszFormat ? lpszFormat : "", args);
    // Finishing comes before the test for emptiness because trimming may leave nothing: a text of
    // two spaces shows no box.
    FinishSentence(text);
    // Without this test an empty text would come back from ShowMessageBox as -1, which is no
    // button id. With IDCANCEL the BOOL helpers answer FALSE.
    if (text.IsEmpty()) return IDCANCEL;
    // The icon argument stays 0; the icon is chosen by the MB_ICON flags in nType.
    return ShowMessageBox(text, caption, nType, nHelpId, nExtFlags, 0, lpszPrompt);
}

// Answers an empty caption for id 0 and for an id that does not load, so a missing string never
// stops the message: the default entry point then puts in the application's title.
CString LoadCaption(UINT nCaptionId)
{
    CString caption;
    if (nCaptionId != 0 && !caption.LoadString(nCaptionId)) caption.Empty();
    return caption;
}

} // namespace

int MessageBoxFV(LPCTSTR lpszPrompt, UINT nCaptionId, LPCTSTR lpszFormat, va_list args, UINT nType,
                 UINT nExtFlags, UINT nHelpId)
{
    return ShowFinished(lpszPrompt, LoadCaption(nCaptionId), lpszFormat, args, nType, nExtFlags, nHelpId);
}

int MessageBoxCaptionFV(LPCTSTR lpszPrompt, LPCTSTR lpszCaption, LPCTSTR lpszFormat, va_list args, UINT nType,
                        UINT nExtFlags, UINT nHelpId)
{
    // Null becomes an empty text here because ShowFinished takes the caption as a CString
    // reference.
    return ShowFinished(lpszPrompt, lpszCaption ? lpszCaption : "", lpszFormat, args, nType, nExtFlags,
                        nHelpId);
}

// Each wrapper fixes the box's type and extended flags; the caption comes as a string id (ID) or a
// text (TEXT).
#define PELLIDOR_BOX_ID(type, ext)                                                                           \
    va_list args;                                                                                            \
    va_start(args, lpszFormat);                                                                              \
    const int answer = MessageBoxFV(lpszPrompt, nCaptionId, lpszFormat, args, type, ext, 0);                 \
    va_end(args)
// Both macros use the parameter names of the function around them and declare args and answer in
// its scope, so a function can use just one of them, once. They are macros because va_start must
// run in the variadic function itself. The help id is fixed at 0.
#define PELLIDOR_BOX_TEXT(type, ext)                                                                         \
    va_list args;                                                                                            \
    va_start(args, lpszFormat);                                                                              \
    const int answer = MessageBoxCaptionFV(lpszPrompt, lpszCaption, lpszFormat, args, type, ext, 0);         \
    va_end(args)

BOOL AskYesNo(LPCTSTR lpszPrompt, UINT nCaptionId, LPCTSTR lpszFormat, ...)
{
    PELLIDOR_BOX_ID(MB_YESNO | MB_ICONQUESTION, 0);
    // FALSE stands for No, but also for an empty text, which showed no box at all. The same holds
    // for the other Yes/No helpers below.
    return answer == IDYES;
}

BOOL AskYesNoCaption(LPCTSTR lpszPrompt, LPCTSTR lpszCaption, LPCTSTR lpszFormat, ...)
{
    PELLIDOR_BOX_TEXT(MB_YESNO | MB_ICONQUESTION, 0);
    return answer == IDYES;
}

BOOL AskYesNoWarn(LPCTSTR lpszPrompt, UINT nCaptionId, LPCTSTR lpszFormat, ...)
{
    PELLIDOR_BOX_ID(MB_YESNO | MB_ICONEXCLAMATION, 0);
    return answer == IDYES;
}

BOOL AskYesNoWarnCaption(LPCTSTR lpszPrompt, LPCTSTR lpszCaption, LPCTSTR lpszFormat, ...)
{
    PELLIDOR_BOX_TEXT(MB_YESNO | MB_ICONEXCLAMATION, 0);
    return answer == IDYES;
}

BOOL AskYesNoDefaultNo(LPCTSTR lpszPrompt, UINT nCaptionId, LPCTSTR lpszFormat, ...)
{
    // In a Yes/No box MB_DEFBUTTON2 is No, so pressing Enter at once does not confirm.
    PELLIDOR_BOX_ID(MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2, 0);
    return answer == IDYES;
}

BOOL AskYesNoDefaultNoCaption(LPCTSTR lpszPrompt, LPCTSTR lpszCaption, LPCTSTR lpszFormat, ...)
{
    PELLIDOR_BOX_TEXT(MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2, 0);
    return answer == IDYES;
}

BOOL AskYesNoWarnDefaultNo(LPCTSTR lpszPrompt, UINT nCaptionId, LPCTSTR lpszFormat, ...)
{
    PELLIDOR_BOX_ID(MB_YESNO | MB_ICONEXCLAMATION | MB_DEFBUTTON2, 0);
    return answer == IDYES;
}

BOOL AskYesNoWarnDefaultNoCaption(LPCTSTR lpszPrompt, LPCTSTR lpszCaption, LPCTSTR lpszFormat, ...)
{
    PELLIDOR_BOX_TEXT(MB_YESNO | MB_ICONEXCLAMATION | MB_DEFBUTTON2, 0);
    return answer == IDYES;
}

BOOL AskOkCancel(LPCTSTR lpszPrompt, UINT nCaptionId, LPCTSTR lpszFormat, ...)
{
    PELLIDOR_BOX_ID(MB_OKCANCEL | MB_ICONQUESTION, 0);
    // Cancel and an empty text both give FALSE.
    return answer == IDOK;
}

// The caller must handle three answers, and IDCANCEL also comes back when the text was empty.
int AskYesNoCancel(LPCTSTR lpszPrompt, UINT nCaptionId, LPCTSTR lpszFormat, ...)
{
    PELLIDOR_BOX_ID(MB_YESNOCANCEL | MB_ICONQUESTION, 0);
    return answer;
}

int AskYesNoCancelDefaultNo(LPCTSTR lpszPrompt, UINT nCaptionId, LPCTSTR lpszFormat, ...)
{
    PELLIDOR_BOX_ID(MB_YESNOCANCEL | MB_ICONQUESTION | MB_DEFBUTTON2, 0);
    return answer;
}

int AskYesNoCancelDefaultCancel(LPCTSTR lpszPrompt, LPCTSTR lpszCaption, LPCTSTR lpszFormat, ...)
{
    // The third button of this set is Cancel, hence MB_DEFBUTTON3.
    PELLIDOR_BOX_TEXT(MB_YESNOCANCEL | MB_ICONQUESTION | MB_DEFBUTTON3, 0);
    return answer;
}

int AskYesNoCancelWarnDefaultCancel(LPCTSTR lpszPrompt, LPCTSTR lpszCaption, LPCTSTR lpszFormat, ...)
{
    PELLIDOR_BOX_TEXT(MB_YESNOCANCEL | MB_ICONEXCLAMATION | MB_DEFBUTTON3, 0);
    return answer;
}

int AskMultiAnswer(LPCTSTR lpszPrompt, UINT nCaptionId, LPCTSTR lpszFormat, ...)
{
    // The "to all" sets are chosen by the extended flags, and the default button goes with them
    // instead of into the type. Set against the button orders in the header, 0x100 goes with the
    // second button here, and below 0x200 with the third and 0x400 with the fifth.
    PELLIDOR_BOX_ID(MB_ICONQUESTION, 0x100 | MBX_YES_NO_ALL);
    return answer;
}

int AskYesNoAllDefaultNo(LPCTSTR lpszPrompt, UINT nCaptionId, LPCTSTR lpszFormat, ...)
{
    PELLIDOR_BOX_ID(MB_ICONQUESTION, 0x200 | MBX_YES_NO_ALL);
    return answer;
}

int AskYesYesAllNoDefaultNo(LPCTSTR lpszPrompt, UINT nCaptionId, LPCTSTR lpszFormat, ...)
{
    PELLIDOR_BOX_ID(MB_ICONQUESTION, 0x200 | MBX_YES_YESALL_NO);
    return answer;
}

int AskYesNoAllCancelCaption(LPCTSTR lpszPrompt, LPCTSTR lpszCaption, LPCTSTR lpszFormat, ...)
{
    PELLIDOR_BOX_TEXT(MB_ICONQUESTION, 0x400 | MBX_YES_NO_ALL_CANCEL);
    return answer;
}

int ShowInfoMsg(LPCTSTR lpszPrompt, UINT nCaptionId, LPCTSTR lpszFormat, ...)
{
    // No button flag is given: MB_OK is 0, so the icon flag alone means a box with OK.
    PELLIDOR_BOX_ID(MB_ICONINFORMATION, 0);
    return answer;
}

int ShowInfoMsgCaption(LPCTSTR lpszPrompt, LPCTSTR lpszCaption, LPCTSTR lpszFormat, ...)
{
    PELLIDOR_BOX_TEXT(MB_ICONINFORMATION, 0);
    return answer;
}

int ShowInfoMsgUtf8(LPCTSTR lpszPrompt, const std::string& text)
{
    // The finishing looks at and changes only ASCII bytes, so it finishes UTF-8 as it stands.
    CString finished(text);
    FinishSentence(finished);
    // The same answer for an empty text as in ShowFinished.
    if (finished.IsEmpty()) return IDCANCEL;
    // The text never serves as a format, so a "%" in it is shown as it stands. The null caption
    // leaves the title to the entry point.
    return ShowMessageBoxUtf8(std::string(finished.View()), nullptr, MB_ICONINFORMATION, 0, 0, 0, lpszPrompt);
}

int ShowInfoMsgPrintable(LPCTSTR lpszPrompt, UINT nCaptionId, LPCTSTR lpszFormat, ...)
{
    PELLIDOR_BOX_ID(MB_ICONINFORMATION, MBX_PRINTINFO);
    return answer;
}

int ShowInfoMsgPrintableCaption(LPCTSTR lpszPrompt, LPCTSTR lpszCaption, LPCTSTR lpszFormat, ...)
{
    PELLIDOR_BOX_TEXT(MB_ICONINFORMATION, MBX_PRINTINFO);
    return answer;
}

int ShowWarningMsg(LPCTSTR lpszPrompt, UINT nCaptionId, LPCTSTR lpszFormat, ...)
{
    PELLIDOR_BOX_ID(MB_ICONEXCLAMATION, 0);
    return answer;
}

// Passes the same type and flags as ShowWarningMsg; a change to one does not reach the other.
int ShowWarningMsg2(LPCTSTR lpszPrompt, UINT nCaptionId, LPCTSTR lpszFormat, ...)
{
    PELLIDOR_BOX_ID(MB_ICONEXCLAMATION, 0);
    return answer;
}

int ShowWarningMsgEx(LPCTSTR lpszPrompt, LPCTSTR lpszCaption, LPCTSTR lpszFormat, ...)
{
    PELLIDOR_BOX_TEXT(MB_ICONEXCLAMATION, 0);
    return answer;
}

void FailWithWarning(CDataExchange* pDX, LPCTSTR lpszFormat, ...)
{
    va_list args;
    va_start(args, lpszFormat);
    // No prompt name is given, so this warning has no remembered answer that could replace it.
    MessageBoxFV(nullptr, 0, lpszFormat, args, MB_ICONEXCLAMATION, 0, 0);
    va_end(args);
    // Fail does not return, so va_end has to come before it.
    pDX->Fail();
}

void ShowFatalErrorMsg(LPCTSTR lpszPrompt, UINT nCaptionId, LPCTSTR lpszFormat, ...)
{
    // Before the box: the open database is offered a save under a new name while it still can be.
    RunFatalErrorRescue();
    // The answer is not used. Even if the named prompt is switched off and no box appears, the
    // process still ends below.
    PELLIDOR_BOX_ID(MB_ICONHAND, 0);
    (void)answer;
    // The end comes here, after the box, and not from the box's type: an ordinary error box with the
    // stop icon must return to its caller.
    if (g_fatalExit) g_fatalExit(1);
    // Reached when no exit function is installed, and also when an installed one returns, which
    // keeps the [[noreturn]] promise.
    std::exit(1);
}

#undef PELLIDOR_BOX_ID
#undef PELLIDOR_BOX_TEXT

// The former function is not handed back, so a test restores the default by passing null.
void SetFatalExitFunction(FatalExitFunction pfn)
{
    g_fatalExit = pfn;
}

CString GetSystemErrorText(int nError)
{
    // strerrordesc_np names only the numbers the C library knows; others have no text.
    const char* description = strerrordesc_np(nError);
    // An unknown number gives a null pointer, which becomes an empty text.
    return description ? CString(description) : CString();
}

CString GetLastErrorText()
{
    // errno is read before anything else here can change it; callers must likewise call this right
    // after the failure, before other library calls.
    CString text = GetSystemErrorText(errno);
    text.Trim();
    // The quotes are added even around an empty text, so an error number without a description
    // gives two quotes with nothing between them.
    return "'" + text + "'";
}
