/*
 * Implements a tree control on a QTreeWidget, with the item pointers serving as HTREEITEM handles.
 * The widget keeps a set of its live items: InsertItem adds to it, deletion takes items out before
 * they are freed, and the methods that take a handle check it there before using it. Qt's signals
 * for selection, expansion and clicks become notifications to the parent, found anew through the
 * window handle each time. Label editing runs from EditLabel through the item delegate, with
 * m_editing and m_editEndReported shared between them so that the end of an edit is reported once.
 */
#include "platform/gui/TreeCtrl.h"

#include "platform/gui/ImageList.h"
#include "platform/gui/LetterGate.h"
#include "platform/gui/QtText.h"
#include "platform/gui/WndRecord.h"

#include <QApplication>
#include <QIcon>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QStyledItemDelegate>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <unordered_set>

IMPLEMENT_DYNAMIC(CTreeCtrl, CWnd)

namespace {

// Knows its live items, so that a handle of a deleted one finds nothing rather than freed memory.
class CTreeWidget : public QTreeWidget
{
public:
    using QTreeWidget::QTreeWidget;

    // Only compares the address with the set and does not read through it, so a stale or made-up
    // handle gives null. TVI_ROOT is not in the set either; callers that accept it test for it
    // first.
    QTreeWidgetItem* Live(HTREEITEM hItem) const
    {
        auto* item = reinterpret_cast<QTreeWidgetItem*>(hItem);
        return item && m_items.count(item) ? item : nullptr;
    }
    void Adopt(QTreeWidgetItem* item) { m_items.insert(item); }
    // Deleting a QTreeWidgetItem deletes its whole subtree, so the children's handles have to go
    // as well. The drop highlight is dropped with its item, as HighlightForDrop would otherwise
    // write to a freed one the next time it moves.
    void Forget(QTreeWidgetItem* item)
    {
        for (int i = 0; i < item->childCount(); ++i)
            Forget(item->child(i));
        if (item == m_dropHighlight) m_dropHighlight = nullptr;
        m_items.erase(item);
    }
    void ForgetAll()
    {
        m_items.clear();
        m_dropHighlight = nullptr;
    }

    // The drop-highlighted item, drawn in the selection's colours.
    QTreeWidgetItem* m_dropHighlight = nullptr;
    // At most one item is highlighted: the old one gets empty brushes, which give it back its
    // default colours, before the new one is painted. Null just clears the highlight. The active
    // palette group is used so that the colours stay the same while the tree does not have the
    // focus.
    void HighlightForDrop(QTreeWidgetItem* item)
    {
        if (m_dropHighlight) {
            m_dropHighlight->setBackground(0, QBrush());
            m_dropHighlight->setForeground(0, QBrush());
        }
        m_dropHighlight = item;
        if (item) {
            item->setBackground(0, palette().brush(QPalette::Active, QPalette::Highlight));
            item->setForeground(0, palette().brush(QPalette::Active, QPalette::HighlightedText));
        }
    }

    // The item whose label is being edited, and whether its end was reported.
    QTreeWidgetItem* m_editing = nullptr;
    // Set once a commit has been reported, so that the closing of the editor that follows is not
    // reported as a cancel too.
    bool m_editEndReported = false;
    // Where the mouse last went down, in viewport coordinates. Qt starts a drag only after the
    // mouse has moved some way, perhaps onto another row, so startDrag takes the item from here.
    QPoint m_pressPoint;
    size_t Count() const { return m_items.size(); }

    // The normal image list (not owned) and the icon an item shows from it.
    CImageList* m_pImages = nullptr;
    // Only the normal image is shown. With no list, a negative number or an image the list does
    // not give, the icon is cleared.
    void ShowImage(QTreeWidgetItem* item) const
    {
        const int image = item->data(0, kImageRole).toInt();
        const QImage picture = m_pImages && image >= 0 ? m_pImages->GetImage(image) : QImage();
        item->setIcon(0, picture.isNull() ? QIcon() : QIcon(QPixmap::fromImage(picture)));
    }
    // The item's own data value takes Qt::UserRole, so the two image numbers use the roles after
    // it.
    static constexpr int kImageRole = Qt::UserRole + 1;
    static constexpr int kSelectedImageRole = Qt::UserRole + 2;

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        m_pressPoint = event->position().toPoint();
        QTreeWidget::mousePressEvent(event);
    }
    void startDrag(Qt::DropActions) override;

private:
    // Holds exactly the items put in by InsertItem and not yet deleted; its size is the control's
    // item count.
    std::unordered_set<QTreeWidgetItem*> m_items;
};

