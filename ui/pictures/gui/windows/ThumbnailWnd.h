#pragma once
// CThumbnailWnd: the picture chooser's right-hand pane. It shows the picture files of one folder as a
// grid of equal cells, each a scaled picture over a caption, lets the user pick one with the mouse or
// the keyboard, and makes every cell larger or smaller when a cell's corner is dragged. A double click
// on a picture asks its owner to close with OK.

#include "pictures/ThumbnailGrid.h"
#include "platform/base/Array.h"
#include "platform/base/String.h"
#include "ui/dialogs/MyWnd.h"

#include <map>
#include <memory>

class CDC;
class CThumbnailPicture;

class CThumbnailWnd : public CMyWnd
{
    DECLARE_DYNCREATE(CThumbnailWnd)
public:
    // Reads the cell size from "Preferences", "ThumbnailCellSize".
    CThumbnailWnd();
    ~CThumbnailWnd() override;

    // With no class name the viewer's own class; laid out once made.
    BOOL Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                CWnd* pParentWnd, UINT nID, LPVOID lpParam = nullptr) override;

    // Where the cell size is kept; reads it and lays the window out again.
    void SetCellSizeProfile(LPCTSTR lpszSection, LPCTSTR lpszKey);
    // Shows the picture files of a folder; the same folder again is not read again and keeps the
    // selection. An empty folder shows nothing.
    void SetFolder(const CString& folder);
    // Selects the first picture of that name (compared exactly), or none.
    void SelectByName(const CString& name);
    CString GetCurrentName() const;
    CString GetCurrentPath() const;
    int GetCount() const { return m_grid.GetCount(); }
    const CThumbnailGrid& GetGrid() const { return m_grid; }
    const CStringArray& GetFileNames() const { return m_fileNames; }
    // The caption a cell shows: the name without its extension, ", " and the picture's description, or
    // "* unknown format *".
    CString GetCaption(int index);
    // Selects a cell (-1: none) and scrolls it into full view.
    void Select(int index);

    // Receives IDOK on a double click on a picture; none by default.
    CWnd* m_pOwner = nullptr;

protected:
    void OnPaint() override;
    void OnSize(UINT nType, int cx, int cy) override;
    void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar) override;
    void OnSetFocus(CWnd* pOldWnd) override;
    void OnKillFocus(CWnd* pNewWnd) override;
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) override;
    void OnLButtonDown(UINT nFlags, CPoint point) override;
    void OnLButtonUp(UINT nFlags, CPoint point) override;
    void OnLButtonDblClk(UINT nFlags, CPoint point) override;
    void OnRButtonDown(UINT nFlags, CPoint point) override;
    void OnMouseMove(UINT nFlags, CPoint point) override;
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

private:
    void Layout();
    void SetCount(int count);
    void UpdateScrollBar();
    void DrawCell(CDC& dc, int index, const CRect& cell);
    // The picture of a file, loaded the first time it is asked for; null when it does not load.
    CThumbnailPicture* PictureOf(int index);
    void EndResize(BOOL bAccept);
    void TakeFocus();

    CThumbnailGrid m_grid;
    CString m_strFolder;
    CStringArray m_fileNames;
    CString m_strProfileSection;
    CString m_strProfileKey;
    // Differs from Windows: the resize outline is drawn by the viewer in its own client area (a rubber
    // band), not inverted on the screen.
    BOOL m_bResizing = FALSE;
    CRect m_dragRect;
    CPoint m_lastMouse;
    std::map<CString, std::unique_ptr<CThumbnailPicture>> m_pictures;
};
