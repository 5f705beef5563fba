/*
 * Builds the list of forms a register offers and keeps it until the configured forms change.
 * GetFormList fills it on demand, user forms first and the schema's built-in forms after them.
 * GetConfigList refreshes the template and form lists when they are marked stale, and that refresh
 * empties the built list so that the next GetFormList builds it anew.
 */
#include "store/registers/RegisterFormList.h"

#include "store/registers/FormListType.h"
#include "store/registers/Register.h"
#include "store/schema/FormType.h"
#include "store/schema/RecordSchema.h"

namespace {

CRegisterFormList::BuiltInFormSupplier g_builtInFormSupplier = nullptr;

} // namespace

CRegisterFormList::BuiltInFormSupplier CRegisterFormList::SetBuiltInFormSupplier(BuiltInFormSupplier supplier)
{
    // The previous supplier is returned so that a caller can put it back later.
    BuiltInFormSupplier previous = g_builtInFormSupplier;
    g_builtInFormSupplier = supplier;
    return previous;
}

void CRegisterFormList::SupplyBuiltInForm(const CBuiltInForm& form, CObject*& object, CString& text)
{
    // Both outputs are cleared first, so without a supplier the caller gets a null object and an
    // empty text instead of leftovers.
    object = nullptr;
    text.Empty();
    if (g_builtInFormSupplier) g_builtInFormSupplier(form, object, text);
}

void CRegisterFormList::RemoveAll()
{
    m_texts.RemoveAll();
    m_objects.RemoveAll();
}

CFormList& CRegister::GetFormList()
{
    // An empty list counts as not built, which is why clearing it is enough to force a rebuild.
    if (!m_pFormList || m_pFormList->IsEmpty()) BuildFormList();
    return *m_pFormList;
}

void CRegister::BuildFormList()
{
    if (!m_pFormList) m_pFormList = std::make_unique<CRegisterFormList>();
    if (!m_pFormList->IsEmpty()) return;
    for (int kind = 0; kind < kFormKindCount; ++kind) {
        const CNamedStringMap& forms = GetFormListType(kind).m_items;
        for (POSITION pos = forms.GetStartPosition(); pos;) {
            CString name, text;
            forms.GetNextAssoc(pos, name, text);
            // A name already listed by an earlier kind keeps that kind's form.
            if (!m_pFormList->m_texts.PLookup(name)) m_pFormList->m_texts[name] = text;
        }
    }
    if (!m_pSchema) return;
    for (int kind = 0; kind < kFormKindCount; ++kind) {
        // The kind must be set before the schema fills the list, since the schema can learn it
        // only from GetKind.
        m_pFormList->SetKind(kind);
        m_pSchema->FillFormList(*m_pFormList);
    }
}

bool CRegister::IsFormOrTemplateList(int n)
{
    // One range covers both groups, so the template lists must be numbered before the form lists
    // with no unrelated list between them.
    return n >= kDocumentTemplates && n < kDocumentForms + kFormKindCount;
}

CConfigListType& CRegister::GetConfigList(int n)
{
    if (m_bFormListsStale && IsFormOrTemplateList(n)) RefreshFormLists();
    return *m_configLists[size_t(n)];
}

void CRegister::RefreshFormLists()
{
    m_bFormListsStale = FALSE;
    // Templates first: the stock forms are made from the template lists. The lists are reached
    // directly: through GetConfigList a refresh would begin another.
    for (int kind = 0; kind < kFormKindCount; ++kind) {
        auto& templates = static_cast<CFormListType&>(*m_configLists[kDocumentTemplates + kind]);
        templates.Connect(m_pSchema, nullptr);
        templates.Refresh();
    }
    for (int kind = 0; kind < kFormKindCount; ++kind) {
        auto& forms = static_cast<CFormListType&>(*m_configLists[kDocumentForms + kind]);
        forms.Connect(m_pSchema, &static_cast<CFormListType&>(*m_configLists[kDocumentTemplates + kind]));
        forms.Refresh();
    }
    ClearFormList();
}

void CRegister::ClearFormList()
{
    if (m_pFormList) m_pFormList->RemoveAll();
}
