/*
 * Opens the list of form templates of one kind for the view's register. A table pairs each menu id
 * with its kind, and the router builds the command from the matching row, so a further kind needs
 * a row there and no new class.
 */
#include "ui/recordview/FormTemplateCommands.h"

#include "platform/gui/FrameWnd.h"
#include "resources/form_views.h"
#include "store/registers/Register.h"
#include "ui/registers/gui/RegisterListConfigure.h"
#include "store/schema/FormType.h"
#include "ui/recordview/CommandRouting.h"
#include "ui/recordview/RecordListView.h"

namespace {

struct CTemplatesCommandId
{
    UINT id;
    int kind;
};

constexpr CTemplatesCommandId kTemplateCommands[] = {
    {ID_FORM_DOCUMENT_TEMPLATES, kFormKindDocument},
    {ID_FORM_TEXT_TEMPLATES, kFormKindText},
    {ID_FORM_HTML_TEMPLATES, kFormKindHtml},
};

} // namespace

// Doesn't call the base class's test. Execute uses the register unchecked and relies on this one.
BOOL CFormTemplatesCommand::IsEnabled()
{
    CRegister* reg = View().GetRegister();
    return reg && reg->GetTemplateListType(m_nKind).m_items.GetCount() > 0;
}

void CFormTemplatesCommand::Execute()
{
    CRegister* reg = View().GetRegister();
    // Starts empty, so no template is named as the dialog opens, and is not read afterwards.
    CString selected;
    ConfigureRegisterList(reg->GetTemplateListType(m_nKind), reinterpret_cast<LPARAM>(reg),
                          View().GetParentFrame(), selected);
}

BOOL RouteFormTemplatesCommand(CRecordListView& view, UINT nId, int nCode, void* pExtra)
{
    for (const CTemplatesCommandId& command : kTemplateCommands) {
        if (command.id != nId) continue;
        CFormTemplatesCommand templates(view, nId, command.kind);
        return RouteCommandObject(templates, nCode, pExtra);
    }
    return FALSE;
}
