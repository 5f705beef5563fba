#pragma once
// CTextFormWnd: the text form view's display window. It shows the current record through a text form:
// the title produced for the record above the form's lines, in the "Text Form" style on a white page
// (black when the text is white) with a shadow frame, at least 80 average characters wide and 30 lines
// high. Its lines are what Copy To Clipboard and Save As take. The HTML form view's window shows the
// lines of its HTML forms on the same page.

#include "forms/text/TextForm.h"
#include "platform/base/Array.h"
#include "platform/gui/RightPressMenu.h"
#include "ui/lists/gui/ScrollWnd.h"

#include <vector>

class CRegister;

// The stored text of the form of the name among the register's forms of a kind: the register's own,
// else the record type's stock form of that name; empty when neither has one.
CString FindStoredFormText(CRegister& reg, int kind, LPCTSTR name);
// The same among the text forms.
CString FindTextFormText(CRegister& reg, LPCTSTR name);

// What the display window sends its parent (as a pointer in the message's LPARAM) about the mouse.
inline constexpr UINT kTextFormMouseMessage = 1042;
struct CTextFormMouseNotify
{
    enum EKind
    {
        kLeftDown = 1,
        kLeftUp = 2,
        kRightDown = 3,
        kRightUp = 4,
        kLeftDoubleClick = 5,
        // From the keyboard the point is (-1, -1); the key flags are 4 for Shift and 8 for Control.
        kContextMenu = 6,
    };
    int kind;
    int x;
    int y;
    UINT keyFlags;
};

// The page behind text of the colour: black behind white text, else white.
COLORREF TextFormPageColour(COLORREF textColour);

class CTextFormWnd : public CScrollWnd
{
public:
    static constexpr int kMargin = 10;
    static constexpr int kMinColumns = 80;
    static constexpr int kMinLines = 30;

    // The form by name, or a text given directly.
    void SetFormName(LPCTSTR name);
    void SetFormText(LPCTSTR text);
    // Lays out again when the record or register changed, or when the last layout waited.
    void SetRecord(CRegister* reg, int record);
    // The next paint lays out again.
    void InvalidateLayout();

    // The lines and title for the record measured on the device; FALSE (nothing laid out) without a
    // register or record, while the database is being updated, or when the form does not read.
    BOOL LayOut(CDC& dc);

    BOOL IsLaidOut() const { return m_bLaidOut; }
    const CStringArray& GetLines() const { return m_lines; }
    const CString& GetShownTitle() const { return m_strTitle; }
    // The laid-out text block, before the margins.
    CSize GetLaidOutSize() const { return m_laidOutSize; }
    COLORREF GetTextColour() const { return m_textColour; }
    COLORREF GetPageColour() const { return TextFormPageColour(m_textColour); }

    // The lines joined with CR LF onto the clipboard.
    void CopyToClipboard(CWnd* owner) const;
    // The Save As dialog on the form's file type, then the lines written with CR LF; the chosen path
    // is kept for the record type. FALSE when cancelled or not written (the writer said why).
    virtual BOOL SaveAs(CWnd* owner);
    // Every line followed by CR LF into the file; the writer tells its own errors.
    BOOL SaveLines(LPCTSTR path) const;

protected:
    // The stored text of the form of the name.
    virtual CString FindNamedFormText(CRegister& reg, LPCTSTR name) const
    {
        return FindTextFormText(reg, name);
    }
    // The title and lines of the stored form for the record; FALSE when the form does not read.
    virtual BOOL ProduceLines(CRegister& reg, int record, LPCTSTR stored, CString& title,
                              CStringArray& lines);
    // The document's text style the lines are shown in.
    virtual LPCTSTR GetStyleName() const { return "Text Form"; }
    CRegister* GetRegister() const { return m_pRegister; }

    void OnDraw(CDC* pDC) override;
    void OnLButtonDown(UINT nFlags, CPoint point) override;
    void OnLButtonUp(UINT nFlags, CPoint point) override;
    void OnRButtonDown(UINT nFlags, CPoint point) override;
    void OnRButtonUp(UINT nFlags, CPoint point) override;
    void OnLButtonDblClk(UINT nFlags, CPoint point) override;
    void OnContextMenu(CWnd* pWnd, CPoint pos) override;

private:
    CString FindStoredText() const;
    void NotifyParent(int kind, int x, int y, UINT keyFlags);
    // The title, lines and sizes; FALSE when there is nothing to lay out yet.
    BOOL LayOutLines(CDC& dc);

    CRegister* m_pRegister = nullptr;
    int m_nRecord = -1;
    CString m_strFormName;
    CString m_strFormText;
    BOOL m_bDirectText = FALSE;
    BOOL m_bLayoutWaited = FALSE;
    CTextForm m_form;
    CString m_strTitle;
    CStringArray m_lines;
    std::vector<CSize> m_extents;
    CSize m_titleSize;
    CSize m_laidOutSize;
    COLORREF m_textColour = 0;
    BOOL m_bLaidOut = FALSE;
    // The parent opens its menu on the right button's press; the same click's request is not told.
    CRightPressMenu m_rightPressMenu;
};
