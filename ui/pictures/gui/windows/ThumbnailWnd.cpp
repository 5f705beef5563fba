/*
 * Lists a folder's picture files and paints them as a scrolling grid of captioned cells, decoding
 * a file when its caption or cell is first needed. The grid object holds the cell size, the count,
 * the top row and the current index; the window turns input into calls on it, then repaints what
 * changed. File names share their index with the grid's cells, while thumbnails sit in a map keyed
 * by full path, emptied when the folder or the cell size changes. A corner drag runs from button
 * down through mouse moves to EndResize, which stores the new size and lays the grid out again.
 */
#include "ui/pictures/gui/windows/ThumbnailWnd.h"

#include "persist/PathParts.h"
#include "persist/PictureFileList.h"
#include "pictures/DibFade.h"
#include "pictures/PictureObject.h"
#include "ui/pictures/gui/DibPicture.h"
#include "platform/gui/DC.h"
#include "platform/gui/Capture.h"
#include "platform/gui/DCTypes.h"
#include "platform/gui/Font.h"
#include "platform/gui/GdiTypes.h"
#include "platform/gui/Keys.h"
#include "platform/gui/MessageMap.h"
#include "platform/gui/PaintDC.h"
#include "platform/gui/Pen.h"
#include "platform/gui/ScrollInfo.h"
#include "platform/gui/SysColors.h"
#include "platform/gui/WndClassRegistry.h"
#include "resources/select_picture.h"
#include "text/Path.h"
#include "ui/dialogs/RectPlacement.h"

#include <QCursor>
#include <QWidget>

#include <algorithm>

namespace {

constexpr LPCTSTR kCellSizeSection = "Preferences";
constexpr LPCTSTR kCellSizeKey = "ThumbnailCellSize";
// Room kept right of a caption for the resize corner, and below a picture without a caption.
constexpr int kCaptionMargin = 14;
// Taken off each side of the picture. With the two bevel lines that makes 5 pixels a side, so for
// a cell 110 pixels wide PictureOf asks for a picture at most 100 wide.
constexpr int kPictureFrame = 3;
// Shared by measuring and drawing, so that both wrap alike. DT_NOPREFIX keeps an ampersand in a
// file name from turning into an underline.
constexpr UINT kCaptionFormat = DT_WORDBREAK | DT_CENTER | DT_NOPREFIX;

// Falls back to 96 when the device reports no resolution, so that the loaders never get zero dots
// per inch.
int ScreenDotsPerInch(CDC& dc)
{
    const int dots = dc.GetDeviceCaps(LOGPIXELSX);
    return dots > 0 ? dots : 96;
}

} // namespace

// The size of the largest rectangle of a picture's proportions that fits into `room`, at least a pixel
// a side; empty for a picture without a size.
CSize FitPicture(double widthInches, double heightInches, CSize room)
{
    if (widthInches <= 0 || heightInches <= 0 || room.cx <= 0 || room.cy <= 0) return CSize();
    // The smaller ratio wins: a 4 by 3 picture in a room of 100 by 100 gives 25 and 33.3, so the
    // scale is 25 and the result 100 by 75.
    const double scale = std::min(room.cx / widthInches, room.cy / heightInches);
    // A strip of 1000 by 2 in a room of 100 by 100 scales by 0.1; its height of 0.2 would become 0
    // and is raised to 1.
    return CSize(std::max(1, int(widthInches * scale)), std::max(1, int(heightInches * scale)));
}

// One file's thumbnail: the picture (a BMP or JPEG, a PDF file's first page, a metafile or one of the
// program's own graphics files) drawn once at the size that fits a cell, and its description. Only the
// small copy is kept, so that a folder of large photographs costs the cells' pixels, not the photos'.
class CThumbnailPicture
{
public:
    // Set by Load even when no small copy could be made, so that the caption can still tell the
    // format.
    CString m_strDescription;

