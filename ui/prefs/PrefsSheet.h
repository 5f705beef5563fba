#pragma once
// CPrefsSheet: the Preferences sheet, seven pages over the preferences; OK copies every page back,
// Cancel leaves the preferences as they were.

#include "ui/exchange/SettingsDialogs.h"
#include "ui/prefs/PrefsCurrencyPage.h"
#include "ui/prefs/PrefsDatePage.h"
#include "ui/prefs/PrefsInbreedingPage.h"
#include "ui/prefs/PrefsLogoPage.h"
#include "ui/prefs/PrefsMiscPage.h"
#include "ui/prefs/PrefsPdfPage.h"
#include "ui/prefs/PrefsUserInterfacePage.h"

class CPrefsSheet : public CSettingsSheet
{
public:
    explicit CPrefsSheet(CWnd* pParent = nullptr);

    CPrefsLogoPage m_logo;
    CPrefsDatePage m_date;
    CPrefsCurrencyPage m_currency;
    CPrefsUserInterfacePage m_userInterface;
    CPrefsMiscPage m_misc;
    CPrefSettingsInbreedingPage m_inbreeding;
    CPrefsPdfPage m_pdf;
};
