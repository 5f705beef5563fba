#include "ui/views/EditReadOnlyCmdUI.h"

#include "platform/gui/Messages.h"
#include "platform/gui/WindowStyles.h"
#include "platform/gui/Wnd.h"

void CEditReadOnlyCmdUI::Enable(BOOL bOn)
{
    // An edit box is the control that keeps a selection of its own.
    if (!m_pOther || !(m_pOther->SendMessage(WM_GETDLGCODE) & DLGC_HASSETSEL)) {
        CCmdUI::Enable(bOn);
        return;
    }
    const bool readOnly = (m_pOther->GetStyle() & ES_READONLY) != 0;
    if (bOn && readOnly)
        m_pOther->SendMessage(EM_SETREADONLY, FALSE);
    else if (!bOn && !readOnly)
        m_pOther->SendMessage(EM_SETREADONLY, TRUE);
    m_bEnableChanged = TRUE;
}
