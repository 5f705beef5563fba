#include "interchange/import/gui/ImportXmlDlg.h"

#include "persist/FileTypes.h"
#include "platform/gui/DataExchange.h"
#include "resources/database_import.h"
#include "resources/xml_import.h"
#include "store/document/DatabaseDocument.h"
#include "store/document/DatabaseSettings.h"
#include "store/document/DatabaseTransfers.h"
#include "text/CountryNames.h"
#include "text/RegionalSettings.h"
#include "ui/controls/gui/ListExchange.h"

CImportRURODlg::CImportRURODlg(CRegistersDocument& document, CWnd* pParent)
    : CImportDlg(document, m_options, CDatabaseDocument::kAnimalRegister, IDD_IMPORT_XML, pParent),
      m_contactServices(document, m_options),
      m_source(*document.GetRegister(CDatabaseDocument::kAnimalRegister), m_contactServices)
{
    m_fileKinds.Add(kFileTypeXml);
    m_bAutomaticMode = TRUE;
    m_bShowSummary = FALSE;
    if (const CDatabaseSettings* settings = GetDatabaseSettings())
        m_options.FromText(settings->GetRecentText(RecentText::XmlImport));
    // The cavies the file brings are seen coming in.
    document.SelectRegisterTab(CDatabaseDocument::kAnimalRegister);
}

CImportOptionsDlg* CImportRURODlg::CreateOptionsDialog()
{
    return new CImportRUROOptionsDlg(*this);
}

void CImportRURODlg::PrepareImport()
{
    if (CDatabaseSettings* settings = GetDatabaseSettings())
        settings->SetRecentText(RecentText::XmlImport, m_options.ToText());
}

void CImportRURODlg::CopyOptions(CImportOptions& destination, const CImportOptions& source)
{
    static_cast<CImportRUROOptions&>(destination).CopyFrom(static_cast<const CImportRUROOptions&>(source));
}

CString CImportRURODlg::OpenSource(LPCTSTR fileName)
{
    return m_source.Open(m_options, fileName);
}

void CImportRURODlg::CloseSource(LPCTSTR)
{
    m_source.Close();
}

BOOL CImportRURODlg::ReadNextRecord(BOOL& error)
{
    return m_source.ReadRecord(*this, error);
}

CImportRUROOptionsDlg::CImportRUROOptionsDlg(CImportRURODlg& importDlg)
    : CImportOptionsDlg(IDD_IMPORT_XML_OPTIONS, importDlg)
{
    m_pImportOptions = &m_options;
}

BOOL CImportRUROOptionsDlg::OnInitDialog()
{
    // Emptying the country's text selects the user's own country again.
    m_countries.m_strPreferred = LocalCountryName();
    return CImportOptionsDlg::OnInitDialog();
}

void CImportRUROOptionsDlg::DoDataExchange(CDataExchange* pDX)
{
    CImportOptionsDlg::DoDataExchange(pDX);
    DDX_Check(pDX, IDC_IMPORT_XML_CONTACTS, m_options.m_bImportContacts);
    DDX_Check(pDX, IDC_IMPORT_XML_COUNTRY_IN_ADDRESS, m_options.m_bIncludeCountryInAddress);
    DDX_CtrlWithFont(pDX, IDC_IMPORT_XML_DEFAULT_COUNTRY, m_countries);
    if (m_countries.GetCount() == 0) {
        CStringArray countries;
        ReadCountryNames(countries);
        for (INT_PTR n = 0; n < countries.GetSize(); ++n)
            m_countries.AddString(countries[n]);
    }
    DDX_ComboText(pDX, IDC_IMPORT_XML_DEFAULT_COUNTRY, m_options.m_strDefaultCountry, -1);
}

void InstallXmlImport()
{
    SetImportDialogRunner(ID_IMPORT_XML, [](CDatabaseDocument& document, int) {
        CImportRURODlg dialog(document, nullptr);
        dialog.DoModal();
    });
}
