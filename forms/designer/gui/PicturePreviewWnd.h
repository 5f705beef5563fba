#pragma once
// A small window that shows one picture file as large as fits, its proportions kept; the Picture page
// shows the record's picture in it.

#include "ui/pictures/gui/DibPicture.h"
#include "platform/gui/Wnd.h"

class CPicturePreviewWnd : public CWnd
{
public:
    // A child of the parent over the rectangle (its client coordinates), hidden until a picture shows.
    BOOL CreateOver(CWnd* parent, const CRect& rect);
    // Loads the file at the screen's resolution and shows the window, whether or not the file loaded
    // (a picture that cannot be loaded leaves the window empty); a relative name is looked for in the
    // picture folders.
    void ShowPicture(LPCTSTR path);
    // Hides the window.
    void HidePicture();
    BOOL HasPicture() const { return m_loaded; }

protected:
    void OnPaint() override;

private:
    CDibPicture m_picture;
    BOOL m_loaded = FALSE;
};
