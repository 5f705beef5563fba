/*
 * Edits a whole named list on copies of its maps. LoadNamedList copies names, texts and pictures
 * into the dialog, the commands change these copies and the rows together, and ConfigureNamedList
 * writes back what differs after OK. Each button click runs as a CNamedItemsCommand, which asks
 * IsCommandEnabled and acts through ExecuteCommand. A single m_item is the work space for
 * whichever item is at hand: it takes in the stored text, is edited and gives new text back. What
 * it held before must therefore be reset or overwritten before each use.
 */
#include "ui/config/gui/NamedItemsDlg.h"

#include "text/NameCharacters.h"
#include "persist/ConfigItem.h"
#include "platform/gui/WindowStyles.h"
#include "resources/asks.h"
#include "resources/named_lists.h"
#include "text/CaseConversion.h"
#include "text/TermTable.h"
#include "text/Trim.h"
#include "ui/drawing/WindowUtilities.h"
#include "ui/asks/TextEntryDlg.h"
#include "ui/controls/gui/ListCtrlHelper.h"
#include "ui/dialogs/MessageHelpers.h"

IMPLEMENT_DYNAMIC(CNamedItemsDlg, CMyDialog)

BEGIN_MESSAGE_MAP(CNamedItemsDlg, CMyDialog)
ON_BN_CLICKED(IDC_NAMED_NEW, &CNamedItemsDlg::OnNew)
ON_BN_CLICKED(IDC_NAMED_DUPLICATE, &CNamedItemsDlg::OnDuplicate)
ON_BN_CLICKED(IDC_NAMED_UPDATE, &CNamedItemsDlg::OnUpdate)
ON_BN_CLICKED(IDC_NAMED_DELETE, &CNamedItemsDlg::OnDelete)
ON_BN_CLICKED(IDC_NAMED_RENAME, &CNamedItemsDlg::OnRename)
ON_LBN_DBLCLK(IDC_NAMED_LIST, &CNamedItemsDlg::OnUpdate)
ON_LBN_SELCHANGE(IDC_NAMED_LIST, &CNamedItemsDlg::OnSelectionChange)
END_MESSAGE_MAP()

namespace {

// Shown after internal names in the list box. A row's text is therefore not a key of the maps
// until GetItemName has removed the mark.
constexpr char kInternalMark = '*';
constexpr const char* kTakenFormat =
    "There is already %s with the name '%s'.\n\nPlease choose a different name.";
// Rename's warning has always had a space after the full stop.
constexpr const char* kRenameTakenFormat =
    "There is already %s with the name '%s'. \n\nPlease choose a different name.";

CString Lower(LPCTSTR text)
{
    return ApplyCaseConversion(text, CaseConversionLower);
}

BOOL HoldsNoCase(const CStringArray& names, LPCTSTR name)
{
    for (INT_PTR i = 0; i < names.GetSize(); ++i)
        if (names[i].CompareNoCase(name) == 0) return TRUE;
    return FALSE;
}

// The words filled in by plain replacement of the one "%s": a caption whose terms were substituted may
// hold a "%" of the breeder's own, which must never act as a format.
CString Filled(const CString& format, LPCTSTR value)
{
    // For "New %s" the position is 4: the four characters before it, the value, then the rest from
    // 6, which is empty. Later occurrences of "%s" stay as they are, and a text without one comes
    // back unchanged.
    const int at = format.Find("%s");
    if (at < 0) return format;
    return format.Left(at) + value + format.Mid(at + 2);
}

// Same names with the same values, whatever the order.
template <class Value, class Map> bool SameEntries(const Map& a, const Map& b)
{
    // With equal counts and unique keys, finding each entry of one map in the other is enough;
    // neither can then hold an extra name.
    if (a.GetCount() != b.GetCount()) return false;
    for (POSITION pos = a.GetStartPosition(); pos;) {
        CString key;
        Value value, other;
        a.GetNextAssoc(pos, key, value);
        if (!b.Lookup(key, other) || !(other == value)) return false;
    }
    return true;
}

} // namespace