    // Tries the reduced JPEG, then the raster loader, then the general picture object. FALSE means
    // none of them took the file; TRUE may still leave m_size empty, for a picture without a size
    // or when the bitmap could not be made, and Draw then paints nothing.
    BOOL Load(const CString& path, int dotsPerInch, CSize room)
    {
        CDibPicture dib;
        CPictureObject object;
        double width = 0;
        double height = 0;
        void* pixels = nullptr;
        // A JPEG is decoded no larger than the cell needs; anything else loads whole.
        const HBITMAP reduced = CDibPicture::LoadJpegFromFile(path, &pixels, room);
        BOOL loaded = reduced && dib.SetBitmap(reduced, kNoInkColourAlpha, pixels, 1.0, 0);
        // A handle that SetBitmap refused is still ours to delete; after a success it is left to
        // dib.
        if (reduced && !loaded) ::DeleteObject(reduced);
        // Also reached when a reduced JPEG was made but could not be set, so that file gets a
        // second try at full size.
        if (!loaded)
            loaded = dib.LoadFile(path, dotsPerInch, dotsPerInch, 1.0, 0, 0, 0, kNoInkColourAlpha, 1.0, 0);
        if (loaded) {
            m_strDescription = dib.GetColourDepthName();
            // Raster pictures here are taken at one resolution across and down: pixels give proportions.
            width = dib.GetHeader()->biWidth;
            // biHeight is negative for a bitmap stored top row first.
            height = std::abs(dib.GetHeader()->biHeight);
        } else if (object.Load(path, dotsPerInch, dotsPerInch, 1.0, 24, 0, 0, kNoInkColourAlpha, 1.0, 0)) {
            m_strDescription = object.GetMetafile().IsLoaded()      ? "metafile"
                               : object.GetEnhMetafile().IsLoaded() ? "enhanced metafile"
                                                                    : "bitmap";
            // Inches here, pixels above: FitPicture uses only the ratio of the two sides, so
            // either unit will do.
            width = object.GetWidthInches();
            height = object.GetHeightInches();
        } else {
            return FALSE;
        }
        const CSize size = FitPicture(width, height, room);
        if (size.cx == 0) return TRUE;
        CDC memory;
        memory.CreateCompatibleDC(nullptr);
        if (!m_small.CreateBitmap(size.cx, size.cy, 1, 32, nullptr)) return TRUE;
        CBitmap* old = memory.SelectObject(&m_small);
        const CRect area(CPoint(), size);
        // The same colour DrawCell fills its cells with, so that whatever the picture leaves
        // unpainted, as a metafile may, blends into the cell.
        memory.FillSolidRect(area, GetSysColor(COLOR_BTNFACE));
        if (dib.IsLoaded())
            dib.Draw(&memory, area, area, CPoint(), 0, nullptr, nullptr);
        else
            object.Draw(&memory, area, area, CPoint());
        // A bitmap can be selected into only one device context at a time, and Draw selects
        // m_small into another.
        memory.SelectObject(old);
        // Set only once m_small has been drawn, because Draw takes an empty m_size to mean that
        // there is nothing to copy.
        m_size = size;
        return TRUE;
    }
    // Draws the small copy as large as fits into the area, centred.
    void Draw(CDC& dc, const CRect& area)
    {
        // The small copy may be enlarged as well as reduced: 40 by 20 in an area of 100 by 80
        // gives ratios 2.5 and 4, so it is drawn at 100 by 50.
        const CSize size = FitPicture(m_size.cx, m_size.cy, area.Size());
        if (size.cx == 0) return;
        const CRect placed =
            PlaceRectInRect(size.cx, size.cy, area.left, area.top, area.right, area.bottom, 0, 0, 0);
        if (placed.IsRectEmpty()) return;
        CDC memory;
        memory.CreateCompatibleDC(&dc);
        CBitmap* old = memory.SelectObject(&m_small);
        // HALFTONE averages the source pixels, where the default mode would merge or drop lines of
        // a reduced picture.
        dc.SetStretchBltMode(HALFTONE);
        dc.StretchBlt(placed.left, placed.top, placed.Width(), placed.Height(), &memory, 0, 0, m_size.cx,
                      m_size.cy, SRCCOPY);
        memory.SelectObject(old);
    }

private:
    CBitmap m_small;
    CSize m_size;
};

// Lets the pane be made from its CRuntimeClass, which is how a CThumbnailDlg is given its
// right-hand pane.
IMPLEMENT_DYNCREATE(CThumbnailWnd, CMyWnd)

CThumbnailWnd::CThumbnailWnd()
{
    // There is no window yet, so this only reads the cell size; Create does the first layout.
    SetCellSizeProfile(kCellSizeSection, kCellSizeKey);
}

// Defined here, where CThumbnailPicture is complete: the map's unique_ptr needs the whole class to
// delete it, and the header only declares it.
CThumbnailWnd::~CThumbnailWnd() = default;

