/*
 * Runs a Windows list box on top of a QListWidget. The class entry g_listBoxClass supplies the
 * functions that build the widget, turn its Qt signals into parent notifications and answer its
 * window messages. CListBox methods keep no rows of their own: they look up the window's record
 * and widget through ListBoxAccess at the call, and return an error or an empty value when there
 * is none. Row texts, item data, selection and caret live in the widget, and tab stops and
 * horizontal extent in CListBoxWidget, where the row delegate reads them as it paints and
 * measures.
 */
#include "platform/gui/ListBox.h"

#include "platform/gui/Brush.h"
#include "platform/gui/DC.h"
#include "platform/gui/DialogUnits.h"
#include "platform/gui/ListItems.h"
#include "platform/gui/OwnerDrawnRows.h"
#include "platform/gui/QtText.h"
#include "platform/gui/WndRecord.h"

#include <QApplication>
#include <QListWidget>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTextOption>

IMPLEMENT_DYNAMIC(CListBox, CWnd)

namespace {

// Windows' stop distance when a list uses tab stops without setting any.
constexpr int kDefaultTabStop = 32;

// Either flag is enough. SetCurSel refuses a list for which this holds, while SetSel, GetSelCount
// and GetSelItems refuse one for which it does not.
bool IsMultiple(DWORD style)
{
    return (style & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL)) != 0;
}

// The list's widget keeps what its rows are laid out with.
class CListBoxWidget : public QListWidget
{
public:
    CListBoxWidget(QWidget* parent, bool useTabStops) : QListWidget(parent), m_useTabStops(useTabStops) {}

    // Fixed from LBS_USETABSTOPS at creation; a later change of the record's style does not reach
    // it.
    const bool m_useTabStops;
    // The colours the list shows when its parent chooses none.
    const QPalette m_ownPalette = palette();
    // In dialog units, as SetTabStops got them.
    std::vector<int> m_tabStops;
    // In pixels, the least width of a row; 0 leaves the rows at their own width.
    int m_horizontalExtent = 0;

    // The stops in pixels of the list's font.
    void ApplyTabStops(QTextOption& option) const
    {
        // A horizontal dialog unit is a quarter of the font's base width, so a stop of 32 at a
        // base of 6 lies at 32 * 6 / 4 = 48 pixels. The division is done in qreal, so 10 at a base
        // of 7 keeps its 17.5.
        const int baseX = GetFontBaseUnits(font()).cx;
        // Several stops are single positions from the text's left edge; one stop is a distance
        // that repeats. With {20} tabs fall at 20, 40, 60 units, with {20, 50} at those two places
        // first.
        if (m_tabStops.size() > 1) {
            QList<qreal> stops;
            for (const int stop : m_tabStops)
                stops.append(qreal(stop * baseX) / 4);
            option.setTabArray(stops);
        } else {
            // No stop, or a lone stop of zero or less, falls back to the default distance, so Qt
            // is not given an empty or negative one here.
            const int each =
                m_tabStops.empty() || m_tabStops.front() <= 0 ? kDefaultTabStop : m_tabStops.front();
            option.setTabStopDistance(qreal(each * baseX) / 4);
        }
    }

protected:
    // Qt fills the background before the paint event comes, so colours that changed there need one
    // more paint; enabling or disabling the list asks for them at once.
    bool viewportEvent(QEvent* event) override
    {
        // The extra update ends by itself: the paint it causes asks the parent again, finds the
        // same colours and gets FALSE.
        if (event->type() == QEvent::Paint && TakeParentColours()) viewport()->update();
        return QListWidget::viewportEvent(event);
    }
    void changeEvent(QEvent* event) override
    {
        QListWidget::changeEvent(event);
        // Setting the palette brings another change event here, but of another type, so this does
        // not call itself again.
        if (event->type() == QEvent::EnabledChange) TakeParentColours();
    }

private:
    // The parent (or the list itself, through reflection) may choose the background brush and the text
    // colour (WM_CTLCOLORLISTBOX); the list keeps its own colours when it is answered 0. TRUE when the
    // colours changed.
    bool TakeParentColours()
    {
        const CWndRecord* record = RecordOfWidget(this);
        if (!record || !record->hWndParent) return false;
        CDC dc;
        // The parent needs a DC to set the text colour on. A memory DC serves, as only its text
        // colour is read back and nothing is drawn through it.
        dc.CreateCompatibleDC(nullptr);
        const auto brush = reinterpret_cast<HBRUSH>(::SendMessage(
            record->hWndParent, WM_CTLCOLORLISTBOX, WPARAM(dc.GetSafeHdc()), LPARAM(record->hWnd)));
        // Starts from the list's own colours, not from those shown now, so that a parent which
        // answered with a brush before and answers 0 now gets the own colours back.
        QPalette colours = m_ownPalette;
        LOGBRUSH logBrush{};
        // A brush that cannot be found or described counts as no answer; both colours then stay
        // the list's own.
        if (CBrush* object = brush ? CBrush::FromHandle(brush) : nullptr;
            object && object->GetLogBrush(&logBrush)) {
            // Read only after the message has returned, since the parent sets it while answering.
            const COLORREF text = dc.GetTextColor();
            // Without a colour group, setColor sets the active, inactive and disabled colours
            // alike, so a disabled list shows the parent's choice too.
            colours.setColor(QPalette::Base, QColor(GetRValue(logBrush.lbColor), GetGValue(logBrush.lbColor),
                                                    GetBValue(logBrush.lbColor)));
            colours.setColor(QPalette::Text, QColor(GetRValue(text), GetGValue(text), GetBValue(text)));
        }
        // Comparing first is what keeps viewportEvent from asking for a new paint after every
        // paint.
        if (colours == palette()) return false;
        setPalette(colours);
        return true;
    }
};

