#pragma once
// CExportTextDlg: Export <records>: which records of the index's type, a file or the clipboard, and
// the export layout; Export writes the records and ends the dialog. The choices are remembered per
// database and record type in "ExportData", stored at every Export, even one that fails.

#include "interchange/export/TextExportSettings.h"
#include "store/registers/ExportLayout.h"
#include "ui/config/gui/NamedItemChooser.h"
#include "ui/entry/DatabaseDialog.h"
#include "ui/files/BrowseButton.h"

class CConfigListType;

class CExportTextDlg : public CDatabaseDialog
{
public:
    // Reads the remembered choices of the index's record type.
    CExportTextDlg(CWnd* pParent, CRecordIndex* pIndex, int nRecord, int nScopeKind);

    BOOL OnInitDialog() override;

    CTextExportSettings m_settings;
    CBrowseButton m_fileBrowse;
    CNamedItemChooser m_layoutChooser;
    CExportLayout m_layout;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    // Export: stores the choices, reads the layout and writes the records. The dialog stays open when
    // a check fails, the layout is gone or the file cannot be written.
    void OnOK() override;
    void OnDestinationChanged();
    void OnEditLayouts();

    DECLARE_MESSAGE_MAP()

private:
    CConfigListType* Layouts() const;
    void StoreSettings();
};

// Shows the dialog modally; what Database > Export > Text File (CSV) opens.
void ShowExportTextDialog(CRecordIndex* pIndex, int nRecord, int nScopeKind);
// Gives the record views' Export > Text File (CSV) its dialog, and their export layout lists the layout
// the settings last used; once at start-up.
void InstallTextExportCommand();
