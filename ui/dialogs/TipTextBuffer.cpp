/*
 * Answers a tool tip's text request with a pointer into a member string, which the next successful
 * call overwrites.
 */
#include "ui/dialogs/TipTextBuffer.h"

#include "platform/gui/ToolTipCtrl.h"

BOOL CTipTextBuffer::Supply(const CString& strText, NMHDR* pNotify)
{
    if (strText.IsEmpty() || !pNotify || pNotify->code != TTN_NEEDTEXTA) return FALSE;
    m_strText = strText;
    reinterpret_cast<NMTTDISPINFO*>(pNotify)->lpszText = m_strText.GetBuffer();
    return TRUE;
}
