#include "forms/designer/gui/OrganiseFormsDlg.h"

#include "text/NameCharacters.h"
#include "forms/designer/gui/FormViewBase.h"
#include "forms/designer/gui/NewFormSheet.h"
#include "persist/ConfigItem.h"
#include "persist/UserPrompts.h"
#include "platform/gui/Messages.h"
#include "platform/gui/WinApp.h"
#include "resources/asks.h"
#include "resources/form_views.h"
#include "resources/organise_forms.h"
#include "store/document/RegisterDatabase.h"
#include "store/document/RegistersDocument.h"
#include "store/registers/FormListType.h"
#include "store/registers/Register.h"
#include "store/schema/FormType.h"
#include "store/schema/RecordSchema.h"
#include "text/TermTable.h"
#include "ui/asks/TextEntryDlg.h"
#include "ui/controls/gui/MenuItemListView.h"
#include "ui/controls/gui/MyPopupMenu.h"
#include "ui/dialogs/MessageHelpers.h"
#include "ui/drawing/WindowUtilities.h"

#include <algorithm>

namespace {

constexpr char kNewDocumentFormAdvice[] =
    "It is possible to make many other ~customisations~ to your new form by use of the Design Mode "
    "feature:\r\n\r\n1. First, close the ~Organise~ Forms window that you're currently using.\r\n2. Make "
    "sure that your new form is displayed in the main window. If it isn't, click the 'Display' button, "
    "locate your new form and select it.\r\n3. Now select Design Mode from the Form menu.\r\n4. Point the "
    "mouse at the part of the form you want to ~customise~.\r\n5. Double-click the mouse. A window opens "
    "from which you can make changes to this part of the form.\r\n6. Repeat steps 3 and 4 as "
    "necessary.\r\n7. When finished, select Design Mode again from the Form menu.";
constexpr char kNewTextFormAdvice[] =
    "It is possible to make further ~customisations~ to your new form by use of the Form Properties "
    "window:\r\n\r\n1. First, close the ~Organise~ Forms window that you're currently using.\r\n2. Make "
    "sure that your new form is displayed in the main window. If it isn't, click the 'Display' button, "
    "locate your new form and select it.\r\n3. Now select Form Properties from the Form menu.";

// What the stock form of the name holds; empty for a name of no stock form.
CString StockFormText(CRegister& reg, int kind, const CString& name)
{
    const auto* list = dynamic_cast<const CFormListType*>(&reg.GetFormListType(kind));
    return list ? list->GetStockItemText(name) : CString();
}

} // namespace

CString COrganiseFormsEntry::GetDisplayName() const
{
    if (m_kind == kFormKindText) return m_name + " [text]";
    if (m_kind == kFormKindHtml) return m_name + " [html]";
    return m_name;
}

COrganiseFormsDlg::COrganiseFormsDlg(CRegister& reg, CWnd* pParent)
    : CMyDialog(IDD_ORGANISE_FORMS, pParent), m_register(reg), m_previewForms(ID_FORM_MENU_FIRST)
{
    m_list.m_bOwnStore = TRUE;
}

void COrganiseFormsDlg::CopyFromRegister()
{
    for (int kind = 0; kind < kOrganisedFormKinds; ++kind) {
        const CConfigListType& list = m_register.GetFormListType(kind);
        m_texts[kind] = list.m_items;
        m_ids[kind] = list.m_pictures;
    }
}

BOOL COrganiseFormsDlg::StoreIntoRegister()
{
    BOOL changed = FALSE;
    for (int kind = 0; kind < kOrganisedFormKinds; ++kind) {
        CConfigListType& list = m_register.GetFormListType(kind);
        CNamedStringMap texts = m_texts[kind];
        // A form left as its stock form is stored empty, to be made from its form type when needed.
        CString name, text;
        for (POSITION pos = texts.GetStartPosition(); pos;) {
            texts.GetNextAssoc(pos, name, text);
            const CString stock = StockFormText(m_register, kind, name);
            if (!stock.IsEmpty() && text == stock) texts.SetAt(name, CString());
        }
        if (!texts.IsEqual(list.m_items)) {
            list.m_items = texts;
            changed = TRUE;
        }
        if (!m_ids[kind].IsEqual(list.m_pictures)) {
            list.m_pictures = m_ids[kind];
            changed = TRUE;
        }
    }
    if (!changed) return FALSE;
    if (CRegistersDocument* database = DatabaseOf(&m_register)) database->SetModifiedFlag(TRUE);
    m_register.ClearFormList();
    return TRUE;
}

