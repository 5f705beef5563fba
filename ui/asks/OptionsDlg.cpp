/*
 * Builds a column of check boxes at run time and maps each to a mask in m_dwChecked. OnInitDialog
 * measures the template's first two boxes, creates the further ones at the same spacing, and
 * enlarges the dialog to fit. Control numbers run on from IDC_OPTION_FIRST, which is how
 * DoDataExchange finds the box for each entry of m_masks. The arrays must therefore be filled
 * before the dialog starts.
 */
#include "ui/asks/OptionsDlg.h"

#include "platform/gui/Button.h"
#include "platform/gui/WindowStyles.h"
#include "resources/asks.h"

#include <algorithm>

COptionsDlg::COptionsDlg(UINT nIDTemplate, CWnd* pParentWnd) : CMyDialog(nIDTemplate, pParentWnd)
{
    m_nHelpId = 0;
    m_bNoHelp = TRUE;
}

int COptionsDlg::OptionCount() const
{
    // The masks alone decide how many options there are; a missing text leaves its box blank.
    return std::min(int(m_masks.GetSize()), kMaxOptions);
}

void COptionsDlg::DoDataExchange(CDataExchange* pDX)
{
    CMyDialog::DoDataExchange(pDX);
    for (int i = 0; i < OptionCount(); ++i) {
        const DWORD mask = m_masks[i];
        // Any bit of the mask ticks the box, but saving sets or clears them all: with m_dwChecked
        // 4 and mask 6 the box is ticked, and leaving it so stores 6.
        int checked = (m_dwChecked & mask) != 0;
        DDX_Check(pDX, IDC_OPTION_FIRST + i, checked);
        if (pDX->m_bSaveAndValidate) m_dwChecked = checked ? m_dwChecked | mask : m_dwChecked & ~mask;
    }
}

BOOL COptionsDlg::OnInitDialog()
{
    SetDlgItemText(IDC_OPTIONS_PROMPT, m_strPrompt);
    CWnd* first = GetDlgItem(IDC_OPTION_FIRST);
    CWnd* second = GetDlgItem(IDC_OPTION_SECOND);
    CRect rect;
    CRect secondRect;
    first->GetWindowRect(&rect);
    second->GetWindowRect(&secondRect);
    ScreenToClient(&rect);
    ScreenToClient(&secondRect);
    const int step = secondRect.bottom - rect.bottom;
    // The second box serves only to measure the spacing; its place is taken by a created one when
    // there are two or more options.
    second->DestroyWindow();

    CWnd* focus = nullptr;
    const int count = OptionCount();
    if (count > 0) {
        first->SetWindowText(m_texts.GetSize() > 0 ? m_texts[0] : CString());
        if (m_dwDisabled & m_masks[0])
            first->EnableWindow(FALSE);
        else
            focus = first;
    }
    CWnd* previous = first;
    for (int i = 1; i < count; ++i) {
        rect.OffsetRect(0, step);
        const bool disabled = (m_dwDisabled & m_masks[i]) != 0;
        DWORD style = WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX;
        if (disabled) style |= WS_DISABLED;
        CMyButton& box = m_buttons[i];
        if (!box.Create(i < m_texts.GetSize() ? LPCTSTR(m_texts[i]) : "", style, rect, this,
                        UINT(IDC_OPTION_FIRST + i))) {
            EndDialog(IDABORT);
            return FALSE;
        }
        // The Tab key follows the window order, so each box is placed directly behind the one
        // above it.
        box.SetWindowPos(previous, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
        // A newly created control does not take over the dialog's font by itself.
        box.SetFont(first->GetFont());
        if (!disabled && !focus) focus = &box;
        previous = &box;
    }

    // The buttons move down, and the dialog grows, by the room the extra options took.
    const int grow = rect.bottom - secondRect.bottom;
    if (grow > 0) {
        for (const int id : {IDOK, IDCANCEL, ID_HELP}) {
            CWnd* button = GetDlgItem(id);
            if (!button) continue;
            CRect buttonRect;
            button->GetWindowRect(&buttonRect);
            ScreenToClient(&buttonRect);
            buttonRect.OffsetRect(0, grow);
            button->MoveWindow(&buttonRect);
        }
        CRect window;
        GetWindowRect(&window);
        SetWindowPos(nullptr, 0, 0, window.Width(), window.Height() + grow, SWP_NOMOVE | SWP_NOZORDER);
    }

    // The base runs once all the boxes exist, because the data exchange it starts looks each of
    // them up by number.
    const BOOL result = CMyDialog::OnInitDialog();
    if (focus) {
        focus->SetFocus();
        UpdateWindow();
        return FALSE;
    }
    UpdateWindow();
    return result;
}