CNamedItemsDlg::CNamedItemsDlg(LPARAM context, UINT nIDTemplate, CWnd* pParent, LPARAM extra)
    : CMyDialog(nIDTemplate, pParent), m_context(context), m_extra(extra)
{
}

CNamedItemsDlg::~CNamedItemsDlg() = default;

void CNamedItemsDlg::DoDataExchange(CDataExchange* pDX)
{
    CMyDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_NAMED_LIST, m_list);
    if (pDX->m_bSaveAndValidate) m_strSelectedName = GetSelectedName();
}

// Controls follow each other in the order of the template, so a label is found only if it stands
// directly before its control there.
CWnd* CNamedItemsDlg::LabelBefore(int nId) const
{
    CWnd* control = GetDlgItem(nId);
    return control ? control->GetWindow(GW_HWNDPREV) : nullptr;
}

BOOL CNamedItemsDlg::OnInitDialog()
{
    // Set before the base call, whose data exchange attaches the list.
    m_list.m_bOwnStore = !m_bPlainList;
    // Without an item class there is no m_item, and New, Duplicate and Update stay disabled. The
    // hook lets a derived dialog set up the object before it is first used.
    if (m_pItemClass) {
        m_item.reset(static_cast<CConfigItem*>(m_pItemClass->CreateObject()));
        OnItemObjectCreated();
    }
    CMyDialog::OnInitDialog();

    // A kind has summaries if even an item in its default state describes itself.
    if (m_item) {
        m_item->Reset();
        m_bHasSummary = !m_item->GetDescription().IsEmpty();
    }
    if (!m_bHasSummary) {
        for (CWnd* control : {LabelBefore(IDC_NAMED_SUMMARY), GetDlgItem(IDC_NAMED_SUMMARY)})
            if (control) control->ShowWindow(SW_HIDE);
    } else if (CWnd* label = LabelBefore(IDC_NAMED_SUMMARY)) {
        CString text;
        label->GetWindowText(text);
        label->SetWindowText(Filled(text, Lower(m_strSingular)));
    }

    CString caption = m_strCaptionFormat;
    // Without a format from the derived dialog the template's own caption serves as one and may
    // hold the "%s".
    if (caption.IsEmpty()) GetWindowText(caption);
    SetWindowText(SubstitutedTerms(Filled(caption, m_strPlural)));
    if (CWnd* label = LabelBefore(IDC_NAMED_LIST)) {
        CString text;
        label->GetWindowText(text);
        label->SetWindowText(Filled(text, Lower(m_strPlural)));
    }
    // The note is shown only when some or all of the names are internal.
    if (CWnd* note = GetDlgItem(IDC_NAMED_NOTE)) {
        if (m_internalNames.GetSize() == 0 && !m_bAllInternal) {
            note->ShowWindow(SW_HIDE);
        } else {
            CString text;
            note->GetWindowText(text);
            note->SetWindowText(Filled(text, Lower(m_strPlural)));
        }
    }
    if (!m_strButtonWord.IsEmpty())
        for (int nId :
             {IDC_NAMED_NEW, IDC_NAMED_DUPLICATE, IDC_NAMED_UPDATE, IDC_NAMED_RENAME, IDC_NAMED_DELETE})
            AppendButtonWord(nId);

    // The rows also bring their summaries along, so this must follow the test for m_bHasSummary.
    // The columns are fitted once, after the last row.
    for (POSITION pos = m_items.GetStartPosition(); pos;) {
        CString name, text;
        m_items.GetNextAssoc(pos, name, text);
        AddListItem(name);
    }
    FitColumns();
    SelectName(m_strInitialName);
    // SelectName changes nothing when the name isn't found, so the first row is the fallback.
    if (m_list.GetCurSel() < 0 && m_list.GetCount() > 0) m_list.SetCurSel(0);
    GotoDlgCtrl(&m_list);
    UpdateCountText();
    UpdateSelectedSummary();
    UpdateButtons();
    return FALSE;
}

