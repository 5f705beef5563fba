/*
 * Edits one animal title, moving its two texts and its highlight style between the controls and
 * the record on each data exchange. The list of styles comes from the database that owns the
 * record, found through the record's register, so it may be absent. The style has its own exchange
 * because its text must be matched against that list, and a style the list lacks still has to be
 * shown.
 */
#include "records/breedstitles/gui/TitleEntryDlg.h"

#include "lookupfiles/LookupDatabase.h"
#include "platform/gui/DataExchange.h"
#include "records/breedstitles/TitleRecord.h"
#include "resources/lookup_databases.h"
#include "store/document/NamedListCollection.h"
#include "store/registers/Register.h"
#include "ui/config/gui/NamedItemOperations.h"
#include "ui/config/gui/NamedListCommands.h"

CTitleEntryDlg::CTitleEntryDlg(CTitleRecord* pRecord, BOOL bNewRecord, int nEntryFlags, LPCTSTR caption,
                               CWnd* pParentWnd)
    : CRecordEditDlg(pRecord, bNewRecord, nEntryFlags, IDD_TITLE_ENTRY, pParentWnd),
      m_strCaption(caption ? caption : "")
{
}

BOOL CTitleEntryDlg::OnInitDialog()
{
    const BOOL result = CRecordEditDlg::OnInitDialog();
    // An empty caption leaves the window's existing title in place.
    if (!m_strCaption.IsEmpty()) SetWindowText(m_strCaption);
    return result;
}

// Null results when the record, its register, the lookup database or a styles collection of the
// expected type is missing; callers must test for it.
CNamedItemType* CTitleEntryDlg::GetStyles() const
{
    CRecord* record = GetRecord();
    CLookupDatabase* database =
        record && record->m_pRegister ? CLookupDatabase::OfRegister(*record->m_pRegister) : nullptr;
    auto* styles = database ? dynamic_cast<CNamedListCollection*>(
                                  database->GetOwnItemType(CDocumentCollection::kTitleHighlightStyles))
                            : nullptr;
    return styles ? &styles->GetList() : nullptr;
}

void CTitleEntryDlg::DoDataExchange(CDataExchange* pDX)
{
    ExchangeText(pDX, IDC_TITLE_FULL, kTitleFullField, &m_fullTitle, nullptr);
    ExchangeText(pDX, IDC_TITLE_SHORT, kTitleShortField, &m_shortTitle, nullptr);
    ExchangeStyle(pDX);
    CRecordEditDlg::DoDataExchange(pDX);
}

void CTitleEntryDlg::ExchangeStyle(CDataExchange* pDX)
{
    CNamedItemType* styles = GetStyles();
    if (!pDX->m_bSaveAndValidate) {
        // Loading can happen more than once, but the combo box may be subclassed only once, so the
        // window handle marks the first time.
        if (!m_style.m_hWnd) {
            m_style.SubclassDlgItem(IDC_TITLE_STYLE, this);
            if (styles) FillNamedItemControl(m_style, styles->m_items, styles->m_pictures);
        }
        // What the styles are for, and how to pick another, beside the field's own help.
        CString about = styles ? styles->GetHelpText() : CString();
        if (!about.IsEmpty()) about += "\r\n\r\n";
        about += LoadedString(IDS_TITLE_STYLE_HINT_TAIL);
        AddFieldHint(pDX, IDC_TITLE_STYLE, kTitleHighlightStyleField, about);
        const CString style = GetLookupFieldText(*GetRecord(), kTitleHighlightStyleField);
        // The search ignores case. A stored style that is not in the list is shown as plain text,
        // so saving without a change keeps it.
        const int item = m_style.FindStringExact(-1, style);
        if (item >= 0)
            m_style.SetCurSel(item);
        else
            m_style.SetWindowText(style);
        return;
    }
    CString style;
    m_style.GetWindowText(style);
    // Trimming makes a style of only spaces count as empty.
    style.Trim();
    // An empty style is no highlight, never a name to check.
    if (!style.IsEmpty() && styles && DDV_ListItemExists(*styles, style, pDX, IDC_TITLE_STYLE, 0, 0))
        FillNamedItemControl(m_style, styles->m_items, styles->m_pictures);
    // When the database has no style list, the typed name is stored unchecked.
    SetLookupFieldText(*GetRecord(), kTitleHighlightStyleField, style);
}

void InstallTitleEntryDialog()
{
    CTitleRecord::SetEntryDialogMaker([](CTitleRecord& record, BOOL newRecord, int entryFlags,
                                         LPCTSTR caption, CWnd* pParent) -> CRecordEntryWindow* {
        return new CTitleEntryDlg(&record, newRecord, entryFlags, caption, pParent);
    });
}
