#pragma once
// CCalculatorButton: the button right after an amount edit that opens the calculator under itself,
// starting from the edit's amount; the calculator's result goes back into the edit in the data-entry
// currency format. The amount field (label, edit and button) is disabled while the calculator is open.

#include "ui/controls/gui/MyButton.h"

class CDataExchange;
class CHintCtrl;

class CCalculatorButton : public CMyButton
{
    DECLARE_DYNAMIC(CCalculatorButton)
public:
    // Takes the button window over, notes the edit before it, shows the calculator image on it, and
    // gives the edit (after lpszHint, when given) and the button their hints in pHints (none: no hints).
    BOOL Attach(CHintCtrl* pHints, LPCTSTR lpszHint, CWnd* pButton);
    // Removes both hints and gives the button window back.
    void Detach(CHintCtrl* pHints);

    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    // The calculator's result: a double whose high 32 bits come in wParam and low 32 bits in lParam.
    void OnPopupResult(WPARAM wParam, LPARAM lParam) override;
    void OnPopupCancelled(WPARAM wParam, LPARAM lParam) override;

    // The edit the button belongs to: the window before it when attached.
    CWnd* GetEdit() const;

    HWND m_hWndEdit = nullptr;
};

// Attaches the button that follows the amount edit, once, with the hints in the dialog's hint control.
void DDX_CalculatorButton(CDataExchange* pDX, int nIDC, CCalculatorButton& button,
                          LPCTSTR lpszHint = nullptr);

// The edit's hint of an amount field: lpszHint (a blank line after it when given) and how to enter an
// amount in the data-entry format, with an example.
CString AmountEditHint(LPCTSTR lpszHint);
