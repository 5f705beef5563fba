#include "ui/dialogs/DialogPrompts.h"

#include "persist/PromptAnswers.h"
#include "persist/UserPrompts.h"
#include "platform/base/FileSave.h"
#include "platform/base/Registry.h"
#include "platform/base/Resource.h"
#include "platform/gui/DataExchange.h"
#include "resources/dialogs_framework.h"
#include "ui/dialogs/MessageBoxButtons.h"
#include "ui/dialogs/MessageHelpers.h"

namespace {

// The texts arrive finished and may hold a user's terms: they go in as arguments, never as formats.
int AskYesNoCancelPrompt(LPCTSTR promptName, LPCTSTR text)
{
    return AskYesNoCancel(promptName && *promptName ? promptName : nullptr, 0, "%s", text ? text : "");
}

BOOL AskYesNoPrompt(LPCTSTR text)
{
    return AskYesNo(nullptr, 0, "%s", text ? text : "");
}

void ShowInfoPrompt(LPCTSTR text)
{
    ShowInfoMsg(nullptr, 0, "%s", text ? text : "");
}

void ShowPromptedInfo(LPCTSTR promptName, LPCTSTR text)
{
    ShowInfoMsg(promptName && *promptName ? promptName : nullptr, 0, "%s", text ? text : "");
}

void ShowExchangeMessage(CWnd*, LPCTSTR text)
{
    ShowWarningMsg(nullptr, 0, "%s", text ? text : "");
}

void ShowSettingsSetAside(LPCTSTR setAsidePath)
{
    // Loaded as written: the message box formats it, then substitutes the terms.
    char format[256];
    LoadStringRaw(IDS_SETTINGS_SET_ASIDE, format, int(sizeof format));
    ShowWarningMsg(nullptr, 0, format, setAsidePath ? setAsidePath : "");
}

void ShowSettingsNotFlushed(LPCTSTR settingsPath)
{
    ShowWarningMsg(nullptr, 0, "%s", GetNotFlushedText(settingsPath).GetString());
}

} // namespace

void InstallDialogPrompts()
{
    SetDefaultPromptAnswerFunction(GetPromptDefaultAnswer);
    SetAskYesNoCancelHook(AskYesNoCancelPrompt);
    SetAskYesNoHook(AskYesNoPrompt);
    SetShowInfoHook(ShowInfoPrompt);
    SetShowPromptedInfoHook(ShowPromptedInfo);
    SetDataExchangeMessageHandler(ShowExchangeMessage);
    SetSettingsSetAsideHook(ShowSettingsSetAside);
    SetSettingsNotFlushedHook(ShowSettingsNotFlushed);
}
