#include "pedigree/charts/CoverSheetFormType.h"

#include "forms/model/DocForm.h"
#include "pedigree/charts/CoverSheetLayouts.h"

IMPLEMENT_DYNAMIC(CCoverSheetFormType, CDocFormType)

CCoverSheetFormType::CCoverSheetFormType(LPCTSTR name, int layout) : m_layoutCode(layout)
{
    m_strName = name;
    if (m_strTitle.IsEmpty()) m_strTitle = name;
    m_nDefaultImageIndex = kEntryNumber;
    m_strWizardCaption = "Pedigree Cover Sheet %sWizard";
    // Forms made from a cover sheet are marked as such in the form model.
    m_nNewFormFlag = 1;
    for (const CCoverSheetLayout& stock : BuildCoverSheetLayouts(layout))
        AddNamedEntry(stock.name, stock.form->ToText(), kEntryNumber, TRUE, stock.allStyles);
}
