/*
 * Shows a long read-only text in a window that takes over from a text box, laying out only the
 * lines it needs at the moment. SetText notes where each line starts, Line cuts one out and LayOut
 * wraps it; painting, scrolling and finding the place under the mouse all measure with LayOut, so
 * they agree on the heights. The view moves by whole lines of the text, with m_nTopLine at the
 * top. The selection lies between m_anchor and m_caret, which may stand in either order. A change
 * of text or size has to be followed by UpdateScrollBar, which sets the limit ScrollTo keeps to.
 */
#include "interchange/import/gui/ImportSummaryLines.h"

#include "persist/ClipboardText.h"
#include "platform/gui/Capture.h"
#include "platform/gui/Keys.h"
#include "platform/gui/Menu.h"
#include "platform/gui/MessageMap.h"
#include "platform/gui/PaintDC.h"
#include "platform/gui/SysColors.h"
#include "platform/gui/SystemMetrics.h"
#include "platform/gui/WndClassRegistry.h"
#include "ui/desktop/WindowDrawing.h"

#include <QColor>
#include <QPainter>
#include <QTextLayout>
#include <QWidget>

#include <algorithm>
#include <cstring>

BEGIN_MESSAGE_MAP(CImportSummaryLines, CWnd)
ON_MESSAGE(WM_GETDLGCODE, &CImportSummaryLines::OnGetDlgCode)
END_MESSAGE_MAP()

namespace {

// The items of the list's own menu.
constexpr UINT kCopyCommand = 1;
constexpr UINT kSelectAllCommand = 2;

// The space round the text inside the border, as the text box had it.
constexpr int kMargin = 4;
// One notch of the wheel, and the lines it scrolls, as in the desktop's text boxes.
constexpr int kWheelDelta = 120;
constexpr int kWheelLines = 3;

// The parts are taken one by one because a COLORREF has red in its lowest byte, where a QRgb has
// blue.
QColor SystemColour(int index)
{
    const COLORREF colour = GetSysColor(index);
    return QColor(GetRValue(colour), GetGValue(colour), GetBValue(colour));
}

BOOL ControlHeld()
{
    // The high bit of the result is set while the key is down, which makes it negative.
    return GetKeyState(VK_CONTROL) < 0;
}

} // namespace

