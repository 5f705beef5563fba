#include "interchange/textimport/gui/ImportTextFileDlg.h"

#include "interchange/textimport/gui/ImportLayoutDlg.h"

#include "lookupfiles/LookupDatabase.h"
#include "lookupfiles/gui/LookupListEditor.h"
#include "persist/ClipboardText.h"
#include "persist/FileTypes.h"
#include "platform/gui/MessageMap.h"
#include "resources/database_import.h"
#include "resources/text_file_import.h"
#include "store/document/DatabaseDocument.h"
#include "store/document/DatabaseTransfers.h"
#include "store/document/DocSettings.h"
#include "store/document/RegisterDatabase.h"
#include "store/registers/ConfigListType.h"
#include "store/registers/Register.h"
#include "ui/registers/gui/RegisterListConfigure.h"
#include "ui/config/gui/ListChooserExchange.h"
#include "ui/recordview/LayoutCommands.h"

BEGIN_MESSAGE_MAP(CImportTextFileDlg, CImportDlg)
ON_BN_CLICKED(IDC_IMPORT_EDIT_LAYOUTS, &CImportTextFileDlg::OnEditLayouts)
END_MESSAGE_MAP()

namespace {

constexpr int kContactRecordType = 0;

} // namespace

CImportTextFileDlg::CImportTextFileDlg(CRegistersDocument& document, UINT nIDTemplate, int recordType,
                                       CWnd* pParent)
    : CImportDlg(document, m_options, recordType, nIDTemplate, pParent)
{
    m_fileKinds.Add(kFileTypeText);
    m_bOffersClipboard = TRUE;
    m_bAutomaticMode = TRUE;
    if (const CDocSettings* settings = DatabaseSettingsOf(GetRegister()))
        m_options.FromText(settings->GetImportLayout(recordType));
}

CConfigListType* CImportTextFileDlg::Layouts() const
{
    CRegister* reg = GetRegister();
    return reg ? &reg->GetConfigList(CRegister::kImportLayouts) : nullptr;
}

void CImportTextFileDlg::DoDataExchange(CDataExchange* pDX)
{
    CImportDlg::DoDataExchange(pDX);
    if (CConfigListType* layouts = Layouts())
        ExchangeListChooser(m_layoutChooser, *layouts, pDX, IDC_IMPORT_LAYOUT, IDC_IMPORT_LAYOUT_BUTTON,
                            m_options.m_strLayout, reinterpret_cast<LPARAM>(GetRegister()), 0);
}

void CImportTextFileDlg::OnEditLayouts()
{
    CConfigListType* layouts = Layouts();
    if (!layouts) return;
    CString selected = m_layoutChooser.GetSelName();
    if (ConfigureRegisterList(*layouts, reinterpret_cast<LPARAM>(GetRegister()), this, selected))
        m_layoutChooser.Fill(selected);
}

CImportOptionsDlg* CImportTextFileDlg::CreateOptionsDialog()
{
    return new CTextImportOptionsDlg(*this);
}

void CImportTextFileDlg::PrepareImport()
{
    if (CDocSettings* settings = DatabaseSettingsOf(GetRegister()))
        settings->SetImportLayout(GetRecordType(), m_options.ToText());
}

void CImportTextFileDlg::CopyOptions(CImportOptions& destination, const CImportOptions& source)
{
    static_cast<CTextFileImportOptions&>(destination)
        .CopyFrom(static_cast<const CTextFileImportOptions&>(source));
}

CString CImportTextFileDlg::OpenSource(LPCTSTR fileName)
{
    CRegister* reg = GetRegister();
    if (!reg) return CString();
    // The desktop's own letters, so that the import counts those it cannot keep.
    std::string clipboardUtf8;
    if (!fileName) GetClipboardUtf8Text(clipboardUtf8);
    const CString clipboard(clipboardUtf8.c_str());
    return m_source.Open(*reg, m_options.m_strLayout, fileName, clipboard);
}

void CImportTextFileDlg::CloseSource(LPCTSTR)
{
    m_source.Close();
}

BOOL CImportTextFileDlg::ReadNextRecord(BOOL& error)
{
    int cancel = 0;
    BOOL failed = FALSE;
    if (m_source.ReadRecord(*this, cancel, failed)) return TRUE;
    error = cancel != 0 || failed;
    return FALSE;
}

CTextImportOptionsDlg::CTextImportOptionsDlg(CImportTextFileDlg& importDlg)
    : CImportOptionsDlg(importDlg.GetRecordType() == kContactRecordType ? IDD_IMPORT_TEXT_OPTIONS_CONTACTS
                                                                        : IDD_IMPORT_TEXT_OPTIONS,
                        importDlg)
{
    m_pImportOptions = &m_options;
}

void InstallTextFileImport()
{
    InstallImportLayoutDialog();
    SetLayoutNameReader(ELayoutSettings::Import, TextFileImportLayoutName);
    SetLookupTextImportRunner([](CLookupDatabase& database, CWnd* parent) {
        CImportTextFileDlg dialog(database, IDD_IMPORT_TEXT_FILE_LOOKUP, kContactRecordType, parent);
        return BOOL(dialog.DoModal() == IDOK);
    });
    for (const UINT command :
         {ID_IMPORT_TEXT_ANIMALS, ID_IMPORT_TEXT_CONTACTS, ID_IMPORT_TEXT_MATINGS,
          ID_IMPORT_TEXT_VACCINATIONS, ID_IMPORT_TEXT_TRIAL_MATINGS, ID_IMPORT_TEXT_VET_RECORDS,
          ID_IMPORT_TEXT_DIARY, ID_IMPORT_TEXT_ACCOUNTS, ID_IMPORT_TEXT_SHOWS})
        SetImportDialogRunner(command, [](CDatabaseDocument& document, int registerNumber) {
            CImportTextFileDlg dialog(document, IDD_IMPORT_TEXT_FILE, registerNumber, nullptr);
            dialog.DoModal();
        });
}