BOOL CThumbnailWnd::Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                           CWnd* pParentWnd, UINT nID, LPVOID lpParam)
{
    // With a class name given, everything is passed on as it is: neither WS_VSCROLL nor the first
    // Layout is added.
    if (lpszClassName)
        return CMyWnd::Create(lpszClassName, lpszWindowName, dwStyle, rect, pParentWnd, nID, lpParam);
    // Without CS_DBLCLKS Windows would send a second button down instead of the double click that
    // OnLButtonDblClk waits for.
    const LPCTSTR className = AfxRegisterWndClass(CS_DBLCLKS | CS_SAVEBITS, LoadCursor(nullptr, IDC_ARROW),
                                                  GetSysColorBrush(COLOR_BTNFACE));
    if (!CMyWnd::Create(className, lpszWindowName, dwStyle | WS_VSCROLL, rect, pParentWnd, nID, lpParam))
        return FALSE;
    Layout();
    return TRUE;
}

void CThumbnailWnd::SetCellSizeProfile(LPCTSTR lpszSection, LPCTSTR lpszKey)
{
    m_strProfileSection = lpszSection;
    m_strProfileKey = lpszKey;
    m_grid.SetCellSize(ReadThumbnailCellSize(lpszSection, lpszKey));
    // The thumbnails were made for the former cell size; PictureOf loads them again when they are
    // next needed.
    m_pictures.clear();
    if (m_hWnd) Layout();
}

void CThumbnailWnd::SetFolder(const CString& folder)
{
    if (!folder.IsEmpty()) {
        const CString normalised = NormalisePath(folder);
        // Compared after normalising, so that another spelling of the same folder does not cost a
        // new listing and the selection.
        if (normalised != m_strFolder) {
            m_strFolder = normalised;
            ListPictureFiles(m_strFolder, m_fileNames);
            m_pictures.clear();
            // The old index would mark an unrelated file of the new folder.
            m_grid.SetCurrent(-1);
            SetCount(int(m_fileNames.GetSize()));
        }
    } else {
        // With the folder forgotten too, choosing it again later reads it afresh.
        m_strFolder.Empty();
        m_fileNames.RemoveAll();
        m_pictures.clear();
        SetCount(0);
    }
    // SetCount repaints only when the grid's own SetCount returns true, so a new folder with as
    // many files as the last needs this to replace the old cells.
    if (m_hWnd) Invalidate();
}

void CThumbnailWnd::SelectByName(const CString& name)
{
    int found = -1;
    for (int i = 0; i < m_fileNames.GetSize() && found < 0; ++i)
        if (m_fileNames[i] == name) found = i;
    Select(found);
}

CString CThumbnailWnd::GetCurrentName() const
{
    const int current = m_grid.GetCurrent();
    return current >= 0 && current < m_fileNames.GetSize() ? m_fileNames[current] : CString();
}

CString CThumbnailWnd::GetCurrentPath() const
{
    const CString name = GetCurrentName();
    // Joining an empty name could pass the folder off as a picture; OnLButtonDblClk takes an empty
    // path to mean that nothing is selected.
    return name.IsEmpty() ? CString() : JoinPath(m_strFolder, name);
}

void CThumbnailWnd::Select(int index)
{
    // Read before SetCurrent replaces it, because the old cell has to lose its highlight frame.
    const int old = m_grid.GetCurrent();
    if (!m_grid.SetCurrent(index)) return;
    if (!m_hWnd) return;
    // Done before MakeVisible may move the top row, while GetCellRect still gives the place where
    // the old cell is on screen.
    if (old >= 0 && m_grid.IsOnScreen(old)) InvalidateRect(m_grid.GetCellRect(old), FALSE);
    if (m_grid.GetCurrent() >= 0) {
        // Scrolling moves the other cells as well, so the whole window is repainted; otherwise the
        // new cell alone is enough.
        if (m_grid.MakeVisible(m_grid.GetCurrent(), FALSE)) {
            UpdateScrollBar();
            Invalidate();
        } else {
            InvalidateRect(m_grid.GetCellRect(m_grid.GetCurrent()), FALSE);
        }
    }
}

void CThumbnailWnd::SetCount(int count)
{
    if (m_grid.SetCount(count) && m_hWnd) Layout();
}

void CThumbnailWnd::Layout()
{
    if (!m_hWnd) return;
    CRect client;
    GetClientRect(&client);
    // Must come before UpdateScrollBar, which reads the top row and the last top row from the
    // grid.
    m_grid.Layout(client.Width(), client.Height());
    UpdateScrollBar();
    Invalidate();
}

