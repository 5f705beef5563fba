#include "forms/designer/gui/DocFormView.h"

#include "forms/designer/gui/FormCommands.h"
#include "platform/base/CmdUI.h"
#include "resources/form_views.h"
#include "resources/text_forms.h"
#include "resources/views.h"
#include "ui/lists/gui/RecordListWnd.h"

namespace {

// The display window's id in the view, after the status bar's.
constexpr UINT kFormWindowId = CStatusFormView::kStatusBarId + 1;

// Save As of a document form: only its menu update, which lists the forms; it has nothing to run yet.
class CSaveDocFormCommand : public CFormCommand
{
public:
    explicit CSaveDocFormCommand(CFormViewBase* view) : CFormCommand(view, ID_FORM_SAVE_AS) {}
    BOOL IsEnabled() override { return FALSE; }
    void Execute() override {}
};

} // namespace

IMPLEMENT_DYNCREATE(CDocFormView, CFormViewBase)

BEGIN_MESSAGE_MAP(CDocFormView, CFormViewBase)
ON_UPDATE_COMMAND_UI(ID_FORM_SAVE_AS, &CDocFormView::OnUpdateSaveAs)
END_MESSAGE_MAP()

// Until zooming is built the view has no controls of its own: the empty form view template.
CDocFormView::CDocFormView() : CFormViewBase(IDD_TEXT_FORM_VIEW) {}

void CDocFormView::UpdateStatusText()
{
    SetPaneText(IDS_DOCUMENT_PANE, IsFormBeingDesigned() ? "Design" : "Document");
    CFormViewBase::UpdateStatusText();
}

void CDocFormView::ShowForm(LPCTSTR name)
{
    m_wndForm.SetFormName(name, TRUE);
    UpdateStatusText();
}

void CDocFormView::SetRecord(CRegister* reg, CRecordIndex* list, int record)
{
    CFormViewBase::SetRecord(reg, list, record);
    m_wndForm.SetRecord(reg, record);
}

int CDocFormView::OnCreate(LPCREATESTRUCT createStruct)
{
    if (CFormViewBase::OnCreate(createStruct) == -1) return -1;
    if (!m_wndForm.m_hWnd &&
        !m_wndForm.CreateEx(WS_EX_CLIENTEDGE, RegisterFormWindowClass(), "docform", WS_CHILD | WS_VISIBLE,
                            CRect(0, 0, 0, 0), this, kFormWindowId))
        return -1;
    return 0;
}

BOOL CDocFormView::PlaceContent(CRect& rc)
{
    if (m_wndForm.m_hWnd) m_wndForm.MoveWindow(rc);
    return TRUE;
}

void CDocFormView::OnUpdateSaveAs(CCmdUI* cmdUI)
{
    CSaveDocFormCommand(this).UpdateUI(cmdUI);
}
