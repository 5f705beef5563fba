/*
 * Measures controls once through a hidden modal dialog and serves the results from one file-wide
 * record. Each size getter first calls EnsureDialogMetrics, which runs the probe if the record is
 * not yet filled; the probe's OnInitDialog does the measuring and ends the dialog. Because the
 * record counts as filled only at the end of that initialisation, the size getters must not be
 * called from within it.
 */
#include "ui/dialogs/DialogMetricsProbe.h"

#include "platform/gui/DC.h"
#include "platform/gui/Font.h"
#include "platform/gui/TabCtrl.h"
#include "resources/dialogs_framework.h"

#include <QWidget>

namespace {

struct CDialogMetrics
{
    bool taken = false;
    int runs = 0;
    CSize checkBox;
    int checkBoxGap = 0;
    CSize okText;
    int groupLeft = 0;
    int groupTop = 0;
    int groupRight = 0;
    int groupBottom = 0;
    CSize tabFrame;
    int tabLeft = 0;
    int tabTop = 0;
    int editHeight = 0;
    int labelOffset = 0;
};

CDialogMetrics g_metrics;

// In screen coordinates, so that rectangles of different controls can be subtracted from each
// other. A missing control gives an empty rectangle.
CRect ScreenRect(CWnd* dialog, int id)
{
    CRect rect;
    if (CWnd* control = dialog->GetDlgItem(id)) control->GetWindowRect(&rect);
    return rect;
}

} // namespace

CDialogMetricsProbe::CDialogMetricsProbe() : CMyDialog(IDD_DIALOG_METRICS) {}

BOOL CDialogMetricsProbe::OnInitDialog()
{
    CMyDialog::OnInitDialog();
    // Never seen: measured before it is shown, and ended at once.
    if (QWidget* widget = GetQWidget()) widget->setAttribute(Qt::WA_DontShowOnScreen);

    const CRect check1 = ScreenRect(this, IDC_PROBE_CHECK1);
    const CRect check2 = ScreenRect(this, IDC_PROBE_CHECK2);
    // The control's width includes its caption, so the height serves for both sides.
    g_metrics.checkBox = CSize(check1.Height(), check1.Height());
    g_metrics.checkBoxGap = check2.top - check1.bottom;

    const CRect group = ScreenRect(this, IDC_PROBE_GROUP);
    const CRect edit = ScreenRect(this, IDC_PROBE_EDIT);
    const CRect label = ScreenRect(this, IDC_PROBE_LABEL);
    CRect inside;
    // The label and the edit box together stand for the group's contents; the insets are the
    // distances from their union to the group's four edges.
    inside.UnionRect(label, edit);
    g_metrics.groupLeft = inside.left - group.left;
    g_metrics.groupTop = inside.top - group.top;
    g_metrics.groupRight = group.right - inside.right;
    g_metrics.groupBottom = group.bottom - inside.bottom;
    g_metrics.editHeight = edit.Height();
    g_metrics.labelOffset = label.top - edit.top;

    // The framework made the tab control's object of its control class.
    if (auto* tab = dynamic_cast<CTabCtrl*>(GetDlgItem(IDC_PROBE_TAB))) {
        tab->SetFont(GetFont(), FALSE);
        tab->InsertItem(0, "Hi");
        // AdjustRect with TRUE turns a page area into the window rectangle around it. If it
        // returned (96, 76, 504, 504), the left inset would be 4, the top inset 24 and the frame 4
        // + 4 = 8 across and 24 + 4 = 28 down. The font and an item are set beforehand because the
        // tab row's height depends on them.
        CRect rect(100, 100, 500, 500);
        tab->AdjustRect(TRUE, &rect);
        g_metrics.tabLeft = 100 - rect.left;
        g_metrics.tabTop = 100 - rect.top;
        g_metrics.tabFrame =
            CSize(g_metrics.tabLeft + rect.right - 500, g_metrics.tabTop + rect.bottom - 500);
    }

    if (CWnd* ok = GetDlgItem(IDOK)) {
        CString caption;
        ok->GetWindowText(caption);
        CDC dc;
        dc.CreateCompatibleDC(nullptr);
        CFont* previous = dc.SelectObject(ok->GetFont());
        g_metrics.okText = dc.GetTextExtent(caption);
        // The button's font must not stay selected when the device context is destroyed.
        if (previous) dc.SelectObject(previous);
    }

    // Set last: if the dialog fails to open, the record stays unfilled and the next getter runs
    // the probe again.
    g_metrics.taken = true;
    EndDialog(IDOK);
    return FALSE;
}

void EnsureDialogMetrics()
{
    if (g_metrics.taken) return;
    // Counts attempts, including one whose dialog did not open.
    ++g_metrics.runs;
    CDialogMetricsProbe probe;
    probe.DoModal();
}

int GetDialogMetricsProbeRuns()
{
    return g_metrics.runs;
}

CSize GetCheckBoxSize()
{
    EnsureDialogMetrics();
    return g_metrics.checkBox;
}

int GetCheckBoxGap()
{
    EnsureDialogMetrics();
    return g_metrics.checkBoxGap;
}

CSize GetOkTextExtent()
{
    EnsureDialogMetrics();
    return g_metrics.okText;
}

int GetGroupInsetLeft()
{
    EnsureDialogMetrics();
    return g_metrics.groupLeft;
}

int GetGroupInsetTop()
{
    EnsureDialogMetrics();
    return g_metrics.groupTop;
}

int GetGroupInsetRight()
{
    EnsureDialogMetrics();
    return g_metrics.groupRight;
}

int GetGroupInsetBottom()
{
    EnsureDialogMetrics();
    return g_metrics.groupBottom;
}

CSize GetTabFrameSize()
{
    EnsureDialogMetrics();
    return g_metrics.tabFrame;
}

int GetTabInsetLeft()
{
    EnsureDialogMetrics();
    return g_metrics.tabLeft;
}

int GetTabInsetTop()
{
    EnsureDialogMetrics();
    return g_metrics.tabTop;
}

int GetEditHeight()
{
    EnsureDialogMetrics();
    return g_metrics.editHeight;
}

int GetLabelOffset()
{
    EnsureDialogMetrics();
    return g_metrics.labelOffset;
}
