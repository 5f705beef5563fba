#include "interchange/export/gui/ExportWebDlg.h"

#include "interchange/export/gui/ExportBrowse.h"
#include "persist/FileTypes.h"
#include "platform/gui/DataExchange.h"
#include "platform/gui/SpinButtonCtrl.h"
#include "resources/database_import.h"
#include "resources/web_export.h"
#include "store/document/DatabaseDocument.h"
#include "store/document/DatabaseSettings.h"
#include "store/document/DatabaseTransfers.h"
#include "store/document/RecordPosition.h"
#include "store/document/RegisterDatabase.h"
#include "store/indexes/RecordIndex.h"
#include "store/registers/Register.h"
#include "ui/exchange/PathExchange.h"
#include "ui/exchange/TextExchange.h"

BEGIN_MESSAGE_MAP(CExportWebDlg, CDatabaseDialog)
ON_BN_CLICKED(IDC_WEB_BREEDINGS, &CExportWebDlg::OnOptionChanged)
ON_BN_CLICKED(IDC_WEB_KEYWORDS, &CExportWebDlg::OnOptionChanged)
ON_BN_CLICKED(IDC_WEB_USE_CUSTOM_STRING, &CExportWebDlg::OnOptionChanged)
ON_BN_CLICKED(IDC_WEB_USE_URL_PREFIX, &CExportWebDlg::OnOptionChanged)
ON_BN_CLICKED(IDC_WEB_NO_URL, &CExportWebDlg::OnOptionChanged)
ON_BN_CLICKED(IDC_WEB_PICTURE_URL, &CExportWebDlg::OnOptionChanged)
ON_BN_CLICKED(IDC_WEB_OTHER_URL, &CExportWebDlg::OnOptionChanged)
END_MESSAGE_MAP()

namespace {

constexpr int kWebDatabaseFileType = 17;
constexpr int kMaxText = 32767;
constexpr LPCTSTR kWebFileHint = "This is the name of the .DBW file to be generated. This file will be "
                                 "overwritten if it already exists. Note that this name will also be used as "
                                 "the basis for naming the other output files (.BRW etc.)";

// The templates of the standard line, which a custom string replaces.
constexpr int kTemplateEdits[] = {IDC_WEB_BREED, IDC_WEB_AWARDS, IDC_WEB_NAME,  IDC_WEB_EXTRA, IDC_WEB_REG_NO,
                                  IDC_WEB_DOB,   IDC_WEB_TITLE,  IDC_WEB_EMAIL, IDC_WEB_WEB};

CDatabaseSettings* WebSettingsOf(CRegister* reg)
{
    return reg ? dynamic_cast<CDatabaseSettings*>(DatabaseSettingsOf(reg)) : nullptr;
}

} // namespace

CExportWebDlg::CExportWebDlg(CWnd* pParent, CRecordIndex* pIndex, int nRecord, int nScopeKind)
    : CDatabaseDialog(IDD_EXPORT_WEB, pParent, pIndex, nRecord, nScopeKind)
{
    if (const CDatabaseSettings* settings = WebSettingsOf(m_pRegister))
        m_settings.FromText(settings->GetRecentText(RecentText::WebDatabaseExport));
}

BOOL CExportWebDlg::OnInitDialog()
{
    const BOOL result = CDatabaseDialog::OnInitDialog();
    if (auto* spin = dynamic_cast<CSpinButtonCtrl*>(GetDlgItem(IDC_WEB_PICTURE_SPIN)))
        spin->SetRange(CWebExportSettings::kFirstPicture, CWebExportSettings::kLastPicture);
    OnOptionChanged();
    return result;
}

void CExportWebDlg::ExchangeTemplate(CDataExchange* pDX, int id, CString& text, BOOL required)
{
    DdxText(pDX, id, text, required ? 1 : 0, kMaxText);
}

