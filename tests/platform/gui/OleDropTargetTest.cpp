// The drop target over Qt's drag events: what it hears (data, keys, client point) and what the drag
// learns back from its answers.

#include "platform/gui/OleDropTarget.h"

#include "platform/gui/Static.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// Takes text with the effect the keys ask for: Ctrl copies, else nothing.
class CNotingTarget : public COleDropTarget
{
public:
    DROPEFFECT OnDragEnter(CWnd*, COleDataObject* pData, DWORD dwKeyState, CPoint point) override
    {
        m_keys = dwKeyState;
        m_point = point;
        std::string bytes;
        if (pData->GetData(CF_TEXT, bytes)) m_text = bytes;
        return dwKeyState & MK_CONTROL ? DROPEFFECT_COPY : DROPEFFECT_NONE;
    }
    // Returns the effect it is handed, so m_dropped shows what the drag had settled on by the time
    // of the drop.
    DROPEFFECT OnDropEx(CWnd*, COleDataObject*, DROPEFFECT dropDefault, DROPEFFECT, CPoint) override
    {
        m_dropped = dropDefault;
        return dropDefault;
    }

    DWORD m_keys = 0;
    CPoint m_point;
    std::string m_text;
    // 99 is neither DROPEFFECT_NONE nor DROPEFFECT_COPY, so a drop that never reaches OnDropEx
    // cannot pass for one that did.
    DROPEFFECT m_dropped = 99;
};

TEST(OleDropTarget, PassesDragsOnAndAnswersTheirEffect)
{
    CWnd parent;
    ASSERT_TRUE(
        parent.CreateEx(0, "PellidorDropTargetTest", "", WS_OVERLAPPED, CRect(0, 0, 200, 100), nullptr, 0));
    CStatic control;
    ASSERT_TRUE(control.Create("", WS_CHILD | WS_VISIBLE, CRect(10, 10, 110, 40), &parent, 5));
    CNotingTarget target;
    ASSERT_TRUE(target.Register(&control));
    // Registering the same window a second time must succeed as well.
    EXPECT_TRUE(target.Register(&control));

    QMimeData mime;
    mime.setText(QString::fromUtf8("Cr\u00E8me"));
    QWidget* widget = control.GetQWidget();
    // Only the left button is held, so the target answers DROPEFFECT_NONE and the event must come
    // back unaccepted, although its data and point were still delivered.
    QDragEnterEvent refused(QPoint(4, 6), Qt::CopyAction | Qt::MoveAction, &mime, Qt::LeftButton,
                            Qt::NoModifier);
    QApplication::sendEvent(widget, &refused);
    EXPECT_FALSE(refused.isAccepted());
    EXPECT_EQ(DWORD(MK_LBUTTON), target.m_keys);
    EXPECT_EQ(CPoint(4, 6), target.m_point);
    // The accented letter becomes the single byte E8, not its two UTF-8 bytes. The length of 6 is
    // five characters plus the terminating zero, which counts as part of CF_TEXT data.
    EXPECT_EQ(std::string("Cr\xE8me", 6), target.m_text);

    QDragEnterEvent copied(QPoint(4, 6), Qt::CopyAction | Qt::MoveAction, &mime, Qt::LeftButton,
                           Qt::ControlModifier);
    QApplication::sendEvent(widget, &copied);
    EXPECT_TRUE(copied.isAccepted());
    EXPECT_EQ(Qt::CopyAction, copied.dropAction());
    QDropEvent drop(QPointF(4, 6), Qt::CopyAction | Qt::MoveAction, &mime, Qt::LeftButton,
                    Qt::ControlModifier);
    QApplication::sendEvent(widget, &drop);
    EXPECT_EQ(DROPEFFECT_COPY, target.m_dropped);

    // Revoked, the window hears no more drags.
    target.Revoke();
    // The Ctrl drag left its key flags here; without clearing them the last check could not tell
    // an old call from a new one.
    target.m_keys = 0;
    QDragEnterEvent after(QPoint(4, 6), Qt::CopyAction, &mime, Qt::LeftButton, Qt::ControlModifier);
    QApplication::sendEvent(widget, &after);
    EXPECT_EQ(0u, target.m_keys);
    parent.DestroyWindow();
}

} // namespace
