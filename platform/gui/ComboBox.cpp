/*
 * Builds the COMBOBOX window class on a QComboBox and lets CComboBox work on it through the
 * window's record. The functions in the class table make the widget, turn its signals into CBN_
 * notifications to the parent, and read or set its text. The CComboBox methods look up the record
 * and widget anew through ComboAccess and give an error or empty value when there is none. Where
 * Qt would signal a change the program itself makes, the code holds a CQuietChange around it.
 * Owner-drawn rows go the other way: the delegate and the widget's paintEvent send them to the
 * parent, and OnChildNotify receives them back.
 */
#include "platform/gui/ComboBox.h"

#include "platform/gui/DC.h"
#include "platform/gui/OwnerDrawnRows.h"

#include "platform/gui/LetterGate.h"
#include "platform/gui/ListItems.h"
#include "platform/gui/QtText.h"
#include "platform/gui/WndRecord.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QPainter>
#include <QStyleOptionComboBox>
#include <QStyledItemDelegate>
#include <QStylePainter>

#include <algorithm>
#include <climits>

IMPLEMENT_DYNAMIC(CComboBox, CWnd)

namespace {

// The record of an owner-drawn combo box's window, whose parent draws and measures its rows; else null.
std::shared_ptr<CWndRecord> OwnerDrawnCombo(const QWidget* combo)
{
    // Without a parent nobody can be asked to draw, so such a box is painted by Qt even with an
    // owner-draw style.
    CWndRecord* record = RecordOfWidget(combo);
    if (!record || !(record->style & (CBS_OWNERDRAWFIXED | CBS_OWNERDRAWVARIABLE)) || !record->hWndParent)
        return nullptr;
    // The lookup by handle gives a shared pointer, which keeps the record alive while the parent's
    // handler runs.
    return FindRecord(record->hWnd);
}

// The rows of an owner-drawn combo box's list, drawn and measured by its parent.
class CComboRowDelegate : public QStyledItemDelegate
{
public:
    // The combo box is also the delegate's QObject parent, so it deletes the delegate and m_combo
    // stays valid as long as the delegate lives.
    CComboRowDelegate(QComboBox* combo) : QStyledItemDelegate(combo), m_combo(combo) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const std::shared_ptr<CWndRecord> record = OwnerDrawnCombo(m_combo);
        if (!record) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        // The selection follows the mouse in an open list; the hover state alone can be left over from
        // the last time the list was open, and would highlight a second, stale row.
        UINT state = 0;
        if (option.state & QStyle::State_Selected) state |= ODS_SELECTED;
        if (!(option.state & QStyle::State_Enabled)) state |= ODS_DISABLED;
        // Qt::UserRole is where SetItemData stores its value; an item without data converts to 0.
        SendDrawItem(*record, ODT_COMBOBOX, painter, index.row(),
                     ULONG_PTR(index.data(Qt::UserRole).toULongLong()), option.rect, state);
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // Qt's size is what the parent starts from; only the height is replaced, the width stays
        // Qt's.
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        if (const std::shared_ptr<CWndRecord> record = OwnerDrawnCombo(m_combo))
            size.setHeight(SendMeasureItem(*record, ODT_COMBOBOX, index.row(), size.width(), size.height(),
                                           ULONG_PTR(index.data(Qt::UserRole).toULongLong())));
        return size;
    }

private:
    QComboBox* m_combo;
};

// Tells when the list opens (before it shows, so that it can still be filled) and closes. An
// owner-drawn drop-down list has its selected row drawn by the parent in its face.
class CComboWidget : public QComboBox
{
public:
    using QComboBox::QComboBox;

    void paintEvent(QPaintEvent* event) override
    {
        const std::shared_ptr<CWndRecord> record = OwnerDrawnCombo(this);
        // An editable box shows its line edit in the face, so there is no row for the parent to
        // draw there.
        if (!record || isEditable()) {
            QComboBox::paintEvent(event);
            return;
        }
        QStylePainter painter(this);
        QStyleOptionComboBox option;
        initStyleOption(&option);
        // Only the frame and arrow come from the style; the text and icon are cleared because the
        // parent draws the row over the edit field's area.
        option.currentText.clear();
        option.currentIcon = QIcon();
        painter.drawComplexControl(QStyle::CC_ComboBox, option);
        const QRect face =
            style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
        UINT state = ODS_COMBOBOXEDIT;
        if (hasFocus()) state |= ODS_SELECTED | ODS_FOCUS;
        if (!isEnabled()) state |= ODS_DISABLED;
        const int row = currentIndex();
        // With nothing selected the parent is still asked, with row -1 and data 0, so its handler
        // must not use the row as an index unchecked.
        SendDrawItem(*record, ODT_COMBOBOX, &painter, row,
                     row >= 0 ? ULONG_PTR(itemData(row, Qt::UserRole).toULongLong()) : 0, face, state);
    }

