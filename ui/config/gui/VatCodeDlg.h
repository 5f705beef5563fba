#pragma once
// The properties of one VAT or tax code: its code and its rate in percent (0 to 100).

#include "store/namedlists/VatCodeItem.h"
#include "ui/config/gui/NamedItemWindows.h"

class CVatCodeDlg : public CNamedItemDlg
{
    DECLARE_DYNAMIC(CVatCodeDlg)
public:
    explicit CVatCodeDlg(CWnd* pParent = nullptr);

    // The working copy; the caller copies it back on OK.
    CVatCodeItem m_item;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
};

// Lets tax codes open this dialog as their properties window.
void InstallVatCodeEditor();
