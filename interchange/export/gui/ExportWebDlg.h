#pragma once
// CExportWebDlg: Export Web Database (806): which animals, the main .DBW file, the breedings and
// keyword files, the server's platform, the templates of each animal's line or one custom string, the
// URL field and the removal of accents. Export... remembers the choices in the database and runs the
// export; the dialog then closes, telling its caller whether the export was written, cancelled or
// failed.

#include "interchange/export/WebExport.h"
#include "interchange/export/WebExportSettings.h"
#include "ui/entry/DatabaseDialog.h"
#include "ui/files/BrowseButton.h"

class CExportWebDlg : public CDatabaseDialog
{
public:
    // What DoModal answers for a run that failed; IDOK means written, IDCANCEL cancelled or not run.
    static constexpr INT_PTR kExportFailed = IDABORT;

    // Reads the remembered choices of the database.
    CExportWebDlg(CWnd* pParent, CRecordIndex* pIndex, int nRecord, int nScopeKind);

    BOOL OnInitDialog() override;

    CWebExportSettings m_settings;
    CBrowseButton m_fileBrowse;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    // Export...: the run; the dialog stays open only when a value is refused.
    void OnOK() override;
    // Each control enabled as the choices it depends on allow.
    void OnOptionChanged();
    DECLARE_MESSAGE_MAP()

private:
    void ExchangeTemplate(CDataExchange* pDX, int id, CString& text, BOOL required);
    void Enable(int id, BOOL enable);
};

// Database > Export > Web Database: the dialog over the animal list's index and current record.
void InstallWebExportDialog();