HTREEITEM HandleOf(QTreeWidgetItem* item)
{
    return reinterpret_cast<HTREEITEM>(item);
}

TVITEM ItemInfo(QTreeWidgetItem* item)
{
    // For a null item everything stays zero, so the owner sees a null hItem, for instance as the
    // old item of a first selection.
    TVITEM info{};
    if (item) {
        info.mask = TVIF_HANDLE | TVIF_PARAM;
        info.hItem = HandleOf(item);
        info.lParam = LPARAM(item->data(0, Qt::UserRole).toLongLong());
    }
    return info;
}

void NotifyTree(HWND hWnd, UINT code, UINT action, QTreeWidgetItem* oldItem, QTreeWidgetItem* newItem,
                QPoint point = QPoint())
{
    // Looked up by handle for each notification, so a window that is gone is passed over; the
    // shared pointer keeps the record alive while the owner's handler runs.
    const std::shared_ptr<CWndRecord> record = FindRecord(hWnd);
    if (!record) return;
    NMTREEVIEW notify{};
    notify.action = action;
    notify.itemOld = ItemInfo(oldItem);
    notify.itemNew = ItemInfo(newItem);
    notify.ptDrag = POINT{point.x(), point.y()};
    NotifyParent(*record, notify.hdr, code);
}

std::shared_ptr<CWndRecord> RecordOfTree(const QWidget* tree)
{
    // Goes from the widget to the handle and back to the record to get a shared pointer rather
    // than a plain one.
    const CWndRecord* own = RecordOfWidget(tree);
    return own ? FindRecord(own->hWnd) : nullptr;
}

void CTreeWidget::startDrag(Qt::DropActions)
{
    // The owner runs the drag itself, as it hears of it.
    const std::shared_ptr<CWndRecord> record = RecordOfTree(this);
    QTreeWidgetItem* item = itemAt(m_pressPoint);
    // Qt's own drag is never started, as the base class is not called; a press on empty space
    // reports nothing.
    if (!record || !item || (record->style & TVS_DISABLEDRAGDROP)) return;
    NotifyTree(record->hWnd, TVN_BEGINDRAG, 0, nullptr, item, m_pressPoint);
}

// Reports the label's edit to the owner: the new text when committed (kept when the owner answers
// TRUE), null when cancelled.
LRESULT NotifyLabelEdit(CTreeWidget* tree, UINT code, QTreeWidgetItem* item, const QString* text)
{
    const std::shared_ptr<CWndRecord> record = RecordOfTree(tree);
    if (!record) return 0;
    NMTVDISPINFO notify{};
    notify.item = ItemInfo(item);
    // The notification points into this string's buffer, so it has to live until NotifyParent
    // returns. The size counts the closing null: a label of 4 bytes gives a cchTextMax of 5.
    CString bytes = text ? FromQString(*text) : CString();
    if (text) {
        notify.item.mask |= TVIF_TEXT;
        notify.item.pszText = bytes.GetBuffer(bytes.GetLength());
        notify.item.cchTextMax = bytes.GetLength() + 1;
    }
    return NotifyParent(*record, notify.hdr, code);
}

// Carries the end of a label edit to the owner. On a commit Qt calls setModelData first and then
// emits closeEditor; on a cancel only closeEditor comes, which is how the two are told apart.
class CLabelEditDelegate : public QStyledItemDelegate
{
public:
    explicit CLabelEditDelegate(CTreeWidget* tree) : QStyledItemDelegate(tree), m_tree(tree)
    {
        QObject::connect(this, &QAbstractItemDelegate::closeEditor, tree, [tree] {
            QTreeWidgetItem* item = tree->m_editing;
            // Cleared before the owner is told of a cancel, so IsEditingLabel is already FALSE in
            // its handler. During a commit's notification it is still TRUE.
            tree->m_editing = nullptr;
            if (!item) return;
            // Takes back the flag that EditLabel gave the item for this one edit.
            item->setFlags(item->flags() & ~Qt::ItemIsEditable);
            if (!tree->m_editEndReported) NotifyLabelEdit(tree, TVN_ENDLABELEDIT, item, nullptr);
        });
    }

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override
    {
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        GuardLetters(editor);
        return editor;
    }

