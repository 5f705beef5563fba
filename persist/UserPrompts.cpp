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

AskYesNoCancelHook g_askYesNoCancel = AnswerYes;
AskYesNoHook g_askYesNo = AnswerNo;
ShowInfoHook g_showInfo = ShowNothing;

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
