#pragma once
// Scrolling a list so that one item shows, for the lists that hold neither a helper nor a selection.

class CMyListBox;

// Scrolls as little as makes the item visible; nothing for a negative index.
void EnsureListItemVisible(CMyListBox& list, int index);
