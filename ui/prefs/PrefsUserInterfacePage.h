#pragma once
// The User Interface page of the Preferences sheet: spelling, entry and hint options, the record list's
// colours and font size, the printed text colour and the measurement unit.

#include "ui/exchange/SettingsDialogs.h"
#include "ui/controls/gui/MyComboBox.h"
#include "ui/prefs/PreferenceFields.h"
#include "ui/styles/gui/ColourEditButton.h"

class CPrefsUserInterfacePage : public CSettingsPage, public CUserInterfacePreferenceFields
{
public:
    CPrefsUserInterfacePage();

    BOOL OnInitDialog() override;
    // The alternate background's colour and its edit follow "Use alternating background:".
    void OnAlternatingBackground();

    // In the order of the fields: print text, tagged, not done, text, background, alternate, selected.
    CColourEditButton m_colours[7];
    CMyComboBox m_units;
    int m_bLoading = FALSE;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

    DECLARE_MESSAGE_MAP()
};
