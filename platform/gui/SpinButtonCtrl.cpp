/*
 * Implements a spin button on two Qt tool buttons, with the range, position and buddy kept in the
 * Qt widget rather than in CSpinButtonCtrl. Methods of the control find that state through the
 * window record of their handle and fall back to neutral results when there is none. A click runs
 * Step, which takes over the buddy's text, works out the next position, asks the parent, stores
 * and shows the position, and last sends the scroll message. The class table at the end of the
 * helpers ties creation, signal connection and the range messages to the window class name.
 */
#include "platform/gui/SpinButtonCtrl.h"

#include "platform/gui/WndRecord.h"

#include <QBoxLayout>
#include <QToolButton>

IMPLEMENT_DYNAMIC(CSpinButtonCtrl, CWnd)

namespace {

// The arrows and the state of the control.
class CUpDownWidget : public QWidget
{
public:
    CUpDownWidget(bool horizontal, QWidget* parent) : QWidget(parent)
    {
        QBoxLayout* layout = horizontal ? static_cast<QBoxLayout*>(new QHBoxLayout(this))
                                        : static_cast<QBoxLayout*>(new QVBoxLayout(this));
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        // The up arrow comes first: on top, or on the right for a horizontal control.
        m_up = new QToolButton(this);
        m_down = new QToolButton(this);
        m_up->setArrowType(horizontal ? Qt::RightArrow : Qt::UpArrow);
        m_down->setArrowType(horizontal ? Qt::LeftArrow : Qt::DownArrow);
        // Auto-repeat makes a held arrow keep stepping. Without focus of their own the buttons
        // leave the keyboard in the edit box, and the ignored size policy lets them shrink to
        // whatever size the control is given.
        for (QToolButton* button : {m_up, m_down}) {
            button->setAutoRepeat(true);
            button->setFocusPolicy(Qt::NoFocus);
            button->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
        }
        if (horizontal) {
            layout->addWidget(m_down);
            layout->addWidget(m_up);
        } else {
            layout->addWidget(m_up);
            layout->addWidget(m_down);
        }
    }

