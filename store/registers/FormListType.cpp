#include "store/registers/FormListType.h"

#include "persist/ConfigItem.h"
#include "platform/base/Archive.h"
#include "platform/base/Trace.h"
#include "store/registers/Register.h"
#include "store/registers/TransactionHost.h"
#include "store/schema/BuiltInItems.h"
#include "store/schema/FormType.h"
#include "store/schema/RecordSchema.h"

#include <memory>

IMPLEMENT_DYNAMIC(CFormListType, CConfigListType)

namespace {

FormListTypeMaker g_formListTypeMaker = nullptr;

UINT FormListHashSize(int kind, BOOL forms)
{
    if (forms || !IsFormKind(kind)) return CFormListType::kFormsHashSize;
    return CFormListType::kTemplateHashSizes[kind];
}

} // namespace

CFormListType::CFormListType(CRegister* reg, int kind, BOOL forms)
    : CConfigListType(reg, FormListHashSize(kind, forms)), m_nKind(kind), m_bForms(forms)
{
    // The HTML lists are named by their own kind when it is built.
    if (kind != kFormKindDocument && kind != kFormKindText) return;
    m_strSingular = forms ? "Form" : "Template";
    m_strPlural = forms ? "Forms" : "Templates";
    static constexpr LPCTSTR kHelp[2][2] = {
        {"A document form template is a standard 'pattern' or style from which document forms may be "
         "created.",
         "A document form is a print layout intended for use for high quality printing such as pedigree "
         "certificates, cover sheets, etc."},
        {"A text form template is a standard 'pattern' or style from which text forms may be created.",
         "A text form is a form layout which produces simple formatted text. \r\n\r\nWhilst you can print a "
         "text "
         "form, they are really intended for situations where you want to transfer textual output from "
         "Pellidor to "
         "other applications. \r\n\r\nA good example of this is if you wish to produce a textual pedigree to "
         "email to someone."},
    };
    m_strHelp = kHelp[kind][forms ? 1 : 0];
}

CRegister* CFormListType::GetRegister() const
{
    return static_cast<CRegister*>(m_pOwner);
}

void CFormListType::SetModified(LPARAM)
{
    CRegister* reg = GetRegister();
    if (!reg) return;
    reg->ClearFormList();
    if (CTransactionHost* host = reg->GetTransactionHost()) host->SetModified();
}

void CFormListType::Connect(const CRecordSchema* schema, const CFormListType* templates)
{
    m_pSchema = schema;
    m_pTemplates = templates;
}

void CFormListType::Serialize(CArchive& ar)
{
    if (!ar.IsStoring() || m_bForms) {
        CConfigListType::Serialize(ar);
        return;
    }
    const CNamedStringMap texts(m_items);
    const CNamedPictureMap pictures(m_pictures);
    RemovePlaceholders(FALSE);
    try {
        CConfigListType::Serialize(ar);
    } catch (...) {
        m_items = texts;
        m_pictures = pictures;
        throw;
    }
    m_items = texts;
    m_pictures = pictures;
}

void CFormListType::Refresh()
{
    if (m_bForms)
        FillForms();
    else
        RefreshTemplates();
}

void CFormListType::RemovePlaceholders(BOOL all)
{
    if (all) {
        RemoveAll();
        return;
    }
    CStringArray placeholders;
    for (POSITION pos = m_items.GetStartPosition(); pos;) {
        CString name, text;
        m_items.GetNextAssoc(pos, name, text);
        if (text.IsEmpty()) placeholders.Add(name);
    }
    for (const CString& name : placeholders) {
        m_items.RemoveKey(name);
        m_pictures.RemoveKey(name);
    }
}

void CFormListType::RefreshTemplates()
{
    RemovePlaceholders(FALSE);
    const CRecordSchema* schema = m_pSchema;
    if (!schema || !IsFormKind(m_nKind)) return;
    for (int i = 0; i < schema->GetBuiltInFormCount(m_nKind); ++i) {
        const CBuiltInForm& row = schema->GetBuiltInForm(m_nKind, i);
        if (!IsBuiltInItemAvailable(row.m_dwAvailability) || HasItem(row.m_strName)) continue;
        int imageIndex = kNoPicture;
        CString text;
        if (MakeStockForm(1, row, imageIndex, text)) SetItem(row.m_strName, "", imageIndex);
    }
    AddStockFormPlaceholders();
}