BOOL CImportSummaryLines::ReplaceTextBox(CWnd& box)
{
    // What the box had of these styles carries over; its other styles are meant for an edit
    // control and are dropped.
    const DWORD kept = WS_VISIBLE | WS_DISABLED | WS_TABSTOP | WS_GROUP;
    // The sunken border of the box.
    if (!CreateEx(WS_EX_CLIENTEDGE, AfxRegisterWndClass(CS_DBLCLKS), "", WS_CHILD | (box.GetStyle() & kept),
                  GetChildRectInParent(&box), box.GetParent(), UINT(box.GetDlgCtrlID())))
        return FALSE;
    if (CFont* font = box.GetFont())
        SetFont(font, FALSE);
    else
        SetQFont(box.GetQFont());
    GetQWidget()->setCursor(Qt::IBeamCursor);
    // Tab reaches the list where it reached the box.
    SetWindowPos(&box, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    // The box goes only after its style, place, id, font and tab position have been taken. Until
    // then two children share the id; from here on it finds this window alone.
    box.DestroyWindow();
    // The bar stands whether or not the lines overflow, as the box's did, so that they wrap at one width.
    ShowScrollBar(SB_VERT, TRUE);
    UpdateScrollBar();
    return TRUE;
}

void CImportSummaryLines::SetText(std::string_view text)
{
    m_text = text;
    // There is a start at 0 whatever the text, so even an empty text has one line. "ab\ncd" gives
    // the starts 0 and 3, and a line feed at the very end adds an empty last line.
    m_lineStarts.assign(1, 0);
    for (const char *at = text.data(), *end = at + text.size();
         (at = static_cast<const char*>(std::memchr(at, '\n', size_t(end - at)))) != nullptr;)
        m_lineStarts.push_back(size_t(++at - text.data()));
    m_nTopLine = 0;
    // Places in the old text may not exist in the new one.
    m_anchor = m_caret = CPlace();
    UpdateScrollBar();
    if (m_hWnd) Invalidate(FALSE);
}

std::string_view CImportSummaryLines::Line(int line) const
{
    const size_t start = m_lineStarts[size_t(line)];
    // A line ends before its line feed: with the starts 0 and 3 the first line is the bytes 0 and
    // 1. The last line has no start after it and runs to the end of the text.
    const size_t end =
        size_t(line) + 1 < m_lineStarts.size() ? m_lineStarts[size_t(line) + 1] - 1 : m_text.size();
    return m_text.substr(start, end - start);
}

int CImportSummaryLines::TextWidth() const
{
    CRect client;
    GetClientRect(&client);
    // At least 1, so that the rows have a width even in a window narrower than its margins.
    return std::max(1, client.Width() - 2 * kMargin);
}

// Wraps one line of the text into rows and gives their height together. The rows are placed from 0
// down, so a caller adds the line's own top when it draws or compares.
int CImportSummaryLines::LayOut(int line, QTextLayout& layout) const
{
    const std::string_view text = Line(line);
    layout.setText(QString::fromUtf8(text.data(), qsizetype(text.size())));
    layout.setFont(GetQFont());
    QTextOption option;
    // A word wider than the window is broken too, since the view does not scroll sideways.
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    const int width = TextWidth();
    qreal height = 0;
    layout.beginLayout();
    for (QTextLine row = layout.createLine(); row.isValid(); row = layout.createLine()) {
        row.setLineWidth(width);
        row.setPosition(QPointF(0, height));
        height += row.height();
    }
    layout.endLayout();
    // Rounded to whole pixels, 18.5 to 19, and never 0, so that adding up heights always moves on.
    return std::max(1, int(height + 0.5));
}

// Goes up from the end, so that about one windowful is laid out however long the text is. With
// room for 100 pixels and lines of 40, the room falls to 60, 20 and -20: the third line from the
// end does not fit, and the second is the answer.
int CImportSummaryLines::LastTopLine() const
{
    CRect client;
    GetClientRect(&client);
    int room = client.Height() - 2 * kMargin;
    for (int line = GetLineCount() - 1; line >= 0; --line) {
        QTextLayout layout;
        room -= LayOut(line, layout);
        // When the last line alone is too tall, line + 1 would lie past the end; the last line is
        // taken instead.
        if (room < 0) return std::min(line + 1, GetLineCount() - 1);
    }
    return 0;
}

int CImportSummaryLines::GetLastWholeLine() const
{
    CRect client;
    GetClientRect(&client);
    int bottom = kMargin;
    int line = m_nTopLine;
    for (; line < GetLineCount(); ++line) {
        QTextLayout layout;
        bottom += LayOut(line, layout);
        if (bottom > client.Height() - kMargin) break;
    }
    // The loop stops at the first line that does not fit, hence the one before it. A top line
    // taller than the window is given all the same, so the result never lies above the top.
    return std::max(m_nTopLine, line - 1);
}

void CImportSummaryLines::UpdateScrollBar()
{
    if (!m_hWnd) return;
    m_nLastTopLine = LastTopLine();
    // A window grown taller has an earlier last top line, and the view is drawn back to it.
    m_nTopLine = std::min(m_nTopLine, m_nLastTopLine);
    // Positions run from the first line to the last that can stand at the top: the page is the lines
    // from there to the end, all of them when they fit.
    SCROLLINFO info{sizeof(SCROLLINFO), SIF_ALL, 0, GetLineCount() - 1, UINT(GetLineCount() - m_nLastTopLine),
                    m_nTopLine,         0};
    // With 100 lines and 90 as the last top line, the range is 0 to 99 and the page 10, so the
    // thumb stops at 99 - 10 + 1 = 90.
    SetScrollInfo(SB_VERT, &info);
}

void CImportSummaryLines::ScrollTo(int topLine)
{
    // Callers may ask for lines outside the text, such as -1 from the first line; they are brought
    // into range here.
    topLine = std::clamp(topLine, 0, m_nLastTopLine);
    if (topLine == m_nTopLine) return;
    m_nTopLine = topLine;
    SetScrollPos(SB_VERT, m_nTopLine);
    Invalidate(FALSE);
}

void CImportSummaryLines::OnPaint()
{
    CPaintDC dc(this);
    QPainter* painter = GetPaintPainter();
    if (!painter) return;
    CRect client;
    GetClientRect(&client);
    painter->fillRect(QRect(0, 0, client.Width(), client.Height()), SystemColour(COLOR_WINDOW));
    painter->setPen(SystemColour(COLOR_WINDOWTEXT));
    // Dragging upwards leaves the caret before the anchor, so the two are put in order first.
    const CPlace first = std::min(m_anchor, m_caret);
    const CPlace last = std::max(m_anchor, m_caret);
    QTextCharFormat selected;
    selected.setBackground(SystemColour(COLOR_HIGHLIGHT));
    selected.setForeground(SystemColour(COLOR_HIGHLIGHTTEXT));
    for (int line = m_nTopLine, top = kMargin; line < GetLineCount() && top < client.Height(); ++line) {
        QTextLayout layout;
        const int height = LayOut(line, layout);
        QList<QTextLayout::FormatRange> selection;
        if (first < last && first.m_nLine <= line && line <= last.m_nLine) {
            const int from = line == first.m_nLine ? first.m_nOffset : 0;
            const int to = line == last.m_nLine ? last.m_nOffset : int(layout.text().size());
            selection.append({from, to - from, selected});
        }
        layout.draw(painter, QPointF(kMargin, top), selection);
        top += height;
    }
}

void CImportSummaryLines::OnSize(UINT nType, int cx, int cy)
{
    CWnd::OnSize(nType, cx, cy);
    // Another width wraps the lines differently and another height holds more or fewer of them, so
    // the last top line is worked out again.
    UpdateScrollBar();
}

void CImportSummaryLines::OnVScroll(UINT nSBCode, UINT, CScrollBar*)
{
    switch (nSBCode) {
    case SB_LINEUP:
        ScrollTo(m_nTopLine - 1);
        break;
    case SB_LINEDOWN:
        ScrollTo(m_nTopLine + 1);
        break;
    case SB_PAGEUP:
        ScrollTo(m_nTopLine - std::max(1, GetLastWholeLine() - m_nTopLine));
        break;
    case SB_PAGEDOWN:
        ScrollTo(GetLastWholeLine() > m_nTopLine ? GetLastWholeLine() : m_nTopLine + 1);
        break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: {
        // The message's position has 16 bits; a list may have more lines.
        SCROLLINFO info{sizeof(SCROLLINFO), SIF_TRACKPOS, 0, 0, 0, 0, 0};
        if (GetScrollInfo(SB_VERT, &info, SIF_TRACKPOS)) ScrollTo(info.nTrackPos);
        break;
    }
    case SB_TOP:
        ScrollTo(0);
        break;
    case SB_BOTTOM:
        ScrollTo(m_nLastTopLine);
        break;
    default:
        break;
    }
}

// The keys are turned into scroll bar codes, so that the keyboard and the bar move by the same
// steps and limits.
void CImportSummaryLines::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    switch (nChar) {
    case VK_UP:
        OnVScroll(SB_LINEUP, 0, nullptr);
        break;
    case VK_DOWN:
        OnVScroll(SB_LINEDOWN, 0, nullptr);
        break;
    case VK_PRIOR:
        OnVScroll(SB_PAGEUP, 0, nullptr);
        break;
    case VK_NEXT:
        OnVScroll(SB_PAGEDOWN, 0, nullptr);
        break;
    case VK_HOME:
        OnVScroll(SB_TOP, 0, nullptr);
        break;
    case VK_END:
        OnVScroll(SB_BOTTOM, 0, nullptr);
        break;
    case 'A':
        if (ControlHeld()) SelectAll();
        break;
    case 'C':
    case VK_INSERT:
        if (ControlHeld()) CopySelection();
        break;
    default:
        CWnd::OnKeyDown(nChar, nRepCnt, nFlags);
        break;
    }
}

