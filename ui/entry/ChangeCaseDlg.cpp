/*
 * Asks for a field and a case; OnInitDialog settles the field before the base class starts the
 * exchange, which then runs in both directions.
 */
#include "ui/entry/ChangeCaseDlg.h"

#include "platform/gui/DataExchange.h"
#include "resources/bulk_fields.h"
#include "store/registers/Register.h"
#include "ui/registers/gui/FieldCombo.h"
#include "store/schema/RecordSchema.h"

#include <algorithm>

namespace {

constexpr int kFirstCase = 1;
constexpr int kLastCase = 5;

} // namespace

CChangeCaseDlg::CChangeCaseDlg(CWnd* pParent, CRecordIndex* pIndex, int nRecord, int nScopeKind)
    : CDatabaseDialog(IDD_CHANGE_CASE, pParent, pIndex, nRecord, nScopeKind)
{
}

BOOL CChangeCaseDlg::OnInitDialog()
{
    const CIdArray* fields = m_pRegister ? &m_pRegister->GetSchema()->m_changeCaseFields : nullptr;
    if (!fields || fields->GetSize() == 0) {
        EndDialog(IDCANCEL);
        return TRUE;
    }
    if (m_nFieldId == 0) m_nFieldId = int(fields->GetAt(0));
    return CDatabaseDialog::OnInitDialog();
}

void CChangeCaseDlg::DoDataExchange(CDataExchange* pDX)
{
    CDatabaseDialog::DoDataExchange(pDX);
    if (!m_pRegister) return;
    ExchangeFieldCombo(pDX, IDC_CHANGE_CASE_FIELD, m_nFieldId, m_pRegister->GetSchema()->m_changeCaseFields,
                       *m_pRegister, nullptr);
    // Radio buttons count from 0 and cases from 1, so case 3 checks button 2. The clamps show an
    // out-of-range 0 as the first button and save the -1 of an unchecked group as case 1.
    int button = std::clamp(m_nCase, kFirstCase, kLastCase) - kFirstCase;
    DDX_Radio(pDX, IDC_CASE_UPPER, button);
    m_nCase = std::clamp(button + kFirstCase, kFirstCase, kLastCase);
}