// The record of an owner-drawn list's window, whose parent draws and measures its rows; else null.
std::shared_ptr<CWndRecord> OwnerDrawnList(const QWidget* list)
{
    CWndRecord* record = RecordOfWidget(list);
    if (!record || !(record->style & (LBS_OWNERDRAWFIXED | LBS_OWNERDRAWVARIABLE)) || !record->hWndParent)
        return nullptr;
    // Handed out as a shared pointer, so the record stays alive while the parent's handler runs,
    // even if that handler destroys the list.
    return FindRecord(record->hWnd);
}

// Draws texts with tabs at the list's stops, and widens rows to the horizontal extent. The rows of an
// owner-drawn list are drawn and measured by its parent (WM_DRAWITEM, WM_MEASUREITEM) through a DC
// over the view's painter; Qt keeps the selection, focus and scrolling.
class CListRowDelegate : public QStyledItemDelegate
{
public:
    // The list is the delegate's QObject parent and deletes it, so m_list is valid as long as the
    // delegate is in use.
    explicit CListRowDelegate(CListBoxWidget* list) : QStyledItemDelegate(list), m_list(list) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // Asked anew at each paint, so the record's present style and parent count.
        if (const std::shared_ptr<CWndRecord> record = OwnerDrawnList(m_list)) {
            UINT state = 0;
            if (option.state & QStyle::State_Selected) state |= ODS_SELECTED;
            if (option.state & QStyle::State_HasFocus) state |= ODS_FOCUS;
            if (!(option.state & QStyle::State_Enabled)) state |= ODS_DISABLED;
            // The item data goes along as SetItemData stored it, or 0 for a row that never got
            // one.
            SendDrawItem(*record, ODT_LISTBOX, painter, index.row(),
                         ULONG_PTR(index.data(Qt::UserRole).toULongLong()), option.rect, state);
            return;
        }
        // The option passed in is const and does not yet hold the row's text, font and colours;
        // initStyleOption fills them into this copy.
        QStyleOptionViewItem item = option;
        initStyleOption(&item, index);
        // The plain path passes on the untouched option, as the base class fills in its own copy.
        if (!m_list->m_useTabStops || !item.text.contains(QLatin1Char('\t'))) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        QStyle* style = item.widget ? item.widget->style() : QApplication::style();
        // The text's place must be asked before the text is cleared below, because the style lays
        // the row out by its contents.
        const QRect textRect = style->subElementRect(QStyle::SE_ItemViewItemText, &item, item.widget);
        const QString text = item.text;
        // With no text the style still draws the background, selection and focus; the text is
        // drawn over them afterwards with the list's tab stops.
        item.text.clear();
        style->drawControl(QStyle::CE_ItemViewItem, &item, painter, item.widget);

