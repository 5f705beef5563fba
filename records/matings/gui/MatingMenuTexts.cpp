/*
 * Registers each menu in its own statement, so a failure of the first never skips the second.
 */
#include "records/matings/gui/MatingMenuTexts.h"

#include "resources/matings.h"
#include "ui/controls/gui/MenuCommandRegistry.h"

BOOL InstallMatingMenuTexts()
{
    const BOOL matings = RegisterMenuTexts(IDR_MATING_MENU);
    const BOOL trialMatings = RegisterMenuTexts(IDR_TRIAL_MATING_MENU);
    return matings && trialMatings;
}
