#include "interchange/export/gui/ExportTextDlg.h"

#include "interchange/export/gui/ExportBrowse.h"
#include "interchange/export/TextExport.h"
#include "persist/FileTypes.h"
#include "ui/exchange/PathExchange.h"
#include "resources/text_export.h"
#include "store/document/DocSettings.h"
#include "store/document/RegisterDatabase.h"
#include "store/registers/ConfigListType.h"
#include "store/registers/Register.h"
#include "ui/registers/gui/RegisterListConfigure.h"
#include "ui/config/gui/ListChooserExchange.h"
#include "ui/recordview/LayoutCommands.h"

#include <algorithm>

BEGIN_MESSAGE_MAP(CExportTextDlg, CDatabaseDialog)
ON_BN_CLICKED(IDC_EXPORT_TO_FILE, &CExportTextDlg::OnDestinationChanged)
ON_BN_CLICKED(IDC_EXPORT_TO_CLIPBOARD, &CExportTextDlg::OnDestinationChanged)
ON_BN_CLICKED(IDC_EXPORT_EDIT_LAYOUTS, &CExportTextDlg::OnEditLayouts)
END_MESSAGE_MAP()

namespace {

constexpr LPCTSTR kFileHint =
    "This is the file to which the exported information will be written. This file will be "
    "overwritten if it already exists.";

} // namespace

CExportTextDlg::CExportTextDlg(CWnd* pParent, CRecordIndex* pIndex, int nRecord, int nScopeKind)
    : CDatabaseDialog(IDD_EXPORT_TEXT, pParent, pIndex, nRecord, nScopeKind)
{
    const CDocSettings* settings = m_pRegister ? DatabaseSettingsOf(m_pRegister) : nullptr;
    if (settings) m_settings.FromText(settings->GetExportLayout(m_pRegister->GetTypeIndex()));
}

CConfigListType* CExportTextDlg::Layouts() const
{
    return m_pRegister ? &m_pRegister->GetConfigList(CRegister::kExportLayouts) : nullptr;
}

BOOL CExportTextDlg::OnInitDialog()
{
    const BOOL result = CDatabaseDialog::OnInitDialog();
    // The layout last used, else the record type's standard one (its fields with headings, in double
    // quotes, as spreadsheets read them back), else the first: an export is never offered without a
    // layout while there is one.
    CComboBox& layouts = m_layoutChooser.m_combo;
    if (layouts.GetSafeHwnd() && layouts.GetCurSel() < 0 && layouts.GetCount() > 0)
        layouts.SetCurSel(std::max(layouts.FindStringExact(-1, kStandardExportLayout), 0));
    OnDestinationChanged();
    return result;
}

void CExportTextDlg::DoDataExchange(CDataExchange* pDX)
{
    CDatabaseDialog::DoDataExchange(pDX);
    if (CConfigListType* layouts = Layouts())
        ExchangeListChooser(m_layoutChooser, *layouts, pDX, IDC_EXPORT_LAYOUT, IDC_EXPORT_LAYOUT_BUTTON,
                            m_settings.m_strLayout, reinterpret_cast<LPARAM>(m_pRegister), 0);
    DDX_Radio(pDX, IDC_EXPORT_TO_FILE, m_settings.m_nDestination);
    DDX_BrowseButton(pDX, IDC_EXPORT_FILE, m_fileBrowse, kFileHint, FALSE, GetCaption(), m_settings.m_strFile,
                     nullptr, kFileTypeText, nullptr, kExportBrowseSaveFlags);
    if (pDX->m_bSaveAndValidate && m_settings.m_nDestination == CTextExportSettings::kToClipboard) {
        // The clipboard needs no file: the name is kept as typed, unchecked.
        GetDlgItemText(IDC_EXPORT_FILE, m_settings.m_strFile);
        return;
    }
    DdxPath(pDX, IDC_EXPORT_FILE, m_settings.m_strFile, kFileTypeText, nullptr,
            DDX_PATH_REQUIRED | DDX_PATH_ADD_EXTENSION | DDX_PATH_PLAIN_FILE | DDX_PATH_ASK_OVERWRITE,
            nullptr);
}

void CExportTextDlg::OnDestinationChanged()
{
    const BOOL toFile = IsDlgButtonChecked(IDC_EXPORT_TO_FILE);
    for (UINT id : {IDC_EXPORT_FILE, IDC_EXPORT_FILE_NOTE})
        if (CWnd* control = GetDlgItem(id)) control->EnableWindow(toFile);
    if (m_fileBrowse.GetSafeHwnd()) m_fileBrowse.EnableWindow(toFile);
}

void CExportTextDlg::OnEditLayouts()
{
    CConfigListType* layouts = Layouts();
    if (!layouts) return;
    CString selected = m_layoutChooser.GetSelName();
    if (ConfigureRegisterList(*layouts, reinterpret_cast<LPARAM>(m_pRegister), this, selected) &&
        !selected.IsEmpty())
        m_layoutChooser.Fill(selected);
}

void CExportTextDlg::StoreSettings()
{
    CDocSettings* settings = m_pRegister ? DatabaseSettingsOf(m_pRegister) : nullptr;
    if (settings) settings->SetExportLayout(m_pRegister->GetTypeIndex(), m_settings.ToText());
}

void CExportTextDlg::OnOK()
{
    if (!UpdateData(TRUE)) return;
    StoreSettings();
    CConfigListType* layouts = Layouts();
    // A layout deleted meanwhile, or one whose text does not read, exports nothing.
    if (!layouts || !m_layout.LoadByName(*layouts, m_settings.m_strLayout)) return;
    if (RunTextExport(m_layout, m_scope, m_settings.m_nDestination == CTextExportSettings::kToClipboard,
                      m_settings.m_strFile, this) == ETextExportOutcome::kFailed)
        return;
    EndDialog(IDOK);
}

void ShowExportTextDialog(CRecordIndex* pIndex, int nRecord, int nScopeKind)
{
    CExportTextDlg dialog(nullptr, pIndex, nRecord, nScopeKind);
    dialog.DoModal();
}

void InstallTextExportCommand()
{
    SetTextExportRunner(ShowExportTextDialog);
    SetLayoutNameReader(ELayoutSettings::Export, TextExportLayoutName);
}
