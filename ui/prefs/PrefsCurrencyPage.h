#pragma once
// The Currency page of the Preferences sheet: the formats of amounts typed, listed, printed, exported and
// imported, and the currency, decimal and grouping symbols.

#include "ui/exchange/SettingsDialogs.h"
#include "ui/controls/gui/MyComboBox.h"
#include "ui/prefs/PreferenceFields.h"

class CPrefsCurrencyPage : public CSettingsPage, public CCurrencyPreferenceFields
{
public:
    CPrefsCurrencyPage();

    BOOL OnInitDialog() override;

    // In the order of the fields: positive then negative for data entry, lists, output, export, import.
    CMyComboBox m_formats[10];
    int m_bLoading = FALSE;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
};
