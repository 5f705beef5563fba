#pragma once
// CMyButton: the push button the whole user interface draws itself: the standard raised face or a flat
// one that rises under the mouse, a line glyph or an image beside the caption, the black frame of the
// default button, the hand-back of drop-down popups it opens, and an optional binding to a list whose
// selected rows its click acts on.

#include "platform/gui/Button.h"
#include "ui/controls/gui/ImageTextLayout.h"

class CDataExchange;
class CHintCtrl;
class ICallbackBase;

class CMyButton : public CButton
{
    DECLARE_DYNCREATE(CMyButton)
public:
    enum EGlyph : int
    {
        GlyphNone = 0,
        GlyphDownArrow = 1,
        GlyphRightArrow = 2,
        GlyphEllipsis = 3,
        GlyphAsterisk = 4,
        GlyphCross = 5,
    };

    ICallbackBase* m_pAction = nullptr;
    // The bound list (a CMyListBox or CMyComboBox); the second is used only when the first is null.
    CWnd* m_pListOwner = nullptr;
    CWnd* m_pListOwner2 = nullptr;
    int m_nGlyph = GlyphNone;
    BOOL m_bCornerMarker = FALSE;
    COLORREF m_crCornerMarker = 0;
    BOOL m_bDefaultFrame = FALSE;
    int m_nLastAction = 0;
    int m_nLastState = 0;
    CImageTextLayout m_layout;
    BOOL m_bMouseDown = FALSE;
    BOOL m_bHotTrack = FALSE;
    BOOL m_bRaised = FALSE;
    BOOL m_bAutoDelete = FALSE;

    void SetImages(UINT nBitmapId, COLORREF crMask, int cx, int cy, int nImage, int nDisabledImage);
    void SetImageAlign(int nAlign);
    void SetTextAlign(int nAlign);
    void SetImageSide(int nSide);
    void SetImageMargins(int cx, int cy);
    // Returns the previous setting.
    BOOL SetDefaultFrame(BOOL bDefaultFrame);
    void Redraw();

    // Binds the button to a list: the list's enabler enables it by the selection (its flags and minimum
    // count) and a click runs the action over the selected rows.
    void Attach(CWnd* pList, ICallbackBase* pAction, DWORD nFlags, int nMinCount);

    // Where a drop-down opens, in screen coordinates: the top-right corner of a right-arrow button, the
    // bottom-left corner of any other.
    CPoint GetPopupAnchor() const;
    // x as GetPopupAnchor, y the top of the button.
    CPoint GetPopupAnchorTop() const;

    // Enables or disables the button with the edit before it and the label before that edit.
    void EnableWithPartners(BOOL bEnable);
    // The hints of the button and of its partner, the window before it: with bAdd each text is appended
    // to the window's hint, otherwise both hints are removed. Nothing without hints or a window.
    void SetPartnerHints(CHintCtrl* pHints, BOOL bAdd, LPCTSTR lpszPartnerText, LPCTSTR lpszButtonText);

    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;
    virtual void OnPopupResult(WPARAM wParam, LPARAM lParam);
    virtual void OnPopupCancelled(WPARAM wParam, LPARAM lParam);

    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

protected:
    void PostNcDestroy() override;
    void OnMouseMove(UINT nFlags, CPoint point) override;
    void OnLButtonDown(UINT nFlags, CPoint point) override;
    void OnLButtonUp(UINT nFlags, CPoint point) override;
    void OnTimer(UINT_PTR nIDEvent) override;

    LRESULT OnPopupResultMessage(WPARAM wParam, LPARAM lParam);
    LRESULT OnPopupCancelMessage(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()

private:
    void DrawGlyph(CDC& dc, const CRect& content, int shift, bool disabled) const;
    void HotTrackStep();
};

// Exchanges nIDC as the given control (subclassing it on the first exchange).
void DDX_Ctrl(CDataExchange* pDX, int nIDC, CWnd& rControl);
