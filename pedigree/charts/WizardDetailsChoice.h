#pragma once
// The details a form wizard puts into a new form's details box: the subject's option set, which
// follows the overall style chosen in the wizard until the breeder changes it.

#include "values/StyleValue.h"

class CWizardDetailsChoice
{
public:
    void Clear() { m_options.Clear(); }
    // The overall style's default details of the layout code's subject, replacing any change.
    void Apply(int layoutCode, int overallStyle);

    CStyleValue m_options;
};
