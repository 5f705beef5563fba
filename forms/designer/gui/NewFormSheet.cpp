#include "forms/designer/gui/NewFormSheet.h"

#include "forms/designer/gui/FormWizardRunner.h"
#include "forms/model/NewFormName.h"
#include "persist/ObjectOwnerArray.h"
#include "persist/UserPrompts.h"
#include "platform/gui/DataExchange.h"
#include "resources/form_wizards.h"
#include "store/document/RegisterDatabase.h"
#include "store/document/RegistersDocument.h"
#include "store/registers/Register.h"
#include "store/schema/FormType.h"
#include "store/schema/RecordSchema.h"
#include "text/TermTable.h"
#include "ui/dialogs/MessageHelpers.h"

namespace {

constexpr int kKindRadios[kFormKindCount] = {IDC_NEW_FORM_DOCUMENT, IDC_NEW_FORM_TEXT, IDC_NEW_FORM_HTML};
constexpr int kKindNotes[kFormKindCount] = {IDC_NEW_FORM_DOCUMENT_NOTE, IDC_NEW_FORM_TEXT_NOTE,
                                            IDC_NEW_FORM_HTML_NOTE};

const CObjectOwnerArray* FormTypesOf(const CRegister* reg, int kind)
{
    const CRecordSchema* schema = reg ? reg->GetSchema() : nullptr;
    return schema && IsFormKind(kind) ? &schema->m_formTypes[kind] : nullptr;
}

constexpr char kDesignModePrompt[] =
    "To make further ~customisations~ to this form, use the Design Mode feature:\r\n\r\n1. Select Design "
    "Mode "
    "from the Form menu.\r\n2. Point the mouse at the part of the form you want to ~customise~.\r\n3. "
    "Double-click the mouse. A window opens from which you can make changes to this part of the "
    "form.\r\n4. Repeat steps 2 and 3 as necessary.\r\n5. When finished, select Design Mode again from the "
    "Form menu.\r\n\r\nNOTES:\r\n1. If this is a 'merge' form, you should first open the Form Properties "
    "window (available through the Form menu) and then select the name of the PDF file that contains the "
    "form layout. When doing this you should also:\r\n- (a) switch to the 'Default-Landscape' printer "
    "layout if the PDF file is landscape oriented;\r\n- (b) set the alignment to North-West;\r\n- (c) turn "
    "OFF the 'Stretch' option;\r\n- (d) turn ON the 'Bleed' option\r\n2. If this is not a 'merge' form, but "
    "you would like to use a 'watermark' image as a background to the form, you do this by selecting Form "
    "Properties (also on the Form menu) and entering the image filename.";
constexpr char kTextFormPropertiesPrompt[] =
    "To make further ~customisations~ to this form, select Form Properties from the Form menu.";

bool HasFormTypes(const CRegister* reg, int kind)
{
    const CObjectOwnerArray* types = FormTypesOf(reg, kind);
    return types && types->GetSize() > 0;
}

} // namespace

CNewFormTypePage::CNewFormTypePage(CNewFormSheet& sheet) : CMyPropertyPage(IDD_NEW_FORM_TYPE), m_sheet(sheet)
{
    m_bHasBack = FALSE;
}

BOOL CNewFormTypePage::OnInitDialog()
{
    CMyPropertyPage::OnInitDialog();
    bool focused = false;
    for (int kind = 0; kind < kFormKindCount; ++kind) {
        if (!HasFormTypes(m_sheet.m_pRegister, kind)) {
            GetDlgItem(kKindRadios[kind])->EnableWindow(FALSE);
            GetDlgItem(kKindNotes[kind])->EnableWindow(FALSE);
        } else if (!focused) {
            GetDlgItem(kKindRadios[kind])->SetFocus();
            focused = true;
        }
    }
    return FALSE;
}

