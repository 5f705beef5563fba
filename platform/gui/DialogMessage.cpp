// The keyboard of dialogs: Tab through the tab stops, the arrow keys within a group, Enter for the default
// button, Esc for Cancel, and the mnemonics of labels.

#include "platform/gui/ComboBox.h"
#include "platform/gui/ControlView.h"
#include "platform/gui/Dialog.h"
#include "platform/gui/Keys.h"

#include <QApplication>

#include <vector>

namespace {

bool IsUsable(const CWnd* wnd)
{
    return (wnd->GetStyle() & (WS_VISIBLE | WS_DISABLED)) == WS_VISIBLE;
}

// A window whose controls belong to the tab order of the dialog around it.
bool IsControlParent(CWnd* wnd)
{
    if (wnd->GetExStyle() & WS_EX_CONTROLPARENT) return true;
    return wnd->IsKindOf(RUNTIME_CLASS(CDialog)) && (wnd->GetStyle() & DS_CONTROL);
}

// The controls of pHost in tab order, those of its usable control parents in their place.
void CollectControls(CWnd* parent, std::vector<CWnd*>& out)
{
    for (CWnd* child = parent->GetWindow(GW_CHILD); child; child = child->GetWindow(GW_HWNDNEXT)) {
        if (!IsControlParent(child))
            out.push_back(child);
        else if (IsUsable(child))
            CollectControls(child, out);
    }
}

// The index of the control that is or holds wnd, -1 when none does.
int IndexOfControl(const std::vector<CWnd*>& controls, CWnd* wnd)
{
    for (; wnd; wnd = (wnd->GetStyle() & WS_CHILD) ? wnd->GetParent() : nullptr) {
        for (size_t i = 0; i < controls.size(); ++i) {
            if (controls[i] == wnd) return int(i);
        }
    }
    return -1;
}

bool IsRadioButton(CWnd* wnd)
{
    return (wnd->SendMessage(WM_GETDLGCODE) & DLGC_RADIOBUTTON) != 0;
}

// Tabbing into a group of radio buttons lands on the checked one.
CWnd* CheckedRadioOfGroup(CWnd* radio)
{
    if (!IsRadioButton(radio) || radio->SendMessage(BM_GETCHECK) != 0) return radio;
    CWnd* first = radio;
    while (!(first->GetStyle() & WS_GROUP)) {
        CWnd* previous = first->GetWindow(GW_HWNDPREV);
        if (!previous) break;
        first = previous;
    }
    for (CWnd* wnd = first; wnd; wnd = wnd->GetWindow(GW_HWNDNEXT)) {
        if (wnd != first && (wnd->GetStyle() & WS_GROUP)) break;
        if (IsUsable(wnd) && IsRadioButton(wnd) && wnd->SendMessage(BM_GETCHECK) != 0) return wnd;
    }
    return radio;
}

void GotoControl(CWnd* wnd)
{
    wnd->SetFocus();
    SelectControlText(wnd);
}

// A multi-line edit box takes every key, but Enter only with ES_WANTRETURN: otherwise it presses the
// default button as in any other control.
bool WantsEnter(CWnd* wnd, UINT code)
{
    if (!(code & DLGC_WANTALLKEYS)) return false;
    return !IsWindowOfClass(wnd, "EDIT") || (wnd->GetStyle() & ES_WANTRETURN);
}

void PressDefaultButton(CWnd* host, CWnd* focus, UINT code)
{
    UINT id = 0;
    CWnd* button = nullptr;
    if (code & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)) {
        button = focus;
        id = UINT(focus->GetDlgCtrlID());
    } else {
        const DWORD defId = DWORD(host->SendMessage(DM_GETDEFID));
        id = HIWORD(defId) == DC_HASDEFID ? LOWORD(defId) : IDOK;
        button = host->GetDlgItem(int(id));
    }
    if (button && !button->IsWindowEnabled()) return;
    CWnd* receiver = button && button->GetParent() ? button->GetParent() : host;
    receiver->SendMessage(WM_COMMAND, MAKEWPARAM(WORD(id), BN_CLICKED),
                          button ? reinterpret_cast<LPARAM>(button->m_hWnd) : 0);
}

