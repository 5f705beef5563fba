#pragma once
// The option dialog of a standard record set: the multiple-selection list dialog (564) captioned
// "Select Options - Breed Database", its entries ("Selfs (10)") in the set's order, and its prompt
// given the height it needs, so that a long prompt wraps inside the dialog rather than being cut off.

#include "ui/listdialogs/MultiSelectListDlg.h"

class CStandardOptionsDlg : public CMultiSelectListDlg
{
public:
    explicit CStandardOptionsDlg(CWnd* pParent);

    BOOL OnInitDialog() override;

    CString m_strTitle;

private:
    // Grows the prompt to its text's height, moving what lies below it down and the dialog with them.
    void FitPrompt();
};

// Puts the option dialog and the chooser among several standard sets (561) into the lookup
// databases' seams; called once at start-up.
void InstallLookupDialogs();
