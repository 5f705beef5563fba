/*
 * Fills stock forms with lists of animals by calling a source function with the number of the
 * chosen form. Both types let their base class build the form first and then write the list over
 * its text, in the text box of a document form or as the whole text of a text form. BuildForm
 * takes the number from the wizard's choice, BuildFormFromChoice from the choice it is given. A
 * null source or a form of another class leaves the base class's result as it is.
 */
#include "forms/text/AnimalListFormTypes.h"

#include "forms/model/DocForm.h"
#include "forms/text/TextForm.h"
#include "text/TermTable.h"

IMPLEMENT_DYNAMIC(CAnimalsDocFormType, CDocFormType)
IMPLEMENT_DYNAMIC(CAnimalsTextFormType, CTextFormType)

namespace {

// The types are named by the breeder's word for animals ("Cavies"); their wizards too.
CString AnimalsWord()
{
    return SubstitutedTerms("~Animals~");
}

CString WizardCaption(const CString& word)
{
    // The %s stays unfilled in the caption: "Cavies" gives "Cavies %sWizard".
    return word + " %sWizard";
}

} // namespace

CAnimalsDocFormType::CAnimalsDocFormType(AnimalListTextSource source) : m_source(source)
{
    const CString word = AnimalsWord();
    m_strName = word;
    // Ready-made forms are named under the title, apart from the text forms of the same lists.
    m_strTitle = m_strTitlePrefix = word + " - Document Forms";
    AddFixedForm("Fixed", "", "Default", kEntryNumber, "Default-Landscape");
    m_strWizardCaption = WizardCaption(word);
}

void CAnimalsDocFormType::BuildForm(int flags, CRegister* reg, CConfigItem& form,
                                    const CFormTypeWizard* wizard, LPARAM extra)
{
    CDocFormType::BuildForm(flags, reg, form, wizard, extra);
    auto* docForm = dynamic_cast<CDocForm*>(&form);
    // The source gets an empty title here, whereas the text type passes its own list title.
    if (wizard && docForm && dynamic_cast<const CDocFormTypeWizard*>(wizard) && !(flags & 1) && m_source)
        docForm->SetTextBoxText(m_source("", wizard->GetFormChoice().m_nStyleId));
}

void CAnimalsDocFormType::BuildFormFromChoice(int flags, CRegister* reg, CConfigItem& form,
                                              const CFormChoice& choice, LPARAM extra)
{
    CDocFormType::BuildFormFromChoice(flags, reg, form, choice, extra);
    auto* docForm = dynamic_cast<CDocForm*>(&form);
    if (docForm && !(flags & 1) && m_source) docForm->SetTextBoxText(m_source("", choice.m_nStyleId));
}

CAnimalsTextFormType::CAnimalsTextFormType(LPCTSTR title, AnimalListTextSource source)
    : CTextFormType(CAnimalsDocFormType::kEntryNumber, title), m_strListTitle(title ? title : ""),
      m_source(source)
{
    const CString word = AnimalsWord();
    m_strName = word;
    m_strTitle = m_strTitlePrefix = word;
    m_strWizardCaption = WizardCaption(word);
}

void CAnimalsTextFormType::BuildForm(int flags, CRegister* reg, CConfigItem& form,
                                     const CFormTypeWizard* wizard, LPARAM extra)
{
    CTextFormType::BuildForm(flags, reg, form, wizard, extra);
    // Without a wizard there is no choice to give a list number, so the form stays as the base
    // class built it.
    if (wizard && dynamic_cast<const CTextFormTypeWizard*>(wizard))
        WriteList(flags, form, wizard->GetFormChoice().m_nStyleId);
}

void CAnimalsTextFormType::BuildFormFromChoice(int flags, CRegister* reg, CConfigItem& form,
                                               const CFormChoice& choice, LPARAM extra)
{
    CTextFormType::BuildFormFromChoice(flags, reg, form, choice, extra);
    WriteList(flags, form, choice.m_nStyleId);
}

void CAnimalsTextFormType::WriteList(int flags, CConfigItem& form, int formNumber) const
{
    auto* textForm = dynamic_cast<CTextForm*>(&form);
    // Bit 0 alone decides: flags of 1 or 3 suppress the list, 0 or 2 let it be written.
    if (!textForm || (flags & 1) || !m_source) return;
    // A table of animals is as wide as its columns.
    textForm->m_options.m_nMaxLineLength = 0;
    // Terms are substituted after the source returns, so both the title and the list may hold
    // ~terms~.
    textForm->m_strText = SubstitutedTerms(m_source(m_strListTitle, formNumber));
}
