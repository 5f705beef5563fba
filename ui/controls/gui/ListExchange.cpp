/*
 * Carries selected texts between dialog controls and strings during data exchange, and attaches
 * the controls beforehand. Attaching is layered: the combo box function calls the font function,
 * which calls DDX_Control, and both note beforehand whether the control had a window, so their
 * extra work is done only by the call that attaches it. The text functions branch on
 * m_bSaveAndValidate: saving reads the control and trims, loading trims the caller's string in
 * place and then looks for its row. They recognise the program's own classes by dynamic_cast on
 * the object behind the handle, so those controls must be attached first.
 */
#include "ui/controls/gui/ListExchange.h"

#include "platform/base/Exception.h"
#include "platform/gui/DataExchange.h"
#include "text/Trim.h"
#include "ui/controls/gui/StandardItemHeight.h"
#include "ui/dialogs/DialogFonts.h"
#include "ui/controls/gui/MyComboBox.h"
#include "ui/controls/gui/MyListBox.h"
#include "platform/gui/SystemParameters.h"

#include <algorithm>

namespace {

// Makes an attached combo box anew as an owner-drawn combo box with a long list: the layout of the
// dialog it came from stays, its list grows.
void RecreateOwnerDrawn(CMyComboBox& combo)
{
    // Style, neighbour, parent, id and place are all read here because DestroyWindow takes the
    // handle they are asked from.
    const DWORD style = combo.GetStyle();
    const CWnd* previous = combo.GetWindow(GW_HWNDPREV);
    const HWND hWndPrevious = previous ? previous->m_hWnd : nullptr;
    CWnd* parent = combo.GetParent();
    const UINT id = UINT(combo.GetDlgCtrlID());
    CRect rect;
    combo.GetWindowRect(&rect);
    parent->ScreenToClient(&rect);

    // The object lives on in the new window, whatever it does after losing its own.
    const BOOL autoDelete = combo.m_bAutoDelete;
    combo.m_bAutoDelete = FALSE;
    combo.DestroyWindow();
    combo.m_bAutoDelete = autoDelete;

    // The height given to Create includes the dropped list: 10 rows of 16 pixels make 160, cut to
    // the work area's height if that is smaller.
    rect.bottom = rect.top + std::min(combo.m_nDropRows * GetStandardItemHeight(), GetWorkArea().Height());
    const DWORD newStyle = (style | WS_VSCROLL | CBS_OWNERDRAWVARIABLE) & ~CBS_OWNERDRAWFIXED;
    if (!combo.Create(newStyle, rect, parent, id)) AfxThrowNotSupportedException();
    // Sibling order is the tab order, so the new window goes behind its old predecessor, or to the
    // top when it had none.
    const CWnd* after = hWndPrevious ? CWnd::FromHandle(hWndPrevious) : nullptr;
    combo.SetWindowPos(after ? after : &CWnd::wndTop, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW);
}

} // namespace

void DDX_CtrlWithFont(CDataExchange* pDX, int nIDC, CWnd& rControl)
{
    // Noted before DDX_Control, which fills in the handle; asked afterwards, the font would never
    // be set.
    const bool attaching = !rControl.m_hWnd;
    DDX_Control(pDX, nIDC, rControl);
    if (attaching) rControl.SetFont(GetDialogFont(), TRUE);
}

void DDX_ComboCtrl(CDataExchange* pDX, int nIDC, CMyComboBox& rCombo)
{
    const bool attaching = !rCombo.m_hWnd;
    DDX_CtrlWithFont(pDX, nIDC, rCombo);
    if (attaching && rCombo.m_bOwnStore) RecreateOwnerDrawn(rCombo);
}

void DDX_ComboText(CDataExchange* pDX, int nIDC, CString& value, int nFallback)
{
    const HWND hWnd = pDX->PrepareEditCtrl(nIDC);
    CWnd* control = CWnd::FromHandle(hWnd);
    auto* myCombo = dynamic_cast<CMyComboBox*>(control);
    const bool ownStore = myCombo && myCombo->m_bOwnStore;
    if (pDX->m_bSaveAndValidate) {
        // An editable combo box's text is its edit box's, typed or taken from a row, with the own store
        // as without it.
        if (ownStore && myCombo->IsDropDownList())
            value = myCombo->GetSelText();
        else
            DDX_CBString(pDX, nIDC, value);
        TrimText(value);
        return;
    }
    // With its own store the combo box is left to SelectTextOrEdit below. DDX_CBString sees the
    // text before it is trimmed, the row search after.
    if (!ownStore) DDX_CBString(pDX, nIDC, value);
    TrimText(value);
    if (myCombo) {
        myCombo->SelectTextOrEdit(value, nFallback);
        return;
    }
    auto* combo = dynamic_cast<CComboBox*>(control);
    if (!combo) return;
    const int row = combo->FindStringExact(-1, value);
    // The low two style bits hold the combo box type, and CBS_DROPDOWNLIST is 3, both bits set;
    // the other types have an edit part that can show a text no row has.
    if (row >= 0)
        combo->SetCurSel(row);
    else if ((combo->GetStyle() & 3) != CBS_DROPDOWNLIST)
        combo->SetWindowText(value);
    else if (nFallback >= 0 && nFallback < combo->GetCount())
        combo->SetCurSel(nFallback);
}

void DDX_ListBoxText(CDataExchange* pDX, int nIDC, CString& value, int nFallback)
{
    const HWND hWnd = pDX->PrepareCtrl(nIDC);
    CWnd* control = CWnd::FromHandle(hWnd);
    auto* myList = dynamic_cast<CMyListBox*>(control);
    if (pDX->m_bSaveAndValidate) {
        if (myList)
            value = myList->GetSelText();
        else
            DDX_LBString(pDX, nIDC, value);
        TrimText(value);
        return;
    }
    if (!myList) DDX_LBString(pDX, nIDC, value);
    TrimText(value);
    auto* list = dynamic_cast<CListBox*>(control);
    if (!list) return;
    int row = myList ? myList->FindStringExact(-1, value) : list->FindStringExact(-1, value);
    // A fallback outside the list is ignored: with three rows, 2 is taken but 3 and -1 select
    // nothing.
    if (row < 0 && nFallback >= 0 && nFallback < list->GetCount()) row = nFallback;
    if (row >= 0) list->SetCurSel(row);
}
