#pragma once
// The form types of a contact's lists of animals (bought from, owned by, bred by, sold to): a document
// form of one full-page contents box "Text" and a text form, both named by the breeder's word for
// animals, whose stock forms take their text from the contact record type.

#include "forms/model/DocFormType.h"
#include "forms/text/TextFormType.h"

// The text of stock form `formNumber` (a list and its sort), titled by `titleMarkup`.
using AnimalListTextSource = CString (*)(LPCTSTR titleMarkup, int formNumber);

class CAnimalsDocFormType : public CDocFormType
{
    DECLARE_DYNAMIC(CAnimalsDocFormType)
public:
    static constexpr int kEntryNumber = 9;

    explicit CAnimalsDocFormType(AnimalListTextSource source);

    // The fixed layout, then, unless bit 0 of the flags is set, the list of the choice's number in
    // the "Text" box; a wizard of another type writes nothing.
    void BuildForm(int flags, CRegister* reg, CConfigItem& form, const CFormTypeWizard* wizard,
                   LPARAM extra) override;
    void BuildFormFromChoice(int flags, CRegister* reg, CConfigItem& form, const CFormChoice& choice,
                             LPARAM extra) override;

private:
    AnimalListTextSource m_source;
};

class CAnimalsTextFormType : public CTextFormType
{
    DECLARE_DYNAMIC(CAnimalsTextFormType)
public:
    // `title` titles the printed form and the list ("<FullName>").
    CAnimalsTextFormType(LPCTSTR title, AnimalListTextSource source);

    // As the document type, in the text form: unwrapped, its title kept.
    void BuildForm(int flags, CRegister* reg, CConfigItem& form, const CFormTypeWizard* wizard,
                   LPARAM extra) override;
    void BuildFormFromChoice(int flags, CRegister* reg, CConfigItem& form, const CFormChoice& choice,
                             LPARAM extra) override;

private:
    void WriteList(int flags, CConfigItem& form, int formNumber) const;

    CString m_strListTitle;
    AnimalListTextSource m_source;
};
