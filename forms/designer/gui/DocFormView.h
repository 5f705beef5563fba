#pragma once
// CDocFormView: the form view of document forms. It shows the current record through the chosen
// document form, laid out on the printed page and drawn at the screen's size. The forms view makes it
// by name.

#include "forms/designer/gui/DocFormWnd.h"
#include "forms/designer/gui/FormViewBase.h"

class CDocFormView : public CFormViewBase
{
    DECLARE_DYNCREATE(CDocFormView)
public:
    CDocFormView();

    int GetKind() const override { return kDocumentKind; }
    // "Document" in the kind pane ("Design" while a form is designed), then the record's name.
    void UpdateStatusText() override;
    void ShowForm(LPCTSTR name) override;
    void SetRecord(CRegister* reg, CRecordIndex* list, int record) override;

    CDocFormWnd m_wndForm;

protected:
    int OnCreate(LPCREATESTRUCT createStruct) override;
    BOOL PlaceContent(CRect& rc) override;
    // Lists the record type's forms in the Form menu; saving a document form is not built, so the
    // item itself stays disabled.
    void OnUpdateSaveAs(CCmdUI* cmdUI);
    DECLARE_MESSAGE_MAP()
};
