#pragma once
// Problems collected by a long operation, shown together at its end: lines marked "Error:" or
// "Warning:", a sentence with the counts, an optional explanation, and either OK or a Yes/No question.
// A problem line is a text whose first character is its kind ('E' an error, anything else a
// warning), followed by the message; empty lines are ignored.

#include "platform/base/Array.h"
#include "ui/asks/PrintableTextDlg.h"
#include "ui/controls/gui/MyListBox.h"

// Options of the error list.
enum : UINT
{
    ERRORLIST_OK_MEANS_YES = 0x01, // in the question form, OK (Enter) answers Yes
    ERRORLIST_YES_DEFAULT = 0x02,  // Yes is the default; OK answers Yes when there are no errors
    ERRORLIST_REPORT = 0x04,       // always the report form (OK only)
    ERRORLIST_QUESTION = 0x08,     // always the question form (unless ERRORLIST_REPORT)
    ERRORLIST_TALL = 0x10,         // the taller form
};

class CErrorListDlg : public CPrintableTextDlg
{
public:
    CErrorListDlg(CObject* pDocument, int nErrors, int nWarnings, const CStringArray* pLines, UINT nFlags,
                  LPCTSTR lpszHeader, CWnd* pParentWnd);
    static UINT TemplateFor(int nErrors, UINT nFlags);

    // Every line, its kind padded to 11 characters so that the messages line up, joined by CR LF.
    CString GetText() const;
    CString GetPrintText() override { return GetText(); }
    CString GetPrintTitle() override { return GetCaption(); }

    CString m_strHeader;
    const CStringArray* m_pLines;
    int m_nErrors;
    int m_nWarnings;
    UINT m_nFlags;
    CMyListBox m_list;

protected:
    BOOL IsQuestionForm() const;
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    void OnYes();
    void OnNo();
    void OnCopy();

    DECLARE_MESSAGE_MAP()
};

// The lines as the dialog shows them ("Error:\t..." or "Warning:\t...") and the two counts.
void MakeErrorListLines(const CStringArray& problems, CStringArray& lines, int& nErrors, int& nWarnings);
void CountErrorsAndWarnings(const CStringArray& problems, int& nErrors, int& nWarnings);
int CountErrors(const CStringArray& problems);

// Shows the problems; TRUE exactly when the user answered Yes. With no problem lines nothing is shown
// and the answer is FALSE. An empty caption keeps the template's.
BOOL ShowErrorList(CObject* pDocument, LPCTSTR lpszCaption, const CStringArray& problems, UINT nFlags,
                   LPCTSTR lpszHeader, CWnd* pParentWnd);
// The question form, the header followed by "Do you wish to continue?".
BOOL AskContinueAfterErrors(CObject* pDocument, LPCTSTR lpszCaption, const CStringArray& problems,
                            UINT nFlags, LPCTSTR lpszHeader, CWnd* pParentWnd);
// The question form with the header as it is.
BOOL AskAfterErrors(CObject* pDocument, LPCTSTR lpszCaption, const CStringArray& problems, UINT nFlags,
                    LPCTSTR lpszHeader, CWnd* pParentWnd);