        // Disabled goes before active, so a disabled list in the active window still gets the
        // disabled text colour.
        const QPalette::ColorGroup group = !(item.state & QStyle::State_Enabled) ? QPalette::Disabled
                                           : item.state & QStyle::State_Active   ? QPalette::Active
                                                                                 : QPalette::Inactive;
        QTextOption textOption(Qt::AlignLeft | Qt::AlignVCenter);
        textOption.setWrapMode(QTextOption::NoWrap);
        m_list->ApplyTabStops(textOption);
        painter->save();
        painter->setFont(item.font);
        painter->setPen(item.palette.color(
            group, item.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text));
        painter->drawText(QRectF(textRect), text, textOption);
        painter->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        // Only the height is the parent's to decide here; Qt's own size goes along as the starting
        // value.
        if (const std::shared_ptr<CWndRecord> record = OwnerDrawnList(m_list))
            size.setHeight(SendMeasureItem(*record, ODT_LISTBOX, index.row(), size.width(), size.height(),
                                           ULONG_PTR(index.data(Qt::UserRole).toULongLong())));
        // The extent widens rows but never narrows them: at an extent of 300 a row of 120 pixels
        // becomes 300, and one of 420 stays 420.
        size.setWidth(std::max(size.width(), m_list->m_horizontalExtent));
        return size;
    }

private:
    CListBoxWidget* m_list;
};

QWidget* MakeListBox(const CREATESTRUCT& cs, QWidget* parent)
{
    const DWORD style = DWORD(cs.style);
    auto* list = new CListBoxWidget(parent, (style & LBS_USETABSTOPS) != 0);
    list->setItemDelegate(new CListRowDelegate(list));
    // The order settles combined flags: LBS_NOSEL wins over both others, and LBS_EXTENDEDSEL over
    // LBS_MULTIPLESEL.
    list->setSelectionMode(style & LBS_NOSEL         ? QAbstractItemView::NoSelection
                           : style & LBS_EXTENDEDSEL ? QAbstractItemView::ExtendedSelection
                           : style & LBS_MULTIPLESEL ? QAbstractItemView::MultiSelection
                                                     : QAbstractItemView::SingleSelection);
    list->setVerticalScrollBarPolicy(style & LBS_DISABLENOSCROLL ? Qt::ScrollBarAlwaysOn
                                                                 : Qt::ScrollBarAsNeeded);
    // Without WS_HSCROLL no horizontal bar appears, however wide the extent makes the rows.
    list->setHorizontalScrollBarPolicy(style & WS_HSCROLL ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    if (!(style & WS_BORDER) && !(cs.dwExStyle & (WS_EX_CLIENTEDGE | WS_EX_STATICEDGE)))
        list->setFrameStyle(QFrame::NoFrame);
    // Uniform sizes let Qt reuse one row's size for the others, which would be wrong where the
    // parent gives each row its own height.
    list->setUniformItemSizes(!(style & LBS_OWNERDRAWVARIABLE));
    list->setFocusPolicy(Qt::StrongFocus);
    return list;
}

void ConnectListBox(CWndRecord& record)
{
    auto* list = qobject_cast<QListWidget*>(record.widget.data());
    if (!list) return;
    // The handlers keep the window handle, not the record, and look it up when a signal comes: a
    // record gone by then is simply not found. LBS_NOTIFY is read at that moment too.
    const HWND hWnd = record.hWnd;
    QObject::connect(list, &QListWidget::itemSelectionChanged, list, [hWnd] {
        if (const std::shared_ptr<CWndRecord> r = FindRecord(hWnd); r && (r->style & LBS_NOTIFY))
            NotifyParent(*r, LBN_SELCHANGE);
    });
    QObject::connect(list, &QListWidget::itemDoubleClicked, list, [hWnd] {
        if (const std::shared_ptr<CWndRecord> r = FindRecord(hWnd); r && (r->style & LBS_NOTIFY))
            NotifyParent(*r, LBN_DBLCLK);
    });
}

// Moves the caret as a key press does: the caret, and the selection of a list that follows the caret.
void MoveListCaret(QListWidget* list, int row)
{
    // Rows out of range are ignored. An answer of -2 from CharToItem or VKeyToItem therefore uses
    // up the key without moving the caret.
    if (row < 0 || row >= list->count()) return;
    list->setCurrentRow(row);
    list->scrollToItem(list->item(row));
}

// A typed character goes to the list object's CharToItem first; only its -1 leaves the key to Qt's
// own search.
bool OnListChar(CWndRecord& record, UINT ch)
{
    auto* box = dynamic_cast<CListBox*>(record.pWnd);
    auto* list = qobject_cast<QListWidget*>(record.widget.data());
    if (!box || !list) return false;
    // A list without a caret reports row 0; its -1 would otherwise turn into a huge unsigned
    // index.
    const int answer = box->CharToItem(ch, UINT(std::max(list->currentRow(), 0)));
    if (answer == -1) return false;
    // Only a Qt event that stands for this same message is held back, so a WM_CHAR handled during
    // some other event does not swallow that one.
    if (record.qtEvent && record.qtEvent->message == WM_CHAR) record.qtEvent->passOn = false;
    MoveListCaret(list, answer);
    return true;
}

// A key pressed in a list with LBS_WANTKEYBOARDINPUT goes to the list object's VKeyToItem first; only
// its -1 leaves the key to the list.
bool OnListKeyDown(CWndRecord& record, UINT key)
{
    auto* box = dynamic_cast<CListBox*>(record.pWnd);
    auto* list = qobject_cast<QListWidget*>(record.widget.data());
    // Unlike typed characters, key presses reach the list object only when the style asks for it.
    if (!box || !list || !(record.style & LBS_WANTKEYBOARDINPUT)) return false;
    const int answer = box->VKeyToItem(key, UINT(std::max(list->currentRow(), 0)));
    if (answer == -1) return false;
    if (record.qtEvent && record.qtEvent->message == WM_KEYDOWN) record.qtEvent->passOn = false;
    MoveListCaret(list, answer);
    return true;
}

// TRUE means the message is dealt with here, FALSE that it is left to others; result is set only
// where the answer carries a value.
bool ListBoxProc(CWndRecord& record, UINT message, WPARAM wParam, LPARAM, LRESULT& result)
{
    switch (message) {
    case WM_SETFOCUS:
        // The focus notifications go out whether or not the list has LBS_NOTIFY, which governs
        // only selection changes and double clicks.
        NotifyParent(record, LBN_SETFOCUS);
        return true;
    case WM_KILLFOCUS:
        NotifyParent(record, LBN_KILLFOCUS);
        return true;
    case WM_GETDLGCODE:
        // Claims the arrow keys and characters for the list, so that a dialog does not use them to
        // move between controls or as mnemonics. Tab and Enter are not claimed.
        result = DLGC_WANTARROWS | DLGC_WANTCHARS;
        return true;
    case WM_CHAR:
        return OnListChar(record, UINT(wParam));
    case WM_KEYDOWN:
        return OnListKeyDown(record, UINT(wParam));
    default:
        return false;
    }
}

CWnd* NewListBox()
{
    return new CListBox;
}

} // namespace

