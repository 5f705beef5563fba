#pragma once
// CDateButton: the button right after a date edit that drops the month calendar down under itself,
// starting from the edit's date; the chosen day goes back into the edit in the data-entry date format.
// The date field (label, edit and button) is disabled while the calendar is open.

#include "platform/base/String.h"
#include "ui/controls/gui/MyButton.h"

class CDataExchange;
class CHintCtrl;

class CDateButton : public CMyButton
{
    DECLARE_DYNAMIC(CDateButton)
public:
    // Takes the button window over, notes the edit before it and the data-entry date format in force,
    // shows the calendar image on it, and gives the edit (after lpszHint, when given) and the button
    // their hints in pHints (none: no hints).
    BOOL Attach(CHintCtrl* pHints, LPCTSTR lpszHint, CWnd* pButton);

    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    // The calendar's year (wParam) and month x 100 + day (lParam).
    void OnPopupResult(WPARAM wParam, LPARAM lParam) override;
    void OnPopupCancelled(WPARAM wParam, LPARAM lParam) override;

    HWND m_hWndEdit = nullptr;
    CString m_strFormat;

private:
    // The click: asks about a date it cannot read, then opens the calendar.
    void OpenCalendar();
};

// Attaches the button that follows the date edit, once, with the hints in the dialog's hint control;
// dialogs call it before DDX_PartialDate.
void DDX_DateButton(CDataExchange* pDX, int nIDC, CDateButton& button, LPCTSTR lpszHint = nullptr);

// The edit's hint of a date field: lpszHint (a blank line after it when given) and how to enter a
// date in the format, with today as the example.
CString DateEditHint(LPCTSTR lpszHint, const CString& format);