// The word goes before the dots: "New..." with the word "Title" is cut to "New", becomes "New
// Title" and ends as "New Title...".
void CNamedItemsDlg::AppendButtonWord(int nId)
{
    CWnd* button = GetDlgItem(nId);
    if (!button) return;
    CString text;
    button->GetWindowText(text);
    TrimText(text);
    const BOOL ellipsis = text.GetLength() >= 3 && text.Right(3) == "...";
    if (ellipsis) text = text.Left(text.GetLength() - 3);
    text += " " + m_strButtonWord;
    if (ellipsis) text += "...";
    button->SetWindowText(text);
}

void CNamedItemsDlg::StoreItem(LPCTSTR name)
{
    m_items.SetAt(name, m_item->ToText());
    m_pictures.SetAt(name, m_item->m_nPictureKind);
}

// The item must be stored first, because AddListItem reads its text and picture back from the
// maps. The summary and buttons are updated here since SetCurSel sends no notification.
void CNamedItemsDlg::SelectNewRow(LPCTSTR name)
{
    m_list.SetCurSel(AddListItem(name));
    FitColumns();
    UpdateSelectedSummary();
    UpdateButtons();
}

// With summaries this overwrites m_item, so edits still held in it must have been stored. Returns
// the row that the list box chose.
int CNamedItemsDlg::AddListItem(LPCTSTR name)
{
    CString row = name;
    if (IsInternal(name)) row += kInternalMark;
    if (m_bHasSummary) {
        PrepareItem(name);
        CString summary;
        // A text that cannot be read gives an empty summary; the row is added all the same.
        if (m_item->FromText(GetItemTextOrDefault(name))) summary = m_item->GetDescription();
        m_summaries.SetAt(name, summary);
    }
    const int index = m_list.AddString(row, GetItemPicture(name));
    UpdateCountText();
    return index;
}

// Gives "1 title" but "0 titles" and "2 titles" for a kind with those words.
void CNamedItemsDlg::UpdateCountText()
{
    const int count = m_list.GetCount();
    CString text;
    text.Format("%d %s", count, Lower(count == 1 ? m_strSingular : m_strPlural).GetString());
    SetDlgItemText(IDC_NAMED_COUNT, text);
}

void CNamedItemsDlg::UpdateSelectedSummary()
{
    if (!m_bHasSummary) return;
    CString summary;
    // With no selection the lookup finds nothing and the empty text clears the field.
    m_summaries.Lookup(GetSelectedName(), summary);
    SetDlgItemText(IDC_NAMED_SUMMARY, summary);
}

void CNamedItemsDlg::OnSelectionChange()
{
    UpdateSelectedSummary();
    UpdateButtons();
}

// A negative m_nMaxCount means no limit. With 5, adding is possible at four rows and off at five.
BOOL CNamedItemsDlg::CanAdd() const
{
    return m_item && (m_nMaxCount < 0 || m_list.GetCount() < m_nMaxCount);
}

BOOL CNamedItemsCommand::IsEnabled()
{
    return CCommand::IsEnabled() && Dialog().IsCommandEnabled(m_nId);
}

void CNamedItemsCommand::Execute()
{
    Dialog().ExecuteCommand(m_nId);
}

// Fixed names keep their properties and internal names keep their name and place, and the two sets
// are independent: a fixed item can still be duplicated, and an internal one that isn't fixed can
// be updated. Rename and Delete work without m_item, as they don't open an item's properties.
BOOL CNamedItemsDlg::IsCommandEnabled(UINT nId) const
{
    const CString selected = GetSelectedName();
    const BOOL hasSelection = m_list.GetCurSel() >= 0;
    switch (nId) {
    case IDC_NAMED_NEW:
        return CanAdd();
    case IDC_NAMED_DUPLICATE:
        return !m_bNoProperties && CanAdd() && hasSelection;
    case IDC_NAMED_UPDATE:
        return !m_bNoProperties && m_item && hasSelection && !IsFixed(selected);
    case IDC_NAMED_RENAME:
    case IDC_NAMED_DELETE:
        return !m_bAllInternal && hasSelection && !IsInternal(selected);
    default:
        return FALSE;
    }
}

