/*
 * Puts a list view on a QTreeWidget, with each item a top-level tree item whose column 0 also
 * carries the program's value under Qt::UserRole. g_listViewClass gives the window layer the
 * functions that make the widget, connect its signals and answer its messages. User actions come
 * in as Qt signals or events and go out to the parent as notifications, while the CListCtrl
 * methods reach the tree through a ListViewAccess made for each call. Column formats, the extended
 * style and the owner's row height live as properties on the widget, so they last between calls.
 * The length of the format list is the program's column count, as the tree itself keeps at least
 * one column.
 */
#include "platform/gui/ListCtrl.h"

#include "platform/gui/HeaderCtrl.h"

#include "platform/gui/OwnerDrawnRows.h"
#include "platform/gui/QtText.h"
#include "platform/gui/WindowStyles.h"
#include "platform/gui/WndRecord.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QMouseEvent>
#include <QStyledItemDelegate>
#include <QTreeWidget>

#include <algorithm>
#include <set>

IMPLEMENT_DYNAMIC(CListCtrl, CWnd)

namespace {

// One LVCFMT_ value per column the program inserted. The list is empty before the first column,
// though the tree then has a column already, so code that asks how many columns there are reads
// its length.
const char* const kFormatsProperty = "pellidorListFormats";
const char* const kExStyleProperty = "pellidorListExStyle";
// The row height an owner-drawn list's parent gave; absent until it is asked.
const char* const kItemHeightProperty = "pellidorListItemHeight";

// Looks at the low two bits alone, so format 5 (binary 101) gives 1 and aligns right. A value of 3
// there falls through to left.
Qt::Alignment AlignmentOf(int format)
{
    return (format & 3) == LVCFMT_RIGHT    ? Qt::AlignRight | Qt::AlignVCenter
           : (format & 3) == LVCFMT_CENTER ? Qt::AlignHCenter | Qt::AlignVCenter
                                           : Qt::AlignLeft | Qt::AlignVCenter;
}

// The list, its record and its columns, for the operations below; all empty without a window.
struct ListViewAccess
{
    // The shared pointer keeps the record alive as long as the accessor exists; tree is a plain
    // pointer that owns nothing.
    std::shared_ptr<CWndRecord> record;
    QTreeWidget* tree = nullptr;

