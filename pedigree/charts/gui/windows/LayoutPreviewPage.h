#pragma once
// CLayoutPreviewPage: the Layout page of the pedigree form wizards (the tree pedigrees' and the cover
// sheets'): the stock layout, the overall style and the printer/paper configuration, with a preview of
// the chosen layout. The wizard's other pages follow the overall style through OnOverallStyleChanged.

#include "forms/designer/gui/FormWizardFrame.h"
#include "forms/designer/gui/PrinterPaperChooser.h"
#include "forms/model/DocFormType.h"

class CDocForm;

class CLayoutPreviewPage : public CFormWizardPageBase
{
public:
    // A choice of no style starts from the default column style.
    CLayoutPreviewPage(UINT nIDTemplate, CRegister* reg, CFormType& type, LPCTSTR layoutName, int styleId,
                       BOOL isForm);

    // The chosen layout's own page settings on the configuration chosen here.
    const CPrintSettings& GetPageSettings() const { return m_settings; }
    // The column style chosen; never "no style".
    int GetOverallStyle() const;

    CFormWizardFrame m_frame;
    CPrinterPaperChooser m_printerPaper;
    // The preview shows the layout's boxes as their placeholders: for layouts whose boxes show nothing
    // without a record (a hutch card is one details box on a label).
    BOOL m_bPreviewBoxes = FALSE;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    // The breeder chose another overall style (not while the page fills its lists).
    virtual void OnOverallStyleChanged(int overallStyle) = 0;

    void OnLayoutChanged();
    void OnStyleChanged();
    void OnPrinterPaperConfigurations() { m_printerPaper.OnConfigurations(); }
    void OnPrinterPaperChanged() { m_printerPaper.UpdateSample(); }

    DECLARE_MESSAGE_MAP()

private:
    void TakeLayoutSettings();
    // The chosen layout's template; an empty form when the type has no such layout.
    void ReadChosenLayout(CDocForm& layout) const;

    CFormType& m_type;
    CPrintSettings m_settings;
};
