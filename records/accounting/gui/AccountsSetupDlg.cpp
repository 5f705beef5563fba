/*
 * Edits a private copy of a database's accounts settings and hands it back only on OK. The
 * constructor copies the settings in, DoDataExchange moves them between the copy and the controls,
 * and the editor set by InstallAccountsSetup copies them back once DoModal returns IDOK, so Cancel
 * leaves the caller's settings as they were.
 */
#include "records/accounting/gui/AccountsSetupDlg.h"

#include "ui/exchange/TextExchange.h"
#include "platform/gui/DataExchange.h"
#include "resources/accounting.h"
#include "store/document/DatabaseConfigure.h"
#include "text/NumberText.h"
#include "values/IntRange.h"

namespace {

constexpr int kLongestVatNumber = 32767;

} // namespace

BEGIN_MESSAGE_MAP(CAccountsSetupDlg, CMyDialog)
ON_BN_CLICKED(IDC_ACCOUNTS_AUTO_NUMBERING, &CAccountsSetupDlg::UpdateEnabling)
ON_BN_CLICKED(IDC_ACCOUNTS_VAT_ENABLED, &CAccountsSetupDlg::UpdateEnabling)
END_MESSAGE_MAP()

CAccountsSetupDlg::CAccountsSetupDlg(const CAccountsConfig& config, CWnd* pParent)
    : CMyDialog(IDD_ACCOUNTS_SETUP, pParent)
{
    m_config.CopyFrom(config);
}

BOOL CAccountsSetupDlg::OnInitDialog()
{
    const BOOL result = CMyDialog::OnInitDialog();
    // Has to follow the base call, whose data exchange sets the ticks that UpdateEnabling reads.
    UpdateEnabling();
    return result;
}

void CAccountsSetupDlg::DoDataExchange(CDataExchange* pDX)
{
    CMyDialog::DoDataExchange(pDX);
    int numbering = m_config.m_bAutoInvoiceNumbers ? 1 : 0;
    DDX_Check(pDX, IDC_ACCOUNTS_AUTO_NUMBERING, numbering);
    int vat = m_config.m_bVatEnabled ? 1 : 0;
    DDX_Check(pDX, IDC_ACCOUNTS_VAT_ENABLED, vat);
    const BOOL saving = pDX->m_bSaveAndValidate;
    if (!saving)
        SetDlgItemText(IDC_ACCOUNTS_NEXT_NUMBER, IntToString(int(m_config.m_nNextInvoiceNumber)));
    else if (numbering)
        ExchangeNextNumber(pDX);
    // Loading fills the edit even with VAT off, so the disabled edit still shows the stored
    // number.
    if (!saving || vat) DdxText(pDX, IDC_ACCOUNTS_VAT_NUMBER, m_config.m_strVatNumber, 0, kLongestVatNumber);
    // Fail throws, so on saving the two flags change only after the edits were accepted.
    m_config.m_bAutoInvoiceNumbers = numbering != 0;
    m_config.m_bVatEnabled = vat != 0;
}

void CAccountsSetupDlg::ExchangeNextNumber(CDataExchange* pDX)
{
    // Marks the edit that gets the focus back when Fail is called.
    pDX->PrepareEditCtrl(IDC_ACCOUNTS_NEXT_NUMBER);
    CString text;
    GetDlgItemText(IDC_ACCOUNTS_NEXT_NUMBER, text);
    // The file keeps the number as a signed 32-bit number.
    int next = 0;
    if (!ParseWholeNumber(text, next)) {
        ShowDataExchangeMessage(this, "Please enter a whole number.");
        pDX->Fail();
    }
    m_config.m_nNextInvoiceNumber = DWORD(next);
}

void CAccountsSetupDlg::UpdateEnabling()
{
    if (CWnd* next = GetDlgItem(IDC_ACCOUNTS_NEXT_NUMBER))
        next->EnableWindow(IsDlgButtonChecked(IDC_ACCOUNTS_AUTO_NUMBERING));
    if (CWnd* number = GetDlgItem(IDC_ACCOUNTS_VAT_NUMBER))
        number->EnableWindow(IsDlgButtonChecked(IDC_ACCOUNTS_VAT_ENABLED));
}

void InstallAccountsSetup()
{
    SetAccountsSetupEditor([](CAccountsConfig& config) {
        CAccountsSetupDlg dialog(config);
        if (dialog.DoModal() != IDOK) return FALSE;
        config.CopyFrom(dialog.m_config);
        return TRUE;
    });
}
