#pragma once
// CRecordViewBase: the base of the record views, a form view with a status strip whose template puts a
// " View:" label and a selector drop-down list above the record list. It lays that first row out; the
// record view adds the rest of its controls below it. The view selector bars know their pages through
// it: the register each view shows, refreshing its current record and focusing its list.

#include "platform/gui/Static.h"
#include "ui/controls/gui/MyComboBox.h"
#include "ui/views/StatusFormView.h"

class CRecordIndex;
class CRegister;
class CTabContainer;

class CRecordViewBase : public CStatusFormView
{
    DECLARE_DYNAMIC(CRecordViewBase)
public:
    explicit CRecordViewBase(UINT nIDTemplate);

    // Places the status bar, then the selector row; the content rectangle's top ends 2 pixels below the
    // list. FALSE without the list, or while a wanted status bar is missing.
    BOOL LayoutHeader(CRect& rcContent);
    // Where the selector goes within the content rectangle; the base runs it to the right edge.
    virtual void AdjustSelectorRect(CRect& rcSelector, const CRect& rcContent);

    // What the view selector bar asks of a page when it comes to the front: show its current record
    // again (and the forms of it), and give its record list the focus. The base has neither.
    virtual void RefreshCurrentRecord() {}
    virtual void FocusList() { SetFocus(); }

    // The forms area of the main window and the index of the page that shows this record type's forms;
    // that page becomes the partner pane.
    void AttachFormsArea(CTabContainer* pArea, int nPage);
    CTabContainer* GetFormsArea() const { return m_pFormsArea; }
    int GetFormsPage() const { return m_nFormsPage; }

    // The pane beside the view that shows its current record: the child `nId` of `pParent`. It is
    // looked up at each use, so a pane closed since is never followed.
    void SetPartnerPane(CWnd* pParent, UINT nId);
    CWnd* GetPartnerPane() const;
    // Tells the partner pane to show the record, each kind of pane in its own way: a second record view
    // moves to it, a forms pane hands it to every form view it holds, a form view shows it.
    void ShowInPartnerPane(CRecordIndex* pIndex, int nRecord);
    // What this view does as another view's partner; the base shows nothing.
    virtual void ShowPartnerRecord(CRegister* /*pRegister*/, CRecordIndex* /*pIndex*/, int /*nRecord*/) {}

    void SetRegister(CRegister* pRegister) { m_pRegister = pRegister; }
    CRegister* GetRegister() const { return m_pRegister; }

    CStatic m_wndLabel;
    CMyComboBox m_wndSelector;

protected:
    // Binds the label and the list; on the first exchange the label takes the list's top, height and
    // font, keeping its own left edge and width.
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL PlaceContent(CRect& rc) override;

    CRegister* m_pRegister = nullptr;
    CTabContainer* m_pFormsArea = nullptr;
    int m_nFormsPage = -1;
    HWND m_hPartnerParent = nullptr;
    UINT m_nPartnerId = 0;

private:
    BOOL LayoutSelectorRow(CRect& rcContent);
};
