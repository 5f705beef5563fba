#include "forms/designer/gui/FormWizardRunner.h"

#include "forms/designer/gui/SelectFormTypeDlg.h"
#include "forms/model/FormListItem.h"
#include "platform/gui/Dialog.h"
#include "store/registers/Register.h"
#include "store/schema/FormType.h"
#include "store/schema/RecordSchema.h"

#include <memory>

BOOL MakeFormWithWizard(CFormType& type, CRegister* reg, CWnd* parent, BOOL isForm, CString& text,
                        int& imageIndex)
{
    type.EnsureLoaded();
    const std::unique_ptr<CFormTypeWizard> wizard(
        type.CreateWizard(reg, type.m_defaultChoice.m_strLayoutName, -1, parent, isForm));
    if (auto* dialog = dynamic_cast<CDialog*>(wizard.get()); dialog && dialog->DoModal() != IDOK)
        return FALSE;
    type.MakeForm(0, reg, wizard.get(), text, imageIndex, 0);
    return TRUE;
}

BOOL RunNewFormItemWizard(CFormListItem& item, CWnd* parent, LPCTSTR, LPARAM context, BOOL isForm, int)
{
    auto* reg = reinterpret_cast<CRegister*>(context);
    const CRecordSchema* schema = reg ? reg->GetSchema() : nullptr;
    const int kind = item.GetKind();
    if (!schema || !IsFormKind(kind)) return FALSE;
    CSelectFormTypeDlg choose(schema->m_formTypes[kind], parent, isForm);
    if (choose.DoModal() != IDOK) return FALSE;
    CFormType* type = schema->FindFormType(kind, choose.m_strTypeName);
    CString text;
    int imageIndex = -1;
    if (!type || !MakeFormWithWizard(*type, reg, parent, isForm, text, imageIndex) || text.IsEmpty())
        return FALSE;
    if (!item.FromText(text)) return FALSE;
    item.m_nPictureKind = imageIndex;
    return TRUE;
}

void InstallFormItemWizard()
{
    SetFormWizardRunner(RunNewFormItemWizard);
}
