/*
 * Turns kind-prefixed problem texts into tab-separated lines with counts, and shows them in a
 * modal dialog. ShowErrorList builds the lines, skips the dialog when there are none, and reduces
 * its result to whether it ended with IDYES. TemplateFor picks the dialog form from the error
 * count and flags, and IsQuestionForm repeats that choice so that the buttons' behaviour matches
 * the form on screen. The two Ask functions only adjust flags and header before calling
 * ShowErrorList.
 */
#include "ui/asks/ErrorListDlg.h"

#include "persist/ClipboardText.h"
#include "resources/asks.h"
#include "ui/controls/gui/ListCtrlHelper.h"
#include "ui/controls/gui/ListExchange.h"

BEGIN_MESSAGE_MAP(CErrorListDlg, CPrintableTextDlg)
ON_BN_CLICKED(IDC_EL_YES, &CErrorListDlg::OnYes)
ON_BN_CLICKED(IDC_EL_NO, &CErrorListDlg::OnNo)
ON_BN_CLICKED(IDC_EL_COPY, &CErrorListDlg::OnCopy)
ON_BN_CLICKED(IDC_EL_PRINT, &CErrorListDlg::OnPrint)
END_MESSAGE_MAP()

namespace {

// Copied lines pad their kind to this width, so that the messages line up in a fixed-width font.
constexpr int kKindWidth = 11;

CString CountText(int count, const char* noun)
{
    CString text;
    text.Format("%d %s%s", count, noun, count == 1 ? "" : "s");
    return text;
}

} // namespace

// "Edisk full" becomes "Error:", a tab and "disk full". Any first character other than a capital E
// counts as a warning and is dropped from the message just the same.
void MakeErrorListLines(const CStringArray& problems, CStringArray& lines, int& nErrors, int& nWarnings)
{
    lines.RemoveAll();
    nErrors = nWarnings = 0;
    for (int i = 0; i < int(problems.GetSize()); ++i) {
        const CString& problem = problems[i];
        if (problem.IsEmpty()) continue;
        const bool error = problem[0] == 'E';
        ++(error ? nErrors : nWarnings);
        lines.Add(CString(error ? "Error:\t" : "Warning:\t") + problem.Mid(1));
    }
}

// Goes through the same conversion as the dialog and discards the lines, so these counts agree
// with what is shown.
void CountErrorsAndWarnings(const CStringArray& problems, int& nErrors, int& nWarnings)
{
    CStringArray lines;
    MakeErrorListLines(problems, lines, nErrors, nWarnings);
}

int CountErrors(const CStringArray& problems)
{
    int errors = 0;
    int warnings = 0;
    CountErrorsAndWarnings(problems, errors, warnings);
    return errors;
}

// ERRORLIST_REPORT outranks the rest. Without it, the question form is used on request and also
// whenever there are no errors, so a list of warnings alone asks a question.
UINT CErrorListDlg::TemplateFor(int nErrors, UINT nFlags)
{
    UINT form = IDD_ERROR_LIST;
    if (!(nFlags & ERRORLIST_REPORT) && ((nFlags & ERRORLIST_QUESTION) || nErrors == 0))
        form = IDD_ERROR_QUESTION;
    // The tall forms follow their short ones.
    return nFlags & ERRORLIST_TALL ? form + 1 : form;
}

// Only the pointer to the lines is kept, so the array must outlive the dialog. TemplateFor is
// static because the base needs its answer before this object's members exist.
CErrorListDlg::CErrorListDlg(CObject* pDocument, int nErrors, int nWarnings, const CStringArray* pLines,
                             UINT nFlags, LPCTSTR lpszHeader, CWnd* pParentWnd)
    : CPrintableTextDlg(pDocument, TemplateFor(nErrors, nFlags), pParentWnd), m_strHeader(lpszHeader),
      m_pLines(pLines), m_nErrors(nErrors), m_nWarnings(nWarnings), m_nFlags(nFlags)
{
    m_nPrintButtonId = IDC_EL_PRINT;
    m_nHelpId = IsQuestionForm() ? IDD_ERROR_QUESTION : IDD_ERROR_LIST;
}

BOOL CErrorListDlg::IsQuestionForm() const
{
    const UINT form = TemplateFor(m_nErrors, m_nFlags);
    return form == IDD_ERROR_QUESTION || form == IDD_ERROR_QUESTION_TALL;
}

