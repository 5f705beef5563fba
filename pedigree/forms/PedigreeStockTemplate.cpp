/*
 * Holds what pedigree form types share: naming the type, filing it with its stock forms, and
 * resolving a choice into options and a column style. The type must be named before it is
 * registered, because the form names start with its title.
 */
#include "pedigree/forms/PedigreeStockTemplate.h"

#include "pedigree/forms/PedigreeColumnStyles.h"
#include "pedigree/forms/TextPedigree.h"
#include "store/schema/FormType.h"
#include "store/schema/RecordSchema.h"

#include <cctype>
#include <cstdlib>

// Expects exactly two characters after the number. In "Compact - 10 G" the search starts at the
// space before G, steps back over "0" and "1", and atoi reads "10 G" as 10. A name without digits
// there gives 0.
int GenerationsOfMenuName(LPCTSTR menuName)
{
    const CString name(menuName);
    int start = name.GetLength() - 2;
    while (start > 0 && isdigit(static_cast<unsigned char>(name[start - 1])))
        --start;
    return atoi(name.Mid(start));
}

void RegisterPedigreeFormType(CRecordSchema& schema, CFormType* type,
                              const std::vector<CPedigreeStockTemplate>& templates,
                              const std::function<BOOL(const CPedigreeStockTemplate&)>& addTemplate)
{
    schema.RegisterItemByKind(type);
    for (const CPedigreeStockTemplate& stock : templates) {
        // A refused template gets no stock form, so no form refers to an entry that was not added.
        if (!addTemplate(stock)) continue;
        const CString name =
            type->m_strTitle + " - " + GetColumnStyleName(stock.columnStyle) + " - " + stock.menuName;
        schema.AddBuiltInForm(type->GetKind(), name, type->m_strName, stock.templateName, stock.columnStyle,
                              "", 0, TRUE, FALSE, "", "");
    }
}

void NamePedigreeFormType(CFormType& type, int pedigreeKind, int imageIndex, LPCTSTR name, LPCTSTR title,
                          LPCTSTR medium)
{
    type.m_nDefaultImageIndex = imageIndex;
    type.m_strName = name;
    type.m_strTitle = title;
    type.m_strTitlePrefix = title;
    type.m_strSingularName = "Pedigree Layout";
    type.m_strPluralName = "Pedigree Layouts";
    const LPCTSTR kind = pedigreeKind == kLitterPedigree        ? "Litter Pedigree"
                         : pedigreeKind == kTrialMatingPedigree ? "Trial Mating Pedigree"
                                                                : "Pedigree";
    // The doubled % keeps a %s in the caption to be filled later, as in "HTML Litter Pedigree
    // %sWizard".
    type.m_strWizardCaption.Format("%s %s %%sWizard", medium, kind);
}

CPedigreeChoiceOptions GetPedigreeChoiceOptions(const CFormType& type, const CMapStringToString& optionsTexts,
                                                const CFormChoice& choice)
{
    CPedigreeChoiceOptions chosen{CString(), choice.m_nStyleId};
    // A layout name that is not found leaves the options empty.
    optionsTexts.Lookup(choice.m_strLayoutName, chosen.options);
    // Only a negative style counts as none; 0 is kept as the choice's own. The default applies
    // when the template has no style either.
    if (chosen.columnStyle < 0 &&
        !type.m_entryOptionValues.Lookup(choice.m_strLayoutName, chosen.columnStyle))
        chosen.columnStyle = GetDefaultPedigreeColumnStyle();
    return chosen;
}
