/*
 * Adds the pages in tab order; as members they live as long as the sheet.
 */
#include "ui/prefs/PrefsSheet.h"

CPrefsSheet::CPrefsSheet(CWnd* pParent) : CSettingsSheet("Preferences", pParent)
{
    AddPage(&m_logo);
    AddPage(&m_date);
    AddPage(&m_currency);
    AddPage(&m_userInterface);
    AddPage(&m_misc);
    AddPage(&m_inbreeding);
    AddPage(&m_pdf);
}