CString CErrorListDlg::GetText() const
{
    CString text;
    for (int i = 0; m_pLines && i < int(m_pLines->GetSize()); ++i) {
        CString line = (*m_pLines)[i];
        const int tab = line.Find('\t');
        // A tab further in belongs to the message and is left alone. "Error:" has 6 characters and
        // gets 5 blanks, "Warning:" has 8 and gets 3.
        if (tab >= 0 && tab <= kKindWidth - 1) {
            CString kind = line.Left(tab);
            while (kind.GetLength() < kKindWidth)
                kind += ' ';
            line = kind + line.Mid(tab + 1);
        }
        if (i > 0) text += "\r\n";
        text += line;
    }
    return text;
}

void CErrorListDlg::DoDataExchange(CDataExchange* pDX)
{
    CPrintableTextDlg::DoDataExchange(pDX);
    DDX_CtrlWithFont(pDX, IDC_EL_LIST, m_list);
}

BOOL CErrorListDlg::OnInitDialog()
{
    BOOL result = CPrintableTextDlg::OnInitDialog();
    for (int i = 0; m_pLines && i < int(m_pLines->GetSize()); ++i)
        m_list.AddString((*m_pLines)[i]);
    // The columns are sized after the lines are in, since their widths depend on the texts.
    CListCtrlHelper(&m_list, nullptr).AutoSizeColumns();

    // Two errors and one warning read "2 errors, 1 warning."; a count of zero is left out.
    CString text;
    if (m_nErrors > 0) text += CountText(m_nErrors, "error");
    if (m_nErrors > 0 && m_nWarnings > 0) text += ", ";
    if (m_nWarnings > 0) text += CountText(m_nWarnings, "warning");
    text += ".";
    if (!m_strHeader.IsEmpty()) text += "\n\n" + m_strHeader;
    SetDlgItemText(IDC_EL_TEXT, text);

    if (IsQuestionForm()) {
        const UINT defaultId = m_nFlags & ERRORLIST_YES_DEFAULT ? IDC_EL_YES : IDC_EL_NO;
        SetDefID(defaultId);
        GotoDlgCtrl(GetDlgItem(int(defaultId)));
        // FALSE tells Windows that the focus has been set here and must not be moved to the first
        // control.
        result = FALSE;
    }
    return result;
}

// The report form ends with IDNO, so callers never take its OK for a Yes. In the question form
// ERRORLIST_OK_MEANS_YES holds whatever the counts, while ERRORLIST_YES_DEFAULT gives Yes only
// without errors.
void CErrorListDlg::OnOK()
{
    if (!IsQuestionForm()) {
        EndDialog(IDNO);
        return;
    }
    const bool yes =
        (m_nFlags & ERRORLIST_OK_MEANS_YES) || ((m_nFlags & ERRORLIST_YES_DEFAULT) && m_nErrors == 0);
    EndDialog(yes ? IDYES : IDNO);
}

void CErrorListDlg::OnCancel()
{
    EndDialog(IDNO);
}

void CErrorListDlg::OnYes()
{
    EndDialog(IDYES);
}

void CErrorListDlg::OnNo()
{
    EndDialog(IDNO);
}

void CErrorListDlg::OnCopy()
{
    CopyTextToClipboard(this, GetText());
}

BOOL ShowErrorList(CObject* pDocument, LPCTSTR lpszCaption, const CStringArray& problems, UINT nFlags,
                   LPCTSTR lpszHeader, CWnd* pParentWnd)
{
    CStringArray lines;
    int errors = 0;
    int warnings = 0;
    MakeErrorListLines(problems, lines, errors, warnings);
    if (errors == 0 && warnings == 0) return FALSE;
    CErrorListDlg dialog(pDocument, errors, warnings, &lines, nFlags, lpszHeader, pParentWnd);
    // The caption goes in as an argument, so a "%" in it is not read as a format.
    if (lpszCaption && *lpszCaption) dialog.SetCaptionF("%s", lpszCaption);
    return dialog.DoModal() == IDYES;
}

BOOL AskContinueAfterErrors(CObject* pDocument, LPCTSTR lpszCaption, const CStringArray& problems,
                            UINT nFlags, LPCTSTR lpszHeader, CWnd* pParentWnd)
{
    CString header = lpszHeader ? lpszHeader : "";
    if (!header.IsEmpty()) header += "\n\n";
    header += "Do you wish to continue?";
    // The report flag must be cleared, because TemplateFor lets it override the question flag.
    return ShowErrorList(pDocument, lpszCaption, problems, (nFlags & ~ERRORLIST_REPORT) | ERRORLIST_QUESTION,
                         header, pParentWnd);
}

BOOL AskAfterErrors(CObject* pDocument, LPCTSTR lpszCaption, const CStringArray& problems, UINT nFlags,
                    LPCTSTR lpszHeader, CWnd* pParentWnd)
{
    return ShowErrorList(pDocument, lpszCaption, problems, (nFlags & ~ERRORLIST_REPORT) | ERRORLIST_QUESTION,
                         lpszHeader, pParentWnd);
}
