#include "interchange/export/gui/ExportXmlDlg.h"

#include "interchange/export/XmlExport.h"
#include "interchange/export/gui/ExportBrowse.h"
#include "platform/gui/DataExchange.h"
#include "resources/database_import.h"
#include "resources/xml_export.h"
#include "store/document/DatabaseDocument.h"
#include "store/document/DatabaseSettings.h"
#include "store/document/DatabaseTransfers.h"
#include "store/document/RecordPosition.h"
#include "store/document/RegisterDatabase.h"
#include "store/indexes/RecordIndex.h"
#include "store/registers/Register.h"
#include "ui/exchange/PathExchange.h"
#include "ui/exchange/TextExchange.h"

namespace {

constexpr int kXmlFileType = 18;
constexpr int kMaxDescription = 32767;
constexpr LPCTSTR kXmlFileHint = "This is the name of the output file to be generated.";

CDatabaseSettings* XmlSettingsOf(CRegister* reg)
{
    return reg ? dynamic_cast<CDatabaseSettings*>(DatabaseSettingsOf(reg)) : nullptr;
}

} // namespace

CExportRURODlg::CExportRURODlg(CWnd* pParent, CRecordIndex* pIndex, int nRecord, int nScopeKind)
    : CDatabaseDialog(IDD_EXPORT_XML, pParent, pIndex, nRecord, nScopeKind)
{
    if (const CDatabaseSettings* settings = XmlSettingsOf(m_pRegister))
        m_settings.FromText(settings->GetRecentText(RecentText::XmlExport));
}

void CExportRURODlg::DoDataExchange(CDataExchange* pDX)
{
    CDatabaseDialog::DoDataExchange(pDX);
    CXmlExportSettings& s = m_settings;
    DDX_BrowseButton(pDX, IDC_XML_FILE, m_fileBrowse, kXmlFileHint, FALSE, GetCaption(), s.m_strFile, nullptr,
                     kXmlFileType, nullptr, kExportBrowseSaveFlags);
    DdxPath(pDX, IDC_XML_FILE, s.m_strFile, kXmlFileType, nullptr,
            DDX_PATH_REQUIRED | DDX_PATH_ADD_EXTENSION | DDX_PATH_PLAIN_FILE | DDX_PATH_ASK_OVERWRITE,
            nullptr);
    DDX_Check(pDX, IDC_XML_CONTACTS, s.m_bContacts);
    DDX_Check(pDX, IDC_XML_USER_FIELDS, s.m_bUserFields);
    DdxText(pDX, IDC_XML_DESCRIPTION, s.m_strDescription, 0, kMaxDescription);
}

void CExportRURODlg::OnOK()
{
    if (!UpdateData(TRUE)) return;
    if (CDatabaseSettings* settings = XmlSettingsOf(m_pRegister))
        settings->SetRecentText(RecentText::XmlExport, m_settings.ToText());
    switch (RunXmlExport(m_settings, m_scope, this)) {
    case EExportOutcome::kDone:
        EndDialog(IDOK);
        break;
    case EExportOutcome::kCancelled:
        EndDialog(IDCANCEL);
        break;
    case EExportOutcome::kFailed:
        EndDialog(kExportFailed);
        break;
    }
}

void InstallXmlExportDialog()
{
    SetExportDialogRunner(ID_EXPORT_XML, [](CDatabaseDocument& document, const CRecordPosition& place) {
        CRegister* animals = document.GetRegister(place.m_nRegister);
        auto* index =
            animals ? dynamic_cast<CRecordIndex*>(animals->FindIndex(place.m_strIndexName)) : nullptr;
        if (!index) return;
        CExportRURODlg dialog(nullptr, index, place.m_nRecord, CRecordIterator::kAutomatic);
        dialog.DoModal();
    });
}
