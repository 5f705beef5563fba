/*
 * Adapts the hooks of lower-level code to the program's message box functions.
 * InstallDialogPrompts registers the adapters, and from then on a question or notice raised below
 * arrives here and is passed on, with a question's answer returned unchanged. The adapters keep no
 * state. They turn a null text into an empty one, and an empty prompt name into null, so that both
 * forms of "no name" are treated alike.
 */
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
// Each question starts on the button its caller names.
int AskYesNoCancelPrompt(LPCTSTR promptName, LPCTSTR text, EAnswer defaultAnswer)
{
    const LPCTSTR name = promptName && *promptName ? promptName : nullptr;
    const LPCTSTR shown = text ? text : "";
    // The plain function starts on Yes. It stands after the switch, so a value outside the
    // enumeration ends there too.
    switch (defaultAnswer) {
    case EAnswer::no:
        return AskYesNoCancelDefaultNo(name, 0, "%s", shown);
    case EAnswer::cancel:
        return AskYesNoCancelDefaultCancel(name, nullptr, "%s", shown);
    case EAnswer::yes:
        break;
    }
    return AskYesNoCancel(name, 0, "%s", shown);
}

BOOL AskYesNoPrompt(LPCTSTR promptName, LPCTSTR text, EAnswer defaultAnswer)
{
    const LPCTSTR name = promptName && *promptName ? promptName : nullptr;
    const LPCTSTR shown = text ? text : "";
    // With two buttons there is no Cancel to start on, so EAnswer::cancel starts on No, as
    // EAnswer::no does.
    return defaultAnswer == EAnswer::yes ? AskYesNo(name, 0, "%s", shown)
                                         : AskYesNoDefaultNo(name, 0, "%s", shown);
}

void ShowInfoPrompt(LPCTSTR text)
{
    ShowInfoMsg(nullptr, 0, "%s", text ? text : "");
}

void ShowPromptedInfo(LPCTSTR promptName, LPCTSTR text)
{
    ShowInfoMsg(promptName && *promptName ? promptName : nullptr, 0, "%s", text ? text : "");
}

void ShowPromptedInfoUtf8(LPCTSTR promptName, const std::string& text)
{
    // Takes the text without a format, so percent signs in it need no "%s" here.
    ShowInfoMsgUtf8(promptName && *promptName ? promptName : nullptr, text);
}

// The window that raised the message is ignored, and no prompt name is given.
void ShowExchangeMessage(CWnd*, LPCTSTR text)
{
    ShowWarningMsg(nullptr, 0, "%s", text ? text : "");
}

void ShowSettingsSetAside(LPCTSTR setAsidePath)
{
    // Loaded as written: the message box formats it, then substitutes the terms.
    char format[256];
    LoadStringRaw(IDS_SETTINGS_SET_ASIDE, format, int(sizeof format));
    // Here the resource text itself is the format, and the path is its argument; a percent sign in
    // the path is therefore harmless.
    ShowWarningMsg(nullptr, 0, format, setAsidePath ? setAsidePath : "");
}

void ShowSettingsNotFlushed(LPCTSTR settingsPath)
{
    // The temporary string lives until the end of the whole statement, so its pointer stays valid
    // during the call.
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
    SetShowPromptedInfoUtf8Hook(ShowPromptedInfoUtf8);
    SetDataExchangeMessageHandler(ShowExchangeMessage);
    SetSettingsSetAsideHook(ShowSettingsSetAside);
    SetSettingsNotFlushedHook(ShowSettingsNotFlushed);
}