    // A missing record, a missing widget and a widget of another kind all end as a null tree, so
    // one test of the accessor covers the three.
    explicit ListViewAccess(const CWnd* wnd) : record(FindRecord(wnd->m_hWnd))
    {
        tree = record ? qobject_cast<QTreeWidget*>(record->widget.data()) : nullptr;
    }
    // Has to be tested before the members below are used, as they go through tree unchecked.
    explicit operator bool() const { return tree != nullptr; }
    QTreeWidgetItem* Item(int index) const
    {
        return index >= 0 && index < tree->topLevelItemCount() ? tree->topLevelItem(index) : nullptr;
    }
    // Hands out a copy: a change to it takes effect once it is given to SetFormats.
    QList<int> Formats() const
    {
        QList<int> formats;
        for (const QVariant& v : tree->property(kFormatsProperty).toList())
            formats.append(v.toInt());
        return formats;
    }
    void SetFormats(const QList<int>& formats) const
    {
        QVariantList list;
        for (int f : formats)
            list.append(f);
        tree->setProperty(kFormatsProperty, list);
    }
    DWORD ExStyle() const { return tree->property(kExStyleProperty).toUInt(); }
    // Starts at column 1 because column 0 stays left-aligned; InsertColumn stores LVCFMT_LEFT for
    // it to match.
    void Align(QTreeWidgetItem* item) const
    {
        const QList<int> formats = Formats();
        for (int c = 1; c < int(formats.size()); ++c)
            item->setTextAlignment(c, AlignmentOf(formats[c]));
    }
    // Qt shows a check box once the item has a check state, so one is given here. The null test
    // leaves a state that is already there alone, so setting the style again does not untick
    // items.
    void MakeCheckable(QTreeWidgetItem* item) const
    {
        if (ExStyle() & LVS_EX_CHECKBOXES) {
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            if (item->data(0, Qt::CheckStateRole).isNull()) item->setCheckState(0, Qt::Unchecked);
        }
    }
};

// The width the items' texts of a column need, without its heading.
int ItemsWidth(const QTreeWidget& tree, int column)
{
    const QFontMetrics metrics(tree.font());
    int width = 0;
    // Takes the widest text. If that is 80 pixels and an average character 6, the result is 80 + 2
    // * (6 + 2) = 96; a list without items gives the margins alone, 16.
    for (int i = 0; i < tree.topLevelItemCount(); ++i)
        width = std::max(width, metrics.horizontalAdvance(tree.topLevelItem(i)->text(column)));
    // Room for the cell's margins on either side.
    return width + 2 * (metrics.averageCharWidth() + 2);
}

// Looks the record up by handle at the time of the change and sends nothing if the window has none
// any more. The item's value goes along when the row exists and stays 0 otherwise. As hdr is the
// first member of NMLISTVIEW, its address is also that of the whole structure.
void NotifyItemChanged(HWND hWnd, QTreeWidget* tree, int row, UINT newState, UINT oldState)
{
    const std::shared_ptr<CWndRecord> record = FindRecord(hWnd);
    if (!record) return;
    NMLISTVIEW notify{};
    notify.iItem = row;
    notify.uNewState = newState;
    notify.uOldState = oldState;
    notify.uChanged = LVIF_STATE;
    if (QTreeWidgetItem* item = tree->topLevelItem(row))
        notify.lParam = LPARAM(item->data(0, Qt::UserRole).toLongLong());
    NotifyParent(*record, notify.hdr, LVN_ITEMCHANGED);
}

// Serves both click codes. Without an item the row is -1 and the value 0.
void NotifyActivate(HWND hWnd, QTreeWidget* tree, QTreeWidgetItem* item, int column, UINT code)
{
    const std::shared_ptr<CWndRecord> record = FindRecord(hWnd);
    if (!record) return;
    NMITEMACTIVATE notify{};
    notify.iItem = item ? tree->indexOfTopLevelItem(item) : -1;
    notify.iSubItem = column;
    if (item) notify.lParam = LPARAM(item->data(0, Qt::UserRole).toLongLong());
    NotifyParent(*record, notify.hdr, code);
}

// The record of an owner-drawn list (LVS_OWNERDRAWFIXED) whose parent draws and measures its rows;
// else null.
std::shared_ptr<CWndRecord> OwnerDrawnListView(const QWidget* tree)
{
    CWndRecord* record = RecordOfWidget(tree);
    if (!record || !(record->style & LVS_OWNERDRAWFIXED) || !record->hWndParent) return nullptr;
    // Goes back through the handle to get a shared pointer, which keeps the record alive while the
    // parent handles the message sent with it.
    return FindRecord(record->hWnd);
}

// The value is stored in column 0 only, so an index of another column is first moved to that
// column of the same row.
LPARAM ItemValue(const QModelIndex& index)
{
    return LPARAM(index.siblingAtColumn(0).data(Qt::UserRole).toLongLong());
}

// The rows of an owner-drawn list all take the height its parent gives once (WM_MEASUREITEM), until
// the list is asked to measure again.
class CListRowHeightDelegate : public QStyledItemDelegate
{
public:
    // The tree is also the delegate's QObject parent and deletes it, so m_tree is valid for the
    // delegate's whole life.
    explicit CListRowHeightDelegate(QTreeWidget* tree) : QStyledItemDelegate(tree), m_tree(tree) {}

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // The usual height is the answer for a list that is not owner-drawn and the proposal to
        // the parent for one that is.
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        const std::shared_ptr<CWndRecord> record = OwnerDrawnListView(m_tree);
        if (!record) return size;
        QVariant height = m_tree->property(kItemHeightProperty);
        // An invalid value means the parent has not been asked. Its answer is kept on the tree, so
        // later rows and layouts use it without another WM_MEASUREITEM, and 0 is passed as the
        // item because one height serves every row.
        if (!height.isValid()) {
            height = SendMeasureItem(*record, ODT_LISTVIEW, 0, m_tree->viewport()->width(), size.height(), 0);
            m_tree->setProperty(kItemHeightProperty, height);
        }
        // An answer of 0 or less still gives a row one pixel high.
        size.setHeight(std::max(1, height.toInt()));
        return size;
    }

private:
    QTreeWidget* m_tree;
};

// The list view's widget: an owner-drawn list has its parent draw each whole row (WM_DRAWITEM), and a
// drag of items is the owner's to run, announced as LVN_BEGINDRAG.
class CListViewWidget : public QTreeWidget
{
public:
    explicit CListViewWidget(QWidget* parent) : QTreeWidget(parent)
    {
        setItemDelegate(new CListRowHeightDelegate(this));
    }

