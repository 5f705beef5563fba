/*
 * Edits where an import value is found, either as a column and width or as a tag. m_nFlags picks
 * the form and must be set before the dialog opens, because both the set-up and the exchange read
 * it. With neither flag set the column controls are disabled and the exchange leaves the members
 * alone.
 */
#include "ui/schema/gui/FieldItemDlg.h"

#include "ui/exchange/SpinRange.h"
#include "ui/exchange/TextExchange.h"
#include "platform/gui/Wnd.h"
#include "platform/gui/WindowStyles.h"
#include "resources/field_dialogs.h"

IMPLEMENT_DYNAMIC(CFieldItemDlg, CMyDialog)

namespace {
constexpr const char* kTagLabel = "GEDCOM Tag:";
constexpr const char* kBeyondLineLength = "This field extends beyond the maximum line length of %d";
constexpr int kMaxTagLength = 32767;

constexpr int kColumnControls[] = {IDC_IMPORT_COLUMN, IDC_IMPORT_COLUMN_LABEL, IDC_IMPORT_COLUMN_SPIN,
                                   IDC_IMPORT_WIDTH,  IDC_IMPORT_WIDTH_LABEL,  IDC_IMPORT_WIDTH_SPIN};

// The tag takes the column edit's place, stretched over the width controls, which go.
void LayOutForTag(CWnd* dialog)
{
    dialog->SetDlgItemText(IDC_IMPORT_COLUMN_LABEL, kTagLabel);
    CWnd* edit = dialog->GetDlgItem(IDC_IMPORT_COLUMN);
    CWnd* widthEdit = dialog->GetDlgItem(IDC_IMPORT_WIDTH);
    if (edit && widthEdit) {
        CRect rect, widthRect;
        // Both rectangles are taken in screen coordinates so their edges can be compared.
        // MoveWindow wants the parent's client coordinates, hence the conversion after widening.
        edit->GetWindowRect(&rect);
        widthEdit->GetWindowRect(&widthRect);
        rect.right = widthRect.right;
        dialog->ScreenToClient(&rect);
        edit->MoveWindow(&rect);
        // ES_NUMBER lets only digits be typed, which would keep letters out of a tag.
        edit->ModifyStyle(ES_NUMBER, 0);
    }
    for (int id : {IDC_IMPORT_COLUMN_SPIN, IDC_IMPORT_WIDTH_SPIN, IDC_IMPORT_WIDTH_LABEL, IDC_IMPORT_WIDTH}) {
        if (CWnd* control = dialog->GetDlgItem(id)) control->DestroyWindow();
    }
}
} // namespace

CFieldItemDlg::CFieldItemDlg(UINT nIDTemplate, CWnd* pParent) : CMyDialog(nIDTemplate, pParent) {}

BOOL CFieldItemDlg::OnInitDialog()
{
    if (m_nFlags & kTagMode) {
        // The layout comes before the base call, so the first exchange finds the edit in its final
        // form.
        LayOutForTag(this);
        return CMyDialog::OnInitDialog();
    }
    const BOOL result = CMyDialog::OnInitDialog();
    for (int id : kColumnControls) {
        if (CWnd* control = GetDlgItem(id)) control->EnableWindow((m_nFlags & kFixedWidth) != 0);
    }
    return result;
}

void CFieldItemDlg::DoDataExchange(CDataExchange* pDX)
{
    CMyDialog::DoDataExchange(pDX);
    if (m_nFlags & kFixedWidth) {
        DDX_Text(pDX, IDC_IMPORT_COLUMN, m_nColumn);
        DdxSpinRange(pDX, IDC_IMPORT_COLUMN, 1, kMaxColumn);
        DDV_MinMaxInt(pDX, m_nColumn, 1, kMaxColumn);
        DDX_Text(pDX, IDC_IMPORT_WIDTH, m_nWidth);
        DdxSpinRange(pDX, IDC_IMPORT_WIDTH, 1, kMaxWidth);
        DDV_MinMaxInt(pDX, m_nWidth, 1, kMaxWidth);
        // Each value can be within its own limit and the pair still too long: column 1025 with
        // width 1024 gives 2049 and is refused, while column 1024 gives 2048 and passes.
        if (pDX->m_bSaveAndValidate && m_nColumn + m_nWidth > kMaxLineLength) {
            CString message;
            message.Format(kBeyondLineLength, kMaxLineLength);
            ShowDataExchangeMessage(this, message);
            pDX->Fail();
        }
    } else if (m_nFlags & kTagMode) {
        DdxText(pDX, IDC_IMPORT_COLUMN, m_strTag, 1, kMaxTagLength);
    }
}