    void setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex&) const override
    {
        auto* line = qobject_cast<QLineEdit*>(editor);
        QTreeWidgetItem* item = m_tree->m_editing;
        if (!line || !item || m_tree->m_editEndReported) return;
        // Set before the owner is asked: a handler that opens a message box takes the focus from
        // the editor, which can make Qt commit again, and the test above then stops a second
        // report.
        m_tree->m_editEndReported = true;
        const QString text = line->text();
        // The owner may delete the item in its handler, so the item is checked once more before
        // the text is written. If the owner answers 0, the old label stays.
        if (NotifyLabelEdit(m_tree, TVN_ENDLABELEDIT, item, &text) && m_tree->Live(HandleOf(item)))
            item->setText(0, text);
    }

private:
    CTreeWidget* m_tree;
};

QWidget* MakeTreeView(const CREATESTRUCT& cs, QWidget* parent)
{
    const DWORD style = DWORD(cs.style);
    auto* tree = new CTreeWidget(parent);
    tree->setHeaderHidden(true);
    tree->setColumnCount(1);
    tree->setRootIsDecorated((style & TVS_LINESATROOT) != 0);
    tree->setSelectionMode(QAbstractItemView::SingleSelection);
    tree->setItemDelegate(new CLabelEditDelegate(tree));
    // With no triggers Qt does not open an editor on its own, so an edit begins only in EditLabel,
    // after the owner has been asked.
    tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tree->setDragEnabled(!(style & TVS_DISABLEDRAGDROP));
    // The frame goes only when none of the plain, client-edge and static-edge border styles is
    // asked for.
    if (!(style & WS_BORDER) && !(cs.dwExStyle & (WS_EX_CLIENTEDGE | WS_EX_STATICEDGE)))
        tree->setFrameStyle(QFrame::NoFrame);
    return tree;
}

void ConnectTreeView(CWndRecord& record)
{
    auto* tree = dynamic_cast<CTreeWidget*>(record.widget.data());
    if (!tree) return;
    // The handlers keep the handle rather than the record, which may be gone by the time a signal
    // arrives. The tree is the context of each connection, so they end with it.
    const HWND hWnd = record.hWnd;
    QObject::connect(tree, &QTreeWidget::currentItemChanged, tree,
                     [hWnd](QTreeWidgetItem* current, QTreeWidgetItem* previous) {
                         // Qt does not say whether the mouse, the keyboard or the program changed
                         // the item, so the action is always TVC_UNKNOWN. SelectItem and deleting
                         // the current item come through here as well.
                         NotifyTree(hWnd, TVN_SELCHANGED, TVC_UNKNOWN, previous, current);
                     });
    QObject::connect(tree, &QTreeWidget::itemExpanded, tree, [hWnd](QTreeWidgetItem* item) {
        NotifyTree(hWnd, TVN_ITEMEXPANDED, TVE_EXPAND, nullptr, item);
    });
    QObject::connect(tree, &QTreeWidget::itemCollapsed, tree, [hWnd](QTreeWidgetItem* item) {
        NotifyTree(hWnd, TVN_ITEMEXPANDED, TVE_COLLAPSE, nullptr, item);
    });
    QObject::connect(tree, &QTreeWidget::itemClicked, tree, [hWnd] {
        if (const std::shared_ptr<CWndRecord> r = FindRecord(hWnd)) {
            NMHDR hdr{};
            NotifyParent(*r, hdr, NM_CLICK);
        }
    });
    QObject::connect(tree, &QTreeWidget::itemDoubleClicked, tree, [hWnd] {
        if (const std::shared_ptr<CWndRecord> r = FindRecord(hWnd)) {
            NMHDR hdr{};
            NotifyParent(*r, hdr, NM_DBLCLK);
        }
    });
}

bool TreeViewProc(CWndRecord&, UINT message, WPARAM, LPARAM, LRESULT& result)
{
    if (message != WM_GETDLGCODE) return false;
    // Asks the dialog to leave the arrow keys and characters to the tree, which moves and searches
    // with them, rather than use them to go between controls. Other messages are left unanswered.
    result = DLGC_WANTARROWS | DLGC_WANTCHARS;
    return true;
}

