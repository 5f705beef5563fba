/*
 * Routes questions and notices from the User functions to hooks, function pointers shared by the
 * whole file. Four of them start on a default function and get it back when their setter is given
 * null, so they are called without a null test. The UTF-8 hook may be null and is tested at each
 * call.
 */
#include "persist/UserPrompts.h"

#include "persist/PromptAnswers.h"
#include "platform/base/PlainLetters.h"

namespace {

int AnswerDefault(LPCTSTR, LPCTSTR, EAnswer defaultAnswer)
{
    return int(defaultAnswer);
}
BOOL AnswerNo(LPCTSTR, LPCTSTR, EAnswer)
{
    return FALSE;
}
void ShowNothing(LPCTSTR) {}
void ShowNothingPrompted(LPCTSTR, LPCTSTR) {}

AskYesNoCancelHook g_askYesNoCancel = AnswerDefault;
AskYesNoHook g_askYesNo = AnswerNo;
ShowInfoHook g_showInfo = ShowNothing;
ShowPromptedInfoHook g_showPromptedInfo = ShowNothingPrompted;
// Null is a state of its own here: it sends UTF-8 texts to g_showPromptedInfo.
ShowPromptedInfoUtf8Hook g_showPromptedInfoUtf8 = nullptr;

// A Yes/No question has no Cancel to start on.
EAnswer YesOrNo(EAnswer defaultAnswer)
{
    return defaultAnswer == EAnswer::yes ? EAnswer::yes : EAnswer::no;
}

} // namespace

void SetAskYesNoCancelHook(AskYesNoCancelHook hook)
{
    g_askYesNoCancel = hook ? hook : AnswerDefault;
}

void SetAskYesNoHook(AskYesNoHook hook)
{
    g_askYesNo = hook ? hook : AnswerNo;
}

void SetShowInfoHook(ShowInfoHook hook)
{
    g_showInfo = hook ? hook : ShowNothing;
}

void SetShowPromptedInfoHook(ShowPromptedInfoHook hook)
{
    g_showPromptedInfo = hook ? hook : ShowNothingPrompted;
}

void SetShowPromptedInfoUtf8Hook(ShowPromptedInfoUtf8Hook hook)
{
    // Null is stored as it is, since UserShowPromptedInfoUtf8 chooses its fallback by it.
    g_showPromptedInfoUtf8 = hook;
}

int UserAskYesNoCancel(LPCTSTR promptName, LPCTSTR text, EAnswer defaultAnswer)
{
    return g_askYesNoCancel(promptName, text, defaultAnswer);
}

BOOL UserAskYesNo(LPCTSTR text, EAnswer defaultAnswer)
{
    // The null prompt name marks a question that cannot be suppressed.
    return g_askYesNo(nullptr, text, YesOrNo(defaultAnswer));
}

BOOL UserAskPromptedYesNo(LPCTSTR promptName, LPCTSTR text, EAnswer defaultAnswer)
{
    return g_askYesNo(promptName, text, YesOrNo(defaultAnswer));
}

BOOL UserConfirmUnlessSwitchedOff(LPCTSTR promptName, LPCTSTR text, EAnswer defaultAnswer)
{
    // The order matters: a switched-off prompt gives TRUE before the hook is reached, so a
    // remembered No cannot stop the work.
    return IsPromptSwitchedOff(promptName) || UserAskPromptedYesNo(promptName, text, defaultAnswer);
}

void UserShowInfo(LPCTSTR text)
{
    g_showInfo(text);
}

void UserShowPromptedInfo(LPCTSTR promptName, LPCTSTR text)
{
    g_showPromptedInfo(promptName, text);
}

void UserShowPromptedInfoUtf8(LPCTSTR promptName, const std::string& text)
{
    if (g_showPromptedInfoUtf8)
        g_showPromptedInfoUtf8(promptName, text);
    else
        g_showPromptedInfo(promptName, Utf8ToCp1252Plain(text).c_str());
}
