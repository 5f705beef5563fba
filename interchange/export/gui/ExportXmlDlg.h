#pragma once
// CExportRURODlg: Export XML (838): which animals, the .XML file, whether the contacts that bred and
// own them and the user-defined fields go with them, and a description written into the file.
// Export... remembers the choices in the database and runs the export; the dialog then closes,
// telling its caller whether the file was written, the run cancelled or failed.

#include "interchange/export/XmlExportSettings.h"
#include "ui/entry/DatabaseDialog.h"
#include "ui/files/BrowseButton.h"

class CExportRURODlg : public CDatabaseDialog
{
public:
    // What DoModal answers for a run that failed; IDOK means written, IDCANCEL cancelled or not run.
    static constexpr INT_PTR kExportFailed = IDABORT;

    // Reads the remembered choices of the database.
    CExportRURODlg(CWnd* pParent, CRecordIndex* pIndex, int nRecord, int nScopeKind);

    CXmlExportSettings m_settings;
    CBrowseButton m_fileBrowse;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    // Export...: the run; the dialog stays open only when a value is refused.
    void OnOK() override;
};

// Database > Export > XML: the dialog over the animal list's index and current record.
void InstallXmlExportDialog();
