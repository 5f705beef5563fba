/*
 * Asks the two set-up questions, turns the answers into preferences and saves them.
 * ApplyInstallationAnswers only changes the preferences in memory; RunInstallation does the asking
 * and the saving around it.
 */
#include "app/InstallationRun.h"

#include "persist/PreferenceValues.h"
#include "persist/SettingsGroups.h"
#include "persist/UserPrompts.h"
#include "platform/base/String.h"
#include "resources/main_window.h"
#include "text/RegionalSettings.h"

void ApplyInstallationAnswers(BOOL fullContacts, BOOL fullEntryWindows)
{
    MaskFieldsEnabled = fullContacts;
    UseSimplifiedContactEntSheet = !fullContacts && !fullEntryWindows;
    // The animal and show windows follow the second answer alone; only the contact window above
    // depends on both.
    UseSimplifiedAnimalEntSheet = !fullEntryWindows;
    UseSimplifiedShowingEntSheet = !fullEntryWindows;
    SettingsChanged = TRUE;
}

void RunInstallation()
{
    const BOOL fullContacts = UserAskYesNo(LoadedString(IDS_INSTALL_CONTACT_QUESTION), EAnswer::no);
    if (fullContacts) UserShowInfo(LoadedString(IDS_INSTALL_CONTACT_NOTE));
    const BOOL fullEntryWindows = UserAskYesNo(LoadedString(IDS_INSTALL_ENTRY_QUESTION), EAnswer::no);
    if (fullEntryWindows) UserShowInfo(LoadedString(IDS_INSTALL_ENTRY_NOTE));
    ApplyInstallationAnswers(fullContacts, fullEntryWindows);
    if (!IsBritishEnglishLanguage()) UserShowInfo(LoadedString(IDS_INSTALL_LANGUAGE_NOTE));
    UserShowInfo(LoadedString(IDS_INSTALL_DONE));
    // Must come after the answers are applied, or the old values would be saved; the flag is then
    // cleared because nothing is left to save.
    ExchangeAllSettings(0);
    SettingsChanged = FALSE;
}
