#pragma once
// CImportDatabaseDlg: Import ~AppName~ Database: the record types chosen are copied from another
// database file of the program, opened read-only and never shown, into the open database through the
// import with its Importing window. The options are kept in the database's "MRUImportVRELOptions".

#include "interchange/import/DatabaseImport.h"
#include "interchange/import/gui/ImportDlg.h"
#include "interchange/import/gui/ImportOptionsDlg.h"

class CImportDatabaseDlg : public CImportDlg
{
public:
    CImportDatabaseDlg(CRegistersDocument& document, CWnd* pParent);

    CImportOptionsDlg* CreateOptionsDialog() override;
    void PrepareImport() override;
    void CopyOptions(CImportOptions& destination, const CImportOptions& source) override;
    CString OpenSource(LPCTSTR fileName) override;
    void CloseSource(LPCTSTR fileName) override;
    BOOL BeginPass(int pass) override;
    BOOL ReadNextRecord(BOOL& error) override;
    int CountRecords() override { return m_source.CountRecords(); }

    CImportDatabaseOptions m_options;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    CDatabaseImportSource m_source;
};

// Import ~AppName~ Database Options: the common options and "Import tagged records only".
class CImportDatabaseOptionsDlg : public CImportOptionsDlg
{
public:
    explicit CImportDatabaseOptionsDlg(CImportDatabaseDlg& importDlg);

    CImportDatabaseOptions m_options;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
};

// Makes Database > Import > ~AppName~ open the dialog; once at start-up.
void InstallDatabaseImport();