void CNewFormTypePage::DoDataExchange(CDataExchange* pDX)
{
    CMyPropertyPage::DoDataExchange(pDX);
    DDX_Radio(pDX, IDC_NEW_FORM_DOCUMENT, m_sheet.m_nKind);
    if (!IsFormKind(m_sheet.m_nKind)) m_sheet.m_nKind = kFormKindDocument;
    DDX_Text(pDX, IDC_NEW_FORM_NAME, m_sheet.m_strName);
    if (!pDX->m_bSaveAndValidate) return;
    pDX->PrepareEditCtrl(IDC_NEW_FORM_NAME);
    const CString warning =
        CheckNewFormName(m_sheet.m_strName, {m_sheet.m_existingForms[0], m_sheet.m_existingForms[1],
                                             m_sheet.m_existingForms[2]});
    if (!warning.IsEmpty()) FailWithWarning(pDX, "%s", LPCTSTR(warning));
}

CNewFormSourcePage::CNewFormSourcePage(CNewFormSheet& sheet)
    : CMyPropertyPage(IDD_NEW_FORM_SOURCE), m_sheet(sheet)
{
    m_bHasNext = FALSE;
}

BOOL CNewFormSourcePage::OnInitDialog()
{
    m_types.m_bOwnStore = TRUE;
    const BOOL result = CMyPropertyPage::OnInitDialog();
    UpdateControls();
    return result;
}

BOOL CNewFormSourcePage::OnSetActive()
{
    const BOOL result = CMyPropertyPage::OnSetActive();
    if (m_sheet.m_nKind == m_nFilledKind) return result;
    m_nFilledKind = m_sheet.m_nKind;

    m_types.ResetContent();
    bool known = false;
    CString first;
    if (const CObjectOwnerArray* types = FormTypesOf(m_sheet.m_pRegister, m_nFilledKind)) {
        for (CObject* object : *types) {
            const auto* type = static_cast<const CFormType*>(object);
            m_types.AddString(type->m_strName, type->m_nDefaultImageIndex);
            known = known || type->m_strName == m_sheet.m_strTypeName;
            if (first.IsEmpty()) first = type->m_strName;
        }
    }
    if (!known) m_sheet.m_strTypeName = first;
    m_types.SelectString(-1, m_sheet.m_strTypeName);

    m_templates.DeleteAllItems();
    if (m_sheet.m_pRegister) {
        CStringArray names;
        const CNamedItemType& list = m_sheet.m_pRegister->GetTemplateListType(m_nFilledKind);
        for (POSITION pos = list.m_items.GetStartPosition(); pos;) {
            CString name, text;
            list.m_items.GetNextAssoc(pos, name, text);
            m_templates.InsertItem(name);
        }
        m_templates.SortChildren(TVI_ROOT);
    }
    const bool hasTemplates = m_templates.GetCount() > 0;
    GetDlgItem(IDC_NEW_FORM_FROM_TEMPLATE)->EnableWindow(hasTemplates);
    const bool fromTemplate = !m_sheet.m_bCreateNew && hasTemplates;
    CheckRadioButton(IDC_NEW_FORM_FROM_TEMPLATE, IDC_NEW_FORM_CREATE_NEW,
                     fromTemplate ? IDC_NEW_FORM_FROM_TEMPLATE : IDC_NEW_FORM_CREATE_NEW);
    return result;
}

void CNewFormSourcePage::UpdateControls()
{
    const bool fromTemplate = IsDlgButtonChecked(IDC_NEW_FORM_FROM_TEMPLATE) != 0;
    m_templates.EnableWindow(fromTemplate);
    m_types.EnableWindow(IsDlgButtonChecked(IDC_NEW_FORM_CREATE_NEW) != 0);
    // A new form goes on to its type's own wizard; a copy is made at once.
    if (CWnd* finish = m_sheet.GetDlgItem(int(ID_WIZFINISH)))
        finish->SetWindowText(fromTemplate ? "Finish" : "Continue");
}

void CNewFormSourcePage::OnTypeDoubleClick()
{
    m_sheet.PressFinish();
}

