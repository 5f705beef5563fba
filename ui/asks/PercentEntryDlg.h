#pragma once
// CPercentEntryDlg: one line of text that must read as a percentage.

#include "ui/asks/TextEntryDlg.h"
#include "values/FixedDecimal.h"

class CPercentEntryDlg : public CTextEntryDlg
{
public:
    CPercentEntryDlg(UINT nIDTemplate, CWnd* pParentWnd = nullptr);

    // The base's check, then the text must read as a percentage (into m_value).
    CString CheckText(const CString& text) override;

    CFixedDecimal m_value;
};
