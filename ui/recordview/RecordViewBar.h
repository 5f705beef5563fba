#pragma once
// CRecordViewBar: the view selector bar with one record view page per register of the document, in
// the document's order. It refuses to switch record types while a form is being designed, and brings
// the chosen record view to the front: its current record refreshed, made the frame's active view, its
// record list focused.

#include "ui/recordview/ViewSelectorBar.h"

class CRecordViewBase;

class CRecordViewBar : public CViewSelectorBar
{
    DECLARE_DYNCREATE(CRecordViewBar)
public:
    // The class of the record view pages, a CRecordViewBase; set before the bar is made. Without one
    // the bar has no pages.
    CRuntimeClass* m_pPageClass = nullptr;

    CRecordViewBase* GetRecordView(int nPage) const;

    // Gives every record view, in order, its page of the forms area: a page of the class added to the
    // area for each, with an empty caption. Called once both panes of the main window exist.
    void AttachFormsArea(CTabContainer* pArea, CRuntimeClass* pFormsPageClass, CCreateContext* pContext);

    // Adds a page for every register of the creation context's document, linked to its register.
    void OnCreated(CCreateContext* pContext) override;
    // A different page is refused, with a message, while a form is being designed.
    BOOL CanChangePage(int nOld, int nNew) override;
    void OnPageChanged(int nOld, int nNew) override;
};
