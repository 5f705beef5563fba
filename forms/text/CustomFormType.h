#pragma once
// The form type of custom forms: text forms written wholly by the user. A new one is made at once,
// without a dialog, holding an explanation that shows on the record type's summary template how
// placeholders are written and what they become.

#include "forms/text/TextFormType.h"

inline constexpr int kCustomFormNumber = 103;

class CCustomFormType : public CTextFormType
{
    DECLARE_DYNAMIC(CCustomFormType)
public:
    // `titleTemplate` titles a record (as the type's Record Details text forms do); `summaryTemplate` is
    // the record type's summary of a record, the example the explanation shows.
    CCustomFormType(LPCTSTR titleTemplate, LPCTSTR summaryTemplate);

    CFormTypeWizard* CreateWizard(CRegister*, LPCTSTR, int, CWnd*, BOOL) override { return nullptr; }
    // The entry "Fixed" and the explanation, whatever the flags.
    void BuildForm(int flags, CRegister* reg, CConfigItem& form, const CFormTypeWizard* wizard,
                   LPARAM extra) override;
    void BuildFormFromChoice(int flags, CRegister* reg, CConfigItem& form, const CFormChoice& choice,
                             LPARAM extra) override
    {
        BuildForm(flags, reg, form, nullptr, extra);
    }

    // The explanation with CR LF line ends.
    CString BuildExplanation() const;

    CString m_strSummaryTemplate;
};