BOOL COrganiseFormsDlg::OnInitDialog()
{
    const BOOL result = CMyDialog::OnInitDialog();
    // The caption in the user's words ("Organise" or "Organize").
    CString caption;
    GetWindowText(caption);
    SetWindowText(SubstitutedTerms(caption));
    ++m_busy;
    COrganiseFormsEntry* current = nullptr;
    for (int kind = 0; kind < kOrganisedFormKinds; ++kind) {
        CString name, text;
        for (POSITION pos = m_texts[kind].GetStartPosition(); pos;) {
            m_texts[kind].GetNextAssoc(pos, name, text);
            auto entry = std::make_unique<COrganiseFormsEntry>();
            entry->m_name = name;
            entry->m_kind = kind;
            entry->m_text = text.IsEmpty() ? StockFormText(m_register, kind, name) : text;
            m_ids[kind].Lookup(name, entry->m_id);
            if (kind == m_currentKind && name == m_currentName) current = entry.get();
            AddRow(*entry);
            m_entries.push_back(std::move(entry));
        }
    }
    int row = 0;
    for (int i = 0; current && i < m_list.GetCount(); ++i)
        if (reinterpret_cast<COrganiseFormsEntry*>(m_list.GetItemData(i)) == current) row = i;
    m_list.SetCurSel(m_list.GetCount() ? row : -1);
    --m_busy;
    UpdateButtons();
    return result;
}

void COrganiseFormsDlg::DoDataExchange(CDataExchange* pDX)
{
    CMyDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_ORGANISE_FORMS_LIST, m_list);
    if (!pDX->m_bSaveAndValidate) return;
    if (const COrganiseFormsEntry* chosen = GetSelected()) {
        m_chosenName = chosen->m_name;
        m_chosenKind = chosen->m_kind;
    }
    RebuildMaps();
}

BOOL COrganiseFormsDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam);
    const int code = HIWORD(wParam);
    if (id == IDC_ORGANISE_FORMS_LIST && code == LBN_SELCHANGE) {
        UpdateButtons();
        return TRUE;
    }
    if (code != BN_CLICKED) return CMyDialog::OnCommand(wParam, lParam);
    void (COrganiseFormsDlg::*handler)() = nullptr;
    switch (id) {
    case IDC_ORGANISE_FORMS_NEW:
        handler = &COrganiseFormsDlg::OnNew;
        break;
    case IDC_ORGANISE_FORMS_DUPLICATE:
        handler = &COrganiseFormsDlg::OnDuplicate;
        break;
    case IDC_ORGANISE_FORMS_PROPERTIES:
        handler = &COrganiseFormsDlg::OnProperties;
        break;
    case IDC_ORGANISE_FORMS_DELETE:
        handler = &COrganiseFormsDlg::OnDelete;
        break;
    case IDC_ORGANISE_FORMS_RENAME:
        handler = &COrganiseFormsDlg::OnRename;
        break;
    case IDC_ORGANISE_FORMS_PREVIEW:
        handler = &COrganiseFormsDlg::OnPreviewMenu;
        break;
    default:
        return CMyDialog::OnCommand(wParam, lParam);
    }
    if (!m_busy) (this->*handler)();
    return TRUE;
}

COrganiseFormsEntry* COrganiseFormsDlg::GetSelected() const
{
    const int row = m_list.GetSafeHwnd() ? m_list.GetCurSel() : -1;
    return row < 0 ? nullptr : reinterpret_cast<COrganiseFormsEntry*>(m_list.GetItemData(row));
}

BOOL COrganiseFormsDlg::NameTaken(const CString& name) const
{
    for (int row = 0; row < m_list.GetCount(); ++row)
        if (reinterpret_cast<COrganiseFormsEntry*>(m_list.GetItemData(row))->m_name == name) return TRUE;
    return FALSE;
}