    // The height the combo box was made with; 0 until it has its handle.
    int m_droppedHeight = 0;
    int m_horizontalExtent = 0;

    // The first row stands for all of them, and its hint comes from the delegate, so an
    // owner-drawn box uses the height its parent measured. An empty list falls back on the font's
    // height, which keeps showPopup from dividing by zero.
    int RowHeight() const
    {
        const int height = count() > 0 ? view()->sizeHintForRow(0) : 0;
        return height > 0 ? height : fontMetrics().height();
    }

    // Settles the number of rows and the width before Qt opens the list. A box made 200 pixels
    // high with a field of 24 and rows of 16 shows (200 - 24) / 16 = 11 rows; the result is at
    // least 1, even when less than a row fits.
    void showPopup() override
    {
        // The parent hears this first because its handler may add rows, and everything below is
        // measured from the rows as they stand afterwards.
        if (CWnd* wnd = CWnd::FromQWidget(this)) {
            if (const std::shared_ptr<CWndRecord> record = FindRecord(wnd->m_hWnd))
                NotifyParent(*record, CBN_DROPDOWN);
        }
        // The list takes the rest of the height it was made with, when that leaves room for it.
        if (m_droppedHeight > height())
            setMaxVisibleItems(std::max(1, (m_droppedHeight - height()) / RowHeight()));
        // ListWidthForRows compares the row count with maxVisibleItems, so it has to run after the
        // limit is set above.
        view()->setMinimumWidth(std::max(m_horizontalExtent, ListWidthForRows()));
        QComboBox::showPopup();
    }

    // The width the open list needs to show every row whole: a choice wider than the box is not cut
    // off in the list, whatever width the dialog gave the box itself.
    int ListWidthForRows() const
    {
        QAbstractItemView* list = view();
        int widest = 0;
        for (int row = 0; row < count(); ++row)
            widest = std::max(widest, list->sizeHintForIndex(model()->index(row, modelColumn())).width());
        // An empty list asks for no width of its own; the horizontal extent alone then sets the
        // minimum.
        if (widest == 0) return 0;
        int width = widest + 2 * list->frameWidth();
        // A list that scrolls loses the bar's width from its rows, so it is added. With a widest
        // row of 180, a frame of 1 and a bar of 16 the list asks for 180 + 2 + 16 = 198 pixels.
        if (count() > maxVisibleItems())
            width += list->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list);
        return width;
    }

    void hidePopup() override
    {
        // Read before the base call hides the list. ShowDropDown(FALSE) can come here with the
        // list already closed, and CBN_CLOSEUP is sent only for one that was open.
        const bool wasShown = view() && view()->isVisible();
        QComboBox::hidePopup();
        if (!wasShown) return;
        if (CWnd* wnd = CWnd::FromQWidget(this)) {
            if (const std::shared_ptr<CWndRecord> record = FindRecord(wnd->m_hWnd))
                NotifyParent(*record, CBN_CLOSEUP);
        }
    }
};

// The low two bits are a number, not flags: CBS_SIMPLE is 1, CBS_DROPDOWN 2 and CBS_DROPDOWNLIST
// 3. They must be compared as a whole, since testing the bit of CBS_DROPDOWN would also match a
// drop-down list.
bool IsEditable(DWORD style)
{
    return (style & 3) != CBS_DROPDOWNLIST;
}

QWidget* MakeComboBox(const CREATESTRUCT& cs, QWidget* parent)
{
    const DWORD style = DWORD(cs.style);
    auto* combo = new CComboWidget(parent);
    combo->setEditable(IsEditable(style));
    combo->setInsertPolicy(QComboBox::NoInsert);
    if (combo->isEditable()) {
        // Windows neither completes typed texts nor adds them to the list.
        combo->setCompleter(nullptr);
        // Qt stops at 32767 characters unless told otherwise; LimitText goes back to this same
        // value when the limit is lifted.
        combo->lineEdit()->setMaxLength(0x7FFFFFFE);
        combo->lineEdit()->setText(ToQString(cs.lpszName));
        GuardLetters(combo->lineEdit());
    }
    // Stands until showPopup works out a number from the height the box was made with.
    combo->setMaxVisibleItems(30);
    // Set on every combo box: the delegate checks the style at each call and leaves boxes that are
    // not owner-drawn to Qt.
    combo->setItemDelegate(new CComboRowDelegate(combo));
    // Takes the focus by Tab and click but not by the mouse wheel, which Qt's default for combo
    // boxes allows.
    combo->setFocusPolicy(Qt::StrongFocus);
    return combo;
}