    // Forgets the owner's row height, so that the rows are measured again.
    void MeasureRowsAgain()
    {
        // Setting an invalid QVariant removes the property, which is what makes sizeHint ask the
        // parent again during the new layout.
        setProperty(kItemHeightProperty, QVariant());
        doItemsLayout();
        viewport()->update();
    }

protected:
    // For an owner-drawn list the base class is not called, so Qt paints none of the row's cells
    // and the parent has the row to itself.
    void drawRow(QPainter* painter, const QStyleOptionViewItem& option,
                 const QModelIndex& index) const override
    {
        const std::shared_ptr<CWndRecord> record = OwnerDrawnListView(this);
        if (!record) {
            QTreeWidget::drawRow(painter, option, index);
            return;
        }
        UINT state = 0;
        // Selection goes by whole rows, so column 0 speaks for the row. The focus state below
        // needs both the current row and the keyboard focus in the list.
        if (selectionModel()->isSelected(index.siblingAtColumn(0))) state |= ODS_SELECTED;
        if (currentIndex().row() == index.row() && hasFocus()) state |= ODS_FOCUS;
        if (!isEnabled()) state |= ODS_DISABLED;
        // The whole row, from the first column's left edge (scrolled) across every column.
        const QRect row(-horizontalOffset(), option.rect.top(), header()->length(), option.rect.height());
        SendDrawItem(*record, ODT_LISTVIEW, painter, index.row(), ULONG_PTR(ItemValue(index)), row, state);
    }

    void mousePressEvent(QMouseEvent* event) override
    {
        // Kept because startDrag is given no position; by the time the mouse has moved far enough
        // to start a drag, the pointer may be over another row.
        m_pressPoint = event->position().toPoint();
        QTreeWidget::mousePressEvent(event);
    }

    // Leaves out the base class, so Qt begins no drag of its own and the parent alone decides what
    // happens. The row and point reported are those of the button press; a press outside the items
    // sends nothing.
    void startDrag(Qt::DropActions) override
    {
        const CWndRecord* own = RecordOfWidget(this);
        const std::shared_ptr<CWndRecord> record = own ? FindRecord(own->hWnd) : nullptr;
        const QModelIndex index = indexAt(m_pressPoint);
        if (!record || !index.isValid()) return;
        NMLISTVIEW notify{};
        notify.iItem = index.row();
        notify.ptAction = POINT{m_pressPoint.x(), m_pressPoint.y()};
        notify.lParam = ItemValue(index);
        NotifyParent(*record, notify.hdr, LVN_BEGINDRAG);
    }

private:
    QPoint m_pressPoint;
};

QWidget* MakeListView(const CREATESTRUCT& cs, QWidget* parent)
{
    const DWORD style = DWORD(cs.style);
    auto* tree = new CListViewWidget(parent);
    // Without this Qt would not call startDrag, and LVN_BEGINDRAG would not be sent.
    tree->setDragEnabled(true);
    // The header is replaced first, since the settings and the disconnection below apply to
    // whichever header the tree has at that moment.
    tree->setHeader(MakeListHeaderView(tree));
    // Our header window decides what a divider double click does (see ListViewProc).
    QObject::disconnect(tree->header(), &QHeaderView::sectionHandleDoubleClicked, tree, nullptr);
    tree->setRootIsDecorated(false);
    tree->setItemsExpandable(false);
    // Lets Qt measure one row and use its height for all, which fits the single height an
    // owner-drawn list gets from its parent.
    tree->setUniformRowHeights(true);
    tree->setAllColumnsShowFocus(true);
    tree->setSelectionBehavior(QAbstractItemView::SelectRows);
    tree->setSelectionMode(style & LVS_SINGLESEL ? QAbstractItemView::SingleSelection
                                                 : QAbstractItemView::ExtendedSelection);
    // Headings show in report form only, and there only without LVS_NOCOLUMNHEADER.
    tree->setHeaderHidden((style & LVS_TYPEMASK) != LVS_REPORT || (style & LVS_NOCOLUMNHEADER));
    tree->header()->setSectionsClickable(!(style & LVS_NOSORTHEADER));
    tree->header()->setStretchLastSection(false);
    // Items can have a text before the program inserts any column, so column 0 exists from the
    // start. Its heading is set empty because Qt would otherwise show the column's number.
    tree->setColumnCount(1);
    tree->headerItem()->setText(0, QString());
    tree->setProperty(kFormatsProperty, QVariantList());
    tree->setProperty(kExStyleProperty, 0u);
    if (!(style & WS_BORDER) && !(cs.dwExStyle & (WS_EX_CLIENTEDGE | WS_EX_STATICEDGE)))
        tree->setFrameStyle(QFrame::NoFrame);
    return tree;
}