BOOL CImportSummaryLines::OnMouseWheel(UINT, short zDelta, CPoint)
{
    // The rest is kept for wheels that report parts of a notch: a delta of 30 makes 90, which is
    // no line yet; the next 30 makes 180, which scrolls one line and leaves 60. A positive delta
    // scrolls up.
    m_nWheelRest += zDelta * kWheelLines;
    const int lines = m_nWheelRest / kWheelDelta;
    m_nWheelRest -= lines * kWheelDelta;
    ScrollTo(m_nTopLine - lines);
    return TRUE;
}

CImportSummaryLines::CPlace CImportSummaryLines::PlaceAt(CPoint point) const
{
    CRect client;
    GetClientRect(&client);
    int top = kMargin;
    for (int line = m_nTopLine; line < GetLineCount(); ++line) {
        QTextLayout layout;
        const int height = LayOut(line, layout);
        // Below the last line in sight, the place is in that line.
        if (point.y < top + height || line + 1 == GetLineCount() || top + height >= client.Height()) {
            QTextLine row = layout.lineAt(0);
            // Takes the last row that starts at or above the point; a point above the line falls
            // in its first row.
            for (int n = 1; n < layout.lineCount() && point.y - top >= layout.lineAt(n).y(); ++n)
                row = layout.lineAt(n);
            // The offset counts the UTF-16 units of the decoded line, not the bytes of the text;
            // whatever uses a place has to decode the line first.
            return CPlace{line, row.xToCursor(point.x - kMargin)};
        }
        top += height;
    }
    return CPlace{m_nTopLine, 0};
}

