#pragma once
// CFormViewBase: what the document, text and HTML form views share. It knows the record the forms are
// shown for (its record context), chooses the form of its kind to display, routes menu commands to the
// record first, names its kind in the status bar's first pane and carries two commands of the Form
// menu: Form Properties and Export Displayed Form.

#include "forms/designer/gui/FormRecordContext.h"
#include "ui/dialogs/WndSubclasser.h"
#include "ui/entry/FormsMenuList.h"
#include "ui/recordview/RecordFormsPage.h"
#include "ui/views/StatusFormView.h"

class CFormViewBase : public CStatusFormView, public CRecordFormsPage
{
    DECLARE_DYNAMIC(CFormViewBase)
public:
    // The form kinds, as the register's form lists number them.
    enum EFormKind
    {
        kDocumentKind = 0,
        kTextKind = 1,
        kHtmlKind = 2,
    };

    explicit CFormViewBase(UINT templateId);

    virtual int GetKind() const = 0;
    // The record's name into the part after the kind pane.
    virtual void UpdateStatusText();
    // Displays the named form; an empty name shows nothing.
    virtual void ShowForm(LPCTSTR name) = 0;
    // The record to show forms for: the context takes it; a derived view then hands it to its window.
    virtual void SetRecord(CRegister* reg, CRecordIndex* list, int record);
    // As a record view's partner pane, or a page of one, the view shows the record.
    void BindRecord(CRegister* reg, CRecordIndex* index, int record) override
    {
        SetRecord(reg, index, record);
    }

    // Makes the form the record type's current form of its kind and shows it: through the window holding
    // the view, which brings the kind's page to the front and names the form, or else in this view.
    void ChooseForm(int kind, LPCTSTR name);
    // The forms of the view's kind the register holds; 0 without a register.
    int GetFormCount() const;
    // The record type's forms of every kind, as the Form menu lists them, the displayed one marked;
    // built on first use after an update that changed the forms.
    CFormsMenuList& GetFormMenuList();

    void OnInitialUpdate() override;
    // Chooses the form of the view's kind for the register and shows it.
    void OnUpdate(CView* sender, LPARAM hint, CObject* hintObject) override;
    // The record context's routing first.
    BOOL OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* handlerInfo) override;

    CFormRecordContext m_context;
    CString m_displayedFormName;

protected:
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    void DoDataExchange(CDataExchange* pDX) override;
    // Asks the frame that holds the view to lay itself out again.
    virtual void RefreshFrame();
    // The view's own items added to a context menu about to be shown; the base adds none.
    virtual void AddContextMenuItems(CMenu& menu, CRecordPopupCommands& commands) {}
    // The record's context menu at a point of the window; a negative coordinate (the keyboard) opens it
    // at the centre of the view.
    void ShowContextMenuAt(CWnd& window, int x, int y);

    // Form > New Form: the New Form wizard over the record type's forms; the form made is displayed.
    void OnNewForm();
    // Form > Organise Forms: the record type's forms of every kind in one list; the form chosen there
    // is displayed.
    void OnOrganiseForms();
    void OnUpdateFormProperties(CCmdUI* cmdUI);
    void OnFormProperties();
    void OnUpdateExportDisplayedForm(CCmdUI* cmdUI);
    void OnExportDisplayedForm();
    DECLARE_MESSAGE_MAP()

private:
    void FirstUpdate();

    CWndSubclasser m_subclasser;
    BOOL m_firstUpdate = TRUE;
    CFormsMenuList m_formMenu;
    BOOL m_formMenuBuilt = FALSE;
};

// The form of the kind to show for the register: none of the kind gets the stock forms and the schema's
// default; a remembered name that is gone falls back to the default, then to the list's first form, and
// the register remembers the fallback. Empty when the list holds no form.
CString ChooseDisplayedForm(CRegister& reg, int kind);