void ConnectComboBox(CWndRecord& record)
{
    auto* combo = dynamic_cast<CComboWidget*>(record.widget.data());
    if (!combo) return;
    // Placed now: a drop-down kind keeps the height it was given for its list.
    combo->m_droppedHeight = combo->height();
    // The full height must be stored above before this shrinks the widget. A box made 200 high
    // whose hint is 24 keeps 200 in m_droppedHeight and becomes 24 high; CBS_SIMPLE keeps its full
    // height.
    if ((record.style & 3) != CBS_SIMPLE) {
        const int fieldHeight = combo->sizeHint().height();
        if (fieldHeight > 0 && fieldHeight < combo->height()) combo->resize(combo->width(), fieldHeight);
    }
    // The handlers below capture the handle, not the record: once the window is gone the lookup
    // finds nothing and no notification is sent, where a captured reference would dangle.
    const HWND hWnd = record.hWnd;
    // Qt signals this for changes made by code as well as by the user, which is why methods that
    // touch the selection hold a CQuietChange.
    QObject::connect(combo, &QComboBox::currentIndexChanged, combo, [hWnd] {
        if (const std::shared_ptr<CWndRecord> r = FindRecord(hWnd)) NotifyParent(*r, CBN_SELCHANGE);
    });
    if (QLineEdit* edit = combo->lineEdit()) {
        // textEdited comes from the user's typing only, not from texts set by code. The shared
        // pointer keeps the record alive through both notifications, whatever the first handler
        // does.
        QObject::connect(edit, &QLineEdit::textEdited, combo, [hWnd] {
            if (const std::shared_ptr<CWndRecord> r = FindRecord(hWnd)) {
                NotifyParent(*r, CBN_EDITUPDATE);
                NotifyParent(*r, CBN_EDITCHANGE);
            }
        });
    }
}

// Returns true for a message dealt with here. Only WM_GETDLGCODE writes result; for the others it
// stays as the caller set it.
bool ComboBoxProc(CWndRecord& record, UINT message, WPARAM, LPARAM, LRESULT& result)
{
    switch (message) {
    case WM_SETFOCUS:
        NotifyParent(record, CBN_SETFOCUS);
        return true;
    case WM_KILLFOCUS:
        NotifyParent(record, CBN_KILLFOCUS);
        return true;
    case WM_GETDLGCODE:
        // DLGC_HASSETSEL tells a dialog that the control has text to select, which is so only with
        // an edit box.
        result = DLGC_WANTARROWS | DLGC_WANTCHARS | (IsEditable(record.style) ? DLGC_HASSETSEL : 0);
        return true;
    case WM_CONTEXTMENU:
        // An edit box answers with its own menu.
        return IsEditable(record.style);
    default:
        return false;
    }
}

QString ComboText(const CWndRecord& record)
{
    auto* combo = qobject_cast<QComboBox*>(record.widget.data());
    return combo ? combo->currentText() : QString();
}

void SetComboText(CWndRecord& record, const QString& text)
{
    auto* combo = qobject_cast<QComboBox*>(record.widget.data());
    if (!combo) return;
    CQuietChange quiet(record);
    if (combo->isEditable()) {
        combo->setEditText(text);
        return;
    }
    // A drop-down list can only show one of its items.
    const int index = combo->findText(text, Qt::MatchFixedString);
    // The search compares whole texts without regard to case; a text that is not in the list
    // leaves the selection unchanged.
    if (index >= 0) combo->setCurrentIndex(index);
}

CWnd* NewComboBox()
{
    return new CComboBox;
}

// Holds a window's record and combo box for the length of one call. It tests false when the window
// has no record or its widget is no QComboBox, and combo must not be used before that test.
struct ComboAccess
{
    std::shared_ptr<CWndRecord> record;
    QComboBox* combo = nullptr;

