#pragma once
// The Find dialog of the record list: the Find dialog of the field families with "Start at top"
// below its condition, checked when it opens.

#include "ui/schema/gui/FindDlg.h"

#include "platform/gui/Button.h"

class CRecordFindDlg : public CFindDlg
{
public:
    using CFindDlg::CFindDlg;

    BOOL OnInitDialog() override;

    int m_bStartAtTop = 1;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    CButton m_wndStartAtTop;
};
