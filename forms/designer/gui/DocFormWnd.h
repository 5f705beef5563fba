#pragma once
// CDocFormWnd: the document form view's display window. The form is laid out once on the printer's
// page for the record and drawn from that layout at the screen's size, page below page, each page a
// white sheet on the window's face colour.

#include "forms/render/gui/FormSelectorWnd.h"

#include <memory>

class CDocForm;
class CReferencePrinterDC;

// The stored text of the document form of the name: the register's own, else the record type's stock
// form of that name; empty when neither has one.
CString FindDocFormText(CRegister& reg, LPCTSTR name);

class CDocFormWnd : public CFormSelectorWnd
{
public:
    // Room around and between the pages on the screen.
    static constexpr int kPageGap = 10;

    CDocFormWnd();
    ~CDocFormWnd() override;

    // The form as laid out for the shown record; none when nothing could be laid out.
    const CDocForm* GetForm() const { return m_form.get(); }
    // One page's size on the screen.
    CSize GetScreenPageSize() const { return m_screenPage; }
    // Where the page's sheet lies in the whole drawing.
    CRect GetPageRect(int page) const;

    // 0 browsing, 1 designing with the record's data. A change with `refresh` lays out and repaints.
    int GetDisplayMode() const { return m_displayMode; }
    void SetDisplayMode(int mode, BOOL refresh);

    // The selected box, by its name (compared exactly); empty for none.
    const CString& GetSelectedBox() const { return m_selectedBox; }
    // TRUE when the selection changed; a name the form has no box of clears it.
    BOOL SelectBox(LPCTSTR name);
    void ClearSelection() { SelectBox(nullptr); }

    void Layout() override;

protected:
    void OnDraw(CDC* pDC) override;

private:
    void DrawPage(CDC& dc, int page, const CRect& sheet, const CRect& clip);
    // The selected box marked by a hatched border inside its rectangle.
    void MarkSelection(CDC& dc, int page, const CRect& sheet);

    std::unique_ptr<CReferencePrinterDC> m_printer;
    std::unique_ptr<CDocForm> m_form;
    CSize m_layoutPage;
    CSize m_screenPage;
    int m_displayMode = 0;
    CString m_selectedBox;
};
