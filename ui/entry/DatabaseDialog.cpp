// The dialogs that act on a choice of records: the caption with the type's noun and the choice of
// records exchanged by kind.

#include "ui/entry/DatabaseDialog.h"

#include "resources/select_dialogs.h"
#include "store/indexes/RecordIndex.h"
#include "store/registers/Register.h"
#include "store/registers/RegisterTable.h"
#include "store/schema/RecordSchema.h"
#include "text/TermTable.h"
#include "text/TextTransform.h"
#include "ui/dialogs/ComboExchange.h"

IMPLEMENT_DYNAMIC(CDatabaseDialog, CMyDialog)

CDatabaseDialog::CDatabaseDialog(UINT nIDTemplate, CWnd* pParentWnd, CRecordIndex* pIndex, int nRecord,
                                 int nScopeKind)
    : CMyDialog(nIDTemplate, pParentWnd), m_scope(pIndex, nRecord, nScopeKind)
{
    if (!pIndex) return;
    m_pIndex = pIndex;
    m_pRegister = pIndex->GetRegister();
    const CRegisterTable* pTable = m_pRegister ? m_pRegister->GetTable() : nullptr;
    m_pDocument = pTable ? pTable->GetTransactionHost() : nullptr;
}

BOOL CDatabaseDialog::HasScopeChoice()
{
    return m_pRegister && GetDlgItem(IDC_RECORD_SCOPE);
}

BOOL CDatabaseDialog::OnInitDialog()
{
    if (m_pRegister && m_pRegister->GetSchema()) {
        // The caption is the program's own text; the noun is the user's, put in after formatting.
        CString plural;
        SubstituteTerms(m_pRegister->GetSchema()->m_strPluralName, plural);
        const CString caption = GetCaption();
        SetCaptionF(caption, LPCTSTR(CapitaliseWords(plural)));
    }
    if (HasScopeChoice()) FillRecordScopeChoices(m_scope);
    return CMyDialog::OnInitDialog();
}

void CDatabaseDialog::DoDataExchange(CDataExchange* pDX)
{
    CMyDialog::DoDataExchange(pDX);
    if (HasScopeChoice() && !m_scope.m_choiceKinds.empty())
        ComboChoicesDataExchange(pDX, IDC_RECORD_SCOPE, m_scope.m_nKind, m_scope.m_choiceKinds,
                                 m_scope.m_choiceTexts);
}
