/*
 * Puts a record scope combo on top of the Find + Replace dialog. The choices are filled before the
 * base class initialises, because its first data exchange already reads them.
 */
#include "ui/entry/FindReplaceScopeDlg.h"

#include "resources/select_dialogs.h"
#include "store/registers/Register.h"
#include "ui/dialogs/ComboExchange.h"

CFindReplaceScopeDlg::CFindReplaceScopeDlg(CWnd* pParent, CRegister& reg, CRecordIndex* pIndex, int nRecord,
                                           int nScopeKind)
    : CFindReplaceDlg(pParent, *reg.GetSchema(), reg.GetLastFindReplace()),
      m_scope(pIndex, nRecord, nScopeKind)
{
}

BOOL CFindReplaceScopeDlg::HasScopeChoice()
{
    return m_scope.m_pRegister && GetDlgItem(IDC_RECORD_SCOPE);
}

BOOL CFindReplaceScopeDlg::OnInitDialog()
{
    if (HasScopeChoice()) FillRecordScopeChoices(m_scope);
    return CFindReplaceDlg::OnInitDialog();
}

void CFindReplaceScopeDlg::DoDataExchange(CDataExchange* pDX)
{
    CFindReplaceDlg::DoDataExchange(pDX);
    // Without a register or a combo there are no choices to exchange, and m_scope keeps the kind
    // given to the constructor.
    if (HasScopeChoice() && !m_scope.m_choiceKinds.empty())
        ComboChoicesDataExchange(pDX, IDC_RECORD_SCOPE, m_scope.m_nKind, m_scope.m_choiceKinds,
                                 m_scope.m_choiceTexts);
}
