#pragma once
// Shows the wait cursor at most once for a long operation and takes it away when the operation ends,
// however it ends.

#include "persist/UiServices.h"

class CWaitCursorHolder
{
public:
    CWaitCursorHolder() = default;
    ~CWaitCursorHolder()
    {
        if (m_bShown) GetUiServices().EndWaitCursor();
    }
    CWaitCursorHolder(const CWaitCursorHolder&) = delete;
    CWaitCursorHolder& operator=(const CWaitCursorHolder&) = delete;

    void Show()
    {
        if (m_bShown) return;
        GetUiServices().BeginWaitCursor();
        m_bShown = TRUE;
    }
    BOOL IsShown() const { return m_bShown; }

private:
    BOOL m_bShown = FALSE;
};
