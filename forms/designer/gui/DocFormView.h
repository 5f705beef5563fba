#pragma once
// CDocFormView: the form view of document forms. It shows the current record through the chosen
// document form, laid out on the printed page and drawn at the screen's size. The forms view makes it
// by name.

#include "forms/designer/gui/DocFormWnd.h"
#include "forms/designer/gui/FormViewBase.h"
#include "forms/model/DocForm.h"
#include "resources/form_views.h"
#include "ui/controls/gui/HintCtrl.h"
#include "ui/dialogs/TipTextBuffer.h"

class CDocFormView : public CFormViewBase
{
    DECLARE_DYNCREATE(CDocFormView)
public:
    CDocFormView();
    ~CDocFormView() override;

    int GetKind() const override { return kDocumentKind; }
    // "Document" in the kind pane ("Design" while a form is designed), then the record's name.
    void UpdateStatusText() override;
    void ShowForm(LPCTSTR name) override;
    void SetRecord(CRegister* reg, CRecordIndex* list, int record) override;
    BOOL PreTranslateMessage(MSG* msg) override;
    // The base's choice of form, then the zoom the database keeps for the record type.
    void OnUpdate(CView* sender, LPARAM hint, CObject* hintObject) override;

    // Design mode: entered with the displayed form's text in the edited form (a beep and nothing else
    // when there is no readable text); left at once when the text is as it was, else after asking
    // whether the changes are kept (Cancel stays in design mode).
    BOOL IsDesigning() const;
    void ToggleDesignMode();

    // The bracket round every edit of the designed form. Begin keeps the form's text before the edit
    // and answers it. End, after a change, shows the edited form and checks its layout: when there are
    // problems and the user does not keep them, the form and the window go back to the kept text.
    // End answers whether the edit stands.
    CString BeginBoxEdit();
    BOOL EndBoxEdit(BOOL changed);
    // Box Properties on the selected box, in design mode; the box stays selected by its new name.
    void EditSelectedBoxProperties();
    // In design mode the selected box has the first say over every command.
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;

    CDocFormWnd m_wndForm;
    // The form being designed, its name, and its text when design mode began, as stored and as the form
    // writes it.
    CDocForm m_editedForm;
    CString m_designedFormName;
    CString m_entryText;
    CString m_entryFormText;
    // The designed form's text before the edit under way.
    CString m_undoText;
    CHintCtrl m_hints;
    // Set while the view itself chooses the zoom, which is then not kept.
    BOOL m_bFillingZoom = FALSE;
    // The link of the point a context menu was asked for at, while its menu is built.
    CString m_menuLink;
    // The information line handed to its tip.
    CTipTextBuffer m_infoTip;

protected:
    int OnCreate(LPCREATESTRUCT createStruct) override;
    // The first exchange makes the zoom chooser.
    void DoDataExchange(CDataExchange* pDX) override;
    // The information line's tip shows the line whole where the view is too narrow for it.
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    // The form window takes the keys the view is given.
    void OnSetFocus(CWnd* oldWindow) override;
    // The zoom chooser and its label at the top right, the information line left of them from under the
    // form name's label of the window holding the view, the form window below.
    BOOL PlaceContent(CRect& rc) override;
    // What the form window tells of the mouse and keys: in design mode the selected box acts first;
    // double clicks and Enter go to the record a link leads to (design mode: the box's properties), the
    // right button and the context-menu key open the context menu, the link probe answers whether the
    // link leads to a record.
    LRESULT OnCanvasEvent(WPARAM wParam, LPARAM lParam);
    // "Go To Record" with the linked record's own items first when the menu's link leads to a record,
    // then Print, Save As, Form Properties, Printer/Paper Properties and Design Mode; in design mode Box
    // Properties and the selected box's own items too.
    void AddContextMenuItems(CMenu& menu, CRecordPopupCommands& commands) override;
    // A zoom the user chose is kept by the database for the record type.
    void OnZoomSelected();
    // Lists the record type's forms in the Form menu; the item is enabled over a laid-out form while a
    // Save As prompt is installed.
    void OnUpdateSaveAs(CCmdUI* cmdUI);
    void OnSaveAs();
    void OnUpdatePrint(CCmdUI* cmdUI);
    void OnPrint();
    void OnUpdateDesignMode(CCmdUI* cmdUI);
    void OnDesignMode();
    void OnUpdateBoxProperties(CCmdUI* cmdUI);
    void OnBoxProperties();
    void OnUpdatePrintRecent(CCmdUI* cmdUI);
    void OnPrintRecent();
    void OnUpdatePrinterPaperProperties(CCmdUI* cmdUI);
    void OnPrinterPaperProperties();
    // The printer and paper, watermark and page border pages of the shown form's properties.
    void OnUpdatePageSetup(CCmdUI* cmdUI);
    void RunPageSetup(UINT id);
    void OnPagePrinterPaper() { RunPageSetup(ID_FORM_PAGE_PRINTER_PAPER); }
    void OnPageWatermark() { RunPageSetup(ID_FORM_PAGE_WATERMARK); }
    void OnPageBorder() { RunPageSetup(ID_FORM_PAGE_BORDER); }
    DECLARE_MESSAGE_MAP()

private:
    // The record the link path leads to from the shown record, held while the caller uses it.
    BOOL ResolveShownLink(const CString& link, CRegister*& reg, int& record) const;
    void GoToLinkedRecord(const CString& link);
    // At the event's point, the form window's centre for a point from the keyboard.
    void ShowCanvasContextMenu(const SFormCanvasEvent& event);
    // In design mode, the edited form's box of the selected name; none otherwise.
    CFormBox* FindSelectedEditedBox() const;
    void EnterDesignMode();
    void LeaveDesignMode();
    // Back to browsing, the form shown by its name again.
    void EndDesignMode(BOOL refresh);
};

// Printing (Print) or saving (Save As) the displayed document form over `parent`: the form's name and
// the text shown (empty: the form found by its name), the view's record list and its record `record` of
// `reg`. The Print Form and Save Form As dialogs are installed at start-up; without a prompt the command
// stays disabled.
using DocFormOutputPrompt = void (*)(CWnd* parent, CRegister& reg, CRecordIndex* list, int record,
                                     const CString& name, const CString& text);
// Each returns the prompt it replaces.
DocFormOutputPrompt SetDocFormPrintPrompt(DocFormOutputPrompt prompt);
DocFormOutputPrompt SetDocFormSaveAsPrompt(DocFormOutputPrompt prompt);
// Printing a recently printed form at once, without the Print Form dialog; installed at start-up. Without
// it Print Recent opens the Print Form dialog on the chosen form.
DocFormOutputPrompt SetDocFormPrintNow(DocFormOutputPrompt print);
