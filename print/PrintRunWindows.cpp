/*
 * Keeps the windows a print run talks to, and puts headless ones in force while none are
 * installed, whose progress calls do nothing and whose Continue lets the run go on.
 */
#include "print/PrintRunWindows.h"

#include "persist/UiServices.h"

namespace {

class CSilentProgress : public CPrintProgress
{
public:
    void SetStatusText(LPCTSTR) override {}
    void SetProgress(LPCTSTR, int, int) override {}
    void SetPageCount(int) override {}
    void SetLabelCount(int) override {}
    BOOL Continue() override { return TRUE; }
};

CPrintRunWindows g_headless;
CPrintRunWindows* g_pWindows = nullptr;

} // namespace

BOOL CPrintRunWindows::AskStartingLabel(CWnd*, int, int, int& row, int& column)
{
    row = column = 0;
    return TRUE;
}

void CPrintRunWindows::ShowMessage(CWnd*, LPCTSTR text)
{
    GetUiServices().ShowMessage(text, kMessageBoxWarning, 0);
}

std::unique_ptr<CPrintProgress> CPrintRunWindows::OpenProgress(CWnd*, LPCTSTR, LPCTSTR, BOOL, BOOL)
{
    return std::make_unique<CSilentProgress>();
}

CPrintRunWindows& GetPrintRunWindows()
{
    return g_pWindows ? *g_pWindows : g_headless;
}

CPrintRunWindows* SetPrintRunWindows(CPrintRunWindows* windows)
{
    // Null when the headless windows were in force; passing that null back later restores them.
    CPrintRunWindows* previous = g_pWindows;
    g_pWindows = windows;
    return previous;
}