    explicit ComboAccess(const CWnd* wnd) : record(FindRecord(wnd->m_hWnd))
    {
        combo = record ? qobject_cast<QComboBox*>(record->widget.data()) : nullptr;
    }
    // Null for a combo box the layer did not make.
    CComboWidget* Widget() const { return dynamic_cast<CComboWidget*>(combo); }
    explicit operator bool() const { return combo != nullptr; }
    bool Valid(int index) const { return index >= 0 && index < combo->count(); }
    // The returned function keeps the bare widget pointer and not the record, so it is meant for
    // use while this object lives.
    std::function<QString(int)> TextAt() const
    {
        QComboBox* c = combo;
        return [c](int i) { return c->itemText(i); };
    }
};

} // namespace

const CWndClassInfo g_comboBoxClass = {"COMBOBOX", MakeComboBox, ConnectComboBox, ComboBoxProc,
                                       ComboText,  SetComboText, nullptr,         NewComboBox};

BOOL CComboBox::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CWnd::Create("COMBOBOX", nullptr, dwStyle, rect, pParentWnd, nID);
}

int CComboBox::GetCount() const
{
    const ComboAccess a(this);
    return a ? a.combo->count() : CB_ERR;
}

int CComboBox::AddString(LPCTSTR lpszString)
{
    const ComboAccess a(this);
    if (!a) return CB_ERR;
    const QString text = ToQString(lpszString);
    // With CBS_SORT the new text goes where SortedPosition puts it, otherwise at the end. The
    // index returned is that place, so in a sorted list it need not be the last one.
    const int index =
        a.record->style & CBS_SORT ? SortedPosition(a.combo->count(), text, a.TextAt()) : a.combo->count();
    CQuietChange quiet(*a.record);
    // Saved before the insertion, because Qt's selecting the first item overwrites the edit box.
    // If the user typed "ab" and "xyz" is added to an empty list, the box turns to "xyz", is
    // emptied by the index -1, and gets "ab" back.
    const QString editText = a.combo->isEditable() ? a.combo->currentText() : QString();
    a.combo->insertItem(index, text);
    // Qt selects the first item put in an empty list; Windows leaves the list unselected.
    if (a.combo->count() == 1) {
        a.combo->setCurrentIndex(-1);
        if (a.combo->isEditable()) a.combo->setEditText(editText);
    }
    return index;
}

int CComboBox::InsertString(int nIndex, LPCTSTR lpszString)
{
    const ComboAccess a(this);
    // An index equal to the count is allowed and appends, as does any negative one; CBS_SORT is
    // not looked at. With 3 items, 3 and -1 both insert at 3, while 4 gives CB_ERR.
    if (!a || nIndex > a.combo->count()) return CB_ERR;
    const int index = nIndex < 0 ? a.combo->count() : nIndex;
    CQuietChange quiet(*a.record);
    const QString editText = a.combo->isEditable() ? a.combo->currentText() : QString();
    a.combo->insertItem(index, ToQString(lpszString));
    if (a.combo->count() == 1) {
        a.combo->setCurrentIndex(-1);
        if (a.combo->isEditable()) a.combo->setEditText(editText);
    }
    return index;
}

int CComboBox::DeleteString(UINT nIndex)
{
    const ComboAccess a(this);
    // An index made from -1 arrives as a huge UINT, turns negative again in the cast and is
    // refused.
    if (!a || !a.Valid(int(nIndex))) return CB_ERR;
    CQuietChange quiet(*a.record);
    // Both values are read before the removal, which already moves Qt's selection. Removing a row
    // above the selected one needs no repair: with row 2 selected, deleting row 0 makes it row 1.
    const bool wasCurrent = a.combo->currentIndex() == int(nIndex);
    const QString editText = a.combo->isEditable() ? a.combo->currentText() : QString();
    a.combo->removeItem(int(nIndex));
    // Qt moves the selection to a neighbour; Windows leaves none, and the edit box as it was.
    if (wasCurrent) {
        a.combo->setCurrentIndex(-1);
        if (a.combo->isEditable()) a.combo->setEditText(editText);
    }
    // The answer is the number of items left, so 0 means the last one was deleted, not a failure.
    return a.combo->count();
}

void CComboBox::ResetContent()
{
    if (const ComboAccess a(this); a) {
        CQuietChange quiet(*a.record);
        a.combo->clear();
        if (a.combo->isEditable()) a.combo->setEditText(QString());
    }
}

