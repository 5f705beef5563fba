#pragma once
// Inside the window layer: the item searches and the sorted insertion that list boxes and combo
// boxes share, compared as Windows compares them: without regard to case.

#include <QString>

#include <functional>

// The first item after startAfter, going round to it, whose text begins with `text` (or equals it,
// when exact); -1 when there is none. A start outside the list searches from the first item.
int FindListItem(int count, int startAfter, const QString& text, bool exact,
                 const std::function<QString(int)>& textAt);

// Where `text` goes in a sorted list: after the items that sort before it or equal to it.
int SortedPosition(int count, const QString& text, const std::function<QString(int)>& textAt);
