#pragma once
// The questions and notices that code below the user interface puts to the user. The dialog layer
// installs the real ones at start-up; until then (and in tests) each gives the answer named below.
// Texts arrive finished, formatted and with their terms substituted: show them as they are and
// never use one as a printf format, since a user's term may hold "%".

#include "platform/base/Types.h"

#include <string>

// The answers, as the message box's button ids.
inline constexpr int kAnswerCancel = 2;
inline constexpr int kAnswerYes = 6;
inline constexpr int kAnswerNo = 7;

// The answer a question starts on: its default button, the one Enter chooses. Every question names
// its own, since Enter on a question that overwrites or deletes must not be the answer that does it.
enum class EAnswer : int
{
    yes = kAnswerYes,
    no = kAnswerNo,
    cancel = kAnswerCancel, // Yes/No/Cancel questions only
};

// A Yes/No/Cancel question, under a suppressible prompt's name or none; answers kAnswerYes, kAnswerNo
// or kAnswerCancel. Without a user interface: its default answer.
typedef int (*AskYesNoCancelHook)(LPCTSTR promptName, LPCTSTR text, EAnswer defaultAnswer);
// A Yes/No question (default Yes or No), under a suppressible prompt's name or none (always shown);
// TRUE for Yes. Without a user interface: No, whatever the default, so that nothing is done that
// nobody agreed to.
typedef BOOL (*AskYesNoHook)(LPCTSTR promptName, LPCTSTR text, EAnswer defaultAnswer);
// An information message. Without a user interface: nothing.
typedef void (*ShowInfoHook)(LPCTSTR text);

// An information message the user can suppress under its prompt's name. Without a user interface:
// nothing.
typedef void (*ShowPromptedInfoHook)(LPCTSTR promptName, LPCTSTR text);
// The same for a text in UTF-8, which may hold letters Windows-1252 lacks (names as a file wrote them).
// Without a hook of its own: the hook above, letters the code page lacks in their plain forms.
typedef void (*ShowPromptedInfoUtf8Hook)(LPCTSTR promptName, const std::string& text);

// A null hook puts the default back.
void SetAskYesNoCancelHook(AskYesNoCancelHook hook);
void SetAskYesNoHook(AskYesNoHook hook);
void SetShowInfoHook(ShowInfoHook hook);
void SetShowPromptedInfoHook(ShowPromptedInfoHook hook);
void SetShowPromptedInfoUtf8Hook(ShowPromptedInfoUtf8Hook hook);

// The default has no fallback: a caller states the button its question starts on.
int UserAskYesNoCancel(LPCTSTR promptName, LPCTSTR text, EAnswer defaultAnswer);
// A Yes/No question, always shown. A default of Cancel counts as No.
BOOL UserAskYesNo(LPCTSTR text, EAnswer defaultAnswer);
// A Yes/No question the user can suppress under its prompt's name (its remembered answer then).
BOOL UserAskPromptedYesNo(LPCTSTR promptName, LPCTSTR text, EAnswer defaultAnswer);
// A warning before work the user may want to stop, asked as a Yes/No question under a suppressible
// prompt's name; TRUE to go on. A prompt the user switched off lets the work go on without asking,
// whatever answer it remembers: the user has said not to be warned, not to be stopped.
BOOL UserConfirmUnlessSwitchedOff(LPCTSTR promptName, LPCTSTR text, EAnswer defaultAnswer);
void UserShowInfo(LPCTSTR text);
void UserShowPromptedInfo(LPCTSTR promptName, LPCTSTR text);
void UserShowPromptedInfoUtf8(LPCTSTR promptName, const std::string& text);