void CComboBox::GetLBText(int nIndex, CString& rString) const
{
    const ComboAccess a(this);
    // A bad index gives an empty string here, which looks the same as an empty item; the other
    // overload answers CB_ERR and leaves the buffer untouched.
    rString = a && a.Valid(nIndex) ? FromQString(a.combo->itemText(nIndex)) : CString();
}

int CComboBox::GetLBText(int nIndex, LPTSTR lpszText) const
{
    const ComboAccess a(this);
    if (!a || !a.Valid(nIndex)) return CB_ERR;
    const CString text = FromQString(a.combo->itemText(nIndex));
    // The caller's buffer holds GetLBTextLen + 1 characters, as the framework asks of it.
    std::copy_n(text.GetString(), text.GetLength() + 1, lpszText);
    return text.GetLength();
}

int CComboBox::GetLBTextLen(int nIndex) const
{
    const ComboAccess a(this);
    // Counted after the conversion to CString, as in GetLBText, so that a buffer sized from this
    // length fits even where the converted text differs in length from Qt's.
    return a && a.Valid(nIndex) ? FromQString(a.combo->itemText(nIndex)).GetLength() : CB_ERR;
}

DWORD_PTR CComboBox::GetItemData(int nIndex) const
{
    const ComboAccess a(this);
    // The error has all bits set, so it cannot be told from an item whose data is -1.
    if (!a || !a.Valid(nIndex)) return DWORD_PTR(CB_ERR);
    return DWORD_PTR(a.combo->itemData(nIndex).toULongLong());
}

int CComboBox::SetItemData(int nIndex, DWORD_PTR dwItemData)
{
    const ComboAccess a(this);
    if (!a || !a.Valid(nIndex)) return CB_ERR;
    a.combo->setItemData(nIndex, QVariant::fromValue(qulonglong(dwItemData)));
    return CB_OKAY;
}

void* CComboBox::GetItemDataPtr(int nIndex) const
{
    // A bad index therefore yields a pointer with all bits set, not null.
    return reinterpret_cast<void*>(GetItemData(nIndex));
}

int CComboBox::SetItemDataPtr(int nIndex, void* pData)
{
    return SetItemData(nIndex, reinterpret_cast<DWORD_PTR>(pData));
}

int CComboBox::GetCurSel() const
{
    const ComboAccess a(this);
    return a && a.combo->currentIndex() >= 0 ? a.combo->currentIndex() : CB_ERR;
}

int CComboBox::SetCurSel(int nSelect)
{
    const ComboAccess a(this);
    if (!a) return CB_ERR;
    CQuietChange quiet(*a.record);
    // Any negative index clears the selection, while one past the end changes nothing; both answer
    // CB_ERR. With 3 items, -1 clears and 3 leaves all as it was.
    if (!a.Valid(nSelect)) {
        if (nSelect < 0) {
            a.combo->setCurrentIndex(-1);
            if (a.combo->isEditable()) a.combo->setEditText(QString());
        }
        return CB_ERR;
    }
    a.combo->setCurrentIndex(nSelect);
    // Qt keeps the edit text when the index does not change; Windows shows the item's text anew.
    if (a.combo->isEditable()) a.combo->setEditText(a.combo->itemText(nSelect));
    return nSelect;
}

int CComboBox::FindString(int nStartAfter, LPCTSTR lpszString) const
{
    const ComboAccess a(this);
    return a ? FindListItem(a.combo->count(), nStartAfter, ToQString(lpszString), false, a.TextAt()) : CB_ERR;
}

int CComboBox::FindStringExact(int nIndexStart, LPCTSTR lpszFind) const
{
    const ComboAccess a(this);
    return a ? FindListItem(a.combo->count(), nIndexStart, ToQString(lpszFind), true, a.TextAt()) : CB_ERR;
}

int CComboBox::SelectString(int nStartAfter, LPCTSTR lpszString)
{
    const int index = FindString(nStartAfter, lpszString);
    // A failed search must stop here: passed on to SetCurSel, its negative index would clear the
    // present selection.
    return index < 0 ? CB_ERR : SetCurSel(index);
}

BOOL CComboBox::LimitText(int nMaxChars)
{
    const ComboAccess a(this);
    // A drop-down list has no line edit and so nothing to limit.
    if (!a || !a.combo->lineEdit()) return FALSE;
    a.combo->lineEdit()->setMaxLength(nMaxChars <= 0 ? 0x7FFFFFFE : nMaxChars);
    return TRUE;
}

