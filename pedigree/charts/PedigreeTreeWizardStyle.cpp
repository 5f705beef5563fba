/*
 * Resets the wizard's tree settings and heading details, or applies one overall style to both, so
 * that columns and heading match.
 */
#include "pedigree/charts/PedigreeTreeWizardStyle.h"

#include "pedigree/forms/PedigreeColumnStyles.h"

void CPedigreeTreeWizardStyle::ResetForWizard()
{
    m_nGenerations = kMinTreeGenerations;
    m_headingStyle.Clear();
    ResetWidths();
}

void CPedigreeTreeWizardStyle::ApplyOverallStyle(int layoutCode, int columnStyle)
{
    ApplyToColumns(columnStyle);
    SetDefaultSubjectOptions(layoutCode, columnStyle, m_headingStyle);
}
