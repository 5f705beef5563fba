#pragma once
// The bases of the dialogs, sheets and pages that edit a settings group: the group is copied into the
// dialog's (or every page's) fields before it opens, and back after OK, and then the changed settings
// are saved at once, as the main window's closing saves them, so that a program killed afterwards
// keeps them.

#include "persist/SettingsGroups.h"
#include "ui/dialogs/MyDialog.h"
#include "ui/dialogs/MyPropertyPage.h"
#include "ui/dialogs/MyPropertySheet.h"

class CSettingsDialog : public CMyDialog
{
public:
    using CMyDialog::CMyDialog;

    // Loads the group into the dialog, runs it, and on IDOK copies the dialog back and saves the
    // changed settings.
    INT_PTR DoModal() override;

    CSettingsExchanger m_exchanger;
};

class CSettingsPage : public CMyPropertyPage
{
public:
    using CMyPropertyPage::CMyPropertyPage;

    CSettingsExchanger m_exchanger;
};

class CSettingsSheet : public CMyPropertySheet
{
public:
    using CMyPropertySheet::CMyPropertySheet;

    // ExchangePages(1), the sheet, and ExchangePages(0) and a save of the changed settings when it
    // answers IDOK.
    INT_PTR DoModal() override;
    // Runs the exchanger of every settings page, in page order, with that page; nonzero when any page
    // reported a change (every page runs).
    virtual int ExchangePages(int direction);
};
