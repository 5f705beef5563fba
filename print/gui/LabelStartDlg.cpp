/*
 * Asks which label of a sheet to start on, showing rows and columns from 1 but keeping them from
 * 0. The constructor raises the sheet's size to at least 1 by 1, so that the ranges are never
 * empty. Those limits go into the labels and spin buttons when the dialog opens, and the data
 * exchange checks entries against them.
 */
#include "print/gui/LabelStartDlg.h"

#include "platform/gui/DataExchange.h"
#include "platform/gui/SpinButtonCtrl.h"
#include "resources/printing.h"

#include <algorithm>

namespace {

// The label's own text with the number put in.
void FormatLabel(CWnd& dialog, int id, int count)
{
    // The control's own text is the format, so the number can be filled in just once per window.
    CString format, text;
    dialog.GetDlgItemText(id, format);
    text.Format(format, count);
    dialog.SetDlgItemText(id, text);
}

} // namespace

CLabelStartDlg::CLabelStartDlg(CWnd* parent, int rows, int columns)
    : CMyDialog(IDD_LABEL_START, parent), m_nRows(std::max(1, rows)), m_nColumns(std::max(1, columns))
{
}

BOOL CLabelStartDlg::OnInitDialog()
{
    CMyDialog::OnInitDialog();
    FormatLabel(*this, IDC_LABEL_START_ROW_LABEL, m_nRows);
    FormatLabel(*this, IDC_LABEL_START_COLUMN_LABEL, m_nColumns);
    if (auto* spin = static_cast<CSpinButtonCtrl*>(GetDlgItem(IDC_LABEL_START_ROW_SPIN)))
        spin->SetRange32(1, m_nRows);
    if (auto* spin = static_cast<CSpinButtonCtrl*>(GetDlgItem(IDC_LABEL_START_COLUMN_SPIN)))
        spin->SetRange32(1, m_nColumns);
    GotoDlgCtrl(GetDlgItem(IDC_LABEL_START_ROW));
    // The focus was set here.
    return FALSE;
}

void CLabelStartDlg::DoDataExchange(CDataExchange* pDX)
{
    CMyDialog::DoDataExchange(pDX);
    // A start beyond the sheet is pulled to its edge before it is shown: index 4 on 3 rows gives
    // row 5, clamped to 3 and stored as 2.
    int row = std::clamp(m_nStartRow + 1, 1, m_nRows);
    int column = std::clamp(m_nStartColumn + 1, 1, m_nColumns);
    DDX_Text(pDX, IDC_LABEL_START_ROW, row);
    DDV_MinMaxInt(pDX, row, 1, m_nRows);
    DDX_Text(pDX, IDC_LABEL_START_COLUMN, column);
    DDV_MinMaxInt(pDX, column, 1, m_nColumns);
    m_nStartRow = row - 1;
    m_nStartColumn = column - 1;
}
