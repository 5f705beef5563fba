/*
 * Passes changes to a command's element on to the installed function table, or does without when
 * there is none. Just the pointer to the table is kept, so the table must outlive its
 * installation.
 */
#include "platform/base/CmdUI.h"

namespace {

const CCmdUIElementHandler* g_pCmdUIElementHandler = nullptr;

} // namespace

void SetCmdUIElementHandler(const CCmdUIElementHandler* handler)
{
    g_pCmdUIElementHandler = handler;
}

CCmdUI::~CCmdUI() = default;

void CCmdUI::Enable(BOOL bOn)
{
    if (g_pCmdUIElementHandler) g_pCmdUIElementHandler->enable(*this, bOn);
    m_bEnableChanged = TRUE;
}

void CCmdUI::SetCheck(int nCheck)
{
    if (g_pCmdUIElementHandler) g_pCmdUIElementHandler->setCheck(*this, nCheck);
}

void CCmdUI::SetRadio(BOOL bOn)
{
    // The fallback goes through the virtual SetCheck, so a derived class that overrides it still
    // sees the radio state.
    if (g_pCmdUIElementHandler)
        g_pCmdUIElementHandler->setRadio(*this, bOn);
    else
        SetCheck(bOn ? 1 : 0);
}

void CCmdUI::SetText(LPCTSTR lpszText)
{
    if (g_pCmdUIElementHandler) g_pCmdUIElementHandler->setText(*this, lpszText);
}