void CNamedItemsDlg::ExecuteCommand(UINT nId)
{
    switch (nId) {
    case IDC_NAMED_NEW:
        NewItem();
        break;
    case IDC_NAMED_DUPLICATE:
        DuplicateItem();
        break;
    case IDC_NAMED_UPDATE:
        UpdateItem();
        break;
    case IDC_NAMED_RENAME:
        RenameItem();
        break;
    case IDC_NAMED_DELETE:
        DeleteItem();
        break;
    default:
        break;
    }
}

void CNamedItemsDlg::OnNew()
{
    CNamedItemsCommand(this, IDC_NAMED_NEW).Run();
}

void CNamedItemsDlg::OnDuplicate()
{
    CNamedItemsCommand(this, IDC_NAMED_DUPLICATE).Run();
}

void CNamedItemsDlg::OnUpdate()
{
    CNamedItemsCommand(this, IDC_NAMED_UPDATE).Run();
}

void CNamedItemsDlg::OnRename()
{
    CNamedItemsCommand(this, IDC_NAMED_RENAME).Run();
}

void CNamedItemsDlg::OnDelete()
{
    CNamedItemsCommand(this, IDC_NAMED_DELETE).Run();
}

// The states come from the commands' own IsEnabled, so the rules stand in one place. This has to
// run after each change of the selection or the row count.
void CNamedItemsDlg::UpdateButtons()
{
    for (UINT nId :
         {IDC_NAMED_NEW, IDC_NAMED_DUPLICATE, IDC_NAMED_UPDATE, IDC_NAMED_RENAME, IDC_NAMED_DELETE}) {
        if (CWnd* button = GetDlgItem(int(nId)))
            button->EnableWindow(CNamedItemsCommand(this, nId).IsEnabled());
    }
}

void CNamedItemsDlg::FitColumns()
{
    CListCtrlHelper(&m_list, nullptr).AutoSizeColumns();
}

// Turns a row into the key of the maps: "Dr*" gives "Dr". A row out of range, such as -1 for no
// selection, gives an empty name. A name that is not internal must not end in the mark, or it
// would lose its last character here.
CString CNamedItemsDlg::GetItemName(int row) const
{
    CString text;
    if (row < 0 || row >= m_list.GetCount()) return text;
    m_list.GetItemText(row, text);
    if (!text.IsEmpty() && text[text.GetLength() - 1] == kInternalMark)
        text = text.Left(text.GetLength() - 1);
    return text;
}

CString CNamedItemsDlg::GetSelectedName() const
{
    return GetItemName(m_list.GetCurSel());
}

// Walks the keys because a name is taken in any letter case, which a lookup by exact key would
// miss: with "Mr" stored, "MR" exists.
BOOL CNamedItemsDlg::NameExists(LPCTSTR name) const
{
    for (POSITION pos = m_items.GetStartPosition(); pos;) {
        CString key, text;
        m_items.GetNextAssoc(pos, key, text);
        if (key.CompareNoCase(name) == 0) return TRUE;
    }
    return FALSE;
}

BOOL CNamedItemsDlg::IsInternal(LPCTSTR name) const
{
    return m_bAllInternal || HoldsNoCase(m_internalNames, name);
}

BOOL CNamedItemsDlg::IsFixed(LPCTSTR name) const
{
    return HoldsNoCase(m_fixedNames, name);
}

CString CNamedItemsDlg::GetItemTextOrDefault(LPCTSTR name) const
{
    CString text;
    m_items.Lookup(name, text);
    // A stored empty text counts the same as none, so built-in items show their default
    // properties.
    if (text.IsEmpty() && m_pfnDefaultText) text = m_pfnDefaultText(name, m_context, m_extra);
    return text;
}

int CNamedItemsDlg::GetItemPicture(LPCTSTR name) const
{
    int picture = 0;
    m_pictures.Lookup(name, picture);
    return picture;
}

