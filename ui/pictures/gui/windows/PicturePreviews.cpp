#include "ui/pictures/gui/windows/PicturePreviews.h"

#include "ui/pictures/gui/windows/TipWindow.h"
#include "ui/prefs/LogoPreview.h"

#include <memory>

namespace {

// The picture name edit's preview: the size factor it passes is the picture's lightening and its flag
// the transparency of a two-colour picture, as the watermark and logo settings store them.
class CLogoPreviewPane : public CLogoPreview
{
public:
    CWnd* GetWindow() override { return m_pane.GetSafeHwnd() ? &m_pane : nullptr; }
    BOOL IsPreviewWindow() override { return m_pane.GetSafeHwnd() != nullptr; }
    BOOL SetPreview(LPCTSTR lpszText, int nPixelsPerInchX, int nPixelsPerInchY, double dScale,
                    COLORREF colour, double dSize, int nFlags) override
    {
        return m_pane.SetPicture(lpszText, nPixelsPerInchX, nPixelsPerInchY, dScale, 0, 1, 0, colour, dSize,
                                 TRUE, nFlags);
    }

    CTipWindow m_pane;
};

std::unique_ptr<CLogoPreview> MakeLogoPreview(CWnd* pParent, const CRect& rect, LPCTSTR windowName)
{
    auto preview = std::make_unique<CLogoPreviewPane>();
    if (!preview->m_pane.PlaceOver(pParent, rect, windowName, -1, -1)) return nullptr;
    return preview;
}

} // namespace

void InstallPicturePreviews()
{
    SetLogoPreviewFactory(MakeLogoPreview);
}
