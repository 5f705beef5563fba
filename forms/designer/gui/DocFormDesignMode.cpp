#include "forms/designer/gui/DocFormDesignMode.h"

#include "ui/lists/gui/RecordListWnd.h"

namespace {

CDocFormView* g_designingView = nullptr;

} // namespace

CDocFormView* GetDesigningDocFormView()
{
    return g_designingView;
}

void SetDesigningDocFormView(CDocFormView* view)
{
    g_designingView = view;
}

void InstallDocFormDesignModeQuery()
{
    SetFormDesignModeQuery([]() -> BOOL { return g_designingView != nullptr; });
}
