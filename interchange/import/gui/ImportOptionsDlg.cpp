// The options dialogs' common controls.

#include "interchange/import/gui/ImportOptionsDlg.h"

#include "interchange/import/ImportFieldDecoding.h"
#include "interchange/import/ImportOptions.h"
#include "interchange/import/gui/ImportDlg.h"
#include "persist/FileTypes.h"
#include "platform/gui/DataExchange.h"
#include "resources/imports.h"
#include "text/TermTable.h"
#include "ui/dialogs/MessageHelpers.h"
#include "ui/exchange/PathExchange.h"

namespace {

constexpr int kDefaultRegistryLength = 32767;
constexpr DWORD kLookupBrowseFlags = 0x1804;
// Contacts are record type 0: titles, lookup tables and registries are no concern of theirs.
constexpr int kContactRecordType = 0;

} // namespace

CImportOptionsDlg::CImportOptionsDlg(UINT nIDTemplate, CImportDlg& importDlg)
    : CMyDialog(nIDTemplate, &importDlg), m_importDlg(importDlg)
{
}

BOOL CImportOptionsDlg::OnInitDialog()
{
    // The deductions from registration numbers of other registries are not offered.
    for (const UINT id : {IDC_IMPORT_DEDUCE_BREED, IDC_IMPORT_DEDUCE_BIRTH})
        if (CWnd* control = GetDlgItem(id)) control->DestroyWindow();
    // Runs after the two controls are destroyed, so the first data exchange already meets the
    // dialog without them.
    return CMyDialog::OnInitDialog();
}

// One exchange serves several dialog templates, so each control is looked up first. An option
// whose control is absent keeps the value that was copied in.
void CImportOptionsDlg::DoDataExchange(CDataExchange* pDX)
{
    CMyDialog::DoDataExchange(pDX);
    // The derived constructor has to set this pointer; until then there are no options to
    // exchange.
    if (!m_pImportOptions) return;
    CImportOptions& options = *m_pImportOptions;
    const BOOL contacts = m_importDlg.GetRecordType() == kContactRecordType;
    if (contacts) {
        // For contacts these controls are disabled and also left out of the exchange, so the
        // options behind them keep their values.
        for (const UINT id : {IDC_IMPORT_ADD_NEW_TITLES, IDC_IMPORT_LOOKUP_TABLE, IDC_IMPORT_DEFAULT_REGISTRY,
                              IDC_IMPORT_AUTO_REGISTRY})
            if (CWnd* control = GetDlgItem(id)) control->EnableWindow(FALSE);
    } else {
        if (GetDlgItem(IDC_IMPORT_ADD_NEW_TITLES))
            DDX_Check(pDX, IDC_IMPORT_ADD_NEW_TITLES, options.m_bAddNewTitles);
        if (GetDlgItem(IDC_IMPORT_LOOKUP_TABLE)) {
            CString hint;
            SubstituteTerms(LoadedString(IDS_IMPORT_LOOKUP_HINT), hint);
            DDX_BrowseButton(pDX, IDC_IMPORT_LOOKUP_TABLE, m_lookupBrowse, hint, TRUE,
                             LoadedString(IDS_IMPORT_FILE_TITLE), options.m_strLookupTableFile, nullptr,
                             kFileTypeText, nullptr, kLookupBrowseFlags);
            // Unlike the import file's name, this path is exchanged without DDX_PATH_REQUIRED, as
            // a lookup table is optional. A name that is given must be that of an existing plain
            // file.
            DdxPath(pDX, IDC_IMPORT_LOOKUP_TABLE, options.m_strLookupTableFile, 0, nullptr,
                    DDX_PATH_MUST_EXIST | DDX_PATH_PLAIN_FILE, nullptr);
        }
        if (GetDlgItem(IDC_IMPORT_DEFAULT_REGISTRY)) {
            DDX_Text(pDX, IDC_IMPORT_DEFAULT_REGISTRY, options.m_strDefaultRegistry);
            // The length check has to follow directly on the exchange of the same control, because
            // it applies to the control exchanged last.
            DDV_MaxChars(pDX, options.m_strDefaultRegistry, kDefaultRegistryLength);
        }
        if (GetDlgItem(IDC_IMPORT_AUTO_REGISTRY))
            DDX_Check(pDX, IDC_IMPORT_AUTO_REGISTRY, options.m_bAutoDetectRegistry);
    }
    // The table holds the addresses of the option fields, so the loop below reads and writes the
    // options directly.
    const std::pair<UINT, int*> flags[] = {{IDC_IMPORT_TAG_UPDATED, &options.m_bTagUpdated},
                                           {IDC_IMPORT_TAG_INSERTED, &options.m_bTagInserted},
                                           {IDC_IMPORT_PROMPT_AMBIGUITIES, &options.m_bPromptAmbiguities},
                                           {IDC_IMPORT_REMOVE_ACCENTS, &options.m_bRemoveAccents}};
    for (const auto& [id, flag] : flags)
        if (GetDlgItem(id)) DDX_Check(pDX, int(id), *flag);
}

void CImportOptionsDlg::AddTargetField(CDataExchange* pDX, CIdArray& chosen, int fieldId, int controlId)
{
    // The leading :: is needed, since this method hides the free function of the same name. If
    // that function accepts the field, nothing more happens.
    if (::AddTargetField(chosen, fieldId)) return;
    // Names the control before the failure is reported, so that the focus can return to the choice
    // that has to be changed.
    pDX->PrepareCtrl(controlId);
    FailWithWarning(pDX, "%s", LPCTSTR(LoadedString(IDS_IMPORT_SAME_TARGET_FIELD)));
}
