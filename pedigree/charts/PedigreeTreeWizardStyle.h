#pragma once
// What the ancestor tree wizard edits: the tree's settings and the heading details, the option set of
// the subject's main details shown above the tree. A pedigree form type keeps one as the starting
// point of its wizard.

#include "pedigree/charts/GenerationTextTable3.h"
#include "values/StyleValue.h"

class CPedigreeTreeWizardStyle : public CGenerationTextTable3
{
public:
    CPedigreeTreeWizardStyle() { ResetForWizard(); }

    // Three generations with their default widths and no heading details; the rest stays.
    void ResetForWizard();
    // The columns of the overall style and the heading details of the pedigree layout in that style.
    void ApplyOverallStyle(int layoutCode, int columnStyle);

    CStyleValue m_headingStyle;
};