BOOL CComboBox::SetEditSel(int nStartChar, int nEndChar)
{
    const ComboAccess a(this);
    QLineEdit* edit = a ? a.combo->lineEdit() : nullptr;
    if (!edit) return FALSE;
    // A negative start removes the selection; a negative end, below, means the end of the text.
    if (nStartChar < 0) {
        edit->deselect();
        return TRUE;
    }
    const int length = int(edit->text().size());
    const int end = nEndChar < 0 ? length : std::min(nEndChar, length);
    const int start = std::min(nStartChar, length);
    // Qt takes a start and a length, not an end. In "abcdef", 2 and 4 select "cd" as start 2,
    // length 2; 0 and -1 select all 6 letters; 2 and 99 are cut to length 4.
    edit->setSelection(start, end - start);
    return TRUE;
}

DWORD CComboBox::GetEditSel() const
{
    const ComboAccess a(this);
    QLineEdit* edit = a ? a.combo->lineEdit() : nullptr;
    if (!edit) return DWORD(CB_ERR);
    // Without a selection both ends are the cursor's position. The start goes into the low word
    // and the end into the high one, so a selection from 2 to 4 reads 0x00040002.
    const int start = edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
    const int end = edit->hasSelectedText() ? edit->selectionEnd() : start;
    return MAKELONG(WORD(start), WORD(end));
}

void CComboBox::ShowDropDown(BOOL bShowIt)
{
    if (const ComboAccess a(this); a) {
        // These calls reach the CComboWidget overrides, so opening or closing the list from code
        // also sends CBN_DROPDOWN or CBN_CLOSEUP.
        if (bShowIt)
            a.combo->showPopup();
        else
            a.combo->hidePopup();
    }
}

BOOL CComboBox::GetDroppedState() const
{
    const ComboAccess a(this);
    return a && a.combo->view() && a.combo->view()->isVisible();
}

void CComboBox::GetDroppedControlRect(LPRECT lprect) const
{
    GetWindowRect(lprect);
    const ComboAccess a(this);
    const CComboWidget* widget = a ? a.Widget() : nullptr;
    // A field at top 100 and 24 high, made 200 high, gets its bottom moved from 124 to 300. A
    // smaller created height leaves the window's own rectangle.
    if (widget && widget->m_droppedHeight > lprect->bottom - lprect->top)
        lprect->bottom = lprect->top + widget->m_droppedHeight;
}

int CComboBox::GetItemHeight(int nIndex) const
{
    const ComboAccess a(this);
    if (!a) return CB_ERR;
    // Any other index gets the height of the first row and is not checked against the count.
    if (nIndex == -1) return a.combo->height();
    const CComboWidget* widget = a.Widget();
    return widget ? widget->RowHeight() : a.combo->fontMetrics().height();
}

int CComboBox::GetTopIndex() const
{
    const ComboAccess a(this);
    if (!a) return CB_ERR;
    // Asks which row lies just inside the view's top left corner; an empty list has none and
    // answers 0.
    const QModelIndex index = a.combo->view()->indexAt(QPoint(1, 1));
    return index.isValid() ? index.row() : 0;
}

int CComboBox::SetTopIndex(int nIndex)
{
    const ComboAccess a(this);
    if (!a || !a.Valid(nIndex)) return CB_ERR;
    a.combo->view()->scrollTo(a.combo->model()->index(nIndex, a.combo->modelColumn()),
                              QAbstractItemView::PositionAtTop);
    return CB_OKAY;
}

void CComboBox::SetHorizontalExtent(UINT nExtent)
{
    const ComboAccess a(this);
    // The clamp keeps a huge UINT from turning negative as an int. An open list is not resized:
    // showPopup reads the value the next time.
    if (CComboWidget* widget = a ? a.Widget() : nullptr)
        widget->m_horizontalExtent = int(std::min<UINT>(nExtent, INT_MAX));
}

UINT CComboBox::GetHorizontalExtent() const
{
    const ComboAccess a(this);
    const CComboWidget* widget = a ? a.Widget() : nullptr;
    return widget ? UINT(widget->m_horizontalExtent) : 0;
}

void CComboBox::DrawItem(LPDRAWITEMSTRUCT) {}

void CComboBox::MeasureItem(LPMEASUREITEMSTRUCT) {}

BOOL CComboBox::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    // The base class sees the message only when DrawOwnRow does not take it.
    return DrawOwnRow(*this, message, lParam, pResult) ||
           CWnd::OnChildNotify(message, wParam, lParam, pResult);
}
