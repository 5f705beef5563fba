#pragma once
// CTextPedigreeImportDlg: Import Text Pedigree: a pedigree pasted from an e-mail or a web page, or kept
// in a file, decoded automatically or with one of the database's text pedigree import formats, shown
// again for the user to confirm, and imported as the subject and its ancestors, each linked to its
// sire and dam. The choices are remembered per database.

#include "interchange/import/gui/ImportDlg.h"
#include "interchange/import/gui/ImportOptionsDlg.h"
#include "interchange/textimport/TextPedigreeImportOptions.h"
#include "interchange/textimport/TextPedigreeSource.h"
#include "store/namedlists/DataFormat.h"
#include "ui/config/gui/NamedItemChooser.h"

class CTextPedigreeImportDlg : public CImportDlg
{
public:
    CTextPedigreeImportDlg(CRegistersDocument& document, CWnd* pParent);

    BOOL OnInitDialog() override;
    CImportOptionsDlg* CreateOptionsDialog() override;
    void PrepareImport() override;
    void CopyOptions(CImportOptions& destination, const CImportOptions& source) override;
    // Decodes the pedigree and shows it recreated for the user's confirmation: empty to go on, else
    // the message why not ("Import cancelled" when the user cancelled it).
    CString OpenSource(LPCTSTR fileName) override;
    void CloseSource(LPCTSTR) override {}
    BOOL ReadNextRecord(BOOL& error) override;

    // The database's text pedigree import formats; null for a document without them.
    CDataFormatKind* Formats() const;

    CTextPedigreeImportOptions m_options;
    CNamedItemChooser m_formatChooser;
    // The format chosen for decoding with a specific format, loaded when the choices are saved.
    CDataFormat m_format;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    // Automatic decoding takes the generation count, a specific format the format's controls.
    void OnDecodeModeChanged();
    // Text Pedigree Import Formats....: the formats' Configure dialog on the format chosen; the chooser
    // is filled again with the name it returns.
    void OnEditFormats();
    void OnUpdateEditFormats(CCmdUI* pCmdUI);
    DECLARE_MESSAGE_MAP()

private:
    CTextPedigreeSource m_source;
    // Set while the enabling runs, and until the dialog is initialised.
    BOOL m_bGuard = TRUE;
};

// Import Text Pedigree Options: the common import options.
class CTextPedigreeImportOptionsDlg : public CImportOptionsDlg
{
public:
    explicit CTextPedigreeImportOptionsDlg(CTextPedigreeImportDlg& importDlg);

    CTextPedigreeImportOptions m_options;
};

// Makes Database > Import > Text Pedigree open the dialog; once at start-up.
void InstallTextPedigreeImport();
