#pragma once
// CMyMessageBoxDlg: the program's own message box. It shows more answers than the system's box
// ("Yes to all", "No to all", "OK to all", "Retry all", "Abort all", "Ignore all", "Print Info"),
// sizes itself to its text, and for a prompt registered by name carries a check box with which the
// user switches the prompt off; the answer given then is remembered and returned in its place.

#include "platform/gui/Static.h"
#include "ui/dialogs/MessageBoxButtons.h"
#include "ui/dialogs/MyDialog.h"

#include <string>

class CMyMessageBoxDlg : public CMyDialog
{
public:
    // nShowAgain: 1 for a box with the check box (clear), -1 for one without.
    CMyMessageBoxDlg(CWnd* pOwner, LPCTSTR lpszText, LPCTSTR lpszCaption, UINT nType, UINT nExtFlags,
                     UINT nIcon, int nShowAgain);

    // The popup-destroy list of message boxes.
    static void AddWndToDestroyOnMessageBox(CWnd* pWnd);
    static void RemoveWndToDestroyOnMessageBox(CWnd* pWnd);
    static CWnd* FilterParent(CWnd* pWnd);
    static void DestroyRegisteredPopups();

    BOOL OnInitDialog() override;

    // 1: show the prompt again (check box clear); 0: the user ticked it; -1: no check box.
    int m_nShowAgain;
    int m_nDefaultId = 0;
    UINT m_nType;
    UINT m_nExtFlags;
    CString m_strBoxCaption;
    int m_nEscapeId = 0;
    CStatic m_wndText;
    CString m_strText;
    // A text in UTF-8 shown in place of m_strText, which then holds its Windows-1252 form (for printing):
    // names as a file wrote them, with letters the code page lacks. Empty for a text of the program's own.
    std::string m_textUtf8;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnCancel() override;

private:
    void CreateButtons(const CMessageBoxButtonSet& set);
    void SizeToText(int nButtonRowWidth);
    void OnPrintInfo();

    int m_nButtonRowWidth = 0;
};

// Shows the box, or, for a prompt the user switched off, answers its remembered answer at once.
// When the user ticks the check box and answers anything but Cancel, that answer is remembered.
int ShowMyMessageBox(CWnd* pOwner, LPCTSTR lpszText, LPCTSTR lpszCaption, UINT nType, UINT nExtFlags,
                     UINT nIcon, LPCTSTR lpszPrompt);
// The same for a text in UTF-8.
int ShowMyMessageBoxUtf8(CWnd* pOwner, const std::string& text, LPCTSTR lpszCaption, UINT nType,
                         UINT nExtFlags, UINT nIcon, LPCTSTR lpszPrompt);

// What "Print Info" does with the box's caption and text (its lines ending in CR LF); the box stays
// open. The printing layer puts its function here; without one the button does nothing.
typedef void (*PrintInfoFunction)(CWnd* pOwner, LPCTSTR lpszCaption, LPCTSTR lpszText);
void SetPrintInfoFunction(PrintInfoFunction pfn);