// The entries are positional, and the name is the one CListBox::Create passes on.
const CWndClassInfo g_listBoxClass = {"LISTBOX", MakeListBox, ConnectListBox, ListBoxProc,
                                      nullptr,   nullptr,     nullptr,        NewListBox};

namespace {

// The list and its record, for the operations below; both null without a window.
struct ListBoxAccess
{
    // Keeps the record alive for the whole of an operation.
    std::shared_ptr<CWndRecord> record;
    QListWidget* list = nullptr;

    explicit ListBoxAccess(const CWnd* wnd) : record(FindRecord(wnd->m_hWnd))
    {
        // Also null when the widget is already gone or is no QListWidget. A non-null list implies
        // a record, so after testing the access a method may use both.
        list = record ? qobject_cast<QListWidget*>(record->widget.data()) : nullptr;
    }
    // Null for a list the layer did not make.
    CListBoxWidget* Widget() const { return dynamic_cast<CListBoxWidget*>(list); }
    explicit operator bool() const { return list != nullptr; }
    QListWidgetItem* Item(int index) const
    {
        // Turns any bad row, negative or past the end, into null; it needs a non-null list, so
        // callers test the access first.
        return index >= 0 && index < list->count() ? list->item(index) : nullptr;
    }
    std::function<QString(int)> TextAt() const
    {
        // The function holds the bare list pointer and does not check the row: use it at once,
        // with rows below the count.
        QListWidget* l = list;
        return [l](int i) { return l->item(i)->text(); };
    }
};

} // namespace

BOOL CListBox::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CWnd::Create("LISTBOX", nullptr, dwStyle, rect, pParentWnd, nID);
}

int CListBox::GetCount() const
{
    const ListBoxAccess a(this);
    return a ? a.list->count() : LB_ERR;
}

