#pragma once
// The Default Logo page's view of the logo text as documents print it: the markup laid out in the
// logo's text style, so that "{b+}" shows as bold rather than as the code. The form-text layout engine
// installs the drawer as the program starts (a seam pointing up); until then the view shows the markup
// as it stands.

#include "platform/base/Geometry.h"
#include "platform/base/String.h"
#include "platform/gui/Wnd.h"

class CDC;

// Greyed (the text not in use), every text is drawn in the DC's text colour, which the view sets.
using LogoTextDrawer = void (*)(CDC& dc, const CRect& rect, LPCTSTR style, LPCTSTR markup, BOOL greyed);
void SetLogoTextDrawer(LogoTextDrawer drawer);

class CLogoTextPreview : public CWnd
{
public:
    // Creates the view, a child of the page over the control with that id (a frame of the template).
    BOOL PlaceOver(CWnd* pPage, int placeholderId);
    // Shows this markup and repaints.
    void SetMarkup(const CString& markup);

protected:
    void OnPaint() override;

private:
    CString m_markup;
};
