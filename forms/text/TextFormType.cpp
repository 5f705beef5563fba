#include "forms/text/TextFormType.h"

#include "forms/text/TextForm.h"

IMPLEMENT_DYNAMIC(CTextFormType, CFormType)

namespace {

TextFormWizardFactory g_textFormWizardFactory = nullptr;

} // namespace

TextFormWizardFactory SetTextFormWizardFactory(TextFormWizardFactory factory)
{
    const TextFormWizardFactory previous = g_textFormWizardFactory;
    g_textFormWizardFactory = factory;
    return previous;
}

CTextFormType::CTextFormType(int number, LPCTSTR title)
{
    Reset();
    m_nDefaultImageIndex = number;
    CTextForm fixed;
    fixed.m_options.m_strTitle = title ? title : "";
    AddNamedEntry(kFixedEntryName, fixed.ToText(), number, TRUE, 1);
}

CFormTypeWizard* CTextFormType::CreateWizard(CRegister* reg, LPCTSTR layoutName, int styleId, CWnd* parent,
                                             BOOL isForm)
{
    return g_textFormWizardFactory ? g_textFormWizardFactory(*this, reg, layoutName, styleId, parent, isForm)
                                   : nullptr;
}

CConfigItem* CTextFormType::CreateForm() const
{
    return new CTextForm;
}

void CTextFormType::BuildForm(int flags, CRegister* reg, CConfigItem& form, const CFormTypeWizard* wizard,
                              LPARAM extra)
{
    if (!wizard) {
        BuildFormFromChoice(flags, reg, form, m_defaultChoice, extra);
        return;
    }
    auto* textForm = dynamic_cast<CTextForm*>(&form);
    const auto* textWizard = dynamic_cast<const CTextFormTypeWizard*>(wizard);
    if (!textForm || !textWizard) return;
    InitFormFromEntry(flags, reg, form, textWizard->GetFormChoice(), extra);
    if (!(flags & 1)) textForm->m_options = textWizard->GetOptions();
}

CTextFormOptions CTextFormType::GetEntryOptions(LPCTSTR name)
{
    EnsureLoaded();
    const CString* text = m_entryTexts.PLookup(name);
    if (!text) return CTextFormOptions();
    CTextForm form;
    form.FromText(*text);
    return form.m_options;
}
