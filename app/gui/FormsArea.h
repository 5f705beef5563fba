#pragma once
// The forms area: the right-hand pane of the main window, which shows the current record of the chosen
// record type through one of that record type's forms. It holds a forms view per record type, in the
// registers' order; a forms view holds a form view per kind of form, the one of the displayed form's
// kind shown.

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

class CFormsView : public CFormsArea
{
    DECLARE_DYNCREATE(CFormsView)
public:
    // The pages in the order of the form kinds.
    enum EPage
    {
        kDocumentPage = 0,
        kTextPage = 1,
    };

    // The form view of the page in front; none before the pages exist.
    CFormViewBase* GetCurrentFormView() const;
    // Makes the form the record type's current form of the kind, brings the page of that kind to the
    // front and shows the form there.
    void ChooseForm(int kind, LPCTSTR name);

    // The record type's forms listed in the menus: enabled, and chosen, while no form is designed.
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;

protected:
    // The document and text form views; the first is shown.
    void OnCreated(CCreateContext* pContext) override;
};
