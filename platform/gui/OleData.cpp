/*
 * Carries text between the program and Qt's clipboard and drags. COleDataSource keeps bytes by
 * format, and both SetClipboard and DoDragDrop send what MakeMimeData builds from them.
 * COleDataObject fills its own map with copies, so later changes at the origin don't reach it.
 * Text from mime data must pass JudgeLetters first; text from a COleDataSource is copied as it
 * stands.
 */
#include "platform/gui/OleData.h"

#include "platform/gui/LetterGate.h"
#include "platform/gui/QtText.h"

#include <QApplication>
#include <QClipboard>
#include <QDrag>
#include <QMimeData>
#include <QWidget>

namespace {

// An empty runner means the desktop's own drag.
COleDataSource::DragRunner& DragRunnerSlot()
{
    static COleDataSource::DragRunner runner;
    return runner;
}

// CF_TEXT bytes (up to their zero) as the desktop's text.
QString DesktopText(const std::string& bytes)
{
    return ToQString(CString(bytes.c_str()));
}

std::string TextBytes(const QString& text)
{
    const CString converted = FromQString(text);
    // The extra byte takes in the terminating zero: "abc" gives four bytes.
    return std::string(LPCTSTR(converted), size_t(converted.GetLength()) + 1);
}

// DROPEFFECT_SCROLL has no Qt action and is dropped.
Qt::DropActions QtActionsOf(DWORD effects)
{
    Qt::DropActions actions;
    if (effects & DROPEFFECT_COPY) actions |= Qt::CopyAction;
    if (effects & DROPEFFECT_MOVE) actions |= Qt::MoveAction;
    if (effects & DROPEFFECT_LINK) actions |= Qt::LinkAction;
    return actions;
}

DROPEFFECT EffectOf(Qt::DropAction action)
{
    switch (action) {
    case Qt::CopyAction:
        return DROPEFFECT_COPY;
    case Qt::MoveAction:
    case Qt::TargetMoveAction:
        return DROPEFFECT_MOVE;
    case Qt::LinkAction:
        return DROPEFFECT_LINK;
    default:
        return DROPEFFECT_NONE;
    }
}

} // namespace

void COleDataSource::CacheData(UINT format, const void* bytes, size_t size)
{
    m_data[format].assign(static_cast<const char*>(bytes), size);
}

BOOL COleDataSource::HasData(UINT format) const
{
    return m_data.count(format) != 0;
}

// The pointer leads into the source's map, so it must not be used after Empty or the source's end.
const std::string* COleDataSource::GetCachedData(UINT format) const
{
    const auto found = m_data.find(format);
    return found == m_data.end() ? nullptr : &found->second;
}

void COleDataSource::Empty()
{
    m_data.clear();
}

QMimeData* COleDataSource::MakeMimeData() const
{
    auto* mime = new QMimeData;
    // Other formats stay behind; without text the result is empty but not null.
    if (const std::string* text = GetCachedData(CF_TEXT)) mime->setText(DesktopText(*text));
    return mime;
}

void COleDataSource::SetClipboard()
{
    // The clipboard takes ownership of the mime data.
    if (QClipboard* clipboard = QApplication::clipboard()) clipboard->setMimeData(MakeMimeData());
}

void COleDataSource::SetDragRunner(DragRunner runner)
{
    DragRunnerSlot() = std::move(runner);
}

DROPEFFECT COleDataSource::DoDragDrop(DWORD dwEffects, LPCRECT)
{
    if (DragRunnerSlot()) return DragRunnerSlot()(*this, dwEffects);
    QWidget* source = QApplication::widgetAt(QCursor::pos());
    // A drag needs a source widget: the one under the pointer, else the one with the focus.
    if (!source) source = QApplication::focusWidget();
    if (!source) return DROPEFFECT_NONE;
    // Qt deletes the drag object itself, and the mime data goes with it.
    auto* drag = new QDrag(source);
    drag->setMimeData(MakeMimeData());
    const Qt::DropActions actions = QtActionsOf(dwEffects);
    // With the default effects, copy and move, a move is proposed.
    const Qt::DropAction preferred = actions & Qt::MoveAction ? Qt::MoveAction : Qt::CopyAction;
    return EffectOf(drag->exec(actions, preferred));
}

BOOL COleDataObject::AttachClipboard()
{
    // Clearing first leaves no old data behind when there is no clipboard.
    m_data.clear();
    QClipboard* clipboard = QApplication::clipboard();
    if (!clipboard) return FALSE;
    Attach(clipboard->mimeData());
    // TRUE doesn't promise text; IsDataAvailable tells.
    return TRUE;
}

void COleDataObject::Attach(const COleDataSource& source)
{
    m_data.clear();
    if (const std::string* text = source.GetCachedData(CF_TEXT)) m_data[CF_TEXT] = *text;
}

void COleDataObject::Attach(const QMimeData* mimeData)
{
    m_data.clear();
    if (!mimeData || !mimeData->hasText()) return;
    // Text from outside comes as a paste does: in its Latin spelling, or not at all.
    const CLetterVerdict verdict = JudgeLetters(mimeData->text(), ELetterRoad::kPasted);
    // Refused text leaves the object empty, as if none had been offered.
    if (verdict.bTaken) m_data[CF_TEXT] = TextBytes(verdict.strText);
}

void COleDataObject::Release()
{
    m_data.clear();
}

BOOL COleDataObject::IsDataAvailable(UINT format) const
{
    return m_data.count(format) != 0;
}

BOOL COleDataObject::GetData(UINT format, std::string& bytes) const
{
    const auto found = m_data.find(format);
    // The caller's bytes stay untouched on failure.
    if (found == m_data.end()) return FALSE;
    bytes = found->second;
    return TRUE;
}
