#pragma once
// Two measurements labelled X and Y (an offset, a size), each held in inches and typed in the user's
// measurement unit, both kept between one lowest and one highest value.

#include "platform/base/String.h"
#include "ui/dialogs/MyDialog.h"
#include "values/FixedDecimal.h"

class CXYMeasurementDlg : public CMyDialog
{
public:
    // The lowest and highest values serve for both measurements, which start at zero.
    CXYMeasurementDlg(UINT nIDTemplate, CWnd* pParent, const CFixedDecimal& lowest,
                      const CFixedDecimal& highest);

    BOOL OnInitDialog() override;

    CFixedDecimal m_x;
    CFixedDecimal m_y;
    CFixedDecimal m_minX;
    CFixedDecimal m_maxX;
    CFixedDecimal m_minY;
    CFixedDecimal m_maxY;
    // Shown above the two edits.
    CString m_strMessage;
    // Shown before the edits, each followed by ":".
    CString m_strXLabel = "X";
    CString m_strYLabel = "Y";

protected:
    void DoDataExchange(CDataExchange* pDX) override;
};
