#include "platform/gui/ListBox.h"

#include "platform/gui/ListItems.h"
#include "platform/gui/QtText.h"
#include "platform/gui/WndRecord.h"

#include <QListWidget>

IMPLEMENT_DYNAMIC(CListBox, CWnd)

namespace {

bool IsMultiple(DWORD style)
{
    return (style & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL)) != 0;
}

QWidget* MakeListBox(const CREATESTRUCT& cs, QWidget* parent)
{
    const DWORD style = DWORD(cs.style);
    auto* list = new QListWidget(parent);
    list->setSelectionMode(style & LBS_NOSEL         ? QAbstractItemView::NoSelection
                           : style & LBS_EXTENDEDSEL ? QAbstractItemView::ExtendedSelection
                           : style & LBS_MULTIPLESEL ? QAbstractItemView::MultiSelection
                                                     : QAbstractItemView::SingleSelection);
    list->setVerticalScrollBarPolicy(style & LBS_DISABLENOSCROLL ? Qt::ScrollBarAlwaysOn
                                                                 : Qt::ScrollBarAsNeeded);
    list->setHorizontalScrollBarPolicy(style & WS_HSCROLL ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    if (!(style & WS_BORDER) && !(cs.dwExStyle & (WS_EX_CLIENTEDGE | WS_EX_STATICEDGE)))
        list->setFrameStyle(QFrame::NoFrame);
    list->setUniformItemSizes(true);
    list->setFocusPolicy(Qt::StrongFocus);
    return list;
}

void ConnectListBox(CWndRecord& record)
{
    auto* list = qobject_cast<QListWidget*>(record.widget.data());
    if (!list) return;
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

bool ListBoxProc(CWndRecord& record, UINT message, WPARAM, LPARAM, LRESULT& result)
{
    switch (message) {
    case WM_SETFOCUS:
        NotifyParent(record, LBN_SETFOCUS);
        return true;
    case WM_KILLFOCUS:
        NotifyParent(record, LBN_KILLFOCUS);
        return true;
    case WM_GETDLGCODE:
        result = DLGC_WANTARROWS | DLGC_WANTCHARS;
        return true;
    default:
        return false;
    }
}

CWnd* NewListBox()
{
    return new CListBox;
}

} // namespace

const CWndClassInfo g_listBoxClass = {"LISTBOX", MakeListBox, ConnectListBox, ListBoxProc,
                                      nullptr,   nullptr,     nullptr,        NewListBox};

namespace {

// The list and its record, for the operations below; both null without a window.
struct ListAccess
{
    std::shared_ptr<CWndRecord> record;
    QListWidget* list = nullptr;

    explicit ListAccess(const CWnd* wnd) : record(FindRecord(wnd->m_hWnd))
    {
        list = record ? qobject_cast<QListWidget*>(record->widget.data()) : nullptr;
    }
    explicit operator bool() const { return list != nullptr; }
    QListWidgetItem* Item(int index) const
    {
        return index >= 0 && index < list->count() ? list->item(index) : nullptr;
    }
    std::function<QString(int)> TextAt() const
    {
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
    const ListAccess a(this);
    return a ? a.list->count() : LB_ERR;
}

int CListBox::AddString(LPCTSTR lpszItem)
{
    const ListAccess a(this);
    if (!a) return LB_ERR;
    const QString text = ToQString(lpszItem);
    const int index =
        a.record->style & LBS_SORT ? SortedPosition(a.list->count(), text, a.TextAt()) : a.list->count();
    CQuietChange quiet(*a.record);
    a.list->insertItem(index, text);
    return index;
}

int CListBox::InsertString(int nIndex, LPCTSTR lpszItem)
{
    const ListAccess a(this);
    if (!a || nIndex > a.list->count()) return LB_ERR;
    const int index = nIndex < 0 ? a.list->count() : nIndex;
    CQuietChange quiet(*a.record);
    a.list->insertItem(index, ToQString(lpszItem));
    return index;
}

int CListBox::DeleteString(UINT nIndex)
{
    const ListAccess a(this);
    if (!a || !a.Item(int(nIndex))) return LB_ERR;
    CQuietChange quiet(*a.record);
    delete a.list->takeItem(int(nIndex));
    return a.list->count();
}

void CListBox::ResetContent()
{
    if (const ListAccess a(this); a) {
        CQuietChange quiet(*a.record);
        a.list->clear();
    }
}

void CListBox::GetText(int nIndex, CString& rString) const
{
    const ListAccess a(this);
    QListWidgetItem* item = a ? a.Item(nIndex) : nullptr;
    rString = item ? FromQString(item->text()) : CString();
}

int CListBox::GetText(int nIndex, LPTSTR lpszBuffer) const
{
    const ListAccess a(this);
    QListWidgetItem* item = a ? a.Item(nIndex) : nullptr;
    if (!item) return LB_ERR;
    const CString text = FromQString(item->text());
    // The caller's buffer holds GetTextLen + 1 characters, as the framework asks of it.
    std::copy_n(text.GetString(), text.GetLength() + 1, lpszBuffer);
    return text.GetLength();
}

int CListBox::GetTextLen(int nIndex) const
{
    const ListAccess a(this);
    QListWidgetItem* item = a ? a.Item(nIndex) : nullptr;
    return item ? FromQString(item->text()).GetLength() : LB_ERR;
}

DWORD_PTR CListBox::GetItemData(int nIndex) const
{
    const ListAccess a(this);
    QListWidgetItem* item = a ? a.Item(nIndex) : nullptr;
    return item ? DWORD_PTR(item->data(Qt::UserRole).toULongLong()) : DWORD_PTR(LB_ERR);
}

int CListBox::SetItemData(int nIndex, DWORD_PTR dwItemData)
{
    const ListAccess a(this);
    QListWidgetItem* item = a ? a.Item(nIndex) : nullptr;
    if (!item) return LB_ERR;
    item->setData(Qt::UserRole, QVariant::fromValue(qulonglong(dwItemData)));
    return LB_OKAY;
}

void* CListBox::GetItemDataPtr(int nIndex) const
{
    return reinterpret_cast<void*>(GetItemData(nIndex));
}

int CListBox::SetItemDataPtr(int nIndex, void* pData)
{
    return SetItemData(nIndex, reinterpret_cast<DWORD_PTR>(pData));
}

int CListBox::GetCurSel() const
{
    const ListAccess a(this);
    if (!a) return LB_ERR;
    if (IsMultiple(a.record->style)) return a.list->currentRow() >= 0 ? a.list->currentRow() : LB_ERR;
    const QList<QListWidgetItem*> selected = a.list->selectedItems();
    return selected.isEmpty() ? LB_ERR : a.list->row(selected.front());
}

int CListBox::SetCurSel(int nSelect)
{
    const ListAccess a(this);
    if (!a || IsMultiple(a.record->style)) return LB_ERR;
    CQuietChange quiet(*a.record);
    QListWidgetItem* item = a.Item(nSelect);
    if (!item) {
        if (nSelect < 0) {
            a.list->clearSelection();
            a.list->setCurrentRow(-1);
        }
        return LB_ERR;
    }
    a.list->setCurrentItem(item);
    item->setSelected(true);
    a.list->scrollToItem(item);
    return nSelect;
}

int CListBox::GetSel(int nIndex) const
{
    const ListAccess a(this);
    QListWidgetItem* item = a ? a.Item(nIndex) : nullptr;
    return item ? (item->isSelected() ? 1 : 0) : LB_ERR;
}

int CListBox::SetSel(int nIndex, BOOL bSelect)
{
    const ListAccess a(this);
    if (!a || !IsMultiple(a.record->style)) return LB_ERR;
    CQuietChange quiet(*a.record);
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
    const ListAccess a(this);
    if (!a || !IsMultiple(a.record->style)) return LB_ERR;
    return int(a.list->selectedItems().size());
}

int CListBox::GetSelItems(int nMaxItems, int* rgIndex) const
{
    const ListAccess a(this);
    if (!a || !IsMultiple(a.record->style)) return LB_ERR;
    int count = 0;
    for (int i = 0; i < a.list->count() && count < nMaxItems; ++i) {
        if (a.list->item(i)->isSelected()) rgIndex[count++] = i;
    }
    return count;
}

int CListBox::GetCaretIndex() const
{
    const ListAccess a(this);
    return a && a.list->currentRow() >= 0 ? a.list->currentRow() : (a ? 0 : LB_ERR);
}

int CListBox::SetCaretIndex(int nIndex, BOOL bScroll)
{
    const ListAccess a(this);
    QListWidgetItem* item = a ? a.Item(nIndex) : nullptr;
    if (!item) return LB_ERR;
    CQuietChange quiet(*a.record);
    a.list->setCurrentItem(item, QItemSelectionModel::NoUpdate);
    if (bScroll) a.list->scrollToItem(item);
    return LB_OKAY;
}

int CListBox::FindString(int nStartAfter, LPCTSTR lpszItem) const
{
    const ListAccess a(this);
    return a ? FindListItem(a.list->count(), nStartAfter, ToQString(lpszItem), false, a.TextAt()) : LB_ERR;
}

int CListBox::FindStringExact(int nIndexStart, LPCTSTR lpszFind) const
{
    const ListAccess a(this);
    return a ? FindListItem(a.list->count(), nIndexStart, ToQString(lpszFind), true, a.TextAt()) : LB_ERR;
}

int CListBox::SelectString(int nStartAfter, LPCTSTR lpszItem)
{
    const ListAccess a(this);
    if (!a) return LB_ERR;
    const int index = FindString(nStartAfter, lpszItem);
    if (index < 0) return LB_ERR;
    if (IsMultiple(a.record->style)) {
        SetSel(index, TRUE);
        SetCaretIndex(index);
    } else {
        SetCurSel(index);
    }
    return index;
}

int CListBox::GetTopIndex() const
{
    const ListAccess a(this);
    if (!a || a.list->count() == 0) return a ? 0 : LB_ERR;
    const QModelIndex index = a.list->indexAt(QPoint(1, 1));
    return index.isValid() ? index.row() : 0;
}

int CListBox::SetTopIndex(int nIndex)
{
    const ListAccess a(this);
    QListWidgetItem* item = a ? a.Item(nIndex) : nullptr;
    if (!item) return LB_ERR;
    a.list->scrollToItem(item, QAbstractItemView::PositionAtTop);
    return LB_OKAY;
}
