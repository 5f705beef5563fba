#pragma once
// The Configure Form dialog of document form types (462 with a layout choice, 464 with only the style,
// 576 with the layouts in a tree):
// the wizard frame's choice and the printer/paper configuration the form is made for. The page
// settings are the chosen layout's own, on the configuration chosen here; choosing another layout
// shows that layout's own configuration. Where the template keeps a place for it, a sample shows the
// chosen layout on the chosen paper.

#include "forms/designer/gui/FormWizardFrame.h"
#include "forms/designer/gui/PrinterPaperChooser.h"
#include "forms/model/DocFormType.h"

class CDocFormWizardDlg : public CFormWizardBase, public CDocFormTypeWizard
{
public:
    CDocFormWizardDlg(CDocFormType& type, CRegister* reg, LPCTSTR layoutName, int styleId, CWnd* pParent,
                      BOOL isForm);

    CFormChoice GetFormChoice() const override { return m_frame.GetChoice(); }
    CPrintSettings GetPageSettings() const override { return m_settings; }

    CFormWizardFrame m_frame;
    CPrinterPaperChooser m_printerPaper;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnLayoutChanged();
    void OnLayoutTreeChanged(NMHDR* header, LRESULT* result);
    void OnPrinterPaperConfigurations();
    // Another configuration chosen: the sample shows the layout on its paper at once.
    void OnPrinterPaperChanged();

    DECLARE_MESSAGE_MAP()

private:
    // The settings of the named layout's template; unchanged when the type has no such layout.
    void TakeLayoutSettings(const CString& layoutName);
    // The chosen layout's template read into the form; empty when the type has no such layout.
    void ReadChosenLayout(CDocForm& layout) const;

    CDocFormType& m_type;
    CPrintSettings m_settings;
};

// Makes it the wizard of document form types.
void InstallDocFormWizard();