int CListBox::AddString(LPCTSTR lpszItem)
{
    const ListBoxAccess a(this);
    if (!a) return LB_ERR;
    const QString text = ToQString(lpszItem);
    // Only this method heeds LBS_SORT; InsertString puts a text where it is told even in a sorted
    // list.
    const int index =
        a.record->style & LBS_SORT ? SortedPosition(a.list->count(), text, a.TextAt()) : a.list->count();
    CQuietChange quiet(*a.record);
    a.list->insertItem(index, text);
    return index;
}

int CListBox::InsertString(int nIndex, LPCTSTR lpszItem)
{
    const ListBoxAccess a(this);
    // The count itself is a valid place and appends, as does any negative index. With 3 rows, 3
    // and -1 both give row 3, and 4 gives LB_ERR.
    if (!a || nIndex > a.list->count()) return LB_ERR;
    const int index = nIndex < 0 ? a.list->count() : nIndex;
    CQuietChange quiet(*a.record);
    a.list->insertItem(index, ToQString(lpszItem));
    return index;
}

int CListBox::DeleteString(UINT nIndex)
{
    const ListBoxAccess a(this);
    // An LB_ERR passed on as the unsigned index turns back into -1 here and is refused.
    if (!a || !a.Item(int(nIndex))) return LB_ERR;
    CQuietChange quiet(*a.record);
    // Qt moves the caret of a removed row to a neighbour and selects it as it goes (dropping the other
    // rows' selection in an extended list); Windows leaves the selection of the other rows alone.
    if (a.list->currentRow() == int(nIndex))
        a.list->selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
    // takeItem hands the item over to the caller, so it must be deleted here. Whatever its item
    // data points to is not freed.
    delete a.list->takeItem(int(nIndex));
    return a.list->count();
}

void CListBox::ResetContent()
{
    if (const ListBoxAccess a(this); a) {
        CQuietChange quiet(*a.record);
        a.list->clear();
    }
}

void CListBox::GetText(int nIndex, CString& rString) const
{
    const ListBoxAccess a(this);
    QListWidgetItem* item = a ? a.Item(nIndex) : nullptr;
    // A bad row gives an empty string, which looks the same as a row with an empty text; the
    // buffer overload tells them apart by LB_ERR.
    rString = item ? FromQString(item->text()) : CString();
}

int CListBox::GetText(int nIndex, LPTSTR lpszBuffer) const
{
    const ListBoxAccess a(this);
    QListWidgetItem* item = a ? a.Item(nIndex) : nullptr;
    if (!item) return LB_ERR;
    const CString text = FromQString(item->text());
    // The caller's buffer holds GetTextLen + 1 characters, as the framework asks of it.
    std::copy_n(text.GetString(), text.GetLength() + 1, lpszBuffer);
    return text.GetLength();
}

int CListBox::GetTextLen(int nIndex) const
{
    const ListBoxAccess a(this);
    QListWidgetItem* item = a ? a.Item(nIndex) : nullptr;
    // Measured after the same conversion that GetText makes, not on the Qt text, so the two
    // lengths agree when a caller sizes its buffer.
    return item ? FromQString(item->text()).GetLength() : LB_ERR;
}

DWORD_PTR CListBox::GetItemData(int nIndex) const
{
    const ListBoxAccess a(this);
    QListWidgetItem* item = a ? a.Item(nIndex) : nullptr;
    // A row without data gives 0. LB_ERR for a bad row cannot be told from a stored value of -1.
    return item ? DWORD_PTR(item->data(Qt::UserRole).toULongLong()) : DWORD_PTR(LB_ERR);
}

int CListBox::SetItemData(int nIndex, DWORD_PTR dwItemData)
{
    const ListBoxAccess a(this);
    QListWidgetItem* item = a ? a.Item(nIndex) : nullptr;
    if (!item) return LB_ERR;
    // Kept as an unsigned 64-bit number, wide enough for a pointer, under the role the row
    // delegate reads for owner-drawn rows.
    item->setData(Qt::UserRole, QVariant::fromValue(qulonglong(dwItemData)));
    return LB_OKAY;
}

void* CListBox::GetItemDataPtr(int nIndex) const
{
    // A bad row gives LB_ERR cast to a pointer, which is not null.
    return reinterpret_cast<void*>(GetItemData(nIndex));
}

int CListBox::SetItemDataPtr(int nIndex, void* pData)
{
    return SetItemData(nIndex, reinterpret_cast<DWORD_PTR>(pData));
}

