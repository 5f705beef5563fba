#pragma once
// The Amount dialog: one money amount typed into an edit, with the calculator button after it.

#include "ui/dialogs/MyDialog.h"
#include "values/CurrencyAmount.h"
#include "ui/values/gui/CalculatorButton.h"

class CAmountDlg : public CMyDialog
{
    DECLARE_DYNAMIC(CAmountDlg)
public:
    explicit CAmountDlg(CWnd* pParent = nullptr);

    // Not set until the caller sets it; after OK, what the user typed (not set for a blank edit).
    CCurrencyAmount m_amount;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    CCalculatorButton m_calculator;
};
