/*
 * Copies chosen record types from another database into the open one, with m_source doing the
 * reading and the base dialog running the import. The choices sit in m_options: the constructor
 * reads them from text kept in the database settings, DoDataExchange moves them between check
 * boxes and bits, and PrepareImport writes them back as text. During a run the session's calls to
 * open, begin a pass, read and close are forwarded to m_source, which gets the same m_options when
 * it is opened.
 */
#include "interchange/import/gui/ImportDatabaseDlg.h"

#include "persist/FileTypes.h"
#include "platform/gui/DataExchange.h"
#include "resources/database_import.h"
#include "resources/own_database_import.h"
#include "store/document/DatabaseDocument.h"
#include "store/document/DatabaseSettings.h"
#include "store/document/DatabaseTransfers.h"
#include "ui/exchange/CheckExchange.h"

// m_options is a member and so is constructed after the base classes. The base receives a
// reference to it early and may keep that reference, but must not read through it while
// constructing.
CImportDatabaseDlg::CImportDatabaseDlg(CRegistersDocument& document, CWnd* pParent)
    : CImportDlg(document, m_options, CDatabaseDocument::kAnimalRegister, IDD_IMPORT_OWN_DATABASE, pParent),
      m_source(document)
{
    m_fileKinds.Add(kFileTypeDatabase);
    m_bWarnLargeImport = FALSE;
    if (const CDatabaseSettings* settings = GetDatabaseSettings())
        m_options.FromText(settings->GetRecentText(RecentText::OwnDatabaseImport));
}

void CImportDatabaseDlg::DoDataExchange(CDataExchange* pDX)
{
    CImportDlg::DoDataExchange(pDX);
    // Each box stands for one bit of m_nRecordTypes, so the nine boxes share one field and a
    // further record type needs just a control and a bit in this table.
    const std::pair<int, DWORD> boxes[] = {{IDC_IMPORT_OWN_ANIMALS, kImportAnimals},
                                           {IDC_IMPORT_OWN_CONTACTS, kImportContacts},
                                           {IDC_IMPORT_OWN_MATINGS, kImportMatings},
                                           {IDC_IMPORT_OWN_VET_RECORDS, kImportVetRecords},
                                           {IDC_IMPORT_OWN_SHOWS, kImportShows},
                                           {IDC_IMPORT_OWN_VACCINATIONS, kImportVaccinations},
                                           {IDC_IMPORT_OWN_TRIAL_MATINGS, kImportTrialMatings},
                                           {IDC_IMPORT_OWN_ACCOUNTS, kImportAccounts},
                                           {IDC_IMPORT_OWN_APPOINTMENTS, kImportAppointments}};
    for (const auto& [id, bit] : boxes)
        DdxCheckBit(pDX, id, m_options.m_nRecordTypes, bit);
}

CImportOptionsDlg* CImportDatabaseDlg::CreateOptionsDialog()
{
    return new CImportDatabaseOptionsDlg(*this);
}

void CImportDatabaseDlg::PrepareImport()
{
    if (CDatabaseSettings* settings = GetDatabaseSettings())
        settings->SetRecentText(RecentText::OwnDatabaseImport, m_options.ToText());
}

void CImportDatabaseDlg::CopyOptions(CImportOptions& destination, const CImportOptions& source)
{
    // The casts are unchecked: both sides must really be CImportDatabaseOptions. That holds
    // because the options dialog made by CreateOptionsDialog points the base at a member of this
    // type.
    static_cast<CImportDatabaseOptions&>(destination)
        .CopyFrom(static_cast<const CImportDatabaseOptions&>(source));
}

CString CImportDatabaseDlg::OpenSource(LPCTSTR fileName)
{
    return m_source.Open(m_options, fileName);
}

void CImportDatabaseDlg::CloseSource(LPCTSTR)
{
    m_source.Close();
}

BOOL CImportDatabaseDlg::BeginPass(int pass)
{
    return m_source.BeginPass(pass);
}

BOOL CImportDatabaseDlg::ReadNextRecord(BOOL& error)
{
    return m_source.ReadRecord(*this, error);
}

CImportDatabaseOptionsDlg::CImportDatabaseOptionsDlg(CImportDatabaseDlg& importDlg)
    : CImportOptionsDlg(IDD_IMPORT_OWN_DATABASE_OPTIONS, importDlg)
{
    // The base dialog reaches the options through this pointer; left null, its data exchange would
    // skip the common controls and OnOptions would not open the dialog.
    m_pImportOptions = &m_options;
}

void CImportDatabaseOptionsDlg::DoDataExchange(CDataExchange* pDX)
{
    CImportOptionsDlg::DoDataExchange(pDX);
    DDX_Check(pDX, IDC_IMPORT_OWN_TAGGED_ONLY, m_options.m_bTaggedOnly);
}

void InstallDatabaseImport()
{
    SetImportDialogRunner(ID_IMPORT_DATABASE, [](CDatabaseDocument& document, int) {
        CImportDatabaseDlg dialog(document, nullptr);
        dialog.DoModal();
    });
}
