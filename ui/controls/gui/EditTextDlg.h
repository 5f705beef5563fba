#pragma once
// CEditTextDlg: a long text in one large multi-line edit that grows with the dialog, changed (or only
// read) and handed back. The text is kept twice: with CR LF line ends for the edit, and with line
// feeds only for callers that hold plain text.

#include "platform/base/Array.h"
#include "ui/controls/gui/MyEdit.h"
#include "ui/dialogs/MyDialog.h"

class CDC;
class CFont;

// The most characters the long text edit takes.
inline constexpr int kLongTextLimit = 0x400000;
int GetLongTextLimit();

// Points to device units vertically: points x the resolution / 72, truncated. The resolution is a
// resolution DC's own, another DC's LOGPIXELSY, or 72 without a DC (the size comes back unchanged).
int PointsToDeviceY(int points, const CDC* pDC);

// Empties the array and appends the values, up to the terminating zero.
void SetValuesV(CDWordArray& array, DWORD first, ...);

class CEditTextDlg : public CMyDialog
{
public:
    static constexpr UINT kEditId = 39904;
    static constexpr UINT kTipId = 39933;

    CEditTextDlg(UINT nIDTemplate, CWnd* pParentWnd = nullptr);

    // CR LF line ends.
    void SetText(const CString& text);
    // Line feeds.
    void SetPlainText(const CString& text);
    // Joined with CR LF, no line end after the last.
    void SetLines(const CStringArray& lines);
    void GetLines(CStringArray& lines) const;

    CMyEdit m_edit;
    CString m_strText;
    CString m_strPlainText;
    CFont* m_pFont = nullptr;
    BOOL m_bReadOnly = FALSE;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
};