CWnd* NewTreeView()
{
    return new CTreeCtrl;
}

CTreeWidget* TreeOf(const CWnd* wnd)
{
    return dynamic_cast<CTreeWidget*>(wnd->GetQWidget());
}

} // namespace

const CWndClassInfo g_treeViewClass = {"SysTreeView32", MakeTreeView, ConnectTreeView, TreeViewProc,
                                       nullptr,         nullptr,      nullptr,         NewTreeView};

BOOL CTreeCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CWnd::Create("SysTreeView32", nullptr, dwStyle, rect, pParentWnd, nID);
}

// Returns null when the parent's handle is stale, but a stale hInsertAfter, or one under another
// parent, only puts the item at the end, as do null and TVI_LAST.
HTREEITEM CTreeCtrl::InsertItem(LPCTSTR lpszItem, HTREEITEM hParent, HTREEITEM hInsertAfter)
{
    CTreeWidget* tree = TreeOf(this);
    if (!tree) return nullptr;
    QTreeWidgetItem* parent = nullptr;
    if (hParent && hParent != TVI_ROOT) {
        parent = tree->Live(hParent);
        if (!parent) return nullptr;
    }
    // Top-level items hang from Qt's invisible root, yet their parent() is null. So parent stays
    // null for the comparison with hInsertAfter's parent, while holder is the item that really
    // takes the child.
    QTreeWidgetItem* holder = parent ? parent : tree->invisibleRootItem();
    const QString text = ToQString(lpszItem);
    int index = holder->childCount();
    if (hInsertAfter == TVI_FIRST) {
        index = 0;
    } else if (hInsertAfter == TVI_SORT) {
        index = 0;
        // Relies on the siblings being in order already. Equal texts are passed over, so the new
        // item goes after them: "pear" among "Apple", "Pear" and "Plum" stops at index 2.
        while (index < holder->childCount() &&
               holder->child(index)->text(0).compare(text, Qt::CaseInsensitive) <= 0)
            ++index;
    } else if (hInsertAfter != TVI_LAST && hInsertAfter) {
        QTreeWidgetItem* after = tree->Live(hInsertAfter);
        if (after && after->parent() == parent) index = holder->indexOfChild(after) + 1;
    }
    auto* item = new QTreeWidgetItem;
    item->setText(0, text);
    item->setData(0, Qt::UserRole, QVariant::fromValue(qlonglong(0)));
    item->setData(0, CTreeWidget::kImageRole, 0);
    item->setData(0, CTreeWidget::kSelectedImageRole, 0);
    holder->insertChild(index, item);
    // Without this the returned handle would be refused by the other methods.
    tree->Adopt(item);
    return HandleOf(item);
}

BOOL CTreeCtrl::DeleteItem(HTREEITEM hItem)
{
    if (hItem == TVI_ROOT) return DeleteAllItems();
    CTreeWidget* tree = TreeOf(this);
    QTreeWidgetItem* item = tree ? tree->Live(hItem) : nullptr;
    if (!item) return FALSE;
    // Must come before the delete, as it walks the children. Deleting can also change the current
    // item and so notify the owner, who then already finds the old handles dead.
    tree->Forget(item);
    delete item;
    return TRUE;
}

BOOL CTreeCtrl::DeleteAllItems()
{
    CTreeWidget* tree = TreeOf(this);
    if (!tree) return FALSE;
    // The handles go first, so that a handler running while the tree empties cannot reach an item
    // being freed.
    tree->ForgetAll();
    tree->clear();
    return TRUE;
}

UINT CTreeCtrl::GetCount() const
{
    CTreeWidget* tree = TreeOf(this);
    return tree ? UINT(tree->Count()) : 0;
}

HTREEITEM CTreeCtrl::GetRootItem() const
{
    CTreeWidget* tree = TreeOf(this);
    return tree && tree->topLevelItemCount() ? HandleOf(tree->topLevelItem(0)) : nullptr;
}

HTREEITEM CTreeCtrl::GetChildItem(HTREEITEM hItem) const
{
    CTreeWidget* tree = TreeOf(this);
    if (!tree) return nullptr;
    // Null means the root here, as TVI_ROOT does, so both give the first top-level item. A stale
    // handle gives null instead.
    QTreeWidgetItem* item = hItem == TVI_ROOT || !hItem ? tree->invisibleRootItem() : tree->Live(hItem);
    return item && item->childCount() ? HandleOf(item->child(0)) : nullptr;
}

