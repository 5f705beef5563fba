/*
 * Moves the title and line length between a dialog's controls and the form's options, in either
 * direction.
 */
#include "forms/text/gui/TextFormOptionsExchange.h"

#include "forms/text/TextFormOptions.h"
#include "ui/exchange/TextExchange.h"
#include "platform/gui/SpinButtonCtrl.h"
#include "platform/gui/Wnd.h"
#include "resources/text_forms.h"

void ExchangeTextFormOptions(CDataExchange* pDX, CTextFormOptions& options)
{
    DdxText(pDX, IDC_TEXT_FORM_TITLE, options.m_strTitle, 0, 32767);
    CWnd* length = pDX->m_pDlgWnd->GetDlgItem(IDC_TEXT_FORM_LINE_LENGTH);
    // A dialog without this edit exchanges the title alone; m_nMaxLineLength then keeps its value.
    if (!length) return;
    DDX_Text(pDX, IDC_TEXT_FORM_LINE_LENGTH, options.m_nMaxLineLength);
    if (auto* spin = dynamic_cast<CSpinButtonCtrl*>(length->GetNextWindow()))
        spin->SetRange32(0, CTextFormOptions::kMaxLineLength);
    DDV_MinMaxInt(pDX, options.m_nMaxLineLength, 0, CTextFormOptions::kMaxLineLength);
}
