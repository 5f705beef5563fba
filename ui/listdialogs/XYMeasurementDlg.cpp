/*
 * Asks for two measurements in one dialog. The constructor copies one lowest and one highest value
 * into separate limits for X and Y, so a caller can still change either pair, the message or the
 * labels until the dialog opens.
 */
#include "ui/listdialogs/XYMeasurementDlg.h"

#include "resources/text_dialogs.h"
#include "ui/values/gui/FixedDecimalExchange.h"

namespace {

// Lengths are held with eight decimals wherever they are placed on paper.
constexpr int kLengthDecimals = 8;

} // namespace

CXYMeasurementDlg::CXYMeasurementDlg(UINT nIDTemplate, CWnd* pParent, const CFixedDecimal& lowest,
                                     const CFixedDecimal& highest)
    : CMyDialog(nIDTemplate, pParent), m_minX(lowest), m_maxX(highest), m_minY(lowest), m_maxY(highest)
{
    m_x.SetDecimals(kLengthDecimals);
    m_y.SetDecimals(kLengthDecimals);
}

BOOL CXYMeasurementDlg::OnInitDialog()
{
    const BOOL result = CMyDialog::OnInitDialog();
    SetDlgItemText(IDC_XY_MESSAGE, m_strMessage);
    SetDlgItemText(IDC_X_LABEL, m_strXLabel + ":");
    SetDlgItemText(IDC_Y_LABEL, m_strYLabel + ":");
    return result;
}

void CXYMeasurementDlg::DoDataExchange(CDataExchange* pDX)
{
    CMyDialog::DoDataExchange(pDX);
    DDX_Measurement(pDX, IDC_X_EDIT, m_x, DDX_FIXED_REPORT_INVALID);
    // Each range check directly follows its own edit's exchange, because a failed check points the
    // user to the control exchanged last.
    DDV_MeasurementRange(pDX, m_x, m_minX, m_maxX);
    DDX_Measurement(pDX, IDC_Y_EDIT, m_y, DDX_FIXED_REPORT_INVALID);
    DDV_MeasurementRange(pDX, m_y, m_minY, m_maxY);
}