HTREEITEM CTreeCtrl::GetNextSiblingItem(HTREEITEM hItem) const
{
    CTreeWidget* tree = TreeOf(this);
    QTreeWidgetItem* item = tree ? tree->Live(hItem) : nullptr;
    if (!item) return nullptr;
    // Top-level items have no parent() but are still siblings, held by the invisible root.
    QTreeWidgetItem* holder = item->parent() ? item->parent() : tree->invisibleRootItem();
    const int index = holder->indexOfChild(item) + 1;
    return index < holder->childCount() ? HandleOf(holder->child(index)) : nullptr;
}

HTREEITEM CTreeCtrl::GetPrevSiblingItem(HTREEITEM hItem) const
{
    CTreeWidget* tree = TreeOf(this);
    QTreeWidgetItem* item = tree ? tree->Live(hItem) : nullptr;
    if (!item) return nullptr;
    QTreeWidgetItem* holder = item->parent() ? item->parent() : tree->invisibleRootItem();
    const int index = holder->indexOfChild(item) - 1;
    return index >= 0 ? HandleOf(holder->child(index)) : nullptr;
}

HTREEITEM CTreeCtrl::GetParentItem(HTREEITEM hItem) const
{
    CTreeWidget* tree = TreeOf(this);
    QTreeWidgetItem* item = tree ? tree->Live(hItem) : nullptr;
    // Null for a top-level item as well as for a stale handle, so the two cannot be told apart by
    // the result.
    return item ? HandleOf(item->parent()) : nullptr;
}

HTREEITEM CTreeCtrl::GetSelectedItem() const
{
    CTreeWidget* tree = TreeOf(this);
    // The current item stands for the selection throughout this class, in SelectItem, GetItemState
    // and TVN_SELCHANGED alike.
    return tree ? HandleOf(tree->currentItem()) : nullptr;
}

HTREEITEM CTreeCtrl::GetNextItem(HTREEITEM hItem, UINT nCode) const
{
    switch (nCode) {
    case TVGN_ROOT:
        return GetRootItem();
    case TVGN_NEXT:
        return GetNextSiblingItem(hItem);
    case TVGN_PREVIOUS:
        return GetPrevSiblingItem(hItem);
    case TVGN_PARENT:
        return GetParentItem(hItem);
    case TVGN_CHILD:
        return GetChildItem(hItem);
    case TVGN_CARET:
        return GetSelectedItem();
    case TVGN_DROPHILITE:
        return GetDropHilightItem();
    case TVGN_FIRSTVISIBLE:
        return GetFirstVisibleItem();
    default:
        break;
    }
    // Only the next and previous visible codes are left, and both need a live item to start from.
    // They step over rows as displayed, across levels, leaving out what lies in collapsed
    // branches; other codes give null.
    CTreeWidget* tree = TreeOf(this);
    QTreeWidgetItem* item = tree ? tree->Live(hItem) : nullptr;
    if (!item) return nullptr;
    if (nCode == TVGN_NEXTVISIBLE) return HandleOf(tree->itemBelow(item));
    if (nCode == TVGN_PREVIOUSVISIBLE) return HandleOf(tree->itemAbove(item));
    return nullptr;
}

BOOL CTreeCtrl::ItemHasChildren(HTREEITEM hItem) const
{
    CTreeWidget* tree = TreeOf(this);
    QTreeWidgetItem* item = tree ? tree->Live(hItem) : nullptr;
    // An item marked by SetItemChildrenMark counts as having children even while it is empty,
    // which lets an owner fill a branch only when it is opened.
    return item && (item->childCount() > 0 || item->childIndicatorPolicy() == QTreeWidgetItem::ShowIndicator);
}

BOOL CTreeCtrl::SetItemChildrenMark(HTREEITEM hItem, BOOL bHasChildren)
{
    CTreeWidget* tree = TreeOf(this);
    QTreeWidgetItem* item = tree ? tree->Live(hItem) : nullptr;
    if (!item) return FALSE;
    // Clearing the mark goes back to Qt's rule for items with no children; an item with real ones
    // keeps its expand button.
    item->setChildIndicatorPolicy(bHasChildren ? QTreeWidgetItem::ShowIndicator
                                               : QTreeWidgetItem::DontShowIndicatorWhenChildless);
    return TRUE;
}