int CListBox::GetCurSel() const
{
    const ListBoxAccess a(this);
    if (!a) return LB_ERR;
    // With several rows selectable the answer is the caret's row, selected or not. A
    // single-selection list answers by the selection instead, since its caret can stand on an
    // unselected row after SetCaretIndex.
    if (IsMultiple(a.record->style)) return a.list->currentRow() >= 0 ? a.list->currentRow() : LB_ERR;
    const QList<QListWidgetItem*> selected = a.list->selectedItems();
    return selected.isEmpty() ? LB_ERR : a.list->row(selected.front());
}

int CListBox::SetCurSel(int nSelect)
{
    const ListBoxAccess a(this);
    if (!a || IsMultiple(a.record->style)) return LB_ERR;
    CQuietChange quiet(*a.record);
    QListWidgetItem* item = a.Item(nSelect);
    if (!item) {
        // A negative index clears selection and caret and still returns LB_ERR, so that value
        // alone does not mean failure. An index past the end changes nothing.
        if (nSelect < 0) {
            a.list->clearSelection();
            a.list->setCurrentRow(-1);
        }
        return LB_ERR;
    }
    // Caret and selection are both put on the row: GetCaretIndex reads the one, GetCurSel the
    // other.
    a.list->setCurrentItem(item);
    item->setSelected(true);
    a.list->scrollToItem(item);
    return nSelect;
}

int CListBox::GetSel(int nIndex) const
{
    const ListBoxAccess a(this);
    QListWidgetItem* item = a ? a.Item(nIndex) : nullptr;
    return item ? (item->isSelected() ? 1 : 0) : LB_ERR;
}

int CListBox::SetSel(int nIndex, BOOL bSelect)
{
    const ListBoxAccess a(this);
    if (!a || !IsMultiple(a.record->style)) return LB_ERR;
    CQuietChange quiet(*a.record);
    // Row -1 stands for all rows; other negative rows are refused below. The caret is left where
    // it is.
    if (nIndex == -1) {
        bSelect ? a.list->selectAll() : a.list->clearSelection();
        return LB_OKAY;
    }
    QListWidgetItem* item = a.Item(nIndex);
    if (!item) return LB_ERR;
    item->setSelected(bSelect != FALSE);
    return LB_OKAY;
}

int CListBox::GetSelCount() const
{
    const ListBoxAccess a(this);
    if (!a || !IsMultiple(a.record->style)) return LB_ERR;
    return int(a.list->selectedItems().size());
}

int CListBox::GetSelItems(int nMaxItems, int* rgIndex) const
{
    const ListBoxAccess a(this);
    if (!a || !IsMultiple(a.record->style)) return LB_ERR;
    int count = 0;
    // Walks the rows from the top, so the indices come out ascending. With rows 1, 4 and 6
    // selected and room for 2, it writes 1 and 4 and returns 2; with no room it writes nothing and
    // returns 0.
    for (int i = 0; i < a.list->count() && count < nMaxItems; ++i) {
        if (a.list->item(i)->isSelected()) rgIndex[count++] = i;
    }
    return count;
}

int CListBox::GetCaretIndex() const
{
    const ListBoxAccess a(this);
    // A list without a caret, an empty one included, answers 0; LB_ERR is left for a missing
    // window.
    return a && a.list->currentRow() >= 0 ? a.list->currentRow() : (a ? 0 : LB_ERR);
}

int CListBox::SetCaretIndex(int nIndex, BOOL bScroll)
{
    const ListBoxAccess a(this);
    QListWidgetItem* item = a ? a.Item(nIndex) : nullptr;
    if (!item) return LB_ERR;
    CQuietChange quiet(*a.record);
    // NoUpdate moves the caret alone; by default Qt would change the selection with it.
    a.list->setCurrentItem(item, QItemSelectionModel::NoUpdate);
    if (bScroll) a.list->scrollToItem(item);
    return LB_OKAY;
}

int CListBox::FindString(int nStartAfter, LPCTSTR lpszItem) const
{
    const ListBoxAccess a(this);
    return a ? FindListItem(a.list->count(), nStartAfter, ToQString(lpszItem), false, a.TextAt()) : LB_ERR;
}

int CListBox::FindStringExact(int nIndexStart, LPCTSTR lpszFind) const
{
    const ListBoxAccess a(this);
    return a ? FindListItem(a.list->count(), nIndexStart, ToQString(lpszFind), true, a.TextAt()) : LB_ERR;
}

