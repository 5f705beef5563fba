#pragma once
// The questions and notices that code below the user interface puts to the user. The dialog layer
// installs the real ones at start-up; until then (and in tests) each gives the answer named below.
// Texts arrive finished, formatted and with their terms substituted: show them as they are and
// never use one as a printf format, since a user's term may hold "%".

#include "platform/base/Types.h"

// The answers, as the message box's button ids.
inline constexpr int kAnswerCancel = 2;
inline constexpr int kAnswerYes = 6;
inline constexpr int kAnswerNo = 7;

// A Yes/No/Cancel question under a suppressible prompt's name; answers kAnswerYes, kAnswerNo or
// kAnswerCancel. Without a user interface: Yes.
typedef int (*AskYesNoCancelHook)(LPCTSTR promptName, LPCTSTR text);
// A Yes/No question (no prompt name: always shown); TRUE for Yes. Without a user interface: No.
typedef BOOL (*AskYesNoHook)(LPCTSTR text);
// An information message. Without a user interface: nothing.
typedef void (*ShowInfoHook)(LPCTSTR text);

// An information message the user can suppress under its prompt's name. Without a user interface:
// nothing.
typedef void (*ShowPromptedInfoHook)(LPCTSTR promptName, LPCTSTR text);

// A null hook puts the default back.
void SetAskYesNoCancelHook(AskYesNoCancelHook hook);
void SetAskYesNoHook(AskYesNoHook hook);
void SetShowInfoHook(ShowInfoHook hook);
void SetShowPromptedInfoHook(ShowPromptedInfoHook hook);

int UserAskYesNoCancel(LPCTSTR promptName, LPCTSTR text);
BOOL UserAskYesNo(LPCTSTR text);
void UserShowInfo(LPCTSTR text);
void UserShowPromptedInfo(LPCTSTR promptName, LPCTSTR text);