BOOL CTreeCtrl::SelectItem(HTREEITEM hItem)
{
    CTreeWidget* tree = TreeOf(this);
    if (!tree) return FALSE;
    if (!hItem) {
        // Leaves the tree with no current item; the owner hears of it with a null new item.
        tree->setCurrentItem(nullptr);
        return TRUE;
    }
    QTreeWidgetItem* item = tree->Live(hItem);
    if (!item) return FALSE;
    // Windows opens the way to the item it selects.
    for (QTreeWidgetItem* up = item->parent(); up; up = up->parent())
        up->setExpanded(true);
    // The owner gets TVN_SELCHANGED from inside this call, and gets none when the item is already
    // current. Parents opened above send their own TVN_ITEMEXPANDED first.
    tree->setCurrentItem(item);
    return TRUE;
}

BOOL CTreeCtrl::Expand(HTREEITEM hItem, UINT nCode)
{
    CTreeWidget* tree = TreeOf(this);
    QTreeWidgetItem* item = tree ? tree->Live(hItem) : nullptr;
    if (!item) return FALSE;
    // The action is in the two low bits and further flags are ignored. The owner is told through
    // the tree's signals, so nothing is sent when the item is already in the state asked for.
    switch (nCode & 3) {
    case TVE_EXPAND:
        item->setExpanded(true);
        break;
    case TVE_COLLAPSE:
        item->setExpanded(false);
        break;
    case TVE_TOGGLE:
        item->setExpanded(!item->isExpanded());
        break;
    default:
        return FALSE;
    }
    return TRUE;
}

BOOL CTreeCtrl::EnsureVisible(HTREEITEM hItem)
{
    CTreeWidget* tree = TreeOf(this);
    QTreeWidgetItem* item = tree ? tree->Live(hItem) : nullptr;
    if (!item) return FALSE;
    // An item inside a collapsed branch has no row to scroll to, so its ancestors are opened
    // first.
    for (QTreeWidgetItem* up = item->parent(); up; up = up->parent())
        up->setExpanded(true);
    tree->scrollToItem(item);
    return TRUE;
}

UINT CTreeCtrl::GetItemState(HTREEITEM hItem, UINT nStateMask) const
{
    CTreeWidget* tree = TreeOf(this);
    QTreeWidgetItem* item = tree ? tree->Live(hItem) : nullptr;
    if (!item) return 0;
    // Only the selected and expanded states are worked out; other bits in the mask come back as 0,
    // including the drop highlight, which GetDropHilightItem gives.
    UINT state = 0;
    if (tree->currentItem() == item) state |= TVIS_SELECTED;
    if (item->isExpanded()) state |= TVIS_EXPANDED;
    return state & nStateMask;
}

CString CTreeCtrl::GetItemText(HTREEITEM hItem) const
{
    CTreeWidget* tree = TreeOf(this);
    QTreeWidgetItem* item = tree ? tree->Live(hItem) : nullptr;
    return item ? FromQString(item->text(0)) : CString();
}

BOOL CTreeCtrl::SetItemText(HTREEITEM hItem, LPCTSTR lpszItem)
{
    CTreeWidget* tree = TreeOf(this);
    QTreeWidgetItem* item = tree ? tree->Live(hItem) : nullptr;
    if (!item) return FALSE;
    item->setText(0, ToQString(lpszItem));
    return TRUE;
}

DWORD_PTR CTreeCtrl::GetItemData(HTREEITEM hItem) const
{
    CTreeWidget* tree = TreeOf(this);
    QTreeWidgetItem* item = tree ? tree->Live(hItem) : nullptr;
    return item ? DWORD_PTR(item->data(0, Qt::UserRole).toLongLong()) : 0;
}

BOOL CTreeCtrl::SetItemData(HTREEITEM hItem, DWORD_PTR dwData)
{
    CTreeWidget* tree = TreeOf(this);
    QTreeWidgetItem* item = tree ? tree->Live(hItem) : nullptr;
    if (!item) return FALSE;
    // Stored as a signed 64-bit number and cast back in GetItemData, which keeps all the bits: a
    // value with every bit set is held as -1 and read back unchanged.
    item->setData(0, Qt::UserRole, QVariant::fromValue(qlonglong(dwData)));
    return TRUE;
}