void ConnectListView(CWndRecord& record)
{
    auto* tree = qobject_cast<QTreeWidget*>(record.widget.data());
    if (!tree) return;
    // The lambdas below capture the handle and not the record, so a signal that comes after the
    // record has gone finds nothing and is dropped.
    const HWND hWnd = record.hWnd;
    AttachListHeader(record, tree->header());
    LayOutListHeader(ListHeaderWindow(record));
    // Qt reports selection by cell, so the sets reduce the indexes to rows: selecting a row of
    // three columns gives three indexes but one notification. A row in both sets has not changed
    // as a whole and is skipped. Moving the selection from row 5 to row 2 first reports 5 as
    // deselected, then 2 as selected.
    QObject::connect(tree->selectionModel(), &QItemSelectionModel::selectionChanged, tree,
                     [hWnd, tree](const QItemSelection& selected, const QItemSelection& deselected) {
                         std::set<int> off;
                         std::set<int> on;
                         for (const QModelIndex& index : deselected.indexes())
                             off.insert(index.row());
                         for (const QModelIndex& index : selected.indexes())
                             on.insert(index.row());
                         for (int row : off) {
                             if (!on.count(row)) NotifyItemChanged(hWnd, tree, row, 0, LVIS_SELECTED);
                         }
                         for (int row : on) {
                             if (!off.count(row)) NotifyItemChanged(hWnd, tree, row, LVIS_SELECTED, 0);
                         }
                     });
    QObject::connect(tree, &QTreeWidget::itemClicked, tree, [hWnd, tree](QTreeWidgetItem* item, int column) {
        NotifyActivate(hWnd, tree, item, column, NM_CLICK);
    });
    QObject::connect(tree, &QTreeWidget::itemDoubleClicked, tree,
                     [hWnd, tree](QTreeWidgetItem* item, int column) {
                         NotifyActivate(hWnd, tree, item, column, NM_DBLCLK);
                     });
    // A heading click concerns no item, so iItem is -1 and the column is in iSubItem.
    QObject::connect(tree->header(), &QHeaderView::sectionClicked, tree, [hWnd](int column) {
        if (const std::shared_ptr<CWndRecord> r = FindRecord(hWnd)) {
            NMLISTVIEW notify{};
            notify.iItem = -1;
            notify.iSubItem = column;
            NotifyParent(*r, notify.hdr, LVN_COLUMNCLICK);
        }
    });
}

// Returning true means the message is answered and result holds the answer; false leaves it to
// further handling, as for WM_SIZE, where the header is only laid out along the way.
bool ListViewProc(CWndRecord& record, UINT message, WPARAM, LPARAM lParam, LRESULT& result)
{
    switch (message) {
    // Asks a dialog to leave arrow keys and characters to the list instead of using them to move
    // between controls.
    case WM_GETDLGCODE:
        result = DLGC_WANTARROWS | DLGC_WANTCHARS;
        return true;
    case WM_SIZE:
        LayOutListHeader(ListHeaderWindow(record));
        return false;
    // CListViewWidget declares no Q_OBJECT, so dynamic_cast is used here where the other casts use
    // qobject_cast.
    case WM_WINDOWPOSCHANGED:
        // The list measures its rows again, as after a change of font.
        if (auto* tree = dynamic_cast<CListViewWidget*>(record.widget.data())) tree->MeasureRowsAgain();
        return false;
    case WM_NOTIFY: {
        // Unanswered by its owner, a double click on a divider of the list's own header fits the
        // column to its items and heading.
        const auto* notify = reinterpret_cast<const NMHEADER*>(lParam);
        auto* tree = qobject_cast<QTreeWidget*>(record.widget.data());
        // The code is checked before iItem is read, because other notifications need not carry an
        // NMHEADER. Those from windows other than the list's own header are passed on.
        if (!notify || !tree || notify->hdr.code != HDN_DIVIDERDBLCLICK ||
            notify->hdr.hwndFrom != ListHeaderWindow(record))
            return false;
        if (notify->iItem >= 0 && notify->iItem < tree->columnCount())
            tree->resizeColumnToContents(notify->iItem);
        result = 0;
        return true;
    }
    default:
        return false;
    }
}

CWnd* NewListView()
{
    return new CListCtrl;
}

} // namespace

// Ties the class name that CListCtrl::Create passes to the functions above; the entries go by
// position, with null where the list has no function to give.
const CWndClassInfo g_listViewClass = {"SysListView32", MakeListView, ConnectListView, ListViewProc,
                                       nullptr,         nullptr,      nullptr,         NewListView};

BOOL CListCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CWnd::Create("SysListView32", nullptr, dwStyle, rect, pParentWnd, nID);
}

int CListCtrl::InsertColumn(int nCol, LPCTSTR lpszColumnHeading, int nFormat, int nWidth, int nSubItem)
{
    // The const_cast is there to fit the structure's field; the overload below only reads the
    // text.
    LVCOLUMN column{
        LVCF_TEXT | LVCF_FMT, nFormat, nWidth, const_cast<LPTSTR>(lpszColumnHeading), 0, nSubItem};
    // A negative width leaves LVCF_WIDTH out, so the overload does not touch the column's width.
    if (nWidth >= 0) column.mask |= LVCF_WIDTH;
    return InsertColumn(nCol, &column);
}

