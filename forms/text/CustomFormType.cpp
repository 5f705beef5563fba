/*
 * Builds a new custom form from the type's fixed entry and then replaces its text with an
 * explanation of placeholders. BuildExplanation puts the summary template in that text twice,
 * escaped and live, so that the user sees a placeholder beside its result.
 */
#include "forms/text/CustomFormType.h"

#include "forms/text/TextForm.h"
#include "persist/LineBreaks.h"
#include "text/TermTable.h"

IMPLEMENT_DYNAMIC(CCustomFormType, CTextFormType)

CCustomFormType::CCustomFormType(LPCTSTR titleTemplate, LPCTSTR summaryTemplate)
    : CTextFormType(kCustomFormNumber, titleTemplate),
      m_strSummaryTemplate(summaryTemplate ? summaryTemplate : "")
{
    m_strName = "Custom Form";
    if (m_strTitle.IsEmpty()) m_strTitle = "Custom Form";
    m_strTitle = "Custom Forms";
}

CString CCustomFormType::BuildExplanation() const
{
    CString escaped = m_strSummaryTemplate;
    // The backslash keeps a placeholder from being replaced: "<Name>" becomes "\<Name>" and shows
    // as typed, while the second, unescaped copy turns into the record's data.
    escaped.Replace("<", "\\<");
    CString text = "The content of a form such as this is defined by text containing placeholders for fields "
                   "taken from the database. E.g. if your form were to include the lines:\n";
    text += escaped;
    text += "\nThen with the current record they would be replaced with:\n";
    text += m_strSummaryTemplate;
    text +=
        "\nYou can also do a certain amount of 'programming' within a text form by using a combination of "
        "output fields as in the above example together with 'text macros'. Please refer to the Reference "
        "Manual for further information.\n\n----\nNOTE: To change the contents of this form, select Form "
        "Properties from the Form menu. This also allows you to set the point, if any, where lines are "
        "automatically wrapped.";
    CString result;
    // Line ends are converted last, so those that came in with the template are covered too.
    AddCarriageReturns(result, SubstitutedTerms(text));
    return result;
}

void CCustomFormType::BuildForm(int, CRegister*, CConfigItem& form, const CFormTypeWizard*, LPARAM)
{
    EnsureLoaded();
    // Lookup leaves the variable alone when the entry has no image, so the form's present kind is
    // the default. It is held aside because FromText may change the member.
    int imageIndex = form.m_nPictureKind;
    m_entryImageIndexes.Lookup(kFixedEntryName, imageIndex);
    if (const CString* text = m_entryTexts.PLookup(kFixedEntryName)) form.FromText(*text);
    form.m_nPictureKind = imageIndex;
    if (auto* textForm = dynamic_cast<CTextForm*>(&form)) textForm->m_strText = BuildExplanation();
}