void CImportSummaryLines::OnLButtonDown(UINT nFlags, CPoint point)
{
    SetFocus();
    // With the mouse captured, a drag that leaves the window still reports its moves.
    SetCapture();
    m_caret = PlaceAt(point);
    // With Shift the old anchor stays, and the selection stretches to the new place.
    if (!(nFlags & MK_SHIFT)) m_anchor = m_caret;
    m_bSelecting = TRUE;
    Invalidate(FALSE);
}

// The window class asks for double clicks, so the second of two quick presses comes here; it is
// handled as a plain press, and a drag can begin with it.
void CImportSummaryLines::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    OnLButtonDown(nFlags, point);
}

void CImportSummaryLines::OnMouseMove(UINT nFlags, CPoint point)
{
    // A button let go elsewhere (the mouse taken by another window) ends the selecting too.
    if (!(nFlags & MK_LBUTTON)) m_bSelecting = FALSE;
    if (!m_bSelecting) return;
    CRect client;
    GetClientRect(&client);
    // Dragging past the top or the bottom brings the next line in.
    if (point.y < 0)
        ScrollTo(m_nTopLine - 1);
    else if (point.y >= client.Height())
        ScrollTo(m_nTopLine + 1);
    // Found after the scrolling, so that the selection reaches the line just brought in; the point
    // is held inside the window, where the lines in sight are.
    m_caret = PlaceAt(CPoint(point.x, std::clamp<int>(point.y, 0, client.Height() - 1)));
    Invalidate(FALSE);
}

void CImportSummaryLines::OnLButtonUp(UINT, CPoint)
{
    if (!m_bSelecting) return;
    m_bSelecting = FALSE;
    ReleaseCapture();
}

LRESULT CImportSummaryLines::OnGetDlgCode(WPARAM, LPARAM)
{
    // The arrows scroll; Tab, Enter and Escape are the window's.
    return DLGC_WANTARROWS;
}

std::string CImportSummaryLines::GetSelectedText() const
{
    const CPlace first = std::min(m_anchor, m_caret);
    const CPlace last = std::max(m_anchor, m_caret);
    std::string text;
    // The test of the order stands in the loop, so an empty selection gives an empty text.
    for (int line = first.m_nLine; first < last && line <= last.m_nLine; ++line) {
        if (line > first.m_nLine) text += '\n';
        const std::string_view whole = Line(line);
        const BOOL partial = line == first.m_nLine || line == last.m_nLine;
        if (!partial) {
            text += whole;
            continue;
        }
        // Only the first and last lines are decoded, because the offsets count UTF-16 units: "é"
        // is one unit but two bytes in UTF-8. The lines between are copied as they are.
        const QString shown = QString::fromUtf8(whole.data(), qsizetype(whole.size()));
        const int from = line == first.m_nLine ? first.m_nOffset : 0;
        const int to = line == last.m_nLine ? last.m_nOffset : int(shown.size());
        text += shown.mid(from, to - from).toStdString();
    }
    return text;
}

void CImportSummaryLines::SelectAll()
{
    m_anchor = CPlace();
    // The end is the length of the last line once decoded, in the units the other places use.
    m_caret = CPlace{GetLineCount() - 1, int(QString::fromUtf8(Line(GetLineCount() - 1)).size())};
    Invalidate(FALSE);
}

void CImportSummaryLines::OnContextMenu(CWnd*, CPoint pos)
{
    // The keyboard's request opens the menu at the window's corner.
    if (pos.x == -1 && pos.y == -1) {
        CRect rect;
        GetWindowRect(&rect);
        pos = rect.TopLeft();
    }
    CMenu menu;
    if (!menu.CreatePopupMenu()) return;
    menu.AppendMenu(MF_STRING | (m_anchor == m_caret ? MF_GRAYED : 0), kCopyCommand, "&Copy");
    menu.AppendMenu(MF_STRING, kSelectAllCommand, "Select &All");
    // The chosen command comes back as the result, and 0 means that none was chosen, so no item
    // may have the id 0.
    switch (menu.TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON | TPM_RETURNCMD, pos.x, pos.y, this)) {
    case kCopyCommand:
        CopySelection();
        break;
    case kSelectAllCommand:
        SelectAll();
        break;
    default:
        break;
    }
}

void CImportSummaryLines::CopySelection()
{
    const std::string selected = GetSelectedText();
    // With nothing selected the clipboard keeps what it holds; Ctrl+C comes here without the
    // menu's greying.
    if (!selected.empty()) CopyUtf8TextToClipboard(this, selected);
}