    QToolButton* m_up;
    QToolButton* m_down;
    // The lower bound may exceed the upper one, so range checks take the min and max of the two.
    // With these defaults an up step at 0 aims at -1 and does nothing unless UDS_WRAP is set.
    int m_lower = 100;
    int m_upper = 0;
    int m_pos = 0;
    // Held as a handle and looked up again at each use; a lookup that finds no window counts as
    // having no buddy.
    HWND m_buddy = nullptr;
};

CUpDownWidget* UpDownOf(const CWndRecord& record)
{
    return dynamic_cast<CUpDownWidget*>(record.widget.data());
}
CUpDownWidget* UpDownOf(const CWnd* wnd)
{
    const std::shared_ptr<CWndRecord> record = FindRecord(wnd->m_hWnd);
    return record ? UpDownOf(*record) : nullptr;
}

// The buddy's text as a position; false when it is no number within the range.
bool ReadBuddy(const CUpDownWidget& updown, int& pos)
{
    CWnd* buddy = CWnd::FromHandle(updown.m_buddy);
    if (!buddy) return false;
    CString text;
    buddy->GetWindowText(text);
    // Thousands separators are dropped, so "1,234" reads as 1234.
    text.Remove(',');
    text.Trim();
    char* end = nullptr;
    const long value = std::strtol(text.GetString(), &end, 10);
    // Text such as "12a" leaves end on the 'a' and is refused. Empty text needs its own test,
    // because strtol would give 0 with nothing left over. On every refusal pos keeps its old
    // value.
    if (text.IsEmpty() || *end) return false;
    if (value < std::min(updown.m_lower, updown.m_upper) || value > std::max(updown.m_lower, updown.m_upper))
        return false;
    pos = int(value);
    return true;
}

void ShowInBuddy(const CWndRecord& record, const CUpDownWidget& updown)
{
    if (!(record.style & UDS_SETBUDDYINT)) return;
    if (CWnd* buddy = CWnd::FromHandle(updown.m_buddy)) {
        CString text;
        text.Format("%d", updown.m_pos);
        buddy->SetWindowText(text);
    }
}

void AlignToBuddy(const CWndRecord& record)
{
    CUpDownWidget* updown = UpDownOf(record);
    CWnd* buddy = updown ? CWnd::FromHandle(updown->m_buddy) : nullptr;
    if (!buddy || !(record.style & (UDS_ALIGNRIGHT | UDS_ALIGNLEFT))) return;
    CWnd* self = record.pWnd;
    CWnd* parent = self->GetParent();
    // The buddy's rectangle is converted to this parent's client coordinates, which suit both
    // MoveWindow calls only when the two windows are siblings.
    if (!parent || buddy->GetParent() != parent) return;
    CRect own;
    CRect rect;
    self->GetWindowRect(own);
    buddy->GetWindowRect(rect);
    parent->ScreenToClient(rect);
    const int width = own.Width();
    // A buddy from 10 to 110 and a control 16 wide become 10 to 94 and 94 to 110. UDS_ALIGNRIGHT
    // wins when both styles are set.
    if (record.style & UDS_ALIGNRIGHT) {
        buddy->MoveWindow(rect.left, rect.top, std::max(rect.Width() - width, 0), rect.Height());
        self->MoveWindow(rect.right - width, rect.top, width, rect.Height());
    } else {
        buddy->MoveWindow(rect.left + width, rect.top, std::max(rect.Width() - width, 0), rect.Height());
        self->MoveWindow(rect.left, rect.top, width, rect.Height());
    }
}

void Step(HWND hWnd, bool up)
{
    const std::shared_ptr<CWndRecord> record = FindRecord(hWnd);
    CUpDownWidget* updown = record ? UpDownOf(*record) : nullptr;
    if (!updown) return;
    // A typed number counts as the starting point: with position 5 and "8" in the buddy, an up
    // step leads to 9. Unusable text leaves the stored position in force.
    if (record->style & UDS_SETBUDDYINT) ReadBuddy(*updown, updown->m_pos);
    // For a range of 100 to 0 this is -1, so the up arrow goes from 50 to 49.
    const int towardsUpper = updown->m_upper >= updown->m_lower ? 1 : -1;
    const int delta = up ? towardsUpper : -towardsUpper;
    const int low = std::min(updown->m_lower, updown->m_upper);
    const int high = std::max(updown->m_lower, updown->m_upper);
    int next = updown->m_pos + delta;
    if (next < low || next > high) {
        if (!(record->style & UDS_WRAP)) return;
        // In a range of 0 to 10, an up step at 10 gives 11 and wraps to 0.
        next = next < low ? high : low;
    }
    NMUPDOWN notify{};
    notify.iPos = updown->m_pos;
    notify.iDelta = delta;
    // The parent is asked while the old position still stands. Its handler may destroy the
    // control, and the shared record does not keep the widget alive, so the handle is looked up
    // again before updown is touched.
    if (NotifyParent(*record, notify.hdr, UDN_DELTAPOS) != 0 || !FindRecord(hWnd)) return;
    updown->m_pos = next;
    ShowInBuddy(*record, *updown);
    if (record->IsChild()) {
        // Sent last, so that a handler that asks for the position gets the new one. The message
        // carries only 16 bits of it; larger values have to be read with GetPos32.
        const UINT message = record->style & UDS_HORZ ? WM_HSCROLL : WM_VSCROLL;
        ::SendMessage(record->hWndParent, message, MAKEWPARAM(SB_THUMBPOSITION, WORD(short(next))),
                      reinterpret_cast<LPARAM>(hWnd));
    }
}

QWidget* MakeUpDown(const CREATESTRUCT& cs, QWidget* parent)
{
    return new CUpDownWidget((DWORD(cs.style) & UDS_HORZ) != 0, parent);
}

void ConnectUpDown(CWndRecord& record)
{
    CUpDownWidget* updown = UpDownOf(record);
    if (!updown) return;
    // The slots capture the handle, not the record, so Step looks the window up afresh at each
    // click. With updown as context the connections end with the widget.
    const HWND hWnd = record.hWnd;
    QObject::connect(updown->m_up, &QToolButton::clicked, updown, [hWnd] { Step(hWnd, true); });
    QObject::connect(updown->m_down, &QToolButton::clicked, updown, [hWnd] { Step(hWnd, false); });
    if (record.style & UDS_AUTOBUDDY) {
        if (CWnd* previous = record.pWnd->GetWindow(GW_HWNDPREV)) {
            updown->m_buddy = previous->m_hWnd;
            AlignToBuddy(record);
        }
    }
}

CWnd* NewUpDown()
{
    return new CSpinButtonCtrl;
}

void SetRangeOf(CUpDownWidget& updown, int lower, int upper)
{
    updown.m_lower = lower;
    updown.m_upper = upper;
    // A position of 50 becomes 10 when the range changes to 0 to 10. std::clamp requires ordered
    // bounds, hence min and max.
    updown.m_pos = std::clamp(updown.m_pos, std::min(lower, upper), std::max(lower, upper));
}

// The range packed in one word as the range messages carry it: the lower bound in the high half.
DWORD PackedRange(const CUpDownWidget& updown)
{
    return MAKELONG(WORD(short(updown.m_upper)), WORD(short(updown.m_lower)));
}

// The range messages, for callers that hold only the window.
bool UpDownProc(CWndRecord& record, UINT message, WPARAM, LPARAM lParam, LRESULT& result)
{
    CUpDownWidget* updown = UpDownOf(record);
    if (!updown || (message != UDM_SETRANGE && message != UDM_GETRANGE)) return false;
    if (message == UDM_SETRANGE) {
        // The casts to short restore the sign: a high half of 0xFFFB is a lower bound of -5.
        SetRangeOf(*updown, short(HIWORD(DWORD(lParam))), short(LOWORD(DWORD(lParam))));
        result = 0;
    } else {
        result = LRESULT(PackedRange(*updown));
    }
    return true;
}

} // namespace

