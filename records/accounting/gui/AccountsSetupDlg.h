#pragma once
// CAccountsSetupDlg: the Accounts Configuration dialog on its own copy of a database's accounts
// settings. The next number is taken only while numbering is ticked and the VAT number only while VAT
// is, so unticking a box keeps the value the database had.

#include "persist/AccountsConfig.h"
#include "ui/dialogs/MyDialog.h"

class CAccountsSetupDlg : public CMyDialog
{
public:
    explicit CAccountsSetupDlg(const CAccountsConfig& config, CWnd* pParent = nullptr);

    CAccountsConfig m_config;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    // Saving: a whole number, or "Please enter a whole number." and the exchange fails.
    void ExchangeNextNumber(CDataExchange* pDX);
    // Each edit is usable exactly while its box is ticked.
    void UpdateEnabling();
    DECLARE_MESSAGE_MAP()
};

// Makes Configure > Accounts > Setup open the dialog. Installed at start-up.
void InstallAccountsSetup();
