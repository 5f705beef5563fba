/*
 * Keeps the state that update handlers set in plain members, where the caller can read it
 * afterwards.
 */
#include "persist/CmdUIRecorder.h"

void CCmdUIRecorder::Enable(BOOL bOn)
{
    m_bEnabled = bOn;
    m_bEnableChanged = TRUE;
}

void CCmdUIRecorder::SetCheck(int nCheck)
{
    m_nCheck = nCheck;
}

void CCmdUIRecorder::SetRadio(BOOL bOn)
{
    m_nCheck = bOn ? 1 : 0;
    m_bRadio = TRUE;
}

void CCmdUIRecorder::SetText(LPCTSTR lpszText)
{
    m_strText = lpszText == nullptr ? "" : lpszText;
}
