#pragma once
// The choice of one of the database's printer/paper configurations in a dialog: the combo of their
// names with the "..." button beside it (a named item chooser over the database's list), and the
// "Printer/Paper Configurations..." button, which opens their Configure dialog and offers the list again
// with the name chosen there. Outside a database there is nothing to choose from: the controls stay
// empty and disabled and the name is kept as it is.

#include "ui/config/gui/NamedItemChooser.h"

#include <memory>

class CDataExchange;
class CDocForm;
class CDocFormWnd;
class CRegister;
class CWnd;

class CPrinterPaperChooser
{
public:
    explicit CPrinterPaperChooser(CRegister* reg);
    ~CPrinterPaperChooser();

    // An empty choice is accepted: a database may hold no configurations yet.
    void Exchange(CDataExchange* pDX, UINT comboId, UINT buttonId, CString& name);
    // The name selected in the combo while it exists; empty without one.
    CString GetSelName() const;
    void Select(LPCTSTR name);
    // TRUE when the Configure dialog ended with OK; the combo then shows the name chosen there.
    BOOL OnConfigurations();

    // The sample of the form on the chosen configuration's paper, a window `sampleId` over `rect` of the
    // dialog (client coordinates), showing the form as it stands now. The dialog's control `printerLineId`,
    // when it has one, names the printer and paper the sample is shown on.
    void CreateSample(CWnd* dialog, const CRect& rect, UINT sampleId, const CDocForm& form,
                      UINT printerLineId = 0);
    // The same over the place the dialog's template keeps for it: control `placeId`, hidden from then on;
    // nothing when the dialog has no such control.
    void CreateSampleInPlaceOf(CWnd* dialog, UINT placeId, UINT sampleId, const CDocForm& form,
                               UINT printerLineId = 0);
    // The sample shows this form from now on (another layout chosen, say), on the chosen paper.
    void ShowInSample(const CDocForm& form);
    // The sample drawn again on the paper of the configuration chosen now; the form is not touched.
    void UpdateSample();
    // The sample window; none until made.
    CDocFormWnd* GetSample() const { return m_pSample.get(); }

    CNamedItemChooser m_chooser;
    // The button beside the combo edits the margins alone (the page set-up's "Adjust Margins...")
    // rather than the whole configuration.
    BOOL m_bMarginsOnly = FALSE;

private:
    CRegister* const m_pRegister;
    CString m_strFormText;
    std::unique_ptr<CDocFormWnd> m_pSample;
};