const CWndClassInfo g_upDownClass = {"msctls_updown32", MakeUpDown, ConnectUpDown, UpDownProc,
                                     nullptr,           nullptr,    nullptr,       NewUpDown};

BOOL CSpinButtonCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CWnd::Create("msctls_updown32", nullptr, dwStyle, rect, pParentWnd, nID);
}

void CSpinButtonCtrl::SetRange32(int nLower, int nUpper)
{
    if (CUpDownWidget* updown = UpDownOf(this)) SetRangeOf(*updown, nLower, nUpper);
}

DWORD CSpinButtonCtrl::GetRange() const
{
    const CUpDownWidget* updown = UpDownOf(this);
    return updown ? PackedRange(*updown) : 0;
}

void CSpinButtonCtrl::GetRange(int& nLower, int& nUpper) const
{
    const CUpDownWidget* updown = UpDownOf(this);
    nLower = updown ? updown->m_lower : 0;
    nUpper = updown ? updown->m_upper : 0;
}

int CSpinButtonCtrl::SetPos(int nPos)
{
    const std::shared_ptr<CWndRecord> record = FindRecord(m_hWnd);
    CUpDownWidget* updown = record ? UpDownOf(*record) : nullptr;
    if (!updown) return 0;
    const int previous = updown->m_pos;
    // Out-of-range values are clamped, not refused. The parent gets no notification from here.
    updown->m_pos = std::clamp(nPos, std::min(updown->m_lower, updown->m_upper),
                               std::max(updown->m_lower, updown->m_upper));
    ShowInBuddy(*record, *updown);
    return previous;
}

int CSpinButtonCtrl::GetPos32(BOOL* lpbError) const
{
    const std::shared_ptr<CWndRecord> record = FindRecord(m_hWnd);
    CUpDownWidget* updown = record ? UpDownOf(*record) : nullptr;
    if (!updown) {
        if (lpbError) *lpbError = TRUE;
        return 0;
    }
    bool error = false;
    // Reading stores a valid buddy number as the position, even though the method is const.
    if ((record->style & UDS_SETBUDDYINT) && updown->m_buddy) error = !ReadBuddy(*updown, updown->m_pos);
    if (lpbError) *lpbError = error;
    return updown->m_pos;
}

int CSpinButtonCtrl::GetPos() const
{
    BOOL error = FALSE;
    const int pos = GetPos32(&error);
    // Position 300 gives 0x0000012C, or 0x0001012C with the error flag. A negative position needs
    // the low word cast to short.
    return int(MAKELONG(WORD(short(pos)), WORD(error ? 1 : 0)));
}

CWnd* CSpinButtonCtrl::SetBuddy(CWnd* pWndBuddy)
{
    const std::shared_ptr<CWndRecord> record = FindRecord(m_hWnd);
    CUpDownWidget* updown = record ? UpDownOf(*record) : nullptr;
    if (!updown) return nullptr;
    CWnd* previous = FromHandle(updown->m_buddy);
    updown->m_buddy = pWndBuddy ? pWndBuddy->m_hWnd : nullptr;
    AlignToBuddy(*record);
    return previous;
}

CWnd* CSpinButtonCtrl::GetBuddy() const
{
    const CUpDownWidget* updown = UpDownOf(this);
    return updown ? FromHandle(updown->m_buddy) : nullptr;
}
