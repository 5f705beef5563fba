#pragma once
// The PDF page of the Preferences sheet: where the external PDF page renderer and its files are, and
// whether rendered pages are cached.

#include "ui/exchange/SettingsDialogs.h"
#include "ui/files/BrowseButton.h"
#include "ui/prefs/PreferenceFields.h"

class CPrefsPdfPage : public CSettingsPage, public CPdfPreferenceFields
{
public:
    CPrefsPdfPage();

    BOOL OnInitDialog() override;
    void OnFurtherInformation();

    CBrowseButton m_rendererButton;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

    DECLARE_MESSAGE_MAP()
};
