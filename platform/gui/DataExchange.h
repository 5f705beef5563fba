#pragma once
// Dialog data exchange: DoDataExchange moves values between a dialog's members and its controls in
// one direction or the other, and validates them on the way out. A value that does not parse or is
// out of range is reported to the user, the focus goes back to its control, and the exchange stops
// with CUserException (UpdateData then answers FALSE).
//
//     void CMateDlg::DoDataExchange(CDataExchange* pDX)
//     {
//         DDX_Text(pDX, IDC_NAME, m_strName);
//         DDV_MaxChars(pDX, m_strName, 40);
//         DDX_Text(pDX, IDC_LITTER, m_nLitter);
//         DDV_MinMaxInt(pDX, m_nLitter, 1, 12);
//     }

#include "platform/base/String.h"
#include "platform/gui/Messages.h"

#include <functional>

class CHintCtrl;
class CWnd;

class CDataExchange
{
public:
    // TRUE: from the controls into the members, with validation; FALSE: into the controls.
    BOOL m_bSaveAndValidate;
    CWnd* m_pDlgWnd;
    // The dialog's hint control (CWnd::GetHintCtrl), for exchanges that attach hints; null for none.
    CHintCtrl* m_pHintCtrl = nullptr;
    // The control prepared last, which a failing validation gives the focus back to.
    UINT m_idLastControl = 0;
    BOOL m_bEditLastControl = FALSE;

    CDataExchange(CWnd* pDlgWnd, BOOL bSaveAndValidate);

    // The control nIDC of the dialog, remembered for Fail. A control that does not exist is a fault of
    // the program: CNotSupportedException.
    HWND PrepareCtrl(int nIDC);
    // The same for an edit box (or a combo box's edit): Fail then also selects its text.
    HWND PrepareEditCtrl(int nIDC);
    // After the message was shown: the focus goes back to the last prepared control (its text selected
    // when it is an edit) and CUserException ends the exchange.
    [[noreturn]] void Fail();
};

// How data exchange tells the user about a value it refuses. The dialog framework puts its own message
// box here; by default a plain warning box. Returns the previous handler; null restores the default.
typedef void (*DataExchangeMessageHandler)(CWnd* pDlgWnd, LPCTSTR lpszText);
DataExchangeMessageHandler SetDataExchangeMessageHandler(DataExchangeMessageHandler handler);
// Shows a message through the current handler (UpdateData reports unexpected failures with it too).
void ShowDataExchangeMessage(CWnd* pDlgWnd, LPCTSTR lpszText);

// Runs one whole exchange of a dialog or form view: TRUE when it completed. A refused value (whose
// exchange has told the user) or another framework exception (told here) gives FALSE.
BOOL RunDataExchange(CDataExchange& exchange, const std::function<void(CDataExchange*)>& doExchange);

// Texts of edit boxes (and of any control's window text). Numbers are written in decimal ("." as
// the decimal point); saving accepts blanks around them and refuses anything else.
void DDX_Text(CDataExchange* pDX, int nIDC, CString& value);
void DDX_Text(CDataExchange* pDX, int nIDC, int& value);
void DDX_Text(CDataExchange* pDX, int nIDC, UINT& value); // DWORD is the same type
void DDX_Text(CDataExchange* pDX, int nIDC, long& value);
void DDX_Text(CDataExchange* pDX, int nIDC, double& value);

// Check boxes: 0 unchecked, 1 checked, 2 indeterminate.
void DDX_Check(CDataExchange* pDX, int nIDC, int& value);
// A group of radio buttons starting at nIDC (the one with WS_GROUP): the index of the checked one among
// the group's radio buttons, -1 for none.
void DDX_Radio(CDataExchange* pDX, int nIDC, int& value);

// Combo boxes: the selected index (-1 for none); the text (loading selects the first item that begins
// with it, or puts it into the edit box); the text, loading selecting only an item equal to it.
void DDX_CBIndex(CDataExchange* pDX, int nIDC, int& index);
void DDX_CBString(CDataExchange* pDX, int nIDC, CString& value);
void DDX_CBStringExact(CDataExchange* pDX, int nIDC, CString& value);
// List boxes: the selected index; the selected item's text (loading selects the first item that begins
// with it).
void DDX_LBIndex(CDataExchange* pDX, int nIDC, int& index);
void DDX_LBString(CDataExchange* pDX, int nIDC, CString& value);

// Attaches rControl to the control nIDC the first time (SubclassWindow), so that the dialog can use
// it through a class of its own.
void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl);

// Validation, after the DDX_ of the same value. Loading, DDV_MaxChars limits what the user can type
// into the control.
void DDV_MaxChars(CDataExchange* pDX, const CString& value, int nChars);
void DDV_MinMaxInt(CDataExchange* pDX, int value, int minVal, int maxVal);
void DDV_MinMaxUInt(CDataExchange* pDX, UINT value, UINT minVal, UINT maxVal);
inline void DDV_MinMaxDWord(CDataExchange* pDX, DWORD value, DWORD minVal, DWORD maxVal)
{
    DDV_MinMaxUInt(pDX, value, minVal, maxVal);
}
void DDV_MinMaxLong(CDataExchange* pDX, long value, long minVal, long maxVal);
void DDV_MinMaxDouble(CDataExchange* pDX, const double& value, double minVal, double maxVal);