void COrganiseFormsDlg::AddRow(COrganiseFormsEntry& entry)
{
    const int row = m_list.AddString(entry.GetDisplayName());
    m_list.SetItemData(row, reinterpret_cast<DWORD_PTR>(&entry));
}

void COrganiseFormsDlg::RebuildMaps()
{
    for (int kind = 0; kind < kOrganisedFormKinds; ++kind) {
        m_texts[kind].RemoveAll();
        m_ids[kind].RemoveAll();
    }
    for (int row = 0; row < m_list.GetCount(); ++row) {
        const auto* entry = reinterpret_cast<COrganiseFormsEntry*>(m_list.GetItemData(row));
        m_texts[entry->m_kind].SetAt(entry->m_name, entry->m_text);
        m_ids[entry->m_kind].SetAt(entry->m_name, entry->m_id);
    }
}

void COrganiseFormsDlg::UpdateButtons()
{
    const COrganiseFormsEntry* selected = GetSelected();
    if (CWnd* properties = GetDlgItem(IDC_ORGANISE_FORMS_PROPERTIES))
        properties->EnableWindow(selected && selected->m_kind != kFormKindHtml);
    if (CWnd* remove = GetDlgItem(IDC_ORGANISE_FORMS_DELETE))
        remove->EnableWindow(selected && m_list.GetCount() > 1);
}

BOOL COrganiseFormsDlg::AskFreeName(LPCTSTR caption, const CString& prompt, const CString& initial,
                                    const CString* retryInitial, const CString* unchanged, CString& name)
{
    CString proposed = initial;
    for (;;) {
        CTextEntryDlg dialog(IDD_TEXT_ENTRY_NAME, this);
        // Caption and prompt are taken as they stand: a form name may hold "%".
        dialog.m_strCaption = caption;
        dialog.m_strPrompt = prompt;
        dialog.m_strInitial = proposed;
        dialog.m_strAllowedChars = kExtendedNameCharacters;
        dialog.m_bAllowEmpty = FALSE;
        if (dialog.DoModal() != IDOK) return FALSE;
        name = dialog.m_strValue;
        if (unchanged && name == *unchanged) return TRUE;
        if (!NameTaken(name)) return TRUE;
        ShowWarningMsg(nullptr, 0,
                       "There is already a form with the name '%s'.\n\nPlease choose a different name.",
                       name.GetString());
        proposed = retryInitial ? *retryInitial : name;
    }
}

void COrganiseFormsDlg::OnNew()
{
    RebuildMaps();
    CNewFormSheet sheet(this);
    sheet.m_pRegister = &m_register;
    // The sheet refuses the names of the dialog's forms, of every kind.
    CMapStringToString existing[kOrganisedFormKinds];
    for (int kind = 0; kind < kOrganisedFormKinds; ++kind) {
        CString name, text;
        for (POSITION pos = m_texts[kind].GetStartPosition(); pos;) {
            m_texts[kind].GetNextAssoc(pos, name, text);
            existing[kind].SetAt(name, text);
        }
        sheet.m_existingForms[kind] = &existing[kind];
    }
    if (sheet.DoModal() != IDOK) return;
    auto entry = std::make_unique<COrganiseFormsEntry>();
    if (!MakeNewFormText(sheet, this, entry->m_text, entry->m_id)) return;
    entry->m_name = sheet.m_strName;
    entry->m_kind = sheet.m_nKind;
    AddRow(*entry);
    m_list.SetCurSel(m_list.FindStringExact(-1, entry->GetDisplayName()));
    m_entries.push_back(std::move(entry));
    RebuildMaps();
    UpdateButtons();
    if (sheet.m_nKind == kFormKindDocument)
        UserShowPromptedInfo("DesignModePrompt", SubstitutedTerms(kNewDocumentFormAdvice));
    else if (sheet.m_nKind == kFormKindText)
        UserShowPromptedInfo("TextFormPropertiesPrompt", SubstitutedTerms(kNewTextFormAdvice));
}

