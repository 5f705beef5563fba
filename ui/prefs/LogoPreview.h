#pragma once
// The picture preview of the Default Logo page. Pictures are drawn by the pictures subsystem, which
// installs the factory of its preview box at start-up (a seam pointing up); until then the page shows
// the empty frame in its place.

#include "platform/base/Geometry.h"
#include "platform/base/String.h"
#include "ui/controls/gui/MyEditEx.h"

#include <memory>

class CWnd;

// The preview box: the picture name edit shows the name through it (SetPreview), and the page
// enables and disables its window.
class CLogoPreview : public ITextPreview
{
public:
    // The preview's window, a child of the page.
    virtual CWnd* GetWindow() = 0;
};

// Makes a preview as a child of the page over the rectangle (client coordinates), with the window name.
typedef std::unique_ptr<CLogoPreview> (*LogoPreviewFactory)(CWnd* pParent, const CRect& rect,
                                                            LPCTSTR windowName);
void SetLogoPreviewFactory(LogoPreviewFactory factory);
LogoPreviewFactory GetLogoPreviewFactory();