BOOL CTreeCtrl::SortChildren(HTREEITEM hItem)
{
    CTreeWidget* tree = TreeOf(this);
    if (!tree) return FALSE;
    QTreeWidgetItem* holder = !hItem || hItem == TVI_ROOT ? tree->invisibleRootItem() : tree->Live(hItem);
    if (!holder) return FALSE;
    // Taking the children out does not delete them, so their handles stay live through the sort.
    // Only this level is reordered, and each child keeps its own subtree.
    QList<QTreeWidgetItem*> children = holder->takeChildren();
    // Stable, so that texts differing only in case keep their order. The comparison is the one
    // TVI_SORT uses, so a sorted branch can go on taking sorted inserts.
    std::stable_sort(children.begin(), children.end(),
                     [](const QTreeWidgetItem* a, const QTreeWidgetItem* b) {
                         return a->text(0).compare(b->text(0), Qt::CaseInsensitive) < 0;
                     });
    holder->addChildren(children);
    return TRUE;
}

CImageList* CTreeCtrl::SetImageList(CImageList* pImageList, int)
{
    CTreeWidget* tree = TreeOf(this);
    if (!tree) return nullptr;
    CImageList* previous = tree->m_pImages;
    // The tree keeps only the pointer, so the list has to outlive its use here. The second
    // argument is ignored: there is one list, and GetImageList returns it whatever kind is asked
    // for.
    tree->m_pImages = pImageList;
    if (pImageList) {
        const CSize size = pImageList->GetImageSize();
        tree->setIconSize(QSize(size.cx, size.cy));
    }
    // Icons are made when an item is shown, so each one is rebuilt from the new list; with a null
    // list they are all cleared, though the icon size stays.
    for (QTreeWidgetItemIterator it(tree); *it; ++it)
        tree->ShowImage(*it);
    return previous;
}

CImageList* CTreeCtrl::GetImageList(int) const
{
    CTreeWidget* tree = TreeOf(this);
    return tree ? tree->m_pImages : nullptr;
}

BOOL CTreeCtrl::SetItemImage(HTREEITEM hItem, int nImage, int nSelectedImage)
{
    CTreeWidget* tree = TreeOf(this);
    QTreeWidgetItem* item = tree ? tree->Live(hItem) : nullptr;
    if (!item) return FALSE;
    item->setData(0, CTreeWidget::kImageRole, nImage);
    // Kept for GetItemImage alone; ShowImage draws the normal image whether or not the item is
    // selected.
    item->setData(0, CTreeWidget::kSelectedImageRole, nSelectedImage);
    tree->ShowImage(item);
    return TRUE;
}

BOOL CTreeCtrl::GetItemImage(HTREEITEM hItem, int& nImage, int& nSelectedImage) const
{
    CTreeWidget* tree = TreeOf(this);
    QTreeWidgetItem* item = tree ? tree->Live(hItem) : nullptr;
    if (!item) return FALSE;
    nImage = item->data(0, CTreeWidget::kImageRole).toInt();
    nSelectedImage = item->data(0, CTreeWidget::kSelectedImageRole).toInt();
    return TRUE;
}

HTREEITEM CTreeCtrl::HitTest(CPoint pt, UINT* pFlags) const
{
    CTreeWidget* tree = TreeOf(this);
    QTreeWidgetItem* item = tree ? tree->itemAt(QPoint(pt.x, pt.y)) : nullptr;
    // An item is reported only as TVHT_ONITEM, without telling its icon, label or button apart.
    // The point is in viewport coordinates.
    if (pFlags) *pFlags = item ? TVHT_ONITEM : TVHT_NOWHERE;
    return HandleOf(item);
}

BOOL CTreeCtrl::GetItemRect(HTREEITEM hItem, LPRECT lpRect, BOOL bTextOnly) const
{
    CTreeWidget* tree = TreeOf(this);
    QTreeWidgetItem* item = tree ? tree->Live(hItem) : nullptr;
    if (!item || !lpRect) return FALSE;
    const QRect row = tree->visualItemRect(item);
    // An item without a row, such as one in a collapsed branch, has no rectangle.
    if (!row.isValid()) return FALSE;
    // Qt's right() and bottom() are the last pixel inside, while a RECT ends one past it: a row
    // starting at 20 and 50 wide has a right() of 69 and gives 70. Without bTextOnly the rectangle
    // spans the viewport's full width.
    const int left = bTextOnly ? row.left() : 0;
    const int right = bTextOnly ? row.right() + 1 : tree->viewport()->width();
    *lpRect = CRect(left, row.top(), right, row.bottom() + 1);
    return TRUE;
}