int CListBox::SelectString(int nStartAfter, LPCTSTR lpszItem)
{
    const ListBoxAccess a(this);
    if (!a) return LB_ERR;
    const int index = FindString(nStartAfter, lpszItem);
    return index < 0 ? LB_ERR : SelectFound(index);
}

int CListBox::SelectFound(int nIndex)
{
    // The two kinds need different calls, as SetCurSel refuses a multiple-selection list and
    // SetSel a single one. In the multiple case the found row joins those already selected. The
    // answers are not looked at, so the row must be valid.
    if (IsMultiple(GetStyle())) {
        SetSel(nIndex, TRUE);
        SetCaretIndex(nIndex);
    } else {
        SetCurSel(nIndex);
    }
    return nIndex;
}

int CListBox::GetTopIndex() const
{
    const ListBoxAccess a(this);
    if (!a || a.list->count() == 0) return a ? 0 : LB_ERR;
    // The row under a point just inside the view's corner; 0 when no row lies there.
    const QModelIndex index = a.list->indexAt(QPoint(1, 1));
    return index.isValid() ? index.row() : 0;
}

int CListBox::SetTopIndex(int nIndex)
{
    const ListBoxAccess a(this);
    QListWidgetItem* item = a ? a.Item(nIndex) : nullptr;
    if (!item) return LB_ERR;
    a.list->scrollToItem(item, QAbstractItemView::PositionAtTop);
    return LB_OKAY;
}

int CListBox::GetItemHeight(int) const
{
    const ListBoxAccess a(this);
    if (!a) return LB_ERR;
    // The first row speaks for all, whichever index was given. An empty list, or a row without
    // height, falls back to the font's height.
    const int height = a.list->count() > 0 ? a.list->sizeHintForRow(0) : 0;
    return height > 0 ? height : a.list->fontMetrics().height();
}

void CListBox::SetHorizontalExtent(int cxExtent)
{
    const ListBoxAccess a(this);
    CListBoxWidget* widget = a ? a.Widget() : nullptr;
    if (!widget) return;
    widget->m_horizontalExtent = std::max(cxExtent, 0);
    // The rows' sizes are asked again.
    widget->doItemsLayout();
}

int CListBox::GetHorizontalExtent() const
{
    const ListBoxAccess a(this);
    CListBoxWidget* widget = a ? a.Widget() : nullptr;
    return widget ? widget->m_horizontalExtent : 0;
}

void CListBox::SetTabStops()
{
    SetTabStops(0, nullptr);
}

BOOL CListBox::SetTabStops(const int& cxEachStop)
{
    // One stop is passed as an array of one; its value is copied, so the reference need not
    // outlive the call.
    return SetTabStops(1, &cxEachStop);
}

BOOL CListBox::SetTabStops(int nTabStops, const int* rgTabStops)
{
    const ListBoxAccess a(this);
    CListBoxWidget* widget = a ? a.Widget() : nullptr;
    if (!widget || nTabStops < 0 || (nTabStops > 0 && !rgTabStops)) return FALSE;
    // Kept in dialog units and converted at each paint, so a later font change moves the stops
    // too. A count of 0 empties them and brings the default distance back.
    widget->m_tabStops.assign(rgTabStops, rgTabStops + nTabStops);
    // A repaint is enough, since the row sizes do not depend on the stops. Without LBS_USETABSTOPS
    // the stops are kept but not used in drawing.
    widget->viewport()->update();
    return TRUE;
}

std::vector<int> CListBox::GetTabStops() const
{
    const ListBoxAccess a(this);
    CListBoxWidget* widget = a ? a.Widget() : nullptr;
    return widget ? widget->m_tabStops : std::vector<int>();
}

int CListBox::VKeyToItem(UINT, UINT)
{
    return -1;
}

int CListBox::CharToItem(UINT, UINT)
{
    // An override may return a row to move the caret to.
    return -1;
}

void CListBox::DrawItem(LPDRAWITEMSTRUCT) {}

void CListBox::MeasureItem(LPMEASUREITEMSTRUCT) {}

BOOL CListBox::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    // The owner-drawing messages are tried first; the base class sees only what DrawOwnRow did not
    // take.
    return DrawOwnRow(*this, message, lParam, pResult) ||
           CWnd::OnChildNotify(message, wParam, lParam, pResult);
}
