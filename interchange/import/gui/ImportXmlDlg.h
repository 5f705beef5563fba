#pragma once
// CImportRURODlg: Import XML: the animals of an XML interchange file, and its contacts when chosen,
// through the import with its Importing window. The choices are kept in the database's
// "MRUImportRUROData".

#include "interchange/import/gui/ImportDlg.h"
#include "interchange/import/gui/ImportOptionsDlg.h"
#include "interchange/import/xml/XmlContactServices.h"
#include "interchange/import/xml/XmlImportOptions.h"
#include "interchange/import/xml/XmlInterchangeReader.h"
#include "ui/controls/gui/MyComboBox.h"

class CImportRURODlg : public CImportDlg
{
public:
    CImportRURODlg(CRegistersDocument& document, CWnd* pParent);

    CImportOptionsDlg* CreateOptionsDialog() override;
    void PrepareImport() override;
    void CopyOptions(CImportOptions& destination, const CImportOptions& source) override;
    CString OpenSource(LPCTSTR fileName) override;
    void CloseSource(LPCTSTR fileName) override;
    BOOL ReadNextRecord(BOOL& error) override;

    CImportRUROOptions m_options;

private:
    CXmlContactServices m_contactServices;
    CXmlInterchangeSource m_source;
};

// Import XML Options: the common options, "Import contacts table", "Include country in address field"
// and the default country, offered from the program's country list.
class CImportRUROOptionsDlg : public CImportOptionsDlg
{
public:
    explicit CImportRUROOptionsDlg(CImportRURODlg& importDlg);

    BOOL OnInitDialog() override;

    CImportRUROOptions m_options;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    CMyComboBox m_countries;
};

// Makes Database > Import > XML open the dialog; once at start-up.
void InstallXmlImport();