void CThumbnailWnd::UpdateScrollBar()
{
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    // No page size is given, so the thumb can reach nMax itself; the range therefore ends at the
    // last top row, not at the last row.
    info.fMask = SIF_RANGE | SIF_POS;
    info.nMin = 0;
    info.nMax = m_grid.GetLastTopRow();
    info.nPos = m_grid.GetTopRow();
    SetScrollInfo(SB_VERT, &info);
}

// Loads the picture on the way, since the description comes from the file's contents: asking for
// the caption of a cell never painted reads its file.
CString CThumbnailWnd::GetCaption(int index)
{
    if (index < 0 || index >= m_fileNames.GetSize()) return CString();
    CString name;
    CString extension;
    if (!SplitExtension(m_fileNames[index], &name, &extension)) name = m_fileNames[index];
    const CThumbnailPicture* picture = PictureOf(index);
    CString description;
    if (picture)
        description = picture->m_strDescription;
    else
        description.LoadString(IDS_SELECT_PICTURE_UNKNOWN_FORMAT);
    return name + ", " + description;
}

// The index must be valid for m_fileNames, as it is not checked here. The pointer lasts until
// m_pictures is cleared; adding other pictures does not move it.
CThumbnailPicture* CThumbnailWnd::PictureOf(int index)
{
    const CString path = JoinPath(m_strFolder, m_fileNames[index]);
    auto found = m_pictures.find(path);
    if (found == m_pictures.end()) {
        auto picture = std::make_unique<CThumbnailPicture>();
        CClientDC screen(nullptr);
        // Room for the picture in a cell without its caption: its borders and frame left out.
        const CSize room = m_grid.GetCellSize() - CSize(2 * (2 + kPictureFrame), 2 * (2 + kPictureFrame));
        // A failed load is stored as null, so that an unreadable file is not tried again at each
        // paint.
        if (!picture->Load(path, ScreenDotsPerInch(screen), room)) picture.reset();
        found = m_pictures.emplace(path, std::move(picture)).first;
    }
    return found->second.get();
}

void CThumbnailWnd::OnPaint()
{
    CPaintDC dc(this);
    const CSize cell = m_grid.GetCellSize();
    const CRect update = dc.m_ps.rcPaint;
    if (cell.cy > 0) {
        // Cells run in index order, so the first index past the count ends the painting.
        const int columns = std::max(1, m_grid.GetColumns());
        // With cells 100 high, 4 columns and top row 2, an update from y 150 to 250 gives first =
        // (1 + 2) * 4 = 12 and last = (2 + 2 + 1) * 4 - 1 = 19, which is rows 3 and 4; with 18
        // files last drops to 17.
        const int first = (update.top / cell.cy + m_grid.GetTopRow()) * columns;
        const int last =
            std::min(m_grid.GetCount() - 1, (update.bottom / cell.cy + m_grid.GetTopRow() + 1) * columns - 1);
        for (int index = first; index <= last; ++index) {
            const CRect rect = m_grid.GetCellRect(index);
            // Cells beside the update area are skipped before DrawCell, which might have to load
            // their files.
            if (rect.left < update.right && rect.right >= update.left) DrawCell(dc, index, rect);
        }
    }
    // Drawn last, so that the outline lies over the cells.
    if (m_bResizing) dc.DrawFocusRect(m_dragRect);
}

