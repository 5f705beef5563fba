/*
 * Makes HTML forms from a choice of template and style, leaving the dialog to one factory held for
 * the whole program. CreateWizard calls that factory, and BuildForm reads the choice from the
 * wizard passed to it. The factory must be installed before CreateWizard can return a wizard.
 */
#include "forms/text/HtmlFormType.h"

#include "forms/model/HtmlFormTemplate.h"

IMPLEMENT_DYNAMIC(CHtmlFormType, CFormType)

namespace {

HtmlFormWizardFactory g_htmlFormWizardFactory = nullptr;

} // namespace

// Returns the factory it replaces, so that a caller can put it back; null uninstalls the current
// one.
HtmlFormWizardFactory SetHtmlFormWizardFactory(HtmlFormWizardFactory factory)
{
    const HtmlFormWizardFactory previous = g_htmlFormWizardFactory;
    g_htmlFormWizardFactory = factory;
    return previous;
}

CHtmlFormType::CHtmlFormType(int number)
{
    Reset();
    m_strWizardCaption = "HTML %sWizard";
    m_nDefaultImageIndex = number;
    AddNamedEntry(kFixedEntryName, CHtmlFormTemplate().ToText(), -1, TRUE, 1);
}

CFormTypeWizard* CHtmlFormType::CreateWizard(CRegister* reg, LPCTSTR layoutName, int styleId, CWnd* parent,
                                             BOOL isForm)
{
    return g_htmlFormWizardFactory ? g_htmlFormWizardFactory(*this, reg, layoutName, styleId, parent, isForm)
                                   : nullptr;
}

CConfigItem* CHtmlFormType::CreateForm() const
{
    return new CHtmlFormTemplate;
}

void CHtmlFormType::BuildForm(int flags, CRegister* reg, CConfigItem& form, const CFormTypeWizard* wizard,
                              LPARAM extra)
{
    // Tested before the cast, since a null wizard would fail that too and the default choice would
    // not be applied.
    if (!wizard) {
        BuildFormFromChoice(flags, reg, form, m_defaultChoice, extra);
        return;
    }
    if (dynamic_cast<const CHtmlFormTypeWizard*>(wizard))
        BuildFormFromChoice(flags, reg, form, wizard->GetFormChoice(), extra);
}