int CListCtrl::InsertColumn(int nCol, const LVCOLUMN* pColumn)
{
    const ListViewAccess a(this);
    if (!a || !pColumn || nCol < 0) return -1;
    QList<int> formats = a.Formats();
    const int columns = int(formats.size());
    // An index past the end appends: with three columns, 10 becomes 3.
    const int at = std::min(nCol, columns);
    // The tree is widened before texts move, so that the rightmost one has a column to go to.
    a.tree->setColumnCount(std::max(1, columns + 1));
    QTreeWidgetItem* header = a.tree->headerItem();
    // Texts right of the new column move one column on; before the first column there are none,
    // and texts the items already have stay in column 0.
    for (int c = columns; c > at; --c) {
        // Runs from right to left so that no text is overwritten before it has moved on. Inserting
        // at 1 among three columns copies 2 to 3, then 1 to 2.
        header->setText(c, header->text(c - 1));
        for (int i = 0; i < a.tree->topLevelItemCount(); ++i)
            a.tree->topLevelItem(i)->setText(c, a.tree->topLevelItem(i)->text(c - 1));
    }
    // Column at still holds the text that was just copied onwards, or nothing when appending, so
    // it is emptied for the new column.
    if (columns > 0) {
        for (int i = 0; i < a.tree->topLevelItemCount(); ++i)
            a.tree->topLevelItem(i)->setText(at, QString());
    }
    header->setText(at, pColumn->mask & LVCF_TEXT ? ToQString(pColumn->pszText) : QString());
    const int format = pColumn->mask & LVCF_FMT ? pColumn->fmt : LVCFMT_LEFT;
    header->setTextAlignment(at, AlignmentOf(at == 0 ? LVCFMT_LEFT : format));
    // Whatever the caller asks for, column 0 is recorded as left-aligned, the same as its heading
    // above.
    formats.insert(at, at == 0 ? LVCFMT_LEFT : format);
    a.SetFormats(formats);
    // The formats right of the new column have moved by one, so every item is aligned afresh from
    // the stored list.
    for (int i = 0; i < a.tree->topLevelItemCount(); ++i)
        a.Align(a.tree->topLevelItem(i));
    if ((pColumn->mask & LVCF_WIDTH) && pColumn->cx >= 0) a.tree->setColumnWidth(at, pColumn->cx);
    return at;
}

BOOL CListCtrl::DeleteColumn(int nCol)
{
    const ListViewAccess a(this);
    if (!a) return FALSE;
    QList<int> formats = a.Formats();
    // Counts the stored formats and not the tree's columns, so the column the tree keeps for
    // itself cannot be deleted when the program has inserted none.
    const int columns = int(formats.size());
    if (nCol < 0 || nCol >= columns) return FALSE;
    QTreeWidgetItem* header = a.tree->headerItem();
    // Runs from left to right, the reverse of InsertColumn. Deleting column 1 of four copies 2 to
    // 1 and 3 to 2, after which the last column is dropped by the lower count.
    for (int c = nCol; c + 1 < columns; ++c) {
        header->setText(c, header->text(c + 1));
        for (int i = 0; i < a.tree->topLevelItemCount(); ++i)
            a.tree->topLevelItem(i)->setText(c, a.tree->topLevelItem(i)->text(c + 1));
    }
    formats.removeAt(nCol);
    a.SetFormats(formats);
    // Deleting the only column leaves the tree with column 0, the state it was made in.
    a.tree->setColumnCount(std::max(1, columns - 1));
    return TRUE;
}

CHeaderCtrl* CListCtrl::GetHeaderCtrl() const
{
    const ListViewAccess a(this);
    // The static_cast relies on the header's window object being a CHeaderCtrl.
    return a ? static_cast<CHeaderCtrl*>(CWnd::FromHandle(ListHeaderWindow(*a.record))) : nullptr;
}

int CListCtrl::GetColumnWidth(int nCol) const
{
    const ListViewAccess a(this);
    return a ? a.tree->columnWidth(nCol) : 0;
}

BOOL CListCtrl::SetColumnWidth(int nCol, int cx)
{
    const ListViewAccess a(this);
    // Checks against the tree's own count, so column 0 can be given a width before any column is
    // inserted.
    if (!a || nCol < 0 || nCol >= a.tree->columnCount()) return FALSE;
    // The two special values, -2 and -1, are picked out first; any other negative width becomes 0.
    if (cx == LVSCW_AUTOSIZE_USEHEADER)
        a.tree->resizeColumnToContents(nCol);
    else if (cx == LVSCW_AUTOSIZE)
        a.tree->setColumnWidth(nCol, ItemsWidth(*a.tree, nCol));
    else
        a.tree->setColumnWidth(nCol, std::max(cx, 0));
    return TRUE;
}

int CListCtrl::GetItemCount() const
{
    const ListViewAccess a(this);
    return a ? a.tree->topLevelItemCount() : 0;
}