// Works from the outside in: two bevel lines, the caption at the bottom, the stripes of the resize
// corner, then the frame and the picture in the height the caption leaves.
void CThumbnailWnd::DrawCell(CDC& dc, int index, const CRect& cell)
{
    CRect r(cell);
    dc.FillSolidRect(r, GetSysColor(COLOR_BTNFACE));
    dc.Draw3dRect(r, GetSysColor(COLOR_3DLIGHT), GetSysColor(COLOR_3DDKSHADOW));
    r.DeflateRect(1, 1);
    dc.Draw3dRect(r, GetSysColor(COLOR_BTNHIGHLIGHT), GetSysColor(COLOR_BTNSHADOW));
    r.DeflateRect(1, 1);

    const CString caption = GetCaption(index);
    CThumbnailPicture* picture = PictureOf(index);
    CFont* oldFont = dc.SelectObject(CFont::FromHandle(HFONT(::GetStockObject(DEFAULT_GUI_FONT))));
    // Stands only when the cell is too narrow for a caption; otherwise the measured text height
    // replaces it.
    int pictureHeight = r.Height() - kCaptionMargin;
    const int textWidth = r.Width() - kCaptionMargin;
    if (textWidth > 0) {
        CRect measure(0, 0, textWidth, 0);
        // DT_CALCRECT draws nothing and returns the height of the wrapped text, so a long caption
        // grows upwards from the cell's bottom edge.
        const int height = dc.DrawText(caption, &measure, kCaptionFormat | DT_CALCRECT);
        CRect text(r.left, r.bottom - height, r.right - kCaptionMargin, r.bottom);
        dc.SetBkMode(TRANSPARENT);
        dc.DrawText(caption, &text, kCaptionFormat);
        // An inner height of 96 with a caption of 26 leaves 68. A tall caption can bring this to
        // zero or below; the frame and the picture are then skipped by the tests on area.
        pictureHeight = r.Height() - (height + 2);
    }
    dc.SelectObject(oldFont);

    // The outermost stripe reaches 11 pixels from the corner, so a smaller cell gets none.
    if (r.Width() > 11 && r.Height() > 11) {
        CPen shadow(PS_SOLID, 0, GetSysColor(COLOR_BTNSHADOW));
        CPen light(PS_SOLID, 0, GetSysColor(COLOR_BTNHIGHLIGHT));
        CPen* oldPen = dc.SelectObject(&shadow);
        for (int i = 0; i < 3; ++i) {
            // Gives 2, 6 and 10: three stripes, each a shadow line at j with a highlight line one
            // pixel further out.
            const int j = 4 * i + 2;
            dc.SelectObject(&shadow);
            dc.MoveTo(r.right - j, r.bottom);
            dc.LineTo(r.right, r.bottom - j);
            dc.SelectObject(&light);
            dc.MoveTo(r.right - j - 1, r.bottom);
            dc.LineTo(r.right, r.bottom - j - 1);
        }
        // Both pens are destroyed at the end of this block and must not be selected then.
        dc.SelectObject(oldPen);
    }

    CRect area(r.left, r.top, r.right, r.top + pictureHeight);
    if (area.Width() > 2 * kPictureFrame && area.Height() > 2 * kPictureFrame) {
        // A cell that is not current gets the frame in the background colour, so its picture keeps
        // its size and place when the selection moves.
        const COLORREF frame = GetSysColor(index == m_grid.GetCurrent() ? COLOR_HIGHLIGHT : COLOR_BTNFACE);
        for (int i = 0; i < kPictureFrame; ++i) {
            dc.Draw3dRect(area, frame, frame);
            area.DeflateRect(1, 1);
        }
    }
    if (picture && !area.IsRectEmpty()) picture->Draw(dc, area);
}

void CThumbnailWnd::OnSize(UINT nType, int cx, int cy)
{
    CMyWnd::OnSize(nType, cx, cy);
    Layout();
}

void CThumbnailWnd::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar*)
{
    const int last = m_grid.GetLastTopRow();
    if (last <= 0) return;
    int row = m_grid.GetTopRow();
    switch (nSBCode) {
    case SB_LINEUP:
        --row;
        break;
    case SB_LINEDOWN:
        ++row;
        break;
    case SB_PAGEUP:
        row -= m_grid.GetFullRows();
        break;
    case SB_PAGEDOWN:
        row += m_grid.GetFullRows();
        break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK:
        // The scroll range counts rows, so the thumb's position is a top row as it stands.
        row = int(nPos);
        break;
    case SB_TOP:
        row = 0;
        break;
    case SB_BOTTOM:
        row = last;
        break;
    default:
        // SB_ENDSCROLL, sent when the user lets go, ends here and needs no repaint.
        return;
    }
    // A step may run past either end: page up from row 1 with 3 full rows gives -2, which becomes
    // 0.
    if (m_grid.SetTopRow(std::clamp(row, 0, last))) {
        UpdateScrollBar();
        Invalidate();
    }
}

void CThumbnailWnd::OnSetFocus(CWnd* pOldWnd)
{
    CMyWnd::OnSetFocus(pOldWnd);
    if (m_grid.GetCurrent() >= 0) InvalidateRect(m_grid.GetCellRect(m_grid.GetCurrent()), FALSE);
}

void CThumbnailWnd::OnKillFocus(CWnd* pNewWnd)
{
    CMyWnd::OnKillFocus(pNewWnd);
    if (m_grid.GetCurrent() >= 0) InvalidateRect(m_grid.GetCellRect(m_grid.GetCurrent()), FALSE);
}

