#pragma once
// The fonts the dialog framework gives its controls, made once from the program's dialog font and kept
// for the whole run, as the controls that show them may live until the end: the dialog font itself
// (lists, combo boxes and other controls made at run time), the note font of small explanatory texts
// (nine tenths of its height), the bold font of the progress window (twelve tenths, bold) and the
// program's fixed-width font ("Courier New" at the dialog font's height) that texts laid out in
// columns share.

class CFont;

CFont* GetDialogFont();
CFont* GetDialogNoteFont();
CFont* GetDialogBoldFont();
CFont* GetFixedWidthFont();
