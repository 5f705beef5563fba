#pragma once
// The Configure Form dialog of document form types (462 with a layout choice, 464 with only the style):
// the wizard frame's choice, and the chosen layout's own page settings until printer and paper are
// chosen here too.

#include "forms/designer/gui/FormWizardFrame.h"
#include "forms/model/DocFormType.h"

class CDocFormWizardDlg : public CFormWizardBase, public CDocFormTypeWizard
{
public:
    CDocFormWizardDlg(CDocFormType& type, CRegister* reg, LPCTSTR layoutName, int styleId, CWnd* pParent,
                      BOOL isForm);

    CFormChoice GetFormChoice() const override { return m_frame.GetChoice(); }
    CPrintSettings GetPageSettings() const override;

    CFormWizardFrame m_frame;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

private:
    CDocFormType& m_type;
};

// Makes it the wizard of document form types.
void InstallDocFormWizard();
