#include "app/gui/CalibratePrinterDlg.h"

#include "forms/model/TextAreas.h"
#include "forms/render/TextLayout.h"
#include "forms/render/gui/LayoutFonts.h"
#include "forms/render/gui/TextLayoutDrawing.h"
#include "persist/PreferenceValues.h"
#include "platform/gui/Brush.h"
#include "platform/gui/DC.h"
#include "platform/gui/GdiObject.h"
#include "platform/gui/MessageMap.h"
#include "print/PrinterContext.h"
#include "print/PrinterContextCache.h"
#include "print/PrintRunWindows.h"
#include "print/gui/EnginePrinting.h"
#include "resources/calibrate_printer.h"
#include "store/document/RegistersDocument.h"
#include "text/TermTable.h"
#include "ui/asks/PrintJobLink.h"
#include "ui/dialogs/MessageHelpers.h"
#include "ui/values/gui/FixedDecimalExchange.h"
#include "values/PrintLength.h"

BEGIN_MESSAGE_MAP(CCalibratePrinterDlg, CMyDialog)
ON_BN_CLICKED(IDC_CALIBRATE_TEST_PAGE, &CCalibratePrinterDlg::OnPrintTestPage)
END_MESSAGE_MAP()

namespace {

constexpr LPCTSTR kTestPageName = "Printer Calibration Test Page";
// The run's own option bits stay off: no area numbers, no label sheet, no date.
constexpr int kTestPageFlags = 8;
constexpr LPCTSTR kInstructions =
    "You should see two black rectangles on this page, one in the top left corner and the other in the "
    "bottom right corner. These have been printed as close to the corners of the paper as possible. The "
    "gaps - if any - you see between these rectangles and the paper edges are the unprintable parts of "
    "the page.\r\nUse a ruler to measure these gaps as accurately as possible and enter the values into "
    "~AppName~.";

} // namespace

CCalibratePrinterDlg::CCalibratePrinterDlg(CRegistersDocument* owner, CWnd* parent)
    : CMyDialog(IDD_CALIBRATE_PRINTER, parent), m_pOwner(owner)
{
}

CCalibratePrinterDlg::~CCalibratePrinterDlg()
{
    ReleasePrinterPaperDC(m_pContext);
}

BOOL CCalibratePrinterDlg::OnInitDialog()
{
    // The test page goes on plain paper, its squares at the paper's very corners.
    m_config.SetLabelSheetName(nullptr);
    m_config.m_topMargin = m_config.m_leftMargin = m_config.m_bottomMargin = m_config.m_rightMargin =
        PrintLength(0);
    ReleasePrinterPaperDC(m_pContext);
    CString error;
    m_pContext = GetPrinterPaperDC(m_pOwner, m_config, 0, &error);
    if (!m_pContext) {
        ShowWarningMsg(nullptr, 0, "%s", LPCTSTR(PrinterErrorMessage(m_config.GetDescription(), error)));
        EndDialog(kNoPrinter);
        return FALSE;
    }
    const CPrinterContext& context = *m_pContext;
    if (!m_config.m_bCalibrated) {
        m_config.m_leftGap = context.m_driverLeftGap;
        m_config.m_topGap = context.m_driverTopGap;
        m_config.m_rightGap = context.m_driverRightGap;
        m_config.m_bottomGap = context.m_driverBottomGap;
        m_config.m_bCalibrated = TRUE;
    }
    // What the driver reports, whatever the configuration holds.
    CString gaps, sentence, format;
    gaps.Format("left %s, top %s, right %s, bottom %s",
                LPCTSTR(context.m_driverLeftGap.FormatMeasurement(MeasurementUnits)),
                LPCTSTR(context.m_driverTopGap.FormatMeasurement(MeasurementUnits)),
                LPCTSTR(context.m_driverRightGap.FormatMeasurement(MeasurementUnits)),
                LPCTSTR(context.m_driverBottomGap.FormatMeasurement(MeasurementUnits)));
    GetDlgItemText(IDC_CALIBRATE_DRIVER_GAPS, format);
    sentence = format;
    sentence.Replace("%s", gaps);
    SetDlgItemText(IDC_CALIBRATE_DRIVER_GAPS, sentence);
    return CMyDialog::OnInitDialog();
}

void CCalibratePrinterDlg::DoDataExchange(CDataExchange* pDX)
{
    CMyDialog::DoDataExchange(pDX);
    const CFixedDecimal none = PrintLength(0), most = PrintLength(10);
    m_config.ExchangeCalibration([pDX, &none, &most](int editId, CFixedDecimal& gap) {
        DDX_Measurement(pDX, editId, gap, DDX_FIXED_REPORT_INVALID);
        DDV_MeasurementRange(pDX, gap, none, most);
    });
}

void CCalibratePrinterDlg::OnPrintTestPage()
{
    if (!m_pContext || !ChoosePrintOutput(this, *m_pContext)) return;
    RunPrintJob(DatabaseTextStyles(m_pOwner), this, *m_pContext, 1, kTestPageName, "", "", "", "",
                kTestPageFlags, 0);
}

BOOL CCalibratePrinterDlg::PrintPages()
{
    GetCurrentY();
    CPrinterContext& context = *GetContext();
    CDC* dc = context.m_pDevice->GetDC();
    if (!dc) return TRUE;
    const int across = context.m_nDeviceDpiX * 3 / 2, down = context.m_nDeviceDpiY * 3 / 2;
    // Drawn from the paper's edges as the driver places them: the printer prints only what lies inside
    // its printable area, so on paper each square stops short of the edges by the real gaps.
    const CRect& paper = context.m_rcDriverPaper;
    const CRect upper(paper.left, paper.top, paper.left + across, paper.top + down);
    const CRect lower(paper.right - across, paper.bottom - down, paper.right, paper.bottom);
    // The PDF stand-in would ink the whole sheet: held to the printable area, its page shows what a
    // printer prints.
    const CPrinterDeviceCaps caps = context.m_pDevice->GetCaps();
    const CRect printable(0, 0, caps.m_nPrintableWidth, caps.m_nPrintableHeight);
    CBrush* black = CBrush::FromHandle(HBRUSH(GetStockObject(BLACK_BRUSH)));
    for (const CRect& square : {upper, lower}) {
        CRect inked;
        if (inked.IntersectRect(square, printable)) dc->FillRect(&inked, black);
    }

    const int width = lower.left - upper.right, height = lower.top - upper.bottom;
    CTextLayoutRequest request;
    request.markup.styles = GetStyles();
    request.markup.styleName = kDefaultTextStyle;
    request.width = width;
    request.height = height;
    CTextLayout layout;
    LayoutTextOnDC(layout, *dc, SubstitutedTerms(kInstructions), request);
    const int top = upper.bottom + (height - layout.m_extentHeight) / 2;
    const CRect box(upper.right, top, upper.right + layout.m_extentWidth, top + layout.m_extentHeight);
    DrawTextLayout(layout, *dc, box, box, nullptr, 0);
    return TRUE;
}
