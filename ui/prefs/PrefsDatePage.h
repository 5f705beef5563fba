#pragma once
// The Date page of the Preferences sheet: the formats dates are typed, shown and printed, exported and
// imported in.

#include "ui/exchange/SettingsDialogs.h"
#include "ui/controls/gui/MyComboBox.h"
#include "ui/prefs/PreferenceFields.h"

class CPrefsDatePage : public CSettingsPage, public CDatePreferenceFields
{
public:
    CPrefsDatePage();

    BOOL OnInitDialog() override;

    CMyComboBox m_entry, m_output, m_export, m_import;
    int m_bLoading = FALSE;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
};
