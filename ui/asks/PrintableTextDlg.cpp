/*
 * Runs the printing side of a text dialog. Opening the dialog settles whether the Print button
 * exists and is enabled; Print gathers the titles and options from the virtual getters into a
 * request, and the job calls back into PrintBody to lay out the text. The getters are asked anew
 * for each print, so a derived class may change its text while it is open.
 */
#include "ui/asks/PrintableTextDlg.h"

#include "persist/LineBreaks.h"
#include "platform/gui/DC.h"
#include "ui/asks/PrintJobLink.h"
#include "ui/asks/PrintTextStyle.h"

#include "text/TermTable.h"

#include <algorithm>

CPrintableTextDlg::CPrintableTextDlg(CObject* pDocument, UINT nIDTemplate, CWnd* pParentWnd)
    : CMyDialog(nIDTemplate, pParentWnd), m_pDocument(pDocument)
{
}

BOOL CPrintableTextDlg::OnInitDialog()
{
    if (!m_pDocument) {
        // With the button gone, the later GetDlgItem in UpdatePrintButton finds null and does
        // nothing.
        if (CWnd* print = GetDlgItem(int(m_nPrintButtonId))) print->DestroyWindow();
    }
    m_bInitialising = TRUE;
    const BOOL result = CMyDialog::OnInitDialog();
    m_bInitialising = FALSE;
    SetUpPrinter(FALSE);
    return result;
}

void CPrintableTextDlg::SetUpPrinter(BOOL)
{
    m_bPrinterReady = m_pDocument != nullptr;
    UpdatePrintButton();
}

void CPrintableTextDlg::UpdatePrintButton()
{
    if (CWnd* print = GetDlgItem(int(m_nPrintButtonId)))
        print->EnableWindow(m_bPrinterReady && !GetPrintText().IsEmpty());
}

BOOL CPrintableTextDlg::Print()
{
    if (!m_pDocument) return FALSE;
    CPrintRequest request;
    request.m_pDocument = m_pDocument;
    request.m_strConfiguration = m_strConfigName;
    request.m_strDocumentName = SubstitutedTerms("~AppName~");
    const CString suffix = GetDocNameSuffix();
    // With a suffix of "Errors" the job is named by the application name followed by " - Errors".
    if (!suffix.IsEmpty()) request.m_strDocumentName += " - " + suffix;
    request.m_strHeaderLeft = GetPrintTitle();
    request.m_strHeaderCentre = GetHeader1();
    request.m_strHeaderRight = GetHeader2();
    request.m_strFooter = GetFooter();
    request.m_nFlags =
        kPrintLabelSheets | (m_bPageNumbers ? kPrintPageNumbers : 0) | (m_bDateTime ? kPrintDateTime : 0);
    request.m_nCopies = m_nCopies;
    return RunPrintJob(this, request, [this](CPrintBodyJob& job) { return PrintBody(job); });
}

BOOL CPrintableTextDlg::PrintBody(CPrintBodyJob& job)
{
    CDC& dc = job.GetDC();
    // The style must be on the device context before GetTextMetrics, which measures the selected
    // font, and must stay alive until the lines are printed.
    const CPrintTextStyle style(dc, job.GetTextStyles(), "Text Form", "Courier New,10,FixedWidth");
    job.GetCurrentY();
    TEXTMETRIC metrics{};
    dc.GetTextMetrics(&metrics);
    const int average = std::max(1, int(metrics.tmAveCharWidth));
    // A printable width of 4800 with an average character of 60 gives 80 characters a line. Both
    // lower bounds of 1 matter: one prevents a division by zero, the other a wrap width of zero.
    const int perLine = std::max(1, int(job.GetPrintableRect().Width() / average));
    CStringArray lines;
    WordWrapLines(lines, GetPrintText(), perLine);
    PrintTextLines(job, lines);
    return TRUE;
}
