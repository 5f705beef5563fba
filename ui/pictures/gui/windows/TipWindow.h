#pragma once
// CTipWindow: the pane that shows a picture inside a dialog, over a placeholder control of the dialog's
// template (a group-box frame), as large as the pane allows at the picture's proportions. The picture is
// the pane's own, not the picture cache's. A bitmap given directly is shown instead, centred and unscaled.

#include "pictures/PictureObject.h"
#include "platform/gui/GdiTypes.h"
#include "platform/gui/Wnd.h"

class CTipWindow : public CWnd
{
public:
    CTipWindow() = default;
    ~CTipWindow() override;

    // Creates the pane, a disabled child of the dialog, inside the frame of the control with that id;
    // a maximum width or height above 0 narrows it from the left or top edge (-1 or 0: none).
    BOOL PlaceNextTo(CWnd* pDialog, int nControlId, LPCTSTR lpszWindowName, int nMaxWidth, int nMaxHeight);
    // The same over a placeholder rectangle in the dialog's client coordinates.
    BOOL PlaceOver(CWnd* pDialog, const CRect& placeholder, LPCTSTR lpszWindowName, int nMaxWidth,
                   int nMaxHeight);
    // Loads the picture (the arguments of CPictureObject::Load) and lays the pane out; FALSE, with the
    // pane empty, when it does not load. The bitmap field is cleared either way; with bEraseFirst the pane
    // repaints even when the load fails.
    BOOL SetPicture(LPCTSTR lpszFileName, int nResolutionX, int nResolutionY, double dScale,
                    int nBitsPerPixel, int nColourFlag, int nPage, COLORREF crBlack, double dLightening,
                    BOOL bEraseFirst, int nTransparency);
    // Empties the picture and hides the pane.
    void ClearPicture();
    // Remembers whether the owner wants the pane shown; the pane shows only once a layout succeeded.
    void SetVisible(BOOL bVisible);
    // Fits the picture to the client area and shows or hides the pane; a client area without width or
    // height leaves it as it is.
    void UpdateLayout();

    CPictureObject m_picture;
    CWnd* m_pPlaceholder = nullptr;
    CSize m_displaySize;
    BOOL m_bVisible = TRUE;
    // The show command the last layout chose: SW_HIDE, or SW_SHOW once it succeeded.
    int m_nShowState = 0;
    // 0xFF000000: the default print text colour, and no fill.
    COLORREF m_crText = 0xFF000000;
    COLORREF m_crBackground = 0xFF000000;
    // Not owned by the pane.
    HBITMAP m_hBitmap = nullptr;
    int m_nMaxWidth = 0;
    int m_nMaxHeight = 0;

protected:
    void OnPaint() override;
};
