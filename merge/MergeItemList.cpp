/*
 * Owns the items of a merge box and keeps their order, which is also the order of storing and
 * searching. The current item and the selection are held as Ids, not pointers, so removing an item
 * leaves them untouched and they may name nothing. Moving and scaling go through the items' edges
 * in inches. The whole list is stored as one packed text whose elements are themselves packed
 * texts.
 */
#include "merge/MergeItemList.h"

#include "persist/CommaText.h"
#include "text/NumberText.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

// The fixed elements of a list text around its items: the version, the count, the current Id and the
// selection.
constexpr int kListFixedElements = 4;

// The item given its four edges in inches.
void PlaceItem(CMergeItem& item, double left, double top, double right, double bottom)
{
    // Position and size are each brought to the item's decimals separately, the size from the
    // difference of the unrounded edges.
    item.m_x = MergeItemInches(left);
    item.m_y = MergeItemInches(top);
    item.m_w = MergeItemInches(right - left);
    item.m_h = MergeItemInches(bottom - top);
}

} // namespace

CMergeItemList& CMergeItemList::operator=(const CMergeItemList& other)
{
    // Without this test, assigning a list to itself would delete its items, and CopyFrom would
    // then return at once and leave it empty.
    if (this != &other) {
        DeleteAll();
        CopyFrom(other);
    }
    return *this;
}

bool CMergeItemList::operator==(const CMergeItemList& other) const
{
    // Equal sizes are settled first, so the loops below can use one index for both lists. Ids
    // differ here by letter case, unlike in FindById.
    if (m_items.size() != other.m_items.size() || m_strCurrentId != other.m_strCurrentId ||
        m_selection.GetSize() != other.m_selection.GetSize())
        return false;
    for (size_t i = 0; i < m_items.size(); ++i)
        if (!(*m_items[i] == *other.m_items[i])) return false;
    for (INT_PTR i = 0; i < m_selection.GetSize(); ++i)
        if (m_selection[i] != other.m_selection[i]) return false;
    return true;
}

// DeleteAll alone would keep the current Id and the selection.
void CMergeItemList::Clear()
{
    DeleteAll();
    m_strCurrentId.Empty();
    m_selection.RemoveAll();
}

void CMergeItemList::Add(std::unique_ptr<CMergeItem> item)
{
    // A null is dropped, so every pointer held is valid and the loops need no check. Ids are not
    // compared: with duplicates, FindById finds the earlier item.
    if (item) m_items.push_back(std::move(item));
}

std::unique_ptr<CMergeItem> CMergeItemList::Remove(const CMergeItem* item)
{
    // The search goes by address, not by Id.
    const auto found =
        std::find_if(m_items.begin(), m_items.end(),
                     [item](const std::unique_ptr<CMergeItem>& held) { return held.get() == item; });
    if (found == m_items.end()) return nullptr;
    // Ownership moves out before the erase, which would otherwise destroy the item.
    std::unique_ptr<CMergeItem> taken = std::move(*found);
    m_items.erase(found);
    return taken;
}

void CMergeItemList::CopyFrom(const CMergeItemList& other)
{
    if (this == &other) return;
    // Pointers obtained earlier from GetAt or FindById are dangling after this.
    DeleteAll();
    for (const auto& item : other.m_items)
        m_items.push_back(std::make_unique<CMergeItem>(*item));
    m_strCurrentId = other.m_strCurrentId;
    m_selection.Copy(other.m_selection);
}

CMergeItem* CMergeItemList::FindById(const CString& id) const
{
    if (id.IsEmpty()) return nullptr;
    for (const auto& item : m_items)
        if (item->m_strId.CompareNoCase(id) == 0) return item.get();
    return nullptr;
}

void CMergeItemList::AddToSelection(const CString& id)
{
    m_selection.Add(id);
    std::vector<CString> sorted;
    for (INT_PTR i = 0; i < m_selection.GetSize(); ++i)
        sorted.push_back(m_selection[i]);
    // Plain byte order, so "B" comes before "a". Sorting makes the comparison of two lists
    // independent of the order of selecting. An Id added twice stays twice, and
    // RemoveFromSelection takes out one.
    std::sort(sorted.begin(), sorted.end(),
              [](const CString& a, const CString& b) { return std::strcmp(a, b) < 0; });
    for (size_t i = 0; i < sorted.size(); ++i)
        m_selection[INT_PTR(i)] = sorted[i];
}

BOOL CMergeItemList::RemoveFromSelection(const CString& id)
{
    for (INT_PTR i = 0; i < m_selection.GetSize(); ++i) {
        if (m_selection[i] != id) continue;
        m_selection.RemoveAt(i);
        return TRUE;
    }
    return FALSE;
}

void CMergeItemList::MoveAll(double dx, double dy)
{
    for (const auto& item : m_items) {
        const double x = item->m_x.ToDouble(), y = item->m_y.ToDouble();
        PlaceItem(*item, x + dx, y + dy, x + item->m_w.ToDouble() + dx, y + item->m_h.ToDouble() + dy);
    }
}

void CMergeItemList::ScaleAll(double factorX, double factorY)
{
    for (const auto& item : m_items) {
        const double x = item->m_x.ToDouble(), y = item->m_y.ToDouble();
        // With x 1, width 2 and factor 3 the edges become 3 and 9, so the width becomes 6.
        PlaceItem(*item, x * factorX, y * factorY, (x + item->m_w.ToDouble()) * factorX,
                  (y + item->m_h.ToDouble()) * factorY);
        item->ScaleRendition(factorX, factorY);
    }
}

CString CMergeItemList::WriteText() const
{
    CStringArray list;
    list.Add("d");
    list.Add(IntToString(GetCount()));
    for (const auto& item : m_items)
        list.Add(item->WriteText());
    list.Add(m_strCurrentId);
    // Packed into one element, the selection leaves the total at the item count plus four, however
    // many Ids it has.
    list.Add(EncodeStringList(m_selection));
    return EncodeStringList(list);
}

BOOL CMergeItemList::ReadText(LPCTSTR text)
{
    Clear();
    CStringArray list;
    if (!text || !DecodeStringList(text, list) || list.GetSize() < kListFixedElements || list[0] != "d")
        return FALSE;
    int count = 0;
    // For two items the list must have six elements: "d", "2", the items at 2 and 3, the current
    // Id at 4 and the selection at 5.
    if (!ParseInt(list[1], count) || count < 0 || list.GetSize() != INT_PTR(count) + kListFixedElements)
        return FALSE;
    for (int i = 0; i < count; ++i) {
        auto item = std::make_unique<CMergeItem>();
        // The item joins the list only after its text has been read, so a half-read one is
        // destroyed here. The current Id and selection are still empty at this point.
        if (!item->ReadText(list[2 + i])) return FALSE;
        m_items.push_back(std::move(item));
    }
    m_strCurrentId = list[count + 2];
    // If only the selection fails to decode, the result is FALSE although the items and the
    // current Id are already in place.
    return DecodeStringList(list[count + 3], m_selection);
}
