/*
 * Gives each new pane its first page once the base class has finished its part.
 */
#include "ui/views/MainTabPane.h"

#include "ui/views/PlaceholderViews.h"

IMPLEMENT_DYNCREATE(CMainTabPane, CTabContainer)

void CMainTabPane::OnCreated(CCreateContext* pContext)
{
    CTabContainer::OnCreated(pContext);
    AddPage(-1, "", RUNTIME_CLASS(CBlankPageView), pContext);
}
