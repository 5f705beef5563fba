/*
 * Keeps a long text in two forms and edits it in a dialog. Each setter writes m_strText and
 * m_strPlainText together, the edit control exchanges the CR LF form alone, and saving derives the
 * plain form from it again. Code that assigns one of the two members directly leaves the other
 * unchanged.
 */
#include "ui/controls/gui/EditTextDlg.h"

#include "platform/gui/DC.h"
#include "platform/gui/Font.h"
#include "persist/LineBreaks.h"
#include "text/Split.h"
#include "ui/drawing/ResolutionDC.h"

#include <cstdarg>
#include <vector>

namespace {

constexpr int kPointsPerInch = 72;

} // namespace

int GetLongTextLimit()
{
    // The limit of the systems the program runs on; only very old ones stopped at 65,535.
    return kLongTextLimit;
}

int PointsToDeviceY(int points, const CDC* pDC)
{
    const int resolution = pDC ? GetLogPixelsY(pDC) : kPointsPerInch;
    // 10 points at 96 per inch give 960 / 72 = 13; multiplying first keeps the fraction until the
    // final truncation.
    return points * resolution / kPointsPerInch;
}

void SetValuesV(CDWordArray& array, DWORD first, ...)
{
    std::vector<DWORD> values;
    va_list args;
    va_start(args, first);
    // Zero ends the list, so it cannot be passed as a value, and the caller must close the list
    // with it or va_arg reads past the arguments. A first value of 0 just empties the array.
    for (DWORD value = first; value != 0; value = va_arg(args, DWORD))
        values.push_back(value);
    va_end(args);
    array.RemoveAll();
    for (const DWORD value : values)
        array.Add(value);
}

CEditTextDlg::CEditTextDlg(UINT nIDTemplate, CWnd* pParentWnd) : CMyDialog(nIDTemplate, pParentWnd) {}

void CEditTextDlg::SetText(const CString& text)
{
    m_strText = text;
    RemoveCarriageReturns(m_strPlainText, text);
}

void CEditTextDlg::SetPlainText(const CString& text)
{
    m_strPlainText = text;
    AddCarriageReturns(m_strText, text);
}

void CEditTextDlg::SetLines(const CStringArray& lines)
{
    CString text;
    JoinLinesCrLf(text, lines);
    SetText(text);
}

void CEditTextDlg::GetLines(CStringArray& lines) const
{
    SplitLines(lines, m_strText);
}

void CEditTextDlg::DoDataExchange(CDataExchange* pDX)
{
    CMyDialog::DoDataExchange(pDX);
    DDX_Control(pDX, int(kEditId), m_edit);
    DDX_Text(pDX, int(kEditId), m_strText);
    if (pDX->m_bSaveAndValidate) RemoveCarriageReturns(m_strPlainText, m_strText);
}

BOOL CEditTextDlg::OnInitDialog()
{
    CMyDialog::OnInitDialog();
    m_resizer.Add(kEditId, ANCHOR_MOVE_RIGHT | ANCHOR_MOVE_BOTTOM);
    m_resizer.Add(IDOK, ANCHOR_MOVE_LEFT | ANCHOR_MOVE_RIGHT | ANCHOR_MOVE_TOP | ANCHOR_MOVE_BOTTOM);
    m_resizer.Add(IDCANCEL, ANCHOR_MOVE_LEFT | ANCHOR_MOVE_RIGHT | ANCHOR_MOVE_TOP | ANCHOR_MOVE_BOTTOM);
    m_resizer.Add(kTipId, ANCHOR_MOVE_TOP | ANCHOR_MOVE_BOTTOM);
    if (m_pFont) m_edit.SetFont(m_pFont, TRUE);
    if (m_bReadOnly) m_edit.SetReadOnly(TRUE);
    m_edit.LimitText(GetLongTextLimit());
    m_edit.SetFocus();
    const int end = m_edit.GetWindowTextLength();
    m_edit.SetSel(end, end);
    // FALSE keeps the focus set above; TRUE would let the dialog manager give it to the default
    // control.
    return FALSE;
}