int CListCtrl::InsertItem(int nItem, LPCTSTR lpszItem)
{
    LVITEM item{LVIF_TEXT, nItem, 0, 0, 0, const_cast<LPTSTR>(lpszItem), 0, 0, 0};
    return InsertItem(&item);
}

int CListCtrl::InsertItem(const LVITEM* pItem)
{
    const ListViewAccess a(this);
    // A new item always starts at column 0; texts of the other columns are set afterwards with
    // SetItemText. The item is created after these checks, so a refusal leaves nothing to free.
    if (!a || !pItem || pItem->iItem < 0 || pItem->iSubItem != 0) return -1;
    auto* item = new QTreeWidgetItem;
    const QString text = pItem->mask & LVIF_TEXT ? ToQString(pItem->pszText) : QString();
    item->setText(0, text);
    item->setData(0, Qt::UserRole,
                  QVariant::fromValue(qlonglong(pItem->mask & LVIF_PARAM ? pItem->lParam : 0)));
    a.Align(item);
    a.MakeCheckable(item);
    const int count = a.tree->topLevelItemCount();
    int index = std::min(pItem->iItem, count);
    const DWORD style = a.record->style;
    // A sorted list ignores the index asked for and scans for the first item that belongs after
    // the new one, without regard to case. Ascending, "bob" between "Anna" and "Carl" gets index
    // 1. Equal texts go after those already there, and LVS_SORTDESCENDING wins if both styles are
    // set.
    if (style & (LVS_SORTASCENDING | LVS_SORTDESCENDING)) {
        const bool descending = (style & LVS_SORTDESCENDING) != 0;
        index = 0;
        while (index < count) {
            const int order = a.tree->topLevelItem(index)->text(0).compare(text, Qt::CaseInsensitive);
            if (descending ? order < 0 : order > 0) break;
            ++index;
        }
    }
    a.tree->insertTopLevelItem(index, item);
    // Comes after the insertion because SetItemState finds the item by its index in the tree.
    if (pItem->mask & LVIF_STATE) SetItemState(index, pItem->state, pItem->stateMask);
    return index;
}

BOOL CListCtrl::DeleteItem(int nItem)
{
    const ListViewAccess a(this);
    if (!a || !a.Item(nItem)) return FALSE;
    CQuietChange quiet(*a.record);
    // takeTopLevelItem hands the item over to the caller, so it has to be deleted here. quiet
    // lasts until the return and so covers the removal and any selection change it causes.
    delete a.tree->takeTopLevelItem(nItem);
    return TRUE;
}

BOOL CListCtrl::DeleteAllItems()
{
    const ListViewAccess a(this);
    if (!a) return FALSE;
    CQuietChange quiet(*a.record);
    // clear removes the items but not the headings, so the columns and their formats stay as they
    // were.
    a.tree->clear();
    return TRUE;
}

BOOL CListCtrl::SetItemText(int nItem, int nSubItem, LPCTSTR lpszText)
{
    const ListViewAccess a(this);
    QTreeWidgetItem* item = a ? a.Item(nItem) : nullptr;
    // Column 0 accepts a text even before the first column is inserted; InsertColumn counts on
    // this and leaves such texts in place.
    if (!item || nSubItem < 0 || nSubItem >= std::max(1, int(a.Formats().size()))) return FALSE;
    item->setText(nSubItem, ToQString(lpszText));
    return TRUE;
}

CString CListCtrl::GetItemText(int nItem, int nSubItem) const
{
    const ListViewAccess a(this);
    QTreeWidgetItem* item = a ? a.Item(nItem) : nullptr;
    return item && nSubItem >= 0 ? FromQString(item->text(nSubItem)) : CString();
}

BOOL CListCtrl::SetItemData(int nItem, DWORD_PTR dwData)
{
    const ListViewAccess a(this);
    QTreeWidgetItem* item = a ? a.Item(nItem) : nullptr;
    if (!item) return FALSE;
    // Stored as a signed 64-bit number and cast back by GetItemData, so a value with its top bit
    // set returns unchanged.
    item->setData(0, Qt::UserRole, QVariant::fromValue(qlonglong(dwData)));
    return TRUE;
}

DWORD_PTR CListCtrl::GetItemData(int nItem) const
{
    const ListViewAccess a(this);
    QTreeWidgetItem* item = a ? a.Item(nItem) : nullptr;
    // A missing item also answers 0, which a caller cannot tell from a stored 0.
    return item ? DWORD_PTR(item->data(0, Qt::UserRole).toLongLong()) : 0;
}

