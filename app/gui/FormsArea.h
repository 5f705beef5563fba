#pragma once
// The forms area: the right-hand pane of the main window, which shows the current record of the chosen
// record type through one of that record type's forms. It holds a forms view per record type, in the
// registers' order; a forms view holds a form view per kind of form, the one of the displayed form's
// kind shown.

#include "forms/designer/gui/FormLabelHost.h"
#include "platform/gui/Static.h"
#include "ui/controls/gui/MyButton.h"
#include "ui/recordview/RecordFormsPage.h"
#include "ui/views/TabContainer.h"

class CFormViewBase;

class CFormsArea : public CTabContainer, public CRecordFormsPage
{
    DECLARE_DYNCREATE(CFormsArea)
public:
    // Every form view among the pages takes the record; a page that is a forms area passes it on.
    void BindRecord(CRegister* reg, CRecordIndex* index, int record) override;
};

// Above its pages a forms view has a " Display " button, which pops up the record type's forms, and a
// label naming the displayed form.
class CFormsView : public CFormsArea, public CFormLabelHost
{
    DECLARE_DYNCREATE(CFormsView)
public:
    static constexpr UINT kDisplayButtonId = 39379;
    static constexpr UINT kFormLabelId = 39378;

    // The pages in the order of the form kinds.
    enum EPage
    {
        kDocumentPage = 0,
        kTextPage = 1,
        kHtmlPage = 2,
    };

    // The form view of the page in front; none before the pages exist.
    CFormViewBase* GetCurrentFormView() const;
    // Makes the form the record type's current form of the kind, brings the page of that kind to the
    // front and shows the form there. An HTML form queues the reminder that the view shows its raw text.
    void ChooseForm(int kind, LPCTSTR name) override;
    CRect GetFormLabelRect() const override;

    // The label names the current page's form, with " (no record to display)" without a valid record.
    void RefreshFormLabel();
    // The menu of the record type's forms under the Display button, the shown one checked, with New
    // Form and Organise Forms; the chosen command goes to the main window.
    void ShowDisplayMenu();
    // Every form view takes the record, then the label follows.
    void BindRecord(CRegister* reg, CRecordIndex* index, int record) override;

    // The record type's forms listed in the menus: enabled, and chosen, while no form is designed.
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;

    CMyButton m_wndDisplay;
    CStatic m_wndFormLabel;
    CSize m_header;

protected:
    BOOL CreateControls() override;
    CRect GetPageArea() override;
    void LayoutPages() override;
    void OnPageChanged(int nOld, int nNew) override;
    // The document and text form views; the first is shown.
    void OnCreated(CCreateContext* pContext) override;

private:
    // Notes the page in front as the record type's data view; nothing before a record type is bound.
    void RememberPage(int page);
};
