/*
 * Carries values between a dialog's variables and its controls, in the direction set by one flag
 * on the exchange object. RunDataExchange calls the dialog's routine, where a DDX_ function
 * prepares its control, which records it as the last one, and then reads or writes it. A DDV_
 * function relies on that record, so it has to come straight after the DDX_ of its own value. A
 * refused value is reported through the replaceable message handler, then Fail moves the focus and
 * throws, and RunDataExchange turns the exception into FALSE.
 */
#include "platform/gui/DataExchange.h"

#include "platform/base/Exception.h"
#include "platform/gui/Button.h"
#include "platform/gui/ComboBox.h"
#include "platform/gui/ControlView.h"
#include "platform/gui/Edit.h"
#include "platform/gui/ListBox.h"
#include "platform/gui/QtText.h"
#include "platform/gui/WinApp.h"
#include "platform/gui/Wnd.h"

#include <QMessageBox>

#include <charconv>
#include <cmath>
#include <limits>

namespace {

void ShowInMessageBox(CWnd* pDlgWnd, LPCTSTR lpszText)
{
    // window() gives the top-level widget, so the box belongs to the whole window even when the
    // dialog is a child. Without a dialog the box has no parent.
    QWidget* parent = pDlgWnd && pDlgWnd->GetQWidget() ? pDlgWnd->GetQWidget()->window() : nullptr;
    const CWinApp* app = AfxGetApp();
    QMessageBox::warning(parent, ToQString(app && app->m_pszAppName ? app->m_pszAppName : ""),
                         ToQString(lpszText));
}

// Shared by the whole program and never null: the setter puts the default in place of null, so
// ShowDataExchangeMessage calls it unchecked.
DataExchangeMessageHandler g_messageHandler = &ShowInMessageBox;

CWnd* Control(HWND hWnd)
{
    return CWnd::FromHandle(hWnd);
}

[[noreturn]] void FailWith(CDataExchange* pDX, const CString& message)
{
    // The message has to come first, because Fail does not return. The default box also blocks
    // until it is closed, so the focus set afterwards is not lost to it.
    ShowDataExchangeMessage(pDX->m_pDlgWnd, message);
    pDX->Fail();
}

// The text of a number without the blanks around it; the number must fill it.
CString NumberText(HWND hWnd)
{
    CString text;
    Control(hWnd)->GetWindowText(text);
    text.Trim();
    return text;
}

// Passes over a leading "+", which must be followed by the number itself; false for an empty text.
bool SkipPlusSign(const char*& first, const char* last)
{
    if (first != last && *first == '+') {
        // std::from_chars takes a minus but no plus, so the plus is stepped over here. "+5" is
        // read as 5, while "+" and "+-5" are refused.
        ++first;
        return first != last && ((*first >= '0' && *first <= '9') || *first == '.');
    }
    return first != last;
}

// Decimal and independent of the locale. A number too large for T gives an error code rather than
// a wrapped value, and "-5" is refused for an unsigned T.
template <class T> bool ParseInteger(const CString& text, T& value)
{
    const char* first = text.GetString();
    const char* last = first + text.GetLength();
    // An explicit plus sign is a number too; only a signed type takes a minus.
    if (!SkipPlusSign(first, last)) return false;
    const auto [end, error] = std::from_chars(first, last, value);
    // Parsing stops at the first character that does not fit, so without the end test "12a" would
    // pass as 12.
    return error == std::errc() && end == last;
}

bool ParseReal(const CString& text, double& value)
{
    const char* first = text.GetString();
    const char* last = first + text.GetLength();
    if (!SkipPlusSign(first, last)) return false;
    const auto [end, error] = std::from_chars(first, last, value, std::chars_format::general);
    // std::from_chars also reads "inf" and "nan"; the last test refuses them. A text such as
    // "1e999" already fails with an error code.
    return error == std::errc() && end == last && std::isfinite(value);
}

// Fifteen significant digits, as many as a double always keeps.
CString RealText(double value)
{
    // Ample for 15 digits with sign, point and exponent. 0.1 gives "0.1" and 1e20 gives "1e+20",
    // both of which ParseReal can read back.
    char buffer[64];
    const auto [end, error] =
        std::to_chars(buffer, buffer + sizeof(buffer), value, std::chars_format::general, 15);
    return error == std::errc() ? CString(buffer, int(end - buffer)) : CString();
}

// The format must match T, since the value reaches Format as a variable argument that the compiler
// does not convert.
template <class T>
void ExchangeInteger(CDataExchange* pDX, int nIDC, T& value, LPCTSTR format, LPCTSTR message)
{
    const HWND hWnd = pDX->PrepareEditCtrl(nIDC);
    if (pDX->m_bSaveAndValidate) {
        T parsed{};
        // FailWith does not return, so value changes only after a complete parse. An empty box is
        // refused as well, not read as 0.
        if (!ParseInteger(NumberText(hWnd), parsed)) FailWith(pDX, message);
        value = parsed;
    } else {
        CString text;
        text.Format(format, value);
        Control(hWnd)->SetWindowText(text);
    }
}

} // namespace

