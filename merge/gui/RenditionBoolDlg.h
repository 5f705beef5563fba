#pragma once
// The Flag Graphic's page: the graphic shown for true, false and not given.

#include "merge/gui/MergeFieldPartDlg.h"
#include "ui/controls/gui/MyComboBox.h"

class CRenditionBool;

class CRenditionBoolDlg : public CMergeRenditionDlg
{
public:
    explicit CRenditionBoolDlg(CRenditionBool* pRendition);

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

    CRenditionBool* m_pBool;
    BOOL m_bNotInitialised = TRUE;

private:
    // Each choice beside its picture from the shared strip of small images.
    void GraphicExchange(CDataExchange* pDX, int nIDC, CMyComboBox& combo, int& graphic);

    CMyComboBox m_falseCombo;
    CMyComboBox m_trueCombo;
    CMyComboBox m_notGivenCombo;
};
