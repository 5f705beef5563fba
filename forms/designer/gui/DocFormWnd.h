#pragma once
// CDocFormWnd: the document form view's display window. The form is laid out once on the printer's
// page for the record and drawn from that layout at the chosen zoom, page below page, each sheet of
// paper white in a gap of the window's face colour.

#include "forms/designer/gui/ZoomGeometry.h"
#include "forms/model/FormCanvasEvent.h"
#include "forms/render/gui/windows/FormSelectorWnd.h"
#include "platform/gui/RightPressMenu.h"
#include "platform/gui/RectTracker.h"
#include "ui/controls/gui/MyComboBox.h"

#include <memory>

class CDocForm;
class CDocFormWnd;
class CFormBox;
class CDC;

// The stored text of the document form of the name: the register's own, else the record type's stock
// form of that name; empty when neither has one.
CString FindDocFormText(CRegister& reg, LPCTSTR name);

// The zoom choices of a display window, each row's item data its index.
class CZoomCombo : public CMyComboBox
{
public:
    // The selected choice; "Page Width" without a valid selection.
    int GetZoom() const;
    // Selects the choice; the index that stands for no stored zoom (20) changes nothing.
    void SetZoom(int index);
    // The window's geometry follows the selection, unless the list is being filled.
    void OnSelectionChanged();

    CDocFormWnd* m_pCanvas = nullptr;
    BOOL m_bBusy = FALSE;
};

inline constexpr int kDisplaySample = 2;
// How far the marks of the selected box reach beyond it, in pixels: the tracker's border and handles
// and a pixel for rounding.
inline constexpr int kSelectionMarkRoom = CRectTracker::kDefaultHandleSize + 1;

// Sent to the parent for every mouse or key action over the form, the SFormCanvasEvent as the LPARAM;
// the answer matters for the buttons pressed or let go (non-zero: the parent handled it) and the link
// probe (non-zero: the link leads to a record).
inline constexpr UINT WM_FORM_CANVAS_EVENT = WM_USER + 17;

class CDocFormWnd : public CFormSelectorWnd
{
public:
    CDocFormWnd();
    ~CDocFormWnd() override;

    // The form as laid out for the shown record; none when nothing could be laid out.
    const CDocForm* GetForm() const { return m_form.get(); }
    // The printable part of one page on the screen.
    CSize GetScreenPageSize() const { return m_geometry.formArea; }
    const SScreenPageGeometry& GetGeometry() const { return m_geometry; }
    // Where the page's sheet of paper lies in the whole drawing.
    CRect GetPageRect(int page) const;

    // Takes over the parent's combo box `id` as the zoom chooser, filled with the choices and showing
    // `initial` (an index outside the choices shows "Page Width"). FALSE when there is no such control.
    BOOL AttachZoomCombo(CWnd* parent, UINT id, int initial);
    // The zoom shown: the combo box's once attached, else the window's own.
    int GetZoom() const;
    // Without a combo box, the zoom the window shows.
    void SetZoom(int index);
    // Works the screen geometry out again for the zoom and repaints.
    void OnZoomChanged();

    // 0 browsing, 1 designing with the record's data, kDisplaySample the sample of a page set-up: the
    // form without a record, its whole first page fitted, on the paper of its configuration. A change
    // with `refresh` lays out and repaints.
    int GetDisplayMode() const { return m_displayMode; }
    void SetDisplayMode(int mode, BOOL refresh);
    // Each box drawn as its placeholder, the hatched rectangle with its name: a layout's preview of
    // boxes that show nothing until a record fills them.
    void ShowBoxPlaceholders(BOOL show);

    // The selected box, by its name (compared exactly); empty for none.
    const CString& GetSelectedBox() const { return m_selectedBox; }
    // TRUE when the selection changed; a name the form has no box of clears it.
    BOOL SelectBox(LPCTSTR name);
    void ClearSelection() { SelectBox(nullptr); }
    // Repaints where the box is shown on each page, its selection marks round it included; nothing
    // before a layout.
    void InvalidateBox(const CFormBox& box);
    // The selected box repainted, when the form shown has it.
    void InvalidateSelection();
    // Whether some part of the box lies in the client area.
    BOOL IsBoxVisible(const CFormBox& box) const;
    // The problems of the laid-out form after an edit (forms/model/LayoutCheck.h), the form prepared
    // first when it waits to be; empty for a form that cannot be laid out.
    CString CheckLayout();
    // The box of the displayed form under a point of the whole drawing (the scroll position added to
    // a client point), with what it reports there when `info` is given; none over paper, gaps or
    // margins, and then `info` empty.
    const CFormBox* HitTest(CPoint point, UINT keyFlags = 0, SFormHitInfo* info = nullptr) const;
    // The event sent to the parent; its answer, 0 without a parent.
    LRESULT NotifyParent(const CFormBox* box, int code, CPoint client, UINT keyFlags, const SFormHitInfo& hit,
                         BOOL byKey = FALSE);