// --- CDataExchange ---

CDataExchange::CDataExchange(CWnd* pDlgWnd, BOOL bSaveAndValidate)
    : m_bSaveAndValidate(bSaveAndValidate), m_pDlgWnd(pDlgWnd),
      m_pHintCtrl(pDlgWnd ? pDlgWnd->GetHintCtrl() : nullptr)
{
}

HWND CDataExchange::PrepareCtrl(int nIDC)
{
    CWnd* control = m_pDlgWnd ? m_pDlgWnd->GetDlgItem(nIDC) : nullptr;
    // Thrown before anything is recorded, so the last control stays the one prepared before.
    if (!control) AfxThrowNotSupportedException();
    m_idLastControl = UINT(nIDC);
    m_bEditLastControl = FALSE;
    return control->m_hWnd;
}

HWND CDataExchange::PrepareEditCtrl(int nIDC)
{
    const HWND hWnd = PrepareCtrl(nIDC);
    // Set after PrepareCtrl, which clears it for controls without an edit box.
    m_bEditLastControl = TRUE;
    return hWnd;
}

void CDataExchange::Fail()
{
    // An id of 0 means that no control was prepared yet. The focus moves only when saving, but the
    // exception is thrown in either direction.
    if (m_bSaveAndValidate && m_idLastControl != 0 && m_pDlgWnd) {
        if (CWnd* control = m_pDlgWnd->GetDlgItem(int(m_idLastControl))) {
            control->SetFocus();
            if (m_bEditLastControl) SelectControlText(control);
        }
    }
    AfxThrowUserException();
}

DataExchangeMessageHandler SetDataExchangeMessageHandler(DataExchangeMessageHandler handler)
{
    // Handed back so that the caller can restore it later.
    const DataExchangeMessageHandler previous = g_messageHandler;
    g_messageHandler = handler ? handler : &ShowInMessageBox;
    return previous;
}

// FALSE undoes nothing: variables saved before the refused one keep their new values. Exceptions
// of other types than the two caught here pass through to the caller.
BOOL RunDataExchange(CDataExchange& exchange, const std::function<void(CDataExchange*)>& doExchange)
{
    try {
        doExchange(&exchange);
        return TRUE;
    } catch (CUserException&) {
        // The user has been told already.
    } catch (CException& e) {
        const CString message = e.GetErrorMessage();
        ShowDataExchangeMessage(exchange.m_pDlgWnd,
                                message.IsEmpty() ? "Internal application error." : message.GetString());
    }
    return FALSE;
}

void ShowDataExchangeMessage(CWnd* pDlgWnd, LPCTSTR lpszText)
{
    g_messageHandler(pDlgWnd, lpszText);
}

// --- Texts ---

void DDX_Text(CDataExchange* pDX, int nIDC, CString& value)
{
    CWnd* control = Control(pDX->PrepareEditCtrl(nIDC));
    if (pDX->m_bSaveAndValidate)
        control->GetWindowText(value);
    else
        control->SetWindowText(value);
}

