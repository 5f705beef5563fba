#include "ui/desktop/ReadOnlyEditCmdUI.h"

#include "platform/gui/Wnd.h"

void CReadOnlyEditCmdUI::Enable(BOOL bOn)
{
    if (!m_bReadOnlyNotDisabled || m_pMenu || !m_pOther ||
        !(m_pOther->SendMessage(WM_GETDLGCODE) & DLGC_HASSETSEL)) {
        CCmdUI::Enable(bOn);
        return;
    }
    // Only a change is sent: the update runs at every idle moment.
    const BOOL readOnly = (m_pOther->GetStyle() & ES_READONLY) != 0;
    if (bOn && readOnly)
        m_pOther->SendMessage(EM_SETREADONLY, FALSE);
    else if (!bOn && !readOnly)
        m_pOther->SendMessage(EM_SETREADONLY, TRUE);
    m_bEnableChanged = TRUE;
}
