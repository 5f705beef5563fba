/*
 * Searches and sorted insertion over a list seen only through a count and a callback giving the
 * text at an index, so neither function holds items or state.
 */
#include "platform/gui/ListItems.h"

int FindListItem(int count, int startAfter, const QString& text, bool exact,
                 const std::function<QString(int)>& textAt)
{
    if (count <= 0) return -1;
    // With 5 items and startAfter 3 the order is 4, 0, 1, 2, 3.
    const int first = startAfter < 0 || startAfter >= count ? 0 : startAfter + 1;
    for (int k = 0; k < count; ++k) {
        const int i = (first + k) % count;
        const QString item = textAt(i);
        const bool match =
            exact ? item.compare(text, Qt::CaseInsensitive) == 0 : item.startsWith(text, Qt::CaseInsensitive);
        if (match) return i;
    }
    return -1;
}

int SortedPosition(int count, const QString& text, const std::function<QString(int)>& textAt)
{
    int low = 0;
    int high = count;
    while (low < high) {
        const int middle = (low + high) / 2;
        if (textAt(middle).compare(text, Qt::CaseInsensitive) <= 0)
            low = middle + 1;
        else
            high = middle;
    }
    return low;
}
