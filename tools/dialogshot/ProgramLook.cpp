#include "tools/dialogshot/ProgramLook.h"

#include "persist/Terminology.h"
#include "ui/pictures/gui/windows/PicturePreviews.h"
#include "platform/base/Registry.h"
#include "text/TermTable.h"
#include "ui/drawing/ButtonImages.h"
#include "ui/drawing/SystemColours.h"
#include "ui/controls/gui/DialogControlsInstall.h"
#include "ui/prefs/Preferences.h"

void InstallProgramLook(const char* settingsFolder)
{
    SetSettingsFolderForTests(settingsFolder);
    RegisterSpeciesTerms();
    InitTerminology("");
    InstallTermSubstitution();
    RefreshSystemColours();
    CreateButtonImages();
    InstallDialogControls();
    InstallPicturePreviews();
    ExchangePreferences(nullptr, 1);
}