    // On a page out of sight (a hidden page, a record type not in front) the form waits to be prepared
    // until the window is painted, so that an update of the database does not lay out every hidden form
    // again.
    void Layout() override;
    // Prepares a form that waits for its first painting; TRUE when a form is laid out.
    BOOL EnsurePrepared();
    // Enter and Delete on the selected box are told to the parent at the box's centre on screen; with a
    // box selected they go no further, even when the box is scrolled out of sight.
    BOOL PreTranslateMessage(MSG* msg) override;

    // Where the line naming the printer and paper is written: the parent's control `id`, with the
    // configuration's name in front and then "Printer: " in front as asked. FALSE without the control.
    BOOL AttachInfoLine(CWnd* parent, UINT id, BOOL withConfigName, BOOL withPrefix);
    // The line as last written; empty while no form is shown.
    const CString& GetInfoLine() const { return m_infoLine; }
    // The flags of the printer the form is shown on (kFormPrinterNoColour).
    int GetPrinterFlags() const { return m_printerFlags; }
    const SPrinterPageGeometry& GetPrinterGeometry() const { return m_printerPage; }
    // Screen pixels per inch of paper across and down at the zoom shown; 0 before a layout.
    double GetPixelsPerInchX() const;
    double GetPixelsPerInchY() const;
    // Realises the palettes of the shown pictures after a layout: the number of entries changed, -1
    // for none. Differs from Windows: every surface is true colour, so nothing ever changes.
    int RealizePalettes(BOOL foreground) const { return -1; }

    CZoomCombo m_zoomCombo;

protected:
    void OnDraw(CDC* pDC) override;
    // A new size changes the screen geometry only: the layout on the printer stays.
    void OnSize(UINT type, int cx, int cy) override;
    // While a box is selected a click on another box selects it; Tab and Shift+Tab select the next and
    // the previous box, round the form. Every button, double click and context menu is told to the
    // parent; a left button the parent leaves drags the drawing.
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnLButtonUp(UINT flags, CPoint point) override;
    void OnLButtonDblClk(UINT flags, CPoint point) override;
    void OnRButtonDown(UINT flags, CPoint point) override;
    void OnRButtonUp(UINT flags, CPoint point) override;
    void OnContextMenu(CWnd* window, CPoint screen) override;
    void OnKeyDown(UINT key, UINT repeats, UINT flags) override;
    // The link cursor where a box reports a link that the parent says leads to a record.
    UINT GetCursorAt(int x, int y, UINT flags) override;
    // The arrows and characters; every key (Tab too) while a box is selected.
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;

private:
    // The screen geometry of the laid-out form at the zoom, and the scroll sizes it gives.
    void ComputeGeometry();
    // The printable area of the page within the page's sheet, in the whole drawing.
    CRect GetFormAreaRect(int page) const;
    // Selects the box hit when some box is selected already; the window is updated at once.
    void SelectHitBox(const CFormBox* hit);
    // A hit test at a client point and its event to the parent.
    LRESULT NotifyAt(int code, UINT flags, CPoint client, BOOL select);
    // The centre of the first part of the box (pages in order) that lies in the client area, clipped
    // to it; FALSE when none does.
    BOOL GetVisibleBoxCentre(const CFormBox& box, CPoint& centre) const;
    void DrawPage(CDC& dc, int page, const CRect& paper, const CRect& clip);
    // A ruler in the gap beside the paper in the "MeasurementUnits" unit: above or below the paper when
    // `horizontal`, past the paper's right or bottom edge when `farSide`; `extra` lengthens its ticks.
    void DrawRuler(CDC& dc, const CRect& rect, BOOL horizontal, BOOL farSide, int extra);
    // The selected box marked as the tracker marks a rectangle: a hatched border and handles outside.
    void MarkSelection(CDC& dc, int page, const CRect& formArea);

    // The form prepared for the record and its screen geometry worked out; nothing while a record being
    // written holds the database's updates (the next idle moment tries again).
    void Prepare();
    // The form read, given its record and laid out on the printer of its configuration, the printer
    // geometry and the information line set; none when it cannot be shown.
    std::unique_ptr<CDocForm> PrepareForm();
    void SetInfoLine(const CString& text);

    CWnd* m_pInfoLine = nullptr;
    BOOL m_bInfoConfigName = FALSE;
    BOOL m_bInfoPrefix = TRUE;
    CString m_infoLine;
    int m_printerFlags = 0;
    std::unique_ptr<CDocForm> m_form;
    SPrinterPageGeometry m_printerPage;
    SScreenPageGeometry m_geometry;
    int m_zoom = kZoomPageWidth;
    int m_displayMode = 0;
    BOOL m_bBoxPlaceholders = FALSE;
    CString m_selectedBox;
    BOOL m_bPreparePending = FALSE;
    // The parent opens its menu on the right button's press; the same click's request is not told.
    CRightPressMenu m_rightPressMenu;
};
