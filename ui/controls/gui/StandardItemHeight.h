#pragma once
// The height of the rows of the program's lists with pictures: room for a small picture or a line of the
// dialog font.

// The larger of the small pictures' height (15 pixels) and the text height of the system's dialog font.
int GetStandardItemHeight();
