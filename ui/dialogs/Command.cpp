/*
 * Answers a command's state queries from the first registered filter that lists its id, and uses
 * those answers to update the user interface and to decide whether the command runs. Route is the
 * entry point that turns a framework request into Run or UpdateUI.
 */
#include "ui/dialogs/Command.h"

#include "platform/base/CmdUI.h"
#include "ui/dialogs/CommandFilter.h"

BOOL CCommand::IsEnabled()
{
    CCommandFilter* filter = FindCommandFilter(m_nId);
    return filter ? filter->IsEnabled(m_nId) : TRUE;
}

BOOL CCommand::IsChecked()
{
    CCommandFilter* filter = FindCommandFilter(m_nId);
    return filter ? filter->IsChecked(m_nId) : TRUE;
}

BOOL CCommand::IsRadioSet()
{
    CCommandFilter* filter = FindCommandFilter(m_nId);
    return filter ? filter->IsRadioSet(m_nId) : TRUE;
}

void CCommand::UpdateUI(CCmdUI* pCmdUI)
{
    // This must come before the queries below, because an override of one may set the text.
    m_strText.Empty();
    pCmdUI->Enable(IsEnabled());
    if (m_nKind == KindRadio)
        pCmdUI->SetRadio(IsRadioSet());
    else if (m_nKind == KindCheck)
        pCmdUI->SetCheck(IsChecked() ? 1 : 0);
    if (!m_strText.IsEmpty()) pCmdUI->SetText(m_strText);
}

void CCommand::Run()
{
    if (IsEnabled()) Execute();
}

BOOL CCommand::Route(int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    if (nCode == int(CN_COMMAND)) {
        if (!pHandlerInfo) Run();
        return TRUE;
    }
    if (nCode == int(CN_UPDATE_COMMAND_UI) && pExtra) {
        UpdateUI(static_cast<CCmdUI*>(pExtra));
        return TRUE;
    }
    return FALSE;
}
