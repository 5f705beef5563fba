#pragma once
// CCalculatorButton: the button right after an amount edit that opens the calculator under itself,
// starting from the edit's amount; the calculator's result goes back into the edit in the data-entry
// currency format.

#include "ui/controls/gui/MyButton.h"

class CDataExchange;

class CCalculatorButton : public CMyButton
{
    DECLARE_DYNAMIC(CCalculatorButton)
public:
    // Takes the button window over and shows the calculator image on it.
    BOOL Attach(CWnd* pButton);

    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    void OnPopupResult(WPARAM wParam, LPARAM lParam) override;

    // The edit the button belongs to: the window before it.
    CWnd* GetEdit() const;
};

// Attaches the button that follows the amount edit, once.
void DDX_CalculatorButton(CDataExchange* pDX, int nIDC, CCalculatorButton& button);
