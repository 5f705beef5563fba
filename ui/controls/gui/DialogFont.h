#pragma once
// The program's standard dialog font, which its lists, combo boxes and other controls are given, and
// the height of the rows of its lists with pictures: room for a small picture or a line of that font.

class CFont;

// Made on first use and kept for the whole run, as the controls that show it may live until the end.
CFont* GetDialogFont();

// The larger of the small pictures' height (15 pixels) and the text height of the system's dialog font.
int GetStandardItemHeight();