UINT CTreeCtrl::GetIndent() const
{
    CTreeWidget* tree = TreeOf(this);
    return tree ? UINT(tree->indentation()) : 0;
}

HTREEITEM CTreeCtrl::GetFirstVisibleItem() const
{
    CTreeWidget* tree = TreeOf(this);
    // A point just inside the top left corner lies in the top row, even one scrolled partly out of
    // view; an empty tree gives null.
    return tree ? HandleOf(tree->itemAt(QPoint(1, 1))) : nullptr;
}

BOOL CTreeCtrl::SelectDropTarget(HTREEITEM hItem)
{
    CTreeWidget* tree = TreeOf(this);
    if (!tree) return FALSE;
    QTreeWidgetItem* item = hItem ? tree->Live(hItem) : nullptr;
    // A stale handle fails and leaves the highlight where it was; only null takes it away.
    if (hItem && !item) return FALSE;
    tree->HighlightForDrop(item);
    return TRUE;
}

HTREEITEM CTreeCtrl::GetDropHilightItem() const
{
    CTreeWidget* tree = TreeOf(this);
    return tree ? HandleOf(tree->m_dropHighlight) : nullptr;
}

BOOL CTreeCtrl::EditLabel(HTREEITEM hItem)
{
    CTreeWidget* tree = TreeOf(this);
    QTreeWidgetItem* item = tree ? tree->Live(hItem) : nullptr;
    // One edit at a time: a second request fails until closeEditor has cleared m_editing.
    if (!item || tree->m_editing) return FALSE;
    // A nonzero answer from the owner forbids the edit, before anything has changed.
    if (NotifyLabelEdit(tree, TVN_BEGINLABELEDIT, item, nullptr)) return FALSE;
    tree->scrollToItem(item);
    // The delegate finds the item through these fields, so they are set before the editor opens.
    // The editable flag has to be there too, as Qt opens no editor for an item without it; the
    // delegate removes it when the editor closes.
    tree->m_editing = item;
    tree->m_editEndReported = false;
    item->setFlags(item->flags() | Qt::ItemIsEditable);
    tree->editItem(item, 0);
    return TRUE;
}

BOOL CTreeCtrl::IsEditingLabel() const
{
    CTreeWidget* tree = TreeOf(this);
    return tree && tree->m_editing != nullptr;
}

CImageList* CTreeCtrl::CreateDragImage(HTREEITEM hItem)
{
    CTreeWidget* tree = TreeOf(this);
    QTreeWidgetItem* item = tree ? tree->Live(hItem) : nullptr;
    if (!item) return nullptr;
    const QSize iconSize = tree->iconSize().isValid() ? tree->iconSize() : QSize(16, 16);
    const QFontMetrics metrics(tree->font());
    const int gap = 4;
    // Room for the icon, a gap, the text and 2 spare pixels: a 16-pixel icon with a 40-pixel text
    // makes 16 + 4 + 40 + 2 = 62. The height is that of the taller of icon and font.
    QImage image(iconSize.width() + gap + metrics.horizontalAdvance(item->text(0)) + 2,
                 std::max(iconSize.height(), metrics.height()), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    const QIcon icon = item->icon(0);
    // Without an icon its space stays empty, so the text stands at the same place either way.
    if (!icon.isNull())
        painter.drawPixmap(0, (image.height() - iconSize.height()) / 2, icon.pixmap(iconSize));
    painter.setFont(tree->font());
    painter.setPen(tree->palette().color(QPalette::Text));
    painter.drawText(QRect(iconSize.width() + gap, 0, image.width(), image.height()), Qt::AlignVCenter,
                     item->text(0));
    // Painting has to be finished before the image is handed on.
    painter.end();
    auto list = std::make_unique<CImageList>();
    if (list->AddImage(image) < 0) return nullptr;
    // The new list passes to the caller, who has to delete it; when the image cannot be added, it
    // is freed here and null returned.
    return list.release();
}
