/*
 * Shows the drag image as a frameless label window that follows screen points. BeginDrag makes the
 * window hidden, DragEnter places and shows it, DragMove moves it, and EndDrag deletes it. The
 * state is shared by all image lists, so a new drag replaces the one before.
 */
#include "platform/gui/ImageList.h"

#include <QLabel>
#include <QPixmap>
#include <QPointer>

namespace {

// The one drag image of the program: a window without a frame that lets the pointer through.
struct DragImageState
{
    // Becomes null by itself if the label is deleted elsewhere, so testing it is enough before
    // use.
    QPointer<QLabel> window;
    CPoint hotSpot;
    bool shown = false;
};

DragImageState& DragImage()
{
    static DragImageState state;
    return state;
}

void PlaceDragImage(CPoint point)
{
    DragImageState& drag = DragImage();
    // With the hot spot at (8, 4) and the pointer at (100, 50), the window goes to (92, 46).
    if (drag.window) drag.window->move(point.x - drag.hotSpot.x, point.y - drag.hotSpot.y);
}

} // namespace

int CImageList::AddImage(const QImage& image)
{
    if (image.isNull()) return -1;
    // The first image gives a list without a size its size; later images of other sizes do not
    // change it.
    if (m_images.empty() && m_cx <= 0) {
        m_cx = image.width();
        m_cy = image.height();
    }
    m_images.push_back(image.convertToFormat(QImage::Format_ARGB32));
    return GetImageCount() - 1;
}

BOOL CImageList::BeginDrag(int nImage, CPoint ptHotSpot)
{
    const QImage image = GetImage(nImage);
    if (image.isNull()) return FALSE;
    // Comes after the image check, so a bad index leaves a running drag as it was.
    EndDrag();
    DragImageState& drag = DragImage();
    drag.window = new QLabel(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowTransparentForInput);
    drag.window->setAttribute(Qt::WA_TranslucentBackground);
    drag.window->setAttribute(Qt::WA_ShowWithoutActivating);
    drag.window->setPixmap(QPixmap::fromImage(image));
    drag.window->resize(image.size());
    drag.window->setWindowOpacity(0.6);
    drag.hotSpot = ptHotSpot;
    return TRUE;
}

BOOL CImageList::DragEnter(CWnd*, CPoint point)
{
    DragImageState& drag = DragImage();
    if (!drag.window) return FALSE;
    PlaceDragImage(point);
    drag.window->show();
    drag.shown = true;
    return TRUE;
}

BOOL CImageList::DragMove(CPoint pt)
{
    if (!DragImage().window) return FALSE;
    PlaceDragImage(pt);
    return TRUE;
}

BOOL CImageList::DragLeave(CWnd*)
{
    DragImageState& drag = DragImage();
    if (!drag.window) return FALSE;
    // Only hides the window; the label and hot spot stay, so DragEnter can show it again.
    drag.window->hide();
    drag.shown = false;
    return TRUE;
}

void CImageList::EndDrag()
{
    DragImageState& drag = DragImage();
    // Deleting null does nothing, so this may be called with no drag under way, as BeginDrag does.
    delete drag.window.data();
    drag.window = nullptr;
    drag.shown = false;
}

BOOL CImageList::GetDragImagePos(CPoint& point)
{
    const DragImageState& drag = DragImage();
    if (!drag.window || !drag.shown) return FALSE;
    // Adds the hot spot back, which undoes the subtraction made when the window was placed.
    point = CPoint(drag.window->x() + drag.hotSpot.x, drag.window->y() + drag.hotSpot.y);
    return TRUE;
}