// Compares the names without the mark, so internal items are found too; the letter case must
// match.
void CNamedItemsDlg::SelectName(LPCTSTR name)
{
    for (int row = 0; row < m_list.GetCount(); ++row)
        if (GetItemName(row) == name) {
            m_list.SetCurSel(row);
            return;
        }
}

// Fills m_item from the stored or default text, after PrepareItem has had its turn. The picture is
// not part of the text, so callers set it afterwards.
BOOL CNamedItemsDlg::ReadItem(LPCTSTR name)
{
    PrepareItem(name);
    if (m_item->FromText(GetItemTextOrDefault(name))) return TRUE;
    // A text the object cannot read would leave another item's state in it, shown and then stored
    // under this name: the command ends instead.
    m_item->Reset();
    ErrorBeep();
    return FALSE;
}

// The name is the first suggestion and, after a clash, the next one. It may have changed even when
// FALSE comes back, so callers drop it then.
BOOL CNamedItemsDlg::PromptName(CString& name, LPCTSTR caption, LPCTSTR prompt, LPCTSTR takenFormat,
                                LPCTSTR unchanged)
{
    for (;;) {
        CTextEntryDlg dialog(IDD_TEXT_ENTRY_NAME, this);
        dialog.SetCaptionF("%s", caption);
        dialog.m_strPrompt = prompt;
        dialog.m_strInitial = name;
        dialog.m_strAllowedChars = m_bWideNames ? kExtendedNameCharacters : kNameCharacters;
        dialog.m_bAllowEmpty = FALSE;
        if (dialog.DoModal() != IDOK) return FALSE;
        name = dialog.m_strValue;
        // Rename passes the old name here. Getting it back in any letter case ends like a cancel,
        // before NameExists could report the item as a clash with itself.
        if (unchanged && name.CompareNoCase(unchanged) == 0) return FALSE;
        if (!NameExists(name)) return TRUE;
        ShowWarningMsg(nullptr, 0, takenFormat, KindWithArticle(NamingWord()).GetString(), name.GetString());
    }
}

// Nothing is stored until both the name and the properties are confirmed. The hook comes last,
// when the maps, the row and the selection already show the new item.
void CNamedItemsDlg::NewItem()
{
    CString name = "New " + Lower(NamingWord());
    CString prompt;
    prompt.Format("Enter a name for the new %s:", Lower(NamingWord()).GetString());
    if (!PromptName(name, Filled("New %s", NamingWord()), prompt, kTakenFormat, nullptr)) return;
    // The object may still hold the last item that was read or summarised.
    m_item->Reset();
    if (!m_item->Edit(this, "New " + m_strSingular, TRUE, m_context, m_extra)) return;
    StoreItem(name);
    SelectNewRow(name);
    OnItemAdded(name);
}

void CNamedItemsDlg::DuplicateItem()
{
    const CString source = GetSelectedName();
    CString name = "Duplicate of " + source;
    CString prompt;
    prompt.Format("Enter a name for the new %s:", Lower(NamingWord()).GetString());
    if (!PromptName(name, Filled("Duplicate %s", NamingWord()), prompt, kTakenFormat, nullptr)) return;
    // Read only after the name is settled. The source keeps its entry, since the edited copy goes
    // under the new name.
    if (!ReadItem(source)) return;
    m_item->m_nPictureKind = GetItemPicture(source);
    if (!m_item->Edit(this, Filled("Duplicate %s", m_strSingular), FALSE, m_context, m_extra)) return;
    StoreItem(name);
    SelectNewRow(name);
    OnItemDuplicated(source, name);
}

