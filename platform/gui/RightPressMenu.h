#pragma once
// Differs from Windows: the toolkit asks a window for the context menu of a right click just after the
// button's press, where Windows asks after the release, and only when nothing took the click. A window
// whose parent opens the menu on the press notes that press here, and the request of the same click is
// then dropped rather than opening a second menu after the first.

#include "platform/base/Geometry.h"

class CRightPressMenu
{
public:
    void NotePress() { m_bPressAnswered = true; }
    // Whether a context menu request at the screen point (-1, -1 from the keyboard) belongs to the click
    // whose press was answered; the note is used up by it.
    bool IsRequestOfAnsweredPress(CPoint screen)
    {
        const bool fromMouse = screen.x != -1 || screen.y != -1;
        const bool answered = fromMouse && m_bPressAnswered;
        if (fromMouse) m_bPressAnswered = false;
        return answered;
    }

private:
    bool m_bPressAnswered = false;
};