void DDX_Text(CDataExchange* pDX, int nIDC, int& value)
{
    ExchangeInteger(pDX, nIDC, value, "%d", "Please enter an integer.");
}

void DDX_Text(CDataExchange* pDX, int nIDC, UINT& value)
{
    ExchangeInteger(pDX, nIDC, value, "%u", "Please enter a positive integer.");
}

void DDX_Text(CDataExchange* pDX, int nIDC, long& value)
{
    ExchangeInteger(pDX, nIDC, value, "%ld", "Please enter an integer.");
}

void DDX_Text(CDataExchange* pDX, int nIDC, double& value)
{
    const HWND hWnd = pDX->PrepareEditCtrl(nIDC);
    if (pDX->m_bSaveAndValidate) {
        double parsed = 0;
        if (!ParseReal(NumberText(hWnd), parsed)) FailWith(pDX, "Please enter a number.");
        value = parsed;
    } else {
        Control(hWnd)->SetWindowText(RealText(value));
    }
}

// --- Buttons ---

void DDX_Check(CDataExchange* pDX, int nIDC, int& value)
{
    CWnd* control = Control(pDX->PrepareCtrl(nIDC));
    if (pDX->m_bSaveAndValidate) {
        value = int(control->SendMessage(BM_GETCHECK));
    } else {
        // A value that is no check state shows as unchecked and is saved back as such.
        if (value < BST_UNCHECKED || value > BST_INDETERMINATE) value = BST_UNCHECKED;
        control->SendMessage(BM_SETCHECK, WPARAM(value));
    }
}

// Walks the siblings from nIDC onwards. With radio button A, a static text, then B and C, a value
// of 1 checks B and clears A and C, because the text is not counted.
void DDX_Radio(CDataExchange* pDX, int nIDC, int& value)
{
    CWnd* first = Control(pDX->PrepareCtrl(nIDC));
    int found = -1;
    int index = 0;
    for (CWnd* wnd = first; wnd; wnd = wnd->GetWindow(GW_HWNDNEXT)) {
        // The first button carries WS_GROUP itself and must not end the walk. The next control
        // with that style does, whether it is a radio button or not.
        if (wnd != first && (wnd->GetStyle() & WS_GROUP)) break;
        if (!(wnd->SendMessage(WM_GETDLGCODE) & DLGC_RADIOBUTTON)) continue;
        if (pDX->m_bSaveAndValidate) {
            // The first checked button wins, should several be checked.
            if (found < 0 && wnd->SendMessage(BM_GETCHECK) != BST_UNCHECKED) found = index;
        } else {
            // A value of -1, or one past the last button, matches no index and so clears the whole
            // group.
            wnd->SendMessage(BM_SETCHECK, index == value ? BST_CHECKED : BST_UNCHECKED);
        }
        ++index;
    }
    if (pDX->m_bSaveAndValidate) value = found;
}

// --- Lists ---

void DDX_CBIndex(CDataExchange* pDX, int nIDC, int& index)
{
    CControlView<CComboBox> combo(pDX->PrepareCtrl(nIDC));
    if (pDX->m_bSaveAndValidate)
        index = combo->GetCurSel();
    else
        combo->SetCurSel(index);
}

void DDX_CBString(CDataExchange* pDX, int nIDC, CString& value)
{
    // Prepared as an edit so that Fail selects the text and a following DDV_MaxChars can limit it.
    const HWND hWnd = pDX->PrepareEditCtrl(nIDC);
    if (pDX->m_bSaveAndValidate) {
        Control(hWnd)->GetWindowText(value);
        return;
    }
    // A drop-down list has no edit box to take a text that is none of its items.
    if (CControlView<CComboBox>(hWnd)->SelectString(-1, value) == CB_ERR) Control(hWnd)->SetWindowText(value);
}

void DDX_CBStringExact(CDataExchange* pDX, int nIDC, CString& value)
{
    const HWND hWnd = pDX->PrepareEditCtrl(nIDC);
    if (pDX->m_bSaveAndValidate) {
        Control(hWnd)->GetWindowText(value);
        return;
    }
    CControlView<CComboBox> combo(hWnd);
    // The search starts at the top of the list and compares whole texts: "Ann" does not pick
    // "Anna", as it could in DDX_CBString.
    const int index = combo->FindStringExact(-1, value);
    if (index == CB_ERR)
        Control(hWnd)->SetWindowText(value);
    else
        combo->SetCurSel(index);
}

