#pragma once
// The height a text control needs to show all of its text wrapped at a width, so that a window can make
// room for a text longer than its template allows.

class CWnd;

// Measured by the control itself where it wraps its lines, whose lines stand a little further apart than
// DrawText's on this platform, so that no line is cut off; else the text's wrapped rectangle in the
// control's font.
int GetWrappedTextHeight(CWnd& text, int width);
