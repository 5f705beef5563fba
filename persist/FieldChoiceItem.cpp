/*
 * Orders field choices by up to four keys packed into one DWORD. The sort hands slot indexes to a
 * callback, which fetches the two items and compares them key by key until one key differs.
 */
#include "persist/FieldChoiceItem.h"

#include "persist/PtrArrayEx.h"
#include "text/QuickSort.h"

namespace {

int CompareChoiceTexts(const CString& a, const CString& b, bool caseSensitive)
{
    return caseSensitive ? a.Compare(b) : a.CompareNoCase(b);
}

int CompareChoiceNumbers(int a, int b)
{
    // Compared rather than subtracted, because a - b can overflow for values far apart.
    return a < b ? -1 : (a > b ? 1 : 0);
}

int CompareChoiceKey(const CFieldChoiceItem& a, const CFieldChoiceItem& b, DWORD key)
{
    // The key bits are tested from name downwards, so the highest one set wins. A byte with flags
    // alone still counts as a key: 0x80 sorts by the second number, descending.
    const bool caseSensitive = (key & kChoiceKeyCaseSensitive) != 0;
    if (key & kChoiceKeyName) return CompareChoiceTexts(a.m_strName, b.m_strName, caseSensitive);
    if (key & kChoiceKeySecondText) return CompareChoiceTexts(a.m_strSecond, b.m_strSecond, caseSensitive);
    if (key & kChoiceKeyFirstNumber) return CompareChoiceNumbers(a.m_nFirst, b.m_nFirst);
    return CompareChoiceNumbers(a.m_nSecond, b.m_nSecond);
}

int CompareChoiceSlots(void* context, int i, int j, DWORD_PTR sortKeys)
{
    // Both slots are dereferenced unchecked, so the array must hold only non-null CFieldChoiceItem
    // pointers.
    const auto* items = static_cast<CPtrArrayEx*>(context);
    return CompareFieldChoiceItems(*static_cast<const CFieldChoiceItem*>(items->GetAt(i)),
                                   *static_cast<const CFieldChoiceItem*>(items->GetAt(j)),
                                   static_cast<DWORD>(sortKeys));
}

} // namespace

int CompareFieldChoiceItems(const CFieldChoiceItem& a, const CFieldChoiceItem& b, DWORD sortKeys)
{
    // Takes the top byte first: 0xA0080000 compares names descending (0x80 + 0x20), then, for
    // equal names, the first number ascending (0x08).
    for (int shift = 24; shift >= 0; shift -= 8) {
        const DWORD key = (sortKeys >> shift) & 0xFF;
        if (key == 0) continue;
        const int result = CompareChoiceKey(a, b, key);
        if (result != 0) {
            // Reduced to its sign first, since a text comparison may give any value, even the smallest.
            const int sign = result < 0 ? -1 : 1;
            return (key & kChoiceKeyDescending) ? -sign : sign;
        }
    }
    return 0;
}

void SortFieldChoiceItems(CPtrArrayEx* items, DWORD sortKeys)
{
    if (items == nullptr) return;
    QuickSort(items, static_cast<int>(items->GetSize()), CompareChoiceSlots, SwapArrayItems, sortKeys);
}