void Cancel(CWnd* host)
{
    CWnd* cancel = host->GetDlgItem(IDCANCEL);
    if (cancel && !cancel->IsWindowEnabled()) return;
    host->SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED),
                      cancel ? reinterpret_cast<LPARAM>(cancel->m_hWnd) : 0);
}

} // namespace

void SelectControlText(CWnd* wnd)
{
    if (!wnd || !(wnd->SendMessage(WM_GETDLGCODE) & DLGC_HASSETSEL)) return;
    if (IsWindowOfClass(wnd, "COMBOBOX")) {
        CControlView<CComboBox>(wnd->m_hWnd)->SetEditSel(0, -1);
    } else if (IsWindowOfClass(wnd, "EDIT") && (wnd->GetStyle() & ES_MULTILINE)) {
        // A text of many lines is read or added to, seldom typed over: the caret goes to its end with
        // nothing selected.
        const int end = int(wnd->GetWindowTextLength());
        wnd->SendMessage(EM_SETSEL, WPARAM(end), LPARAM(end));
    } else {
        wnd->SendMessage(EM_SETSEL, 0, -1);
    }
}

CWnd* GetNextDialogTabStop(CWnd* pHost, CWnd* pCurrent, BOOL bPrevious)
{
    if (!pHost) return nullptr;
    std::vector<CWnd*> controls;
    CollectControls(pHost, controls);
    const int count = int(controls.size());
    const int current = IndexOfControl(controls, pCurrent);
    for (int step = 1; step <= count; ++step) {
        int index = 0;
        if (current < 0)
            index = bPrevious ? count - step : step - 1;
        else
            index = bPrevious ? (current - step + count) % count : (current + step) % count;
        CWnd* candidate = controls[size_t(index)];
        if ((candidate->GetStyle() & WS_TABSTOP) && IsUsable(candidate))
            return CheckedRadioOfGroup(candidate);
    }
    return nullptr;
}

void GotoControlAfterLabel(CWnd* pLabel)
{
    if (!pLabel) return;
    // The tab order is that of the window whose controls these are: past property pages and other
    // control parents to the dialog holding them.
    CWnd* host = pLabel->GetParent();
    while (host && (host->GetStyle() & WS_CHILD) && IsControlParent(host) && host->GetParent())
        host = host->GetParent();
    if (CWnd* next = GetNextDialogTabStop(host, pLabel, FALSE)) GotoControl(next);
}

BOOL IsDialogMessage(HWND hDlg, LPMSG lpMsg)
{
    CWnd* host = CWnd::FromHandle(hDlg);
    CWnd* target = lpMsg ? CWnd::FromHandle(lpMsg->hwnd) : nullptr;
    if (!host || !target || (target != host && !host->IsChild(target)) || lpMsg->message != WM_KEYDOWN)
        return FALSE;
    // An open pop-up (a combo box's list) takes its own keys.
    if (QApplication::activePopupWidget()) return FALSE;
    const UINT key = UINT(lpMsg->wParam);
    const UINT code =
        UINT(target->SendMessage(WM_GETDLGCODE, lpMsg->wParam, reinterpret_cast<LPARAM>(lpMsg)));
    switch (key) {
    case VK_TAB: {
        if ((code & DLGC_WANTTAB) || GetKeyState(VK_CONTROL) < 0) return FALSE;
        if (CWnd* next = GetNextDialogTabStop(host, target, GetKeyState(VK_SHIFT) < 0)) GotoControl(next);
        return TRUE;
    }
    case VK_LEFT:
    case VK_UP:
    case VK_RIGHT:
    case VK_DOWN: {
        if ((code & DLGC_WANTARROWS) || target == host) return FALSE;
        CWnd* parent = target->GetParent();
        CWnd* next = parent ? parent->GetNextDlgGroupItem(target, key == VK_LEFT || key == VK_UP) : nullptr;
        if (next && next != target) {
            GotoControl(next);
            // Moving onto a radio button chooses it.
            if (IsRadioButton(next)) next->SendMessage(BM_CLICK);
        }
        return TRUE;
    }
    case VK_RETURN:
        if (WantsEnter(target, code)) return FALSE;
        PressDefaultButton(host, target, code);
        return TRUE;
    case VK_ESCAPE:
        if (code & DLGC_WANTALLKEYS) return FALSE;
        Cancel(host);
        return TRUE;
    default:
        return FALSE;
    }
}
