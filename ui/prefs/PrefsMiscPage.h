#pragma once
// The Misc page of the Preferences sheet: entry options, the default pictures folder, country,
// registry and next automatic name, the Rarely Changed Options dialog and the names the user goes by.

#include "ui/exchange/SettingsDialogs.h"
#include "ui/files/BrowseButton.h"
#include "ui/prefs/PreferenceFields.h"

class CPrefsMiscPage : public CSettingsPage, public CMiscPreferenceFields
{
public:
    CPrefsMiscPage();

    BOOL OnInitDialog() override;
    void OnRarelyChangedOptions();
    // The names the user goes by, in the list entries editor.
    void OnYourNames();

    CFolderButton m_pictureFolderButton;
    int m_bLoading = FALSE;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

    DECLARE_MESSAGE_MAP()
};
