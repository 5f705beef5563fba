#pragma once
// CImportDlg: the base of every import dialog. It shows the import notice before it opens, offers the
// clipboard or a file, automatic or manual mode and the Options... button, and runs the import when
// the user presses Import. A derived dialog supplies its options record, its options dialog and its
// reader (the operations of CImportSession).

#include "interchange/import/ImportSession.h"
#include "platform/base/Array.h"
#include "ui/dialogs/MyDialog.h"
#include "ui/files/BrowseButton.h"

class CDatabaseSettings;
class CImportOptionsDlg;
class CImportProgressDlg;

class CImportDlg : public CMyDialog, public CImportSession
{
public:
    // `recordType` is the index of the register imported into, 0 for contacts.
    CImportDlg(CRegistersDocument& document, CImportOptions& options, int recordType, UINT nIDTemplate,
               CWnd* pParentWnd);

    // Shows the import notice (suppressible under "ImportLegalWarning"), then the dialog.
    INT_PTR DoModal() override;
    BOOL OnInitDialog() override;

    // The settings of the database imported into, where the importers keep their last choices; null
    // for a document that is no database.
    CDatabaseSettings* GetDatabaseSettings() const;

    // The importer's options dialog, owned by the caller; none in the base.
    virtual CImportOptionsDlg* CreateOptionsDialog() { return nullptr; }

    // The pass runs in the Importing window, this dialog disabled meanwhile.
    void RunPass(CImportPass& pass) override;
    void PumpMessages() override;
    void OnRunStarted() override;
    void OnRunCommitted() override;
    void OnCountsChanged() override;
    void ShowRecordBeingRead() override;

    // The file kinds the browse button offers.
    CDWordArray m_fileKinds;
    BOOL m_bOffersClipboard = FALSE;
    BOOL m_bWarnLargeImport = TRUE;
    BOOL m_bShowSummary = TRUE;
    // The Importing window of the pass under way; it sets and clears this itself.
    CImportProgressDlg* m_pProgressDlg = nullptr;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    // The Import button: checks the data, then runs the import; a run that committed closes the dialog.
    void OnOK() override;
    void UpdateSourceControls();
    void OnOptions();

    DECLARE_MESSAGE_MAP()

private:
    CBrowseButton m_fileBrowse;
    BOOL m_bInitialising = FALSE;
};
