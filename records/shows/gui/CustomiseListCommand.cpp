/*
 * Hands the chooser's present name to the list's configure dialog and, when that reports a change,
 * refills the chooser and selects the name handed back.
 */
#include "records/shows/gui/CustomiseListCommand.h"

#include "ui/config/gui/PlainNameListConfigure.h"
#include "ui/controls/gui/MyComboBox.h"

CCustomiseListCommand::CCustomiseListCommand(CWnd* pOwner, UINT nId, CNamedItemType* list, LPARAM context,
                                             CMyComboBox& chooser, std::function<void()> refill)
    : CCommand(pOwner, nId), m_pList(list), m_context(context), m_chooser(chooser),
      m_refill(std::move(refill))
{
}

void CCustomiseListCommand::Execute()
{
    if (!m_pList) return;
    CString current;
    if (m_chooser.GetCurSel() >= 0)
        m_chooser.GetLBText(m_chooser.GetCurSel(), current);
    else
        m_chooser.GetWindowText(current);
    CString selected;
    if (!ConfigurePlainNameList(*m_pList, m_context, static_cast<CWnd*>(m_pOwner), current, selected)) return;
    m_refill();
    // Selection follows the refill, which may renumber the items; a name not found gives -1,
    // leaving nothing selected.
    m_chooser.SetCurSel(selected.IsEmpty() ? -1 : m_chooser.FindStringExact(-1, selected));
}
