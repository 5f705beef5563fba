/*
 * Drives a QLabel as the "STATIC" window class, through the functions gathered in g_staticClass.
 * MakeStatic builds the label, and connecting, a text change and a style change all end in
 * ApplyStaticStyle, which sets the label up again from the style bits and text in the record.
 * StaticProc answers the messages, turning clicks into notices to the parent. The icon is kept
 * apart from the record: its handle is a property on the label, written by STM_SETICON and read
 * back by STM_GETICON.
 */
#include "platform/gui/Static.h"

#include "platform/gui/Dialog.h"
#include "platform/gui/Icon.h"
#include "platform/gui/QtText.h"
#include "platform/gui/SystemMetrics.h"
#include "platform/gui/WndRecord.h"

#include <QEvent>
#include <QLabel>
#include <QPixmap>

IMPLEMENT_DYNAMIC(CStatic, CWnd)

namespace {

// The handle of the icon a static shows.
const char* const kIconProperty = "pellidorStaticIcon";

// A label whose "&x" moves the focus on to the control it labels. QLabel draws a mnemonic and grabs its
// key only when the label has a buddy, so a label with a mnemonic is its own buddy, and the key comes
// here rather than focusing the buddy.
class CStaticLabelWidget : public QLabel
{
public:
    using QLabel::QLabel;

protected:
    bool event(QEvent* event) override
    {
        // As its own buddy the label would only focus itself, so the key is taken here and QLabel
        // never sees it.
        if (event->type() == QEvent::Shortcut) {
            GotoControlAfterLabel(CWnd::FromQWidget(this));
            return true;
        }
        return QLabel::event(event);
    }
};

bool ShowsText(DWORD kind)
{
    // SS_LEFT, SS_CENTER and SS_RIGHT are 0, 1 and 2, so one comparison covers all three.
    return kind <= SS_RIGHT || kind == SS_SIMPLE || kind == SS_LEFTNOWORDWRAP;
}

void ApplyStaticStyle(CWndRecord& record)
{
    auto* label = qobject_cast<QLabel*>(record.widget.data());
    if (!label) return;
    // The kind is a number in the low bits, not a set of flags, so it is masked out and compared
    // whole.
    const DWORD kind = record.style & SS_TYPEMASK;
    // "&&" shows one ampersand and "&x" an underlined x, unless SS_NOPREFIX shows the text as it is.
    const bool mnemonic = ShowsText(kind) && !(record.style & SS_NOPREFIX);
    // QLabel::setText ignores a text equal to the one it has. Emptying the label when the mnemonic
    // is switched on or off makes the setText below take effect under the new buddy.
    if ((label->buddy() != nullptr) != mnemonic) {
        label->clear();
        label->setBuddy(mnemonic ? label : nullptr);
    }
    label->setText(ShowsText(kind) ? ShownText(record) : QString());
    label->setAlignment((kind == SS_CENTER  ? Qt::AlignHCenter
                         : kind == SS_RIGHT ? Qt::AlignRight
                                            : Qt::AlignLeft) |
                        (record.style & SS_CENTERIMAGE ? Qt::AlignVCenter : Qt::AlignTop));
    // Only the left, centred and right kinds wrap; SS_SIMPLE and SS_LEFTNOWORDWRAP stay on one
    // line.
    label->setWordWrap(kind <= SS_RIGHT);
    // Cleared first so that a label that was a filled rectangle loses its fill when its kind
    // changes; the rectangle kinds switch it on again.
    label->setAutoFillBackground(false);
    switch (kind) {
    case SS_BLACKFRAME:
    case SS_GRAYFRAME:
    case SS_WHITEFRAME:
        label->setFrameStyle(QFrame::Box | QFrame::Plain);
        break;
    case SS_ETCHEDFRAME:
        label->setFrameStyle(QFrame::Box | QFrame::Sunken);
        break;
    case SS_ETCHEDHORZ:
        label->setFrameStyle(QFrame::HLine | QFrame::Sunken);
        break;
    case SS_ETCHEDVERT:
        label->setFrameStyle(QFrame::VLine | QFrame::Sunken);
        break;
    case SS_BLACKRECT:
    case SS_GRAYRECT:
    case SS_WHITERECT: {
        QPalette palette = label->palette();
        // The automatic background fill paints with the Window role, so this is the colour of the
        // rectangle.
        palette.setColor(QPalette::Window, kind == SS_BLACKRECT  ? QColor(Qt::black)
                                           : kind == SS_GRAYRECT ? QColor(Qt::gray)
                                                                 : QColor(Qt::white));
        label->setPalette(palette);
        label->setAutoFillBackground(true);
        break;
    }
    default:
        label->setFrameStyle(record.style & SS_SUNKEN ? QFrame::Panel | QFrame::Sunken : QFrame::NoFrame);
        break;
    }
    label->setAttribute(Qt::WA_TransparentForMouseEvents, !(record.style & SS_NOTIFY));
}

QWidget* MakeStatic(const CREATESTRUCT&, QWidget* parent)
{
    auto* label = new CStaticLabelWidget(parent);
    // Without this QLabel guesses the format, and a text such as "<b>x</b>" would show as bold
    // markup instead of as written.
    label->setTextFormat(Qt::PlainText);
    return label;
}

void ConnectStatic(CWndRecord& record)
{
    ApplyStaticStyle(record);
}

bool StaticProc(CWndRecord& record, UINT message, WPARAM wParam, LPARAM, LRESULT& result)
{
    // True means the message is answered and result is set; false leaves it to further handling,
    // also after a click has been passed to the parent.
    switch (message) {
    case STM_SETICON: {
        auto* label = qobject_cast<QLabel*>(record.widget.data());
        const HICON hIcon = reinterpret_cast<HICON>(wParam);
        // The old handle is read before it is overwritten, because the answer is the icon being
        // replaced. A property never set reads as 0, so the first icon returns null.
        result = LRESULT(record.widget ? record.widget->property(kIconProperty).toULongLong() : 0);
        if (!label) return true;
        label->setProperty(kIconProperty, qulonglong(wParam));
        const QIcon icon = IconOfHandle(hIcon);
        const int size = GetSystemMetrics(SM_CXICON);
        // A null icon sets an empty pixmap, which takes the old picture away. A metric of 0 or
        // less falls back to 32 pixels.
        label->setPixmap(icon.isNull() ? QPixmap() : icon.pixmap(size > 0 ? size : 32));
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        return true;
    }
    case STM_GETICON:
        result = LRESULT(record.widget ? record.widget->property(kIconProperty).toULongLong() : 0);
        return true;
    case WM_LBUTTONDOWN:
        if (record.style & SS_NOTIFY) NotifyParent(record, STN_CLICKED);
        return false;
    case WM_LBUTTONDBLCLK:
        if (record.style & SS_NOTIFY) NotifyParent(record, STN_DBLCLK);
        return false;
    case WM_GETDLGCODE:
        result = DLGC_STATIC;
        return true;
    default:
        return false;
    }
}

void SetStaticText(CWndRecord& record, const QString&)
{
    // The text is read again from the record, so the parameter is not needed, and the mnemonic and
    // alignment are settled in the same pass.
    ApplyStaticStyle(record);
}

CWnd* NewStatic()
{
    return new CStatic;
}

} // namespace

const CWndClassInfo g_staticClass = {"STATIC", MakeStatic,    ConnectStatic,    StaticProc,
                                     nullptr,  SetStaticText, ApplyStaticStyle, NewStatic};

BOOL CStatic::Create(LPCTSTR lpszText, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CWnd::Create("STATIC", lpszText, dwStyle, rect, pParentWnd, nID);
}
