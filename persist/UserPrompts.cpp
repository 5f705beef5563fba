#include "persist/UserPrompts.h"

namespace {

int AnswerYes(LPCTSTR, LPCTSTR)
{
    return kAnswerYes;
}
BOOL AnswerNo(LPCTSTR)
{
    return FALSE;
}
void ShowNothing(LPCTSTR) {}
void ShowNothingPrompted(LPCTSTR, LPCTSTR) {}

AskYesNoCancelHook g_askYesNoCancel = AnswerYes;
AskYesNoHook g_askYesNo = AnswerNo;
ShowInfoHook g_showInfo = ShowNothing;
ShowPromptedInfoHook g_showPromptedInfo = ShowNothingPrompted;

} // namespace

void SetAskYesNoCancelHook(AskYesNoCancelHook hook)
{
    g_askYesNoCancel = hook ? hook : AnswerYes;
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

int UserAskYesNoCancel(LPCTSTR promptName, LPCTSTR text)
{
    return g_askYesNoCancel(promptName, text);
}

BOOL UserAskYesNo(LPCTSTR text)
{
    return g_askYesNo(text);
}

void UserShowInfo(LPCTSTR text)
{
    g_showInfo(text);
}

void UserShowPromptedInfo(LPCTSTR promptName, LPCTSTR text)
{
    g_showPromptedInfo(promptName, text);
}
