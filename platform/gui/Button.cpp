/*
 * Implements the button control on Qt widgets: MakeButton picks a widget by the BS_ type bits,
 * ConnectButton turns its clicks into BN_CLICKED, and ButtonProc answers the check, click and
 * dialog-code messages. The window layer reaches these through g_buttonClass, and CButton's check
 * methods come back to them by sending messages. The style lives in the CWndRecord and is looked
 * up again at each click, while the check state is held by the Qt widget alone.
 */
#include "platform/gui/Button.h"

#include "platform/gui/DC.h"
#include "platform/gui/GroupBoxWidget.h"
#include "platform/gui/OwnerDraw.h"
#include "platform/gui/QtText.h"
#include "platform/gui/WndRecord.h"

#include <QCheckBox>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QStylePainter>

IMPLEMENT_DYNAMIC(CButton, CWnd)

namespace {

DWORD KindOf(DWORD style)
{
    return style & BS_TYPEMASK;
}

bool IsCheckBoxKind(DWORD kind)
{
    return kind == BS_CHECKBOX || kind == BS_AUTOCHECKBOX || kind == BS_3STATE || kind == BS_AUTO3STATE;
}

bool IsRadioKind(DWORD kind)
{
    return kind == BS_RADIOBUTTON || kind == BS_AUTORADIOBUTTON;
}

// Gives DWORD(-1), which no masked style equals, for a null pointer, an unknown handle or a window
// of another class, so callers can compare the result with a BS_ kind directly.
DWORD KindOfWindow(const CWnd* wnd)
{
    const std::shared_ptr<CWndRecord> record = wnd ? FindRecord(wnd->m_hWnd) : nullptr;
    return record && record->cls == &g_buttonClass ? KindOf(record->style) : DWORD(-1);
}

// A check box or radio button with BS_LEFTTEXT: its text starts at its left edge, as any other
// control's does, and its box stands at its right edge; a click anywhere on it counts.
void PaintLeftText(QAbstractButton* button, const QStyleOptionButton& option, bool radio)
{
    QStylePainter painter(button);
    const QRect indicator = button->style()->subElementRect(
        radio ? QStyle::SE_RadioButtonIndicator : QStyle::SE_CheckBoxIndicator, &option, button);
    QStyleOptionButton box = option;
    // QRect::right() is the last pixel inside, hence the + 1: in an option 100 wide starting at 0,
    // a 13 wide indicator starts at 99 + 1 - 13 = 87, and the label gets the 87 pixels before it.
    box.rect = QRect(option.rect.right() + 1 - indicator.width(), indicator.top(), indicator.width(),
                     indicator.height());
    painter.drawPrimitive(radio ? QStyle::PE_IndicatorRadioButton : QStyle::PE_IndicatorCheckBox, box);
    QStyleOptionButton label = option;
    label.rect = QRect(option.rect.left(), option.rect.top(), box.rect.left() - option.rect.left(),
                       option.rect.height());
    painter.drawControl(radio ? QStyle::CE_RadioButtonLabel : QStyle::CE_CheckBoxLabel, label);
    if (button->hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(button);
        // The focus frame hugs the text rather than the whole label, with one pixel to spare on
        // its left and right.
        focus.rect = button->fontMetrics()
                         .boundingRect(label.rect, Qt::AlignLeft | Qt::AlignVCenter, option.text)
                         .adjusted(-1, 0, 1, 0);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

bool HasLeftText(const QAbstractButton* button)
{
    // The const_cast only satisfies FromQWidget's parameter. A widget with no CWnd counts as
    // having no left text and keeps Qt's own layout.
    const CWnd* self = CWnd::FromQWidget(const_cast<QAbstractButton*>(button));
    return self && (self->GetStyle() & BS_LEFTTEXT);
}

// A check box whose click changes its check only when it is automatic, in the order Windows uses
// for three states: unchecked, checked, indeterminate.
class CCheckBoxWidget : public QCheckBox
{
public:
    using QCheckBox::QCheckBox;

protected:
    void paintEvent(QPaintEvent* event) override
    {
        if (!HasLeftText(this)) return QCheckBox::paintEvent(event);
        QStyleOptionButton option;
        initStyleOption(&option);
        PaintLeftText(this, option, false);
    }
    bool hitButton(const QPoint& pos) const override
    {
        return HasLeftText(this) ? rect().contains(pos) : QCheckBox::hitButton(pos);
    }
    // Qt calls this during a click, before it emits clicked, so an automatic box already has its
    // new check when the parent gets BN_CLICKED. Other kinds match neither branch and keep their
    // check until the program sets it.
    void nextCheckState() override
    {
        const DWORD kind = KindOfWindow(CWnd::FromQWidget(this));
        if (kind == BS_AUTOCHECKBOX) {
            setCheckState(checkState() == Qt::Unchecked ? Qt::Checked : Qt::Unchecked);
        } else if (kind == BS_AUTO3STATE) {
            // Qt's own cycle visits the partial state before the checked one, so the steps are
            // spelt out here.
            setCheckState(checkState() == Qt::Unchecked ? Qt::Checked
                          : checkState() == Qt::Checked ? Qt::PartiallyChecked
                                                        : Qt::Unchecked);
        }
    }
};

// A radio button that is exclusive within its WS_GROUP group of siblings rather than within its Qt
// parent, and only when automatic.
class CRadioWidget : public QRadioButton
{
public:
    // With auto-exclusion on, Qt would uncheck radio buttons across WS_GROUP borders and would
    // refuse to uncheck the checked one, which BM_SETCHECK has to be able to do.
    explicit CRadioWidget(QWidget* parent) : QRadioButton(parent) { setAutoExclusive(false); }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        if (!HasLeftText(this)) return QRadioButton::paintEvent(event);
        QStyleOptionButton option;
        initStyleOption(&option);
        PaintLeftText(this, option, true);
    }
    bool hitButton(const QPoint& pos) const override
    {
        return HasLeftText(this) ? rect().contains(pos) : QRadioButton::hitButton(pos);
    }
    void nextCheckState() override
    {
        CWnd* self = CWnd::FromQWidget(this);
        if (KindOfWindow(self) != BS_AUTORADIOBUTTON) return;
        setChecked(true);
        CWnd* first = self;
        // Walks back to the nearest sibling with WS_GROUP, this button included, or to the first
        // sibling when none has it.
        while (!(first->GetStyle() & WS_GROUP)) {
            CWnd* previous = first->GetWindow(GW_HWNDPREV);
            if (!previous) break;
            first = previous;
        }
        // Runs forward to the next WS_GROUP. With siblings A (group), B, C and D (group), a click
        // on C goes back to A, visits A, B and C, and stops at D. Siblings of other kinds are
        // passed over without ending the group.
        for (CWnd* wnd = first; wnd; wnd = wnd->GetWindow(GW_HWNDNEXT)) {
            if (wnd != first && (wnd->GetStyle() & WS_GROUP)) break;
            if (wnd != self && KindOfWindow(wnd) == BS_AUTORADIOBUTTON)
                wnd->SendMessage(BM_SETCHECK, BST_UNCHECKED);
        }
    }
};

// A BS_OWNERDRAW push button: Qt keeps its clicks, focus and keyboard; its face is whatever the
// parent draws for WM_DRAWITEM, through a DC over the widget's painter.
class COwnerDrawButtonWidget : public QPushButton
{
public:
    using QPushButton::QPushButton;

protected:
    void paintEvent(QPaintEvent*) override
    {
        CWnd* self = CWnd::FromQWidget(this);
        const std::shared_ptr<CWndRecord> record = self ? FindRecord(self->m_hWnd) : nullptr;
        // The parent does the drawing, so without one the face is left unpainted.
        if (!record || !record->hWndParent) return;
        QPainter painter(this);
        CDC dc;
        dc.AttachPainter(&painter);
        if (record->font) dc.SelectObject(record->font);
        // This struct and the DC in it last only for this paint, so the parent must finish with
        // both before SendMessage returns.
        DRAWITEMSTRUCT item{};
        item.CtlType = ODT_BUTTON;
        item.CtlID = record->id;
        item.itemAction = ODA_DRAWENTIRE;
        if (isDown()) item.itemState |= ODS_SELECTED;
        if (hasFocus()) item.itemState |= ODS_FOCUS;
        if (!isEnabled()) item.itemState |= ODS_DISABLED;
        item.hwndItem = record->hWnd;
        item.hDC = dc.GetSafeHdc();
        item.rcItem = CRect(0, 0, width(), height());
        ::SendMessage(record->hWndParent, WM_DRAWITEM, WPARAM(record->id), reinterpret_cast<LPARAM>(&item));
        dc.DeleteDC();
    }
};

QWidget* MakeButton(const CREATESTRUCT& cs, QWidget* parent)
{
    const DWORD style = DWORD(cs.style);
    const DWORD kind = KindOf(style);
    const QString text = ToQString(cs.lpszName);
    // A group box returns early because the focus policy below is meant for clickable buttons
    // only.
    if (kind == BS_GROUPBOX) return new CGroupBoxWidget(text, parent);
    QAbstractButton* button = nullptr;
    if (IsCheckBoxKind(kind)) {
        auto* box = new CCheckBoxWidget(text, parent);
        box->setTristate(kind == BS_3STATE || kind == BS_AUTO3STATE);
        button = box;
    } else if (IsRadioKind(kind)) {
        button = new CRadioWidget(parent);
        button->setText(text);
    } else if (kind == BS_OWNERDRAW) {
        button = new COwnerDrawButtonWidget(text, parent);
    } else {
        auto* push = new QPushButton(text, parent);
        push->setDefault(kind == BS_DEFPUSHBUTTON);
        button = push;
    }
    // Without WS_TABSTOP a click still gives the button the focus, but the Tab key passes it over.
    button->setFocusPolicy(style & WS_TABSTOP ? Qt::StrongFocus : Qt::ClickFocus);
    return button;
}

void ConnectButton(CWndRecord& record)
{
    if (auto* button = qobject_cast<QAbstractButton*>(record.widget.data())) {
        // The lambda keeps the handle, not the record, and looks it up at each click: a click
        // after the record is gone finds nothing, and the shared_ptr holds the record while the
        // parent's handler runs, even if that destroys the window.
        const HWND hWnd = record.hWnd;
        QObject::connect(button, &QAbstractButton::clicked, button, [hWnd] {
            if (const std::shared_ptr<CWndRecord> r = FindRecord(hWnd)) NotifyParent(*r, BN_CLICKED);
        });
    }
}

int CheckOf(const CWndRecord& record)
{
    if (auto* box = qobject_cast<QCheckBox*>(record.widget.data())) {
        const Qt::CheckState state = box->checkState();
        return state == Qt::Checked            ? BST_CHECKED
               : state == Qt::PartiallyChecked ? BST_INDETERMINATE
                                               : BST_UNCHECKED;
    }
    if (auto* radio = qobject_cast<QRadioButton*>(record.widget.data()))
        return radio->isChecked() ? BST_CHECKED : BST_UNCHECKED;
    // Kinds without a check, such as push buttons, report unchecked.
    return BST_UNCHECKED;
}

void SetCheckOf(CWndRecord& record, int check)
{
    CQuietChange quiet(record);
    if (auto* box = qobject_cast<QCheckBox*>(record.widget.data())) {
        // BST_INDETERMINATE on a two-state box takes the else branch and, being non-zero, shows as
        // checked.
        if (check == BST_INDETERMINATE && box->isTristate())
            box->setCheckState(Qt::PartiallyChecked);
        else
            box->setCheckState(check ? Qt::Checked : Qt::Unchecked);
    } else if (auto* radio = qobject_cast<QRadioButton*>(record.widget.data())) {
        // Checking a radio button here leaves the others of its group alone; only a click, through
        // nextCheckState, unchecks them.
        radio->setChecked(check != BST_UNCHECKED);
    }
}

// Returns true when the message was dealt with, false to leave it to the caller. BM_SETCHECK and
// BM_CLICK do not touch result.
bool ButtonProc(CWndRecord& record, UINT message, WPARAM wParam, LPARAM, LRESULT& result)
{
    const DWORD kind = KindOf(record.style);
    switch (message) {
    case BM_GETCHECK:
        result = CheckOf(record);
        return true;
    case BM_SETCHECK:
        SetCheckOf(record, int(wParam));
        return true;
    case BM_CLICK:
        // QAbstractButton::click acts as a user's click does: it ignores a disabled button, and
        // otherwise changes an automatic check and sends BN_CLICKED.
        if (auto* button = qobject_cast<QAbstractButton*>(record.widget.data())) button->click();
        return true;
    case WM_GETDLGCODE:
        if (kind == BS_GROUPBOX)
            result = DLGC_STATIC;
        else if (IsRadioKind(kind))
            result = DLGC_BUTTON | DLGC_RADIOBUTTON;
        else if (IsCheckBoxKind(kind))
            result = DLGC_BUTTON;
        else
            result = DLGC_BUTTON | (kind == BS_DEFPUSHBUTTON ? DLGC_DEFPUSHBUTTON : DLGC_UNDEFPUSHBUTTON);
        return true;
    default:
        return false;
    }
}

QString ButtonText(const CWndRecord& record)
{
    if (auto* box = dynamic_cast<CGroupBoxWidget*>(record.widget.data())) return box->title();
    if (auto* button = qobject_cast<QAbstractButton*>(record.widget.data())) return button->text();
    return QString();
}

void SetButtonText(CWndRecord& record, const QString& text)
{
    if (auto* box = dynamic_cast<CGroupBoxWidget*>(record.widget.data()))
        box->setTitle(text);
    else if (auto* button = qobject_cast<QAbstractButton*>(record.widget.data()))
        button->setText(text);
}

void ApplyButtonStyle(CWndRecord& record)
{
    // An owner-drawn button is a QPushButton too and so passes this cast; check boxes and radio
    // buttons do not.
    if (auto* push = qobject_cast<QPushButton*>(record.widget.data()))
        push->setDefault(KindOf(record.style) == BS_DEFPUSHBUTTON);
}

CWnd* NewButton()
{
    return new CButton;
}

} // namespace

// The entries go by position. KindOfWindow recognises a button by this object's address, so
// records must point at this very object, not at a copy.
const CWndClassInfo g_buttonClass = {"BUTTON",   MakeButton,    ConnectButton,    ButtonProc,
                                     ButtonText, SetButtonText, ApplyButtonStyle, NewButton};

BOOL CButton::Create(LPCTSTR lpszCaption, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CWnd::Create("BUTTON", lpszCaption, dwStyle, rect, pParentWnd, nID);
}

int CButton::GetCheck() const
{
    // The cast is needed because SendMessage is not const; BM_GETCHECK itself only reads.
    return int(const_cast<CButton*>(this)->SendMessage(BM_GETCHECK));
}

void CButton::SetCheck(int nCheck)
{
    SendMessage(BM_SETCHECK, WPARAM(nCheck));
}

UINT CButton::GetState() const
{
    const std::shared_ptr<CWndRecord> record = FindRecord(m_hWnd);
    if (!record) return 0;
    // The check takes the values 0 to 2 and so stays clear of the bits added below: a checked
    // button held down with the focus gives 1 | 4 | 8 = 13.
    UINT state = UINT(CheckOf(*record));
    if (auto* button = qobject_cast<QAbstractButton*>(record->widget.data())) {
        if (button->isDown()) state |= BST_PUSHED;
        if (button->hasFocus()) state |= BST_FOCUS;
    }
    return state;
}

void CButton::SetState(BOOL bHighlight)
{
    // setDown changes only the pressed look; no click follows and the check stays.
    if (auto* button = WidgetOf<QAbstractButton>(this)) button->setDown(bHighlight != FALSE);
}

UINT CButton::GetButtonStyle() const
{
    return UINT(GetStyle() & 0xFFFF);
}

void CButton::SetButtonStyle(UINT nStyle, BOOL)
{
    const std::shared_ptr<CWndRecord> record = FindRecord(m_hWnd);
    if (!record) return;
    // The low 16 bits hold the button's own styles and the high ones the WS_ styles, which must
    // survive: 0x50010000 with nStyle 1 becomes 0x50010001.
    record->style = (record->style & ~DWORD(0xFFFF)) | (nStyle & 0xFFFF);
    ApplyButtonStyle(*record);
}

// Draws nothing by default; a class for BS_OWNERDRAW buttons overrides it.
void CButton::DrawItem(LPDRAWITEMSTRUCT) {}

BOOL CButton::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (message != WM_DRAWITEM) return CWnd::OnChildNotify(message, wParam, lParam, pResult);
    // For WM_DRAWITEM, lParam carries the address of the DRAWITEMSTRUCT filled in by the widget's
    // paintEvent, valid only during this call.
    DrawItem(reinterpret_cast<LPDRAWITEMSTRUCT>(lParam));
    *pResult = TRUE;
    return TRUE;
}