BOOL CNewFormSourcePage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam);
    const int code = HIWORD(wParam);
    if (code == BN_CLICKED && (id == IDC_NEW_FORM_CREATE_NEW || id == IDC_NEW_FORM_FROM_TEMPLATE)) {
        UpdateControls();
        return TRUE;
    }
    if (code == LBN_DBLCLK && id == IDC_NEW_FORM_TYPES) {
        OnTypeDoubleClick();
        return TRUE;
    }
    return CMyPropertyPage::OnCommand(wParam, lParam);
}

void CNewFormSourcePage::DoDataExchange(CDataExchange* pDX)
{
    CMyPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_NEW_FORM_TYPES, m_types);
    DDX_Control(pDX, IDC_NEW_FORM_TEMPLATES, m_templates);
    int source = m_sheet.m_bCreateNew ? 0 : 1;
    DDX_Radio(pDX, IDC_NEW_FORM_CREATE_NEW, source);
    if (!pDX->m_bSaveAndValidate) return;
    m_sheet.m_bCreateNew = source == 0;
    m_sheet.m_strTypeName = m_types.GetSelText();
    const HTREEITEM selected = m_templates.GetSelectedItem();
    m_sheet.m_strTemplateName = selected ? m_templates.GetItemText(selected) : CString();
    if (!m_sheet.m_bCreateNew && m_sheet.m_strTemplateName.IsEmpty()) {
        pDX->PrepareCtrl(IDC_NEW_FORM_TEMPLATES);
        FailWithWarning(pDX, "Please select %s.", "a form template");
    }
}

CNewFormSheet::CNewFormSheet(CWnd* pParent)
    : CMyPropertySheet("New Form", pParent), m_typePage(*this), m_sourcePage(*this)
{
    AddPage(&m_typePage);
    AddPage(&m_sourcePage);
    SetWizardMode();
}

INT_PTR CNewFormSheet::DoModal()
{
    for (int kind = 0; kind < kFormKindCount; ++kind) {
        if (!HasFormTypes(m_pRegister, kind) && kind == m_nKind) m_nKind = (m_nKind + 1) % kFormKindCount;
    }
    return CMyPropertySheet::DoModal();
}

BOOL MakeNewFormText(const CNewFormSheet& sheet, CWnd* parent, CString& text, int& imageIndex)
{
    CRegister* reg = sheet.m_pRegister;
    const int kind = sheet.m_nKind;
    text.Empty();
    imageIndex = -1;
    if (!reg || !reg->GetSchema() || !IsFormKind(kind)) return FALSE;
    if (sheet.m_bCreateNew) {
        CFormType* type = reg->GetSchema()->FindFormType(kind, sheet.m_strTypeName);
        if (!type || !MakeFormWithWizard(*type, reg, parent, TRUE, text, imageIndex)) return FALSE;
    } else {
        text = reg->GetTemplateText(kind, sheet.m_strTemplateName);
        imageIndex = reg->GetTemplateListType(kind).GetPicture(sheet.m_strTemplateName);
    }
    return !text.IsEmpty();
}

BOOL MakeNewForm(const CNewFormSheet& sheet, CWnd* parent)
{
    CString text;
    int imageIndex = -1;
    if (!MakeNewFormText(sheet, parent, text, imageIndex)) return FALSE;
    CRegister* reg = sheet.m_pRegister;
    reg->GetFormListType(sheet.m_nKind).SetItem(sheet.m_strName, text, imageIndex);
    reg->ClearFormList();
    return TRUE;
}

BOOL FileNewForm(const CNewFormSheet& sheet, CWnd* parent)
{
    if (!MakeNewForm(sheet, parent)) return FALSE;
    if (CRegistersDocument* database = DatabaseOf(sheet.m_pRegister)) database->SetModifiedFlag(TRUE);
    if (sheet.m_nKind == kFormKindDocument)
        UserShowPromptedInfo("DesignModePrompt", SubstitutedTerms(kDesignModePrompt));
    else if (sheet.m_nKind == kFormKindText)
        UserShowPromptedInfo("TextFormPropertiesPrompt", SubstitutedTerms(kTextFormPropertiesPrompt));
    return TRUE;
}
