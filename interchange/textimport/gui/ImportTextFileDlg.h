#pragma once
// CImportTextFileDlg: Import Records From Text File: records of one record type read from a text file
// or the clipboard through the import layout chosen, into the import with its Importing window. The
// choices are remembered per database and record type in "ImportTextData", stored at the start of every
// run, even one that fails; automatic mode is chosen every time the dialog opens.

#include "interchange/import/gui/ImportDlg.h"
#include "interchange/import/gui/ImportOptionsDlg.h"
#include "interchange/textimport/TextFileImport.h"
#include "ui/config/gui/NamedItemChooser.h"

class CConfigListType;

class CImportTextFileDlg : public CImportDlg
{
public:
    // `nIDTemplate` 539 for the database's record types, 541 for a lookup database's list.
    CImportTextFileDlg(CRegistersDocument& document, UINT nIDTemplate, int recordType, CWnd* pParent);

    CImportOptionsDlg* CreateOptionsDialog() override;
    void PrepareImport() override;
    void CopyOptions(CImportOptions& destination, const CImportOptions& source) override;
    CString OpenSource(LPCTSTR fileName) override;
    void CloseSource(LPCTSTR fileName) override;
    BOOL ReadNextRecord(BOOL& error) override;
    int CountRecords() override { return m_source.CountRecords(); }

    CTextFileImportOptions m_options;
    CNamedItemChooser m_layoutChooser;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    // Import Layouts...: the organise dialog of the record type's import layouts, opened on the one
    // chosen; the chooser is filled again with the name it returns.
    void OnEditLayouts();
    DECLARE_MESSAGE_MAP()

private:
    CConfigListType* Layouts() const;

    CTextFileSource m_source;
};

// Import Text File Options: dialog 670 for contacts and the lookup databases, 895 for the others.
class CTextImportOptionsDlg : public CImportOptionsDlg
{
public:
    explicit CTextImportOptionsDlg(CImportTextFileDlg& importDlg);

    CTextFileImportOptions m_options;
};

// Makes Database > Import > Text File (CSV) open the dialog for each record type, import layouts edited
// in their dialog, and the record views' import layout lists open on the layout last used; once at
// start-up.
void InstallTextFileImport();
