#pragma once
// The fonts the dialog framework gives some of its controls, made once from the program's dialog
// font: the note font of small explanatory texts (nine tenths of its height) and the bold font of the
// progress window (twelve tenths, bold).

class CFont;

CFont* GetDialogNoteFont();
CFont* GetDialogBoldFont();
