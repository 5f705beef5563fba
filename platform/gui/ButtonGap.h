#pragma once
// Closing the holes that buttons hidden while a dialog opens leave in its rows and columns of buttons
// (the Help button when help is off, a Print button the program cannot serve, a Copy button a caller
// turned off), so that the buttons left stay aligned as the row was designed.

#include "platform/gui/Wnd.h"

#include <vector>

// The push buttons of a window as they stood before it set itself up. A row (buttons with one top) or
// column (one left) falls into groups, the buttons that stand close together; a wide gap parts two
// groups. The buttons left in a group with a hidden or destroyed member close up towards the group's
// anchor: the first group of a line keeps its start, the last its end, a line of one group keeps the
// edge of the client area it lies nearer and closes in from both sides when it was centred, and a
// group between two others stays centred on its place. A line in which the window moved or resized a
// visible button itself was laid out by the window and is left alone, and so is a hidden button that
// shared its place with another (the two are alternatives, not neighbours).
class CDesignedButtons
{
public:
    // Takes the places of pParent's visible push buttons now.
    explicit CDesignedButtons(CWnd* pParent);

    // Closes the holes of the buttons among them that are hidden or gone by now.
    void CloseGapsOfHidden() const;

private:
    struct CPlace
    {
        HWND hWnd;
        CRect rect;
    };

    CWnd* m_pParent;
    std::vector<CPlace> m_buttons;
};
