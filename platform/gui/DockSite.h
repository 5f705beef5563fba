#pragma once
// CDockSite: where a frame's control bars stand. Along each side it allows, the docked bars lie in rows
// from the frame's edge inward, one bar to a row; the top and bottom rows span the frame, the left and
// right ones stand between them. A bar dragged by its gripper and let go near a side (within the bars
// docked there and a little more) docks there, between the rows it was let go among; let go elsewhere
// it floats in a small window of its own, whose caption drags it back. Each bar's place is a short text
// the frame keeps in its settings.

#include "platform/base/Geometry.h"
#include "platform/base/String.h"
#include "platform/base/Types.h"

#include <vector>

class CControlBar;
class CMiniDockFrameWnd;
class CWnd;

class CDockSite
{
public:
    // How far outside the docked bars a bar let go still docks.
    static constexpr int kDockSlop = 16;

    explicit CDockSite(CWnd& frame) : m_frame(frame) {}
    CDockSite(const CDockSite&) = delete;
    CDockSite& operator=(const CDockSite&) = delete;

    // The sides of the frame (CBRS_ALIGN_ flags) bars may dock at.
    void EnableDocking(DWORD sides);
    // Docks the bar along the side (one CBRS_ALIGN_ flag) on the row given (0 at the frame's edge; -1,
    // or past the last, innermost); a floating bar leaves its window. FALSE, the bar where it was, for a
    // side the frame or the bar does not allow.
    BOOL Dock(CControlBar& bar, DWORD side, int row = -1);
    // Floats the bar in a window of its own with its top left at the screen point, or moves that window.
    // FALSE for a bar that does not dock.
    BOOL Float(CControlBar& bar, CPoint screenTopLeft);
    // A bar let go at the screen point, held at `grab` (a point of its window): docked where HitTest
    // says, else floating with the grab point under the pointer.
    void Drop(CControlBar& bar, CPoint screen, CPoint grab);
    // The side a bar let go at the screen point docks at, and the row; 0 when it would float.
    DWORD HitTest(const CControlBar& bar, CPoint screen, int& row) const;
    // The side the bar is docked at, and its row; 0 for a floating bar or one the site does not hold.
    DWORD GetSide(const CControlBar& bar, int* row = nullptr) const;
    // The window a floating bar stands in; null for any other.
    CMiniDockFrameWnd* GetFloatingFrame(const CControlBar& bar) const;

    // Shows or hides the bar, and its window when it floats.
    void ShowBar(CControlBar& bar, BOOL show);
    // Lays out the docked bars that show along the sides of the area (the frame's client coordinates),
    // which shrinks by them.
    void Layout(CRect& area);

    // The bar's place as the settings keep it: "top 0", "left 1", "float 120 300" (its window's top
    // left); empty for a bar the site does not hold.
    CString FormatPlace(const CControlBar& bar) const;
    // Puts the bar at the place the text names; FALSE, the bar where it was, for a text that names none.
    BOOL RestorePlace(CControlBar& bar, const CString& text);

    // The floating bars are no children of the frame: what the frame hears for its bars (the idle update
    // of their buttons) is passed on to them.
    void SendToFloatingBars(UINT message, WPARAM wParam, LPARAM lParam) const;
    // A floating window going away, whatever ends it.
    void ForgetFloatingFrame(const CMiniDockFrameWnd* frame);

private:
    // The rows of a side; null for a value that is no single side.
    std::vector<CControlBar*>* Rows(DWORD side);
    const std::vector<CControlBar*>* Rows(DWORD side) const;
    // Takes the bar out of its side's rows.
    void Unlink(const CControlBar& bar);
    // The thickness of the bars that show at the side, the bar given left out.
    int SideThickness(DWORD side, const CControlBar* without) const;
    void RecalcFrame();

    CWnd& m_frame;
    DWORD m_dwSides = 0;
    // Top, bottom, left, right.
    std::vector<CControlBar*> m_rows[4];
    std::vector<CMiniDockFrameWnd*> m_floating;
    // The area the last layout began with: the room the docked bars and the frame's view share.
    CRect m_area;
};
