#pragma once
// Inside the dialog layer (not for the program's code): a control's class interface (CButton, CEdit,
// CComboBox...) over a window whatever object the program gave it, a class of its own or a plain CWnd.
// The view only lends the handle for its lifetime; the window stays the other object's.

#include "platform/gui/Wnd.h"

template <class T> class CControlView
{
public:
    explicit CControlView(HWND hWnd) { m_wnd.m_hWnd = hWnd; }
    ~CControlView() { m_wnd.m_hWnd = nullptr; }
    CControlView(const CControlView&) = delete;
    CControlView& operator=(const CControlView&) = delete;
    T* operator->() { return &m_wnd; }

private:
    T m_wnd;
};

// Whether the window was made with this class name (compared without regard to case).
inline bool IsWindowOfClass(const CWnd* wnd, LPCTSTR className)
{
    return wnd && wnd->GetClassName().CompareNoCase(className) == 0;
}

// Selects the whole text of an edit box, or of a combo box's edit box, as a dialog does for the control
// that receives the focus from the keyboard; a multi-line edit box takes the caret at the end instead.
void SelectControlText(CWnd* wnd);