void DDX_LBIndex(CDataExchange* pDX, int nIDC, int& index)
{
    CControlView<CListBox> list(pDX->PrepareCtrl(nIDC));
    if (pDX->m_bSaveAndValidate)
        index = list->GetCurSel();
    else
        list->SetCurSel(index);
}

void DDX_LBString(CDataExchange* pDX, int nIDC, CString& value)
{
    CControlView<CListBox> list(pDX->PrepareCtrl(nIDC));
    if (pDX->m_bSaveAndValidate) {
        const int selected = list->GetCurSel();
        // With nothing selected the value becomes empty instead of keeping its old text.
        if (selected == LB_ERR)
            value.Empty();
        else
            list->GetText(selected, value);
    } else {
        // A text that begins no item is passed over silently; a list box has no edit box to take
        // it.
        list->SelectString(-1, value);
    }
}

void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl)
{
    // Later exchanges leave here before PrepareCtrl, so they do not change which control counts as
    // the last one.
    if (rControl.m_hWnd) return;
    if (!rControl.SubclassWindow(pDX->PrepareCtrl(nIDC))) AfxThrowNotSupportedException();
}

// --- Validation ---

void DDV_MaxChars(CDataExchange* pDX, const CString& value, int nChars)
{
    if (pDX->m_bSaveAndValidate) {
        if (value.GetLength() > nChars) {
            CString message;
            message.Format("Please enter no more than %d characters.", nChars);
            FailWith(pDX, message);
        }
        return;
    }
    // The limit goes to the control prepared last, whatever value was passed in.
    if (!pDX->m_bEditLastControl || !pDX->m_pDlgWnd) return;
    CWnd* control = pDX->m_pDlgWnd->GetDlgItem(int(pDX->m_idLastControl));
    if (IsWindowOfClass(control, "EDIT"))
        CControlView<CEdit>(control->m_hWnd)->LimitText(nChars);
    else if (IsWindowOfClass(control, "COMBOBOX"))
        CControlView<CComboBox>(control->m_hWnd)->LimitText(nChars);
}

void DDV_MinMaxInt(CDataExchange* pDX, int value, int minVal, int maxVal)
{
    // Both bounds are allowed: with 1 to 12, 12 passes and 13 is refused. Loading checks nothing,
    // so a value out of range still reaches the control.
    if (!pDX->m_bSaveAndValidate || (value >= minVal && value <= maxVal)) return;
    CString message;
    message.Format("Please enter an integer between %d and %d.", minVal, maxVal);
    FailWith(pDX, message);
}

void DDV_MinMaxUInt(CDataExchange* pDX, UINT value, UINT minVal, UINT maxVal)
{
    if (!pDX->m_bSaveAndValidate || (value >= minVal && value <= maxVal)) return;
    CString message;
    message.Format("Please enter an integer between %u and %u.", minVal, maxVal);
    FailWith(pDX, message);
}

void DDV_MinMaxLong(CDataExchange* pDX, long value, long minVal, long maxVal)
{
    if (!pDX->m_bSaveAndValidate || (value >= minVal && value <= maxVal)) return;
    CString message;
    message.Format("Please enter an integer between %ld and %ld.", minVal, maxVal);
    FailWith(pDX, message);
}

void DDV_MinMaxDouble(CDataExchange* pDX, const double& value, double minVal, double maxVal)
{
    // A NaN fails both comparisons and is therefore refused when saving.
    if (!pDX->m_bSaveAndValidate || (value >= minVal && value <= maxVal)) return;
    CString message;
    // The temporary strings live until the end of this statement, so their pointers hold
    // throughout the call.
    message.Format("Please enter a number between %s and %s.", RealText(minVal).GetString(),
                   RealText(maxVal).GetString());
    FailWith(pDX, message);
}