// The row is deleted and added again because its picture and summary may have changed. The row
// number is taken at the start, while it still belongs to the selected item.
void CNamedItemsDlg::UpdateItem()
{
    const int row = m_list.GetCurSel();
    const CString name = GetSelectedName();
    if (!ReadItem(name)) return;
    m_item->m_nPictureKind = GetItemPicture(name);
    CString caption;
    caption.Format(" '%s' %s Properties", name.GetString(), m_strSingular.GetString());
    if (!m_item->Edit(this, caption, FALSE, m_context, m_extra)) return;
    // Storing has to come before the new row, which reads the maps again and may overwrite m_item.
    StoreItem(name);
    m_list.DeleteString(UINT(row));
    SelectNewRow(name);
    OnItemUpdated(name);
}

void CNamedItemsDlg::RenameItem()
{
    const int row = m_list.GetCurSel();
    const CString old = GetSelectedName();
    CString name = old;
    CString prompt;
    prompt.Format("Enter the new name for the %s currently named '%s':", Lower(NamingWord()).GetString(),
                  old.GetString());
    if (!PromptName(name, Filled("Rename %s", NamingWord()), prompt, kRenameTakenFormat, old)) return;
    // The stored text moves as it is, without passing through m_item, so an empty text stays empty
    // and still gets its default. Text and picture must be fetched before their old keys are
    // removed.
    CString text;
    m_items.Lookup(old, text);
    const int picture = GetItemPicture(old);
    m_items.RemoveKey(old);
    m_pictures.RemoveKey(old);
    m_items.SetAt(name, text);
    m_pictures.SetAt(name, picture);
    m_list.DeleteString(UINT(row));
    // AddListItem files the summary under the new name, so the old entry would be left over.
    m_summaries.RemoveKey(old);
    SelectNewRow(name);
    OnItemRenamed(old, name);
}

void CNamedItemsDlg::DeleteItem()
{
    const int row = m_list.GetCurSel();
    // A copy of the name, as the row it comes from is about to go and the hook at the end still
    // needs it.
    const CString name = GetSelectedName();
    m_items.RemoveKey(name);
    m_pictures.RemoveKey(name);
    m_summaries.RemoveKey(name);
    m_list.DeleteString(UINT(row));
    const int count = m_list.GetCount();
    // The next item takes the selection, or the new last one: deleting row 4 of five leaves four
    // and selects row 3, while deleting row 1 keeps 1.
    if (count > 0) m_list.SetCurSel(row < count ? row : count - 1);
    FitColumns();
    // The count is refreshed by AddListItem otherwise, but no row is added here.
    UpdateCountText();
    UpdateSelectedSummary();
    UpdateButtons();
    OnItemDeleted(name);
}

// The dialog gets its own maps, so the list stays untouched while the window is open. A null
// initialName becomes empty, and the dialog then falls back to its first row.
void LoadNamedList(const CNamedItemType& list, CNamedItemsDlg& dialog, LPCTSTR initialName)
{
    list.GetFixedNames(dialog.m_fixedNames);
    list.GetInternalNames(dialog.m_internalNames);
    dialog.m_items = list.m_items;
    dialog.m_pictures = list.m_pictures;
    dialog.m_strInitialName = initialName ? initialName : "";
}

// TRUE means that the dialog was confirmed, not that something changed. The selected name is
// handed over in either case, and on Cancel neither it nor the list is touched.
BOOL ConfigureNamedList(CNamedItemType& list, CNamedItemsDlg& dialog, LPARAM context, CString& selectedName,
                        LPCTSTR initialName)
{
    LoadNamedList(list, dialog, initialName);
    if (dialog.DoModal() != IDOK) return FALSE;
    selectedName = dialog.m_strSelectedName;
    BOOL changed = FALSE;
    // The contents are compared rather than the commands counted: an item added and then deleted
    // again leaves no difference, and the list is not marked as modified.
    if (!SameEntries<CString>(dialog.m_items, list.m_items)) {
        list.m_items = dialog.m_items;
        changed = TRUE;
    }
    if (!SameEntries<int>(dialog.m_pictures, list.m_pictures)) {
        list.m_pictures = dialog.m_pictures;
        changed = TRUE;
    }
    // One call covers both maps and comes after they have been written.
    if (changed) list.SetModified(context);
    return TRUE;
}
