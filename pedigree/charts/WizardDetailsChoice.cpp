/*
 * Replaces the details options with the defaults of layout and style.
 */
#include "pedigree/charts/WizardDetailsChoice.h"

#include "pedigree/forms/PedigreeColumnStyles.h"

void CWizardDetailsChoice::Apply(int layoutCode, int overallStyle)
{
    SetDefaultSubjectOptions(layoutCode, overallStyle, m_options);
}
