#pragma once
// The Inbreeding page of the Preferences sheet: generations, precision, computation mode and working
// buffer of the inbreeding computations.

#include "ui/exchange/SettingsDialogs.h"
#include "ui/controls/gui/MyComboBox.h"
#include "ui/prefs/PreferenceFields.h"

class CPrefSettingsInbreedingPage : public CSettingsPage, public CInbreedingPreferenceFields
{
public:
    CPrefSettingsInbreedingPage();

    BOOL OnInitDialog() override;

    CMyComboBox m_optimisation;
    // The generations when the page opened: raising them beyond it and beyond 15 asks first.
    int m_nStartGens = 0;
    int m_bLoading = FALSE;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
};