void CFormListType::FillForms()
{
    if (GetCount() > 0) return;
    const CRecordSchema* schema = m_pSchema;
    const CFormListType* templates = m_pTemplates;
    if (!schema || !templates || !IsFormKind(m_nKind)) return;
    for (int i = 0; i < schema->GetBuiltInFormCount(m_nKind); ++i) {
        const CBuiltInForm& row = schema->GetBuiltInForm(m_nKind, i);
        if (row.m_strTitle.IsEmpty() || !IsBuiltInItemAvailable(row.m_dwAvailability) ||
            HasItem(row.m_strTitle))
            continue;
        int imageIndex = kNoPicture;
        CString text;
        if (templates->MakeStockForm(0, row, imageIndex, text)) SetItem(row.m_strTitle, text, imageIndex);
    }
    AddStockFormPlaceholders();
}

void CFormListType::AddStockFormPlaceholders()
{
    // Stock forms live in the program: the list holds only their names, and their texts are fetched
    // when needed, so a later program's improved stock forms reach every database.
    for (int n = 0; const CTemplateTableEntry* entry = m_pSchema->GetTemplateTableEntry(m_nKind, n); ++n) {
        const LPCTSTR name = m_bForms ? entry->m_pszName : entry->m_pszDisplayName;
        if (!name || !*name || !IsBuiltInItemAvailable(entry->m_dwAvailability) || HasItem(name)) continue;
        SetItem(name, "", entry->m_nIcon);
    }
}

CString CFormListType::GetItemText(LPCTSTR name) const
{
    if (!name || !*name) return CString();
    CString text;
    if (m_items.Lookup(name, text) && !text.IsEmpty()) return text;
    return GetStockItemText(name);
}

CString CFormListType::GetStockItemText(LPCTSTR name) const
{
    if (!name || !*name) return CString();
    CString text;
    int imageIndex = kNoPicture;
    if (MakeStockFormByName(0, name, imageIndex, text) && !text.IsEmpty()) return text;
    // A stock form is offered among the templates under its template name, among the forms under its
    // form name; the two differ for many of them.
    return m_pSchema ? m_pSchema->GetBuiltInTemplateText(m_nKind, name, !m_bForms) : CString();
}

CFormType* CFormListType::FindStockFormType(const CBuiltInForm& row) const
{
    CFormType* type = m_pSchema ? m_pSchema->FindFormType(m_nKind, row.m_strFormTypeName) : nullptr;
#ifndef NDEBUG
    if (!type) {
        CString message;
        message.Format("Stock form \"%s\" names the form type \"%s\", which the record type does not hold\n",
                       LPCTSTR(row.m_strName), LPCTSTR(row.m_strFormTypeName));
        AfxTrace(message);
    }
#endif
    return type;
}

BOOL CFormListType::MakeStockForm(int flags, const CBuiltInForm& row, int& imageIndex, CString& text) const
{
    imageIndex = kNoPicture;
    text.Empty();
    CFormType* type = FindStockFormType(row);
    if (!type) return FALSE;
    if (flags & 1) {
        type->EnsureLoaded();
        const int* entryImage = type->m_entryImageIndexes.PLookup(row.m_strTemplateName);
        imageIndex = entryImage ? *entryImage : kNoPicture;
        return TRUE;
    }
    // The wizard is never shown: it only holds the stock row's choice, whose number is the style.
    const CFormChoice choice{row.m_strTemplateName, row.m_nTemplateNumber};
    const std::unique_ptr<CFormTypeWizard> wizard(
        type->CreateWizard(GetRegister(), choice.m_strLayoutName, choice.m_nStyleId, nullptr, m_bForms));
    // The row's data text says what the type makes of the layout (a pedigree's table and generations).
    const auto data = reinterpret_cast<LPARAM>(LPCTSTR(row.m_strExtra));
    const std::unique_ptr<CConfigItem> form(type->CreateForm());
    if (wizard)
        type->BuildForm(flags, GetRegister(), *form, wizard.get(), data);
    else
        type->BuildFormFromChoice(flags, GetRegister(), *form, choice, data);
    type->FillBuiltInForm(GetRegister(), *form, row);
    text = form->ToText();
    imageIndex = form->m_nPictureKind;
    return TRUE;
}

BOOL CFormListType::MakeStockFormByName(int flags, LPCTSTR name, int& imageIndex, CString& text) const
{
    imageIndex = kNoPicture;
    text.Empty();
    const CBuiltInForm* row = m_pSchema ? m_pSchema->FindBuiltInForm(m_nKind, name) : nullptr;
    return row ? MakeStockForm(flags, *row, imageIndex, text) : FALSE;
}

FormListTypeMaker SetFormListTypeMaker(FormListTypeMaker maker)
{
    const FormListTypeMaker previous = g_formListTypeMaker;
    g_formListTypeMaker = maker;
    return previous;
}

std::unique_ptr<CFormListType> MakeFormListType(CRegister* reg, int kind, BOOL forms)
{
    if (g_formListTypeMaker) return g_formListTypeMaker(reg, kind, forms);
    return std::make_unique<CFormListType>(reg, kind, forms);
}