void CExportWebDlg::DoDataExchange(CDataExchange* pDX)
{
    CDatabaseDialog::DoDataExchange(pDX);
    CWebExportSettings& s = m_settings;
    DDX_BrowseButton(pDX, IDC_WEB_FILE, m_fileBrowse, kWebFileHint, FALSE, GetCaption(), s.m_strFile, nullptr,
                     kWebDatabaseFileType, nullptr, kExportBrowseSaveFlags);
    DdxPath(pDX, IDC_WEB_FILE, s.m_strFile, kWebDatabaseFileType, nullptr,
            DDX_PATH_REQUIRED | DDX_PATH_ADD_EXTENSION | DDX_PATH_PLAIN_FILE | DDX_PATH_ASK_OVERWRITE,
            nullptr);
    DDX_Check(pDX, IDC_WEB_BREEDINGS, s.m_bBreedings);
    DDX_Check(pDX, IDC_WEB_MISSING_PARENTS, s.m_bMissingParents);
    DDX_Radio(pDX, IDC_WEB_WINDOWS, s.m_nPlatform);
    DDX_Check(pDX, IDC_WEB_KEYWORDS, s.m_bKeywords);
    DDX_Check(pDX, IDC_WEB_USE_CUSTOM_STRING, s.m_bUseCustomString);
    ExchangeTemplate(pDX, IDC_WEB_CUSTOM_STRING, s.m_strCustomString, s.m_bUseCustomString);
    DDX_Radio(pDX, IDC_WEB_NO_URL, s.m_nUrlField);
    DDX_Text(pDX, IDC_WEB_PICTURE_NUMBER, s.m_nPictureNumber);
    DDV_MinMaxInt(pDX, s.m_nPictureNumber, CWebExportSettings::kFirstPicture,
                  CWebExportSettings::kLastPicture);
    DDX_Check(pDX, IDC_WEB_USE_URL_PREFIX, s.m_bUrlPrefix);
    ExchangeTemplate(pDX, IDC_WEB_URL_PREFIX, s.m_strUrlPrefix,
                     s.m_nUrlField == CWebExportSettings::kPictureUrl && s.m_bUrlPrefix);
    ExchangeTemplate(pDX, IDC_WEB_OTHER_URL_TEXT, s.m_strOtherUrl,
                     s.m_nUrlField == CWebExportSettings::kOtherUrl);
    ExchangeTemplate(pDX, IDC_WEB_BREED, s.m_strBreedTemplate, FALSE);
    ExchangeTemplate(pDX, IDC_WEB_AWARDS, s.m_strAwardsTemplate, FALSE);
    ExchangeTemplate(pDX, IDC_WEB_NAME, s.m_strNameTemplate, TRUE);
    ExchangeTemplate(pDX, IDC_WEB_EXTRA, s.m_strExtraTemplate, FALSE);
    ExchangeTemplate(pDX, IDC_WEB_REG_NO, s.m_strRegTemplate, FALSE);
    ExchangeTemplate(pDX, IDC_WEB_DOB, s.m_strDobTemplate, FALSE);
    ExchangeTemplate(pDX, IDC_WEB_TITLE, s.m_strTitleTemplate, FALSE);
    ExchangeTemplate(pDX, IDC_WEB_EMAIL, s.m_strEmailTemplate, FALSE);
    ExchangeTemplate(pDX, IDC_WEB_WEB, s.m_strWebTemplate, FALSE);
    DDX_Check(pDX, IDC_WEB_ACCENTS_MAIN, s.m_bRemoveAccentsMain);
    DDX_Check(pDX, IDC_WEB_ACCENTS_KEYWORDS, s.m_bRemoveAccentsKeywords);
}

void CExportWebDlg::Enable(int id, BOOL enable)
{
    if (CWnd* control = GetDlgItem(id)) control->EnableWindow(enable);
}

void CExportWebDlg::OnOptionChanged()
{
    const auto checked = [this](int id) { return IsDlgButtonChecked(id) == BST_CHECKED; };
    const BOOL custom = checked(IDC_WEB_USE_CUSTOM_STRING);
    const BOOL pictureUrl = !custom && checked(IDC_WEB_PICTURE_URL);
    Enable(IDC_WEB_MISSING_PARENTS, checked(IDC_WEB_BREEDINGS));
    Enable(IDC_WEB_ACCENTS_KEYWORDS, checked(IDC_WEB_KEYWORDS));
    Enable(IDC_WEB_CUSTOM_STRING, custom);
    for (const int id : {IDC_WEB_NO_URL, IDC_WEB_PICTURE_URL, IDC_WEB_OTHER_URL})
        Enable(id, !custom);
    for (const int id : kTemplateEdits)
        Enable(id, !custom);
    Enable(IDC_WEB_PICTURE_NUMBER, pictureUrl);
    Enable(IDC_WEB_PICTURE_SPIN, pictureUrl);
    Enable(IDC_WEB_USE_URL_PREFIX, pictureUrl);
    Enable(IDC_WEB_URL_PREFIX, pictureUrl && checked(IDC_WEB_USE_URL_PREFIX));
    Enable(IDC_WEB_OTHER_URL_TEXT, !custom && checked(IDC_WEB_OTHER_URL));
}

void CExportWebDlg::OnOK()
{
    if (!UpdateData(TRUE)) return;
    if (CDatabaseSettings* settings = WebSettingsOf(m_pRegister))
        settings->SetRecentText(RecentText::WebDatabaseExport, m_settings.ToText());
    switch (RunWebExport(m_settings, m_scope, this)) {
    case EWebExportOutcome::kDone:
        EndDialog(IDOK);
        break;
    case EWebExportOutcome::kCancelled:
        EndDialog(IDCANCEL);
        break;
    case EWebExportOutcome::kFailed:
        EndDialog(kExportFailed);
        break;
    }
}

void InstallWebExportDialog()
{
    SetExportDialogRunner(
        ID_EXPORT_WEB_DATABASE, [](CDatabaseDocument& document, const CRecordPosition& place) {
            CRegister* animals = document.GetRegister(place.m_nRegister);
            auto* index =
                animals ? dynamic_cast<CRecordIndex*>(animals->FindIndex(place.m_strIndexName)) : nullptr;
            if (!index) return;
            CExportWebDlg dialog(nullptr, index, place.m_nRecord, CRecordIterator::kAutomatic);
            dialog.DoModal();
        });
}