void COrganiseFormsDlg::OnDuplicate()
{
    const COrganiseFormsEntry* selected = GetSelected();
    if (!selected) return;
    const CString proposed = "Copy of " + selected->m_name;
    CString name;
    if (!AskFreeName("Duplicate Form", "Enter a name for the new form:", proposed, &proposed, nullptr, name))
        return;
    auto copy = std::make_unique<COrganiseFormsEntry>(*selected);
    copy->m_name = name;
    AddRow(*copy);
    m_list.SetCurSel(m_list.FindStringExact(-1, copy->GetDisplayName()));
    m_entries.push_back(std::move(copy));
    UpdateButtons();
}

void COrganiseFormsDlg::OnRename()
{
    COrganiseFormsEntry* selected = GetSelected();
    if (!selected) return;
    const CString current = selected->m_name;
    CString name;
    if (!AskFreeName("Rename Form", "Enter the new name for the form currently named '" + current + "':",
                     current, nullptr, &current, name) ||
        name == current)
        return;
    m_list.DeleteString(m_list.GetCurSel());
    selected->m_name = name;
    AddRow(*selected);
    m_list.SetCurSel(m_list.FindStringExact(-1, selected->GetDisplayName()));
    UpdateButtons();
}

void COrganiseFormsDlg::OnDelete()
{
    const int row = m_list.GetCurSel();
    if (row < 0 || m_list.GetCount() <= 1) return;
    m_list.DeleteString(row);
    m_list.SetCurSel(std::min(row, m_list.GetCount() - 1));
    UpdateButtons();
}

void COrganiseFormsDlg::OnProperties()
{
    COrganiseFormsEntry* selected = GetSelected();
    if (!selected || selected->m_kind == kFormKindHtml) return;
    CRuntimeClass* itemClass = m_register.GetFormListType(selected->m_kind).GetItemClass();
    std::unique_ptr<CConfigItem> form(itemClass ? static_cast<CConfigItem*>(itemClass->CreateObject())
                                                : nullptr);
    if (!form || !form->FromText(selected->m_text)) return;
    form->m_nPictureKind = selected->m_id;
    if (!form->Edit(this, "Form Properties", FALSE, reinterpret_cast<LPARAM>(&m_register), 1)) return;
    selected->m_text = form->ToText();
    selected->m_id = form->m_nPictureKind;
}

BOOL COrganiseFormsDlg::BuildPreviewMenu(CMyPopupMenu& menu)
{
    m_previewForms.Clear();
    for (int row = 0; row < m_list.GetCount(); ++row) {
        const auto* entry = reinterpret_cast<COrganiseFormsEntry*>(m_list.GetItemData(row));
        m_previewForms.AddForm(entry->m_name, DWORD_PTR(entry->m_id), entry->m_kind);
    }
    if (const CRecordSchema* schema = m_register.GetSchema()) m_previewForms.AddNewFormHelp(*schema);
    return m_previewForms.GetItemCount() > 0 && InsertMenuItems(menu, m_previewForms, -1, MF_BYPOSITION) > 0;
}

void COrganiseFormsDlg::OnPreviewMenu()
{
    CMyPopupMenu menu;
    if (!BuildPreviewMenu(menu)) {
        ErrorBeep();
        return;
    }
    CRect button;
    GetDlgItem(IDC_ORGANISE_FORMS_PREVIEW)->GetWindowRect(&button);
    menu.m_bScreenFromWindow = FALSE;
    menu.SetPosition(this, button.left, button.bottom);
    // A preview: the chosen entry is not acted on.
    menu.Track(TPM_LEFTALIGN | TPM_LEFTBUTTON);
}

void OrganiseForms(CFormViewBase& view)
{
    CRegister* reg = view.m_context.GetRegister();
    if (!reg) return;
    COrganiseFormsDlg dialog(*reg, AfxGetMainWnd());
    dialog.CopyFromRegister();
    dialog.m_currentKind = view.GetKind();
    dialog.m_currentName = reg->GetSelectedItemName(dialog.m_currentKind);
    if (dialog.DoModal() != IDOK) return;
    dialog.StoreIntoRegister();
    if (dialog.m_chosenKind >= 0)
        view.ChooseForm(dialog.m_chosenKind, dialog.m_chosenName);
    else
        view.OnUpdate(nullptr, 0, nullptr);
}
