/*
 * Shows the progress of a print run and tells the run whether to go on. The constructor makes the
 * object the current one, Open creates the window, and the setters then update its texts and bar.
 * Counts are kept even while there is no window, and Open shows them. The run has to call Continue
 * regularly, since that is where waiting messages are processed.
 */
#include "print/gui/PrintingDlg.h"

#include "platform/gui/ProgressCtrl.h"
#include "resources/printing.h"

namespace {

CPrintingDlg* g_pCurrent = nullptr;

} // namespace

CPrintingDlg::CPrintingDlg(BOOL labelMode, BOOL withBar) : m_bLabelMode(labelMode), m_bWithBar(withBar)
{
    g_pCurrent = this;
}

CPrintingDlg::~CPrintingDlg()
{
    if (m_hWnd) DestroyWindow();
    // A dialog constructed later may have taken the place, and its registration must survive this
    // one's end.
    if (g_pCurrent == this) g_pCurrent = nullptr;
}

CPrintingDlg* CPrintingDlg::GetCurrent()
{
    return g_pCurrent;
}

BOOL CPrintingDlg::Open(CWnd* parent, LPCTSTR documentName, LPCTSTR printer)
{
    if (!Create(m_bWithBar ? IDD_PRINTING_BAR : IDD_PRINTING, parent)) return FALSE;
    SetDlgItemText(IDC_PRINTING_DOCUMENT, documentName);
    SetDlgItemText(IDC_PRINTING_PRINTER, printer);
    // The bar is looked up, not assumed, as the template may lack it. The range 0 to 1 matches the
    // initial m_nMaximum, so a first maximum of 1 needs no new range.
    if (auto* bar = static_cast<CProgressCtrl*>(GetDlgItem(IDC_PRINTING_BAR))) {
        bar->SetRange32(0, 1);
        bar->SetPos(0);
    }
    ShowCounts();
    ShowWindow(SW_SHOW);
    UpdateWindow();
    return TRUE;
}

// One page with three labels gives "1 page, 3 label(s) output"; zero takes the "(s)" form too.
CString CPrintingDlg::CountsText(int pages, BOOL labelMode, int labels)
{
    CString text;
    if (pages == 1)
        text = "1 page";
    else
        text.Format("%d page(s)", pages);
    if (labelMode) {
        CString labelText;
        if (labels == 1)
            labelText = ", 1 label";
        else
            labelText.Format(", %d label(s)", labels);
        text += labelText;
    }
    return text + " output";
}

void CPrintingDlg::ShowCounts()
{
    if (m_hWnd) SetDlgItemText(IDC_PRINTING_COUNTS, CountsText(m_nPages, m_bLabelMode, m_nLabels));
}

void CPrintingDlg::SetStatusText(LPCTSTR text)
{
    if (m_hWnd) SetDlgItemText(IDC_PRINTING_STATUS, text);
}

void CPrintingDlg::SetProgress(LPCTSTR text, int position, int maximum)
{
    auto* bar = m_hWnd ? static_cast<CProgressCtrl*>(GetDlgItem(IDC_PRINTING_BAR)) : nullptr;
    if (bar) {
        if (maximum != m_nMaximum) bar->SetRange32(0, maximum);
        bar->SetPos(position);
    }
    m_nMaximum = maximum;
    SetStatusText(text);
}

void CPrintingDlg::SetPageCount(int pages)
{
    m_nPages = pages;
    ShowCounts();
}

void CPrintingDlg::SetLabelCount(int labels)
{
    if (!m_bLabelMode) return;
    m_nLabels = labels;
    ShowCounts();
}

BOOL CPrintingDlg::Continue()
{
    // The flag is read again after the pump, because a Cancel handled there must stop the run at
    // this very call.
    if (!m_bCancelled) PumpWhileModeless();
    return !m_bCancelled;
}
