#pragma once
// CEditColourList: the edit controls of a dialog painted in the face colour, the read-only look.

#include "platform/base/Array.h"
#include "platform/base/Types.h"
#include "platform/gui/GdiTypes.h"

class CDC;
class CWnd;

// The kinds of control colour a dialog is asked for.
inline constexpr UINT CTLCOLOR_MSGBOX = 0;
inline constexpr UINT CTLCOLOR_EDIT = 1;

class CEditColourList
{
public:
    virtual ~CEditColourList() = default;

    // May change the colours and the brush of a listed control.
    virtual void AdjustColours(UINT nCtrlId, COLORREF& crText, COLORREF& crBack, HBRUSH& hBrush) {}

    // For a listed edit: the window-text colour on the face colour, set on the DC, and the face brush;
    // null for anything else (the caller's default applies).
    HBRUSH GetCtlColour(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    // Differs from Windows: the layer asks no dialog for control colours, so a dialog gives its listed
    // edits their colours once they exist.
    void ApplyTo(CWnd* pDlg);

    CUIntArray m_ids;

private:
    BOOL IsListed(UINT nCtrlId) const;
    void ColoursOf(UINT nCtrlId, COLORREF& crText, COLORREF& crBack, HBRUSH& hBrush);
};
