#pragma once
// CPrintingDlg: the modeless "Printing" window of a print run: the document and the printer, a status
// line, the pages (and labels) output, a progress bar when the run knows its pages, and Cancel. Only
// one exists at a time.

#include "print/PrintRunWindows.h"
#include "ui/dialogs/MyDialog.h"

class CPrintingDlg : public CMyDialog, public CPrintProgress
{
public:
    CPrintingDlg(BOOL labelMode, BOOL withBar);
    ~CPrintingDlg() override;

    // Shows the window over the parent with the document and printer names.
    BOOL Open(CWnd* parent, LPCTSTR documentName, LPCTSTR printer);

    void SetStatusText(LPCTSTR text) override;
    // The range is set again only when the maximum changes.
    void SetProgress(LPCTSTR text, int position, int maximum) override;
    void SetPageCount(int pages) override;
    // In label mode only.
    void SetLabelCount(int labels) override;
    // Processes the pending messages unless cancelled; FALSE once cancelled.
    BOOL Continue() override;

    // "1 page" or "%d page(s)", in label mode ", 1 label" or ", %d label(s)", then " output".
    static CString CountsText(int pages, BOOL labelMode, int labels);
    // The window of the run in progress; none between runs.
    static CPrintingDlg* GetCurrent();

    BOOL m_bLabelMode;
    int m_nPages = 0;
    int m_nLabels = 0;

private:
    void ShowCounts();

    BOOL m_bWithBar;
    int m_nMaximum = 1;
};