void CThumbnailWnd::OnKeyDown(UINT nChar, UINT, UINT)
{
    // The keys move on from a current picture; with none there is no starting point.
    if (m_grid.GetCurrent() < 0) return;
    ThumbnailKey key;
    switch (nChar) {
    case VK_PRIOR:
        key = ThumbnailKey::PageUp;
        break;
    case VK_NEXT:
        key = ThumbnailKey::PageDown;
        break;
    case VK_END:
        key = ThumbnailKey::End;
        break;
    case VK_HOME:
        key = ThumbnailKey::Home;
        break;
    case VK_LEFT:
        key = ThumbnailKey::Left;
        break;
    case VK_RIGHT:
        key = ThumbnailKey::Right;
        break;
    case VK_UP:
        key = ThumbnailKey::Up;
        break;
    case VK_DOWN:
        key = ThumbnailKey::Down;
        break;
    default:
        return;
    }
    // GetKeyState returns a negative value while the key is held down.
    Select(m_grid.KeyTarget(key, GetKeyState(VK_CONTROL) < 0));
}

void CThumbnailWnd::TakeFocus()
{
    if (CWnd::GetFocus() != this) SetFocus();
}

void CThumbnailWnd::OnLButtonDown(UINT, CPoint point)
{
    TakeFocus();
    // Tested before the cell itself, because a press on the corner should start a resize and leave
    // the selection alone.
    const int corner = m_grid.HitTestResizeCorner(point);
    if (corner >= 0) {
        m_dragRect = m_grid.GetCellRect(corner);
        m_lastMouse = point;
        // Keeps the moves and the button up coming when the pointer leaves the window during the
        // drag.
        SetCapture();
        m_bResizing = TRUE;
        GetQWidget()->setCursor(Qt::SizeAllCursor);
        Invalidate(FALSE);
        return;
    }
    Select(m_grid.HitTest(point));
}

void CThumbnailWnd::OnRButtonDown(UINT, CPoint point)
{
    TakeFocus();
    Select(m_grid.HitTest(point));
}

void CThumbnailWnd::OnLButtonDblClk(UINT, CPoint)
{
    // Posted, not sent, so that this handler has returned before the owner acts on IDOK and
    // perhaps destroys this window.
    if (m_pOwner && !GetCurrentPath().IsEmpty()) m_pOwner->PostMessage(WM_COMMAND, IDOK, 0);
}

void CThumbnailWnd::OnMouseMove(UINT, CPoint point)
{
    // The capture went elsewhere without a button up, so the drag is given up and the cell size
    // stays.
    if (m_bResizing && CWnd::GetCapture() != this) {
        EndResize(FALSE);
        return;
    }
    if (m_bResizing) {
        // Adds the movement since the last event and keeps the outline at least 10 pixels wide:
        // right edge 200, last x 196 and new x 210 give 214.
        m_dragRect.right = std::max(m_dragRect.left + 10, m_dragRect.right + point.x - m_lastMouse.x);
        m_dragRect.bottom = std::max(m_dragRect.top + 10, m_dragRect.bottom + point.y - m_lastMouse.y);
        m_lastMouse = point;
        Invalidate(FALSE);
        return;
    }
    GetQWidget()->setCursor(m_grid.HitTestResizeCorner(point) >= 0 ? Qt::SizeAllCursor : Qt::ArrowCursor);
}

void CThumbnailWnd::OnLButtonUp(UINT, CPoint)
{
    if (m_bResizing) EndResize(TRUE);
}

void CThumbnailWnd::EndResize(BOOL bAccept)
{
    // When a drag is given up another window may hold the capture by now, and it must not lose it.
    if (CWnd::GetCapture() == this) ::ReleaseCapture();
    m_bResizing = FALSE;
    GetQWidget()->setCursor(Qt::ArrowCursor);
    if (bAccept) {
        m_grid.SetCellSize(ThumbnailCellSizeFromOutline(m_dragRect));
        // Copies made for the old size would only be stretched by Draw, and look coarse in larger
        // cells.
        m_pictures.clear();
        if (!m_strProfileSection.IsEmpty() && !m_strProfileKey.IsEmpty())
            WriteThumbnailCellSize(m_strProfileSection, m_strProfileKey, m_grid.GetCellSize());
    }
    // Needed after a cancelled drag too, as its repaint takes the outline away.
    Layout();
}

BOOL CThumbnailWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    // In a dialog the arrow keys would otherwise move the focus between controls and not reach
    // OnKeyDown. Enter is not asked for, so it still presses the default button.
    if (message == WM_GETDLGCODE) {
        *pResult = DLGC_WANTARROWS;
        return TRUE;
    }
    return CMyWnd::OnWndMsg(message, wParam, lParam, pResult);
}