// Selected and focused are the only states reported; other bits of nMask come back 0. Focused
// means the tree's current item, whether or not the list has the keyboard focus.
UINT CListCtrl::GetItemState(int nItem, UINT nMask) const
{
    const ListViewAccess a(this);
    QTreeWidgetItem* item = a ? a.Item(nItem) : nullptr;
    if (!item) return 0;
    UINT state = 0;
    if (item->isSelected()) state |= LVIS_SELECTED;
    if (a.tree->currentItem() == item) state |= LVIS_FOCUSED;
    return state & nMask;
}

BOOL CListCtrl::SetItemState(int nItem, UINT nState, UINT nMask)
{
    const ListViewAccess a(this);
    if (!a) return FALSE;
    // Applies the change to the items one by one through this same method; an empty list still
    // answers TRUE.
    if (nItem == -1) {
        for (int i = 0; i < a.tree->topLevelItemCount(); ++i)
            SetItemState(i, nState, nMask);
        return TRUE;
    }
    QTreeWidgetItem* item = a.Item(nItem);
    if (!item) return FALSE;
    // NoUpdate moves the current item without touching the selection, which Qt would otherwise
    // change along with it. Taking the focus away does something only when this item has it, so
    // another item's focus is not lost.
    if (nMask & LVIS_FOCUSED) {
        if (nState & LVIS_FOCUSED)
            a.tree->setCurrentItem(item, 0, QItemSelectionModel::NoUpdate);
        else if (a.tree->currentItem() == item)
            a.tree->selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
    }
    if (nMask & LVIS_SELECTED) {
        // A single-selection list keeps one selected item.
        if ((nState & LVIS_SELECTED) && (a.record->style & LVS_SINGLESEL)) a.tree->clearSelection();
        item->setSelected((nState & LVIS_SELECTED) != 0);
    }
    return TRUE;
}

int CListCtrl::GetNextItem(int nItem, int nFlags) const
{
    const ListViewAccess a(this);
    if (!a) return -1;
    // Starts after nItem, so -1 begins at row 0, as does anything lower. An item must meet every
    // flag given, and LVNI_ALL, being 0, accepts the first one reached.
    for (int i = std::max(nItem + 1, 0); i < a.tree->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = a.tree->topLevelItem(i);
        if ((nFlags & LVNI_SELECTED) && !item->isSelected()) continue;
        if ((nFlags & LVNI_FOCUSED) && a.tree->currentItem() != item) continue;
        return i;
    }
    return -1;
}

UINT CListCtrl::GetSelectedCount() const
{
    const ListViewAccess a(this);
    return a ? UINT(a.tree->selectedItems().size()) : 0;
}

POSITION CListCtrl::GetFirstSelectedItemPosition() const
{
    const int first = GetNextItem(-1, LVNI_SELECTED);
    // A position is the row plus one, so that row 0 becomes 1 and differs from null, the end of
    // the walk.
    return first < 0 ? nullptr : reinterpret_cast<POSITION>(intptr_t(first) + 1);
}

int CListCtrl::GetNextSelectedItem(POSITION& pos) const
{
    // Undoes the plus one: position 5 is row 4. pos must not be null, which would stand for row
    // -1.
    const int current = int(reinterpret_cast<intptr_t>(pos)) - 1;
    // The next row is found before this one is returned, so the caller may deselect the returned
    // row and walk on. Positions are row numbers, so inserting or deleting rows during the walk
    // changes which items they mean.
    const int next = GetNextItem(current, LVNI_SELECTED);
    pos = next < 0 ? nullptr : reinterpret_cast<POSITION>(intptr_t(next) + 1);
    return current;
}

BOOL CListCtrl::GetCheck(int nItem) const
{
    const ListViewAccess a(this);
    QTreeWidgetItem* item = a ? a.Item(nItem) : nullptr;
    return item && item->checkState(0) == Qt::Checked;
}

BOOL CListCtrl::SetCheck(int nItem, BOOL fCheck)
{
    const ListViewAccess a(this);
    QTreeWidgetItem* item = a ? a.Item(nItem) : nullptr;
    // Refused without the style, since giving the item a check state would make a box appear.
    if (!item || !(a.ExStyle() & LVS_EX_CHECKBOXES)) return FALSE;
    item->setCheckState(0, fCheck ? Qt::Checked : Qt::Unchecked);
    return TRUE;
}

BOOL CListCtrl::EnsureVisible(int nItem, BOOL)
{
    const ListViewAccess a(this);
    QTreeWidgetItem* item = a ? a.Item(nItem) : nullptr;
    if (!item) return FALSE;
    a.tree->scrollToItem(item);
    return TRUE;
}

