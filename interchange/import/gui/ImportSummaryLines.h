#pragma once
// CImportSummaryLines: the list of Import Summary, read-only, however many lines it has. A text box would
// lay out the whole text before showing any of it (a list of 100,000 lines took seconds and many times its
// size in memory); this window keeps the caller's text and where each line starts, and lays out only the
// lines in sight, each wrapped to its width, as the box did. It scrolls by whole lines with its bar, the
// arrow and page keys and the wheel; the mouse selects text, which Ctrl+C copies in UTF-8, and Ctrl+A
// selects it all; its menu (the right button, or the menu key) does either.

#include "platform/gui/Wnd.h"

#include <string>
#include <string_view>
#include <vector>

class QTextLayout;

class CImportSummaryLines : public CWnd
{
public:
    // Takes the place of the dialog's text box: its rectangle, control id, styles, font and place in the
    // tab order; the box goes. FALSE, the box left as it was, when the window could not be made.
    BOOL ReplaceTextBox(CWnd& box);
    // The text in UTF-8, its lines ending at line feeds. The window keeps a view of it, not a copy: the
    // text must outlive the window or the next SetText.
    void SetText(std::string_view text);
    std::string_view GetText() const { return m_text; }
    int GetLineCount() const { return int(m_lineStarts.size()); }
    // The line at the top of the window, and the last one it shows whole.
    int GetTopLine() const { return m_nTopLine; }
    int GetLastWholeLine() const;
    // The selection in UTF-8, as the text holds it; empty when nothing is selected.
    std::string GetSelectedText() const;

protected:
    void OnPaint() override;
    void OnSize(UINT nType, int cx, int cy) override;
    void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar) override;
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) override;
    BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt) override;
    void OnLButtonDown(UINT nFlags, CPoint point) override;
    void OnLButtonDblClk(UINT nFlags, CPoint point) override;
    void OnMouseMove(UINT nFlags, CPoint point) override;
    void OnLButtonUp(UINT nFlags, CPoint point) override;
    void OnContextMenu(CWnd* pWnd, CPoint pos) override;
    LRESULT OnGetDlgCode(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    // A place between two characters: a line, and the characters of the line before it (UTF-16 units, as
    // the line's layout counts them).
    struct CPlace
    {
        int m_nLine = 0;
        int m_nOffset = 0;
        auto operator<=>(const CPlace&) const = default;
    };

    std::string_view Line(int line) const;
    // Lays the line out at the width the window's text has; its height in pixels.
    int LayOut(int line, QTextLayout& layout) const;
    int TextWidth() const;
    // The last line that can stand at the top with the window still full, at the present width.
    int LastTopLine() const;
    // The scroll bar's range and position for the lines and the window's size.
    void UpdateScrollBar();
    void ScrollTo(int topLine);
    CPlace PlaceAt(CPoint point) const;
    void SelectAll();
    void CopySelection();

    std::string_view m_text;
    // Where each line starts in m_text; a text without line feeds is one line.
    std::vector<size_t> m_lineStarts{0};
    int m_nTopLine = 0;
    int m_nLastTopLine = 0;
    // The wheel's turn not yet worth a line.
    int m_nWheelRest = 0;
    CPlace m_anchor;
    CPlace m_caret;
    BOOL m_bSelecting = FALSE;
};
