#pragma once
// A picture of a window as the user sees it, for eyes (the tool that draws dialogs and the GUI tests'
// pictures make theirs here): a top-level window's client area under a plain caption bar that shows its
// caption, inside a one-pixel frame; a child window as it is.

#include <QImage>

class CWnd;

QImage WindowPicture(CWnd& wnd);