BOOL CListCtrl::GetItemRect(int nItem, LPRECT lpRect, UINT) const
{
    const ListViewAccess a(this);
    QTreeWidgetItem* item = a ? a.Item(nItem) : nullptr;
    if (!item || !lpRect) return FALSE;
    const QRect row = a.tree->visualItemRect(item);
    // Scrolling right by 30 pixels puts the first column's left edge at -30. The bottom gets one
    // added because QRect::bottom is the last pixel inside, while a RECT ends just past it: a row
    // at 40 that is 20 high gives 59, then 60.
    const int left = -a.tree->horizontalScrollBar()->value();
    *lpRect = CRect(left, row.top(), left + a.tree->header()->length(), row.bottom() + 1);
    return TRUE;
}

BOOL CListCtrl::GetSubItemRect(int nItem, int nSubItem, int, CRect& rect) const
{
    const ListViewAccess a(this);
    QTreeWidgetItem* item = a ? a.Item(nItem) : nullptr;
    if (!item || nSubItem < 0 || nSubItem >= a.tree->columnCount()) return FALSE;
    const QRect row = a.tree->visualItemRect(item);
    // This position already allows for sideways scrolling, so no scroll value is subtracted here.
    const int left = a.tree->header()->sectionViewportPosition(nSubItem);
    rect = CRect(left, row.top(), left + a.tree->columnWidth(nSubItem), row.bottom() + 1);
    return TRUE;
}

int CListCtrl::GetTopIndex() const
{
    const ListViewAccess a(this);
    if (!a) return 0;
    // Takes the item at a point just inside the top left corner of the rows; with none there the
    // answer is 0.
    QTreeWidgetItem* item = a.tree->itemAt(1, 1);
    return item ? a.tree->indexOfTopLevelItem(item) : 0;
}

int CListCtrl::GetCountPerPage() const
{
    const ListViewAccess a(this);
    if (!a) return 0;
    int row = a.tree->topLevelItemCount() ? a.tree->visualItemRect(a.tree->topLevelItem(0)).height() : 0;
    // Stands in for the row height when there is no item to measure, and also keeps the division
    // below from dividing by zero.
    if (row <= 0) row = a.tree->fontMetrics().height() + 4;
    // Counts whole rows only: 205 pixels at 20 a row give 10. The least answer is 1, even for a
    // list lower than one row.
    return std::max(1, a.tree->viewport()->height() / row);
}

DWORD CListCtrl::GetExtendedStyle() const
{
    const ListViewAccess a(this);
    return a ? a.ExStyle() : 0;
}

DWORD CListCtrl::SetExtendedStyle(DWORD dwNewStyle)
{
    const ListViewAccess a(this);
    if (!a) return 0;
    const DWORD previous = a.ExStyle();
    // The new style replaces the old one entirely, so a caller who wants to keep bits has to
    // include them. It is stored before the loop because MakeCheckable reads it back.
    a.tree->setProperty(kExStyleProperty, uint(dwNewStyle));
    for (int i = 0; i < a.tree->topLevelItemCount(); ++i)
        a.MakeCheckable(a.tree->topLevelItem(i));
    return previous;
}

BOOL CListCtrl::SortItems(PFNLVCOMPARE pfnCompare, DWORD_PTR dwData)
{
    const ListViewAccess a(this);
    if (!a || !pfnCompare) return FALSE;
    CQuietChange quiet(*a.record);
    // The current and selected items are remembered by pointer, since their rows change and Qt
    // drops both states when items leave the tree.
    QTreeWidgetItem* current = a.tree->currentItem();
    std::vector<QTreeWidgetItem*> items;
    std::vector<QTreeWidgetItem*> selected;
    for (int i = 0; i < a.tree->topLevelItemCount(); ++i) {
        items.push_back(a.tree->topLevelItem(i));
        if (items.back()->isSelected()) selected.push_back(items.back());
    }
    const auto value = [](const QTreeWidgetItem* item) {
        return LPARAM(item->data(0, Qt::UserRole).toLongLong());
    };
    // pfnCompare sees the items' values, not their texts or rows. A negative result puts the first
    // item ahead; items that compare equal keep their order.
    std::stable_sort(items.begin(), items.end(), [&](const QTreeWidgetItem* x, const QTreeWidgetItem* y) {
        return pfnCompare(value(x), value(y), LPARAM(dwData)) < 0;
    });
    // Taking an item out does not delete it, so until the next loop puts them back the items
    // vector is what still refers to them. Texts, values and check states travel with the items.
    while (a.tree->topLevelItemCount())
        a.tree->takeTopLevelItem(0);
    for (QTreeWidgetItem* item : items)
        a.tree->addTopLevelItem(item);
    // Selecting works only for an item that is in a tree, so this waits until all are back. The
    // current item follows with NoUpdate, which leaves the restored selection as it is.
    for (QTreeWidgetItem* item : selected)
        item->setSelected(true);
    if (current) a.tree->setCurrentItem(current, 0, QItemSelectionModel::NoUpdate);
    return TRUE;
}
