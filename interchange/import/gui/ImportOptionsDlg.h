#pragma once
// CImportOptionsDlg: the base of every importer's options dialog. It exchanges the options all
// importers share with those of its controls the importer's resource has; the ones that do not apply
// to contacts are disabled for them.

#include "persist/IdArray.h"
#include "ui/dialogs/MyDialog.h"
#include "ui/files/BrowseButton.h"

class CImportDlg;
class CImportOptions;

class CImportOptionsDlg : public CMyDialog
{
public:
    CImportOptionsDlg(UINT nIDTemplate, CImportDlg& importDlg);

    BOOL OnInitDialog() override;

    // The options edited: a copy the derived constructor points at (CImportDlg::OnOptions fills it).
    CImportOptions* m_pImportOptions = nullptr;

    // Saving: adds a target field chosen by the control to those chosen, refusing a repeat with a
    // warning that keeps the dialog open; the "ignore" field may be chosen by any number of controls.
    void AddTargetField(CDataExchange* pDX, CIdArray& chosen, int fieldId, int controlId);

protected:
    void DoDataExchange(CDataExchange* pDX) override;

    CImportDlg& m_importDlg;

private:
    CBrowseButton m_lookupBrowse;
};
