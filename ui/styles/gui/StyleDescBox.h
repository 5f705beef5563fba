#pragma once
// CStyleDescBox: the small "Change" button beside the text that describes a style of an output; it
// opens the style chooser under itself and, on OK, keeps the chosen style and shows its description.

#include "platform/base/String.h"
#include "ui/controls/gui/MyButton.h"
#include "values/StyleValue.h"

class CDataExchange;
class CHintCtrl;
class CRegister;
class CStyleOptionTable;

class CStyleDescBox : public CMyButton
{
    DECLARE_DYNAMIC(CStyleDescBox)
public:
    // Takes the button over and notes the description window before it; the description gets
    // lpszHint (or a general one) with how to change the style, the button its own hint.
    BOOL Attach(CHintCtrl* pHints, LPCTSTR lpszHint, CWnd* pButton, const CStyleOptionTable* pTable,
                int nKind, CRegister* pRegister);
    // Keeps the value and shows its description.
    void SetStyle(const CStyleValue& value);

    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

    CStyleValue m_value;
    CRegister* m_pRegister = nullptr;
    const CStyleOptionTable* m_pTable = nullptr;
    int m_nKind = 0;
    BOOL m_bAlignment = FALSE;
    HWND m_hWndDesc = nullptr;
};

// Attaches the box that follows the description window nIDC, once, with the dialog's hint control.
void DDX_StyleDescBox(CDataExchange* pDX, int nIDC, CStyleDescBox& box, LPCTSTR lpszHint,
                      const CStyleOptionTable* pTable, int nKind, CRegister* pRegister);
// Saving takes the style of the box after nIDC; loading hands the value to it to show.
void DDX_StyleValue(CDataExchange* pDX, int nIDC, CStyleValue& value);
