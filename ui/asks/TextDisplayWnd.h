#pragma once
// CTextDisplayWnd: a text shown in a read-only box under a title line, with Copy, and either OK or a
// Yes/No question about the text. Callers make it on the stack, fill it and run it modally; it
// answers IDYES or IDNO.

#include "ui/asks/PrintableTextDlg.h"
#include "ui/controls/gui/MyEdit.h"

// Display flags.
enum : UINT
{
    TEXTDISPLAY_YES_DEFAULT = 0x01, // Yes is the default button; OK answers Yes
    TEXTDISPLAY_OK = 0x02,          // the layout with OK (no Yes and No)
    TEXTDISPLAY_CLOSE = 0x08,       // the layout with OK, which reads "&Close"
    TEXTDISPLAY_NO_COPY = 0x10,     // no Copy button
    TEXTDISPLAY_FIXED_FONT = 0x20,  // the text in the fixed-width font
    TEXTDISPLAY_WIDE = 0x40,        // the wide layout
};

class CTextDisplayWnd : public CPrintableTextDlg
{
public:
    // A template of 0 chooses one by the flags.
    CTextDisplayWnd(CObject* pDocument, UINT nFlags, CWnd* pParentWnd, UINT nIDTemplate = 0);
    static UINT TemplateFor(UINT nFlags);

    void SetTitle(LPCTSTR lpszTitle);
    void SetBodyText(LPCTSTR lpszText);

    CString GetPrintTitle() override;
    CString GetPrintText() override { return m_strText; }

    UINT m_nFlags;
    CString m_strText;
    CMyEdit m_textBox;
    CString m_strTitle;
    CString m_strPrintTitle;
    BOOL m_bPrintTitle = FALSE;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    BOOL IsYesNoLayout() const;
    void OnYes();
    void OnNo();
    void OnCopy();

    DECLARE_MESSAGE_MAP()
};
