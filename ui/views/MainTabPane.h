#pragma once
// CMainTabPane: the right-hand pane of the main window's splitter, a view container that the main
// frame makes by name. It starts with one blank page.

#include "ui/views/TabContainer.h"

class CMainTabPane : public CTabContainer
{
    DECLARE_DYNCREATE(CMainTabPane)
protected:
    // Adds the default page: a blank page view with an empty caption, made with the given context.
    void OnCreated(CCreateContext* pContext) override;
};
