/*
 * Edits a working copy of a merge item in a dialog with two embedded sheets, one page for how the
 * value is shown and one for where it comes from. The "source" list decides what the "show as"
 * list offers, and the two together decide which pages are active; ShowPages brings the sheets
 * into line after either changes. The pages write straight into the working item's parts, and
 * EditMergeItemInDialog copies the item back only after OK. Counted locks keep the handlers quiet
 * while the code itself fills the lists.
 */
#include "merge/gui/MergeFieldDlg.h"

#include "merge/MergeFieldRef.h"
#include "merge/MergeKinds.h"
#include "merge/MergeSourceChoices.h"
#include "merge/gui/MergeDataSourceDlg.h"
#include "merge/gui/MergeFieldPartDlg.h"
#include "merge/gui/MergeItemControls.h"
#include "platform/gui/DataExchange.h"
#include "platform/gui/Edit.h"
#include "platform/gui/Messages.h"
#include "platform/gui/TabCtrl.h"
#include "platform/gui/WindowStyles.h"
#include "resources/merge_fields.h"

#include <algorithm>
#include "ui/controls/gui/ListExchange.h"
#include "ui/dialogs/MessageHelpers.h"
#include "ui/exchange/CheckExchange.h"
#include "ui/exchange/TextExchange.h"
#include "ui/values/gui/FixedDecimalExchange.h"

namespace {

constexpr int kSourceDropRows = 30;

} // namespace

CMergeFieldDlg::CMergeFieldDlg(CWnd* parent)
    : CMyDialog(IDD_MERGE_FIELD, parent), m_outputSheet("Output"), m_dataSheet("Data")
{
    m_outputSheet.m_bOwnPages = TRUE;
    m_dataSheet.m_bOwnPages = TRUE;
    // The pages edit the working item's parts in place: assigning an item into it later keeps them.
    CMergeRendition* renditions[] = {&m_workItem.m_flagRendition, &m_workItem.m_textRendition,
                                     &m_workItem.m_multiTextRendition};
    // A page's place is its rendition number, as ShowPages and DoDataExchange index the array by
    // it: the order of the list above matters.
    for (size_t i = 0; i < m_outputPages.size(); ++i) {
        m_outputPages[i] = renditions[i]->CreateEditDialog();
        m_outputSheet.AddPage(m_outputPages[i]);
    }
    // Here the place is the kind number, which KindIndexOf gives for a merge type and rendition.
    for (int kind = 0; kind < kMergeKindCount; ++kind) {
        m_dataPages[size_t(kind)] = m_workItem.GetDataSource(kind)->CreateEditDialog();
        m_dataSheet.AddPage(m_dataPages[size_t(kind)]);
    }
}

CMergeFieldDlg::~CMergeFieldDlg() = default;

BOOL CMergeFieldDlg::OnInitDialog()
{
    m_posn.m_bOwnStore = TRUE;
    m_source.m_bOwnStore = TRUE;
    m_source.m_nDropRows = kSourceDropRows;
    m_showAs.m_bOwnStore = TRUE;
    ++m_nSourceChangeLock;
    ++m_nHiddenChangeLock;
    // The register goes in before the base call, whose first data exchange creates the sheets and
    // with them the starting pages.
    for (CMergeFieldPartDlg* page : m_dataPages)
        if (auto* data = dynamic_cast<CMergeDataSourceDlg*>(page)) data->m_pFormRegister = m_pRegister;
    CMyDialog::OnInitDialog();
    // The lists can be filled only now that the exchange has attached the combo boxes. The source
    // comes first, because FillShowAs reads the type selected in it.
    FillSource();
    --m_nSourceChangeLock;
    --m_nHiddenChangeLock;
    // FALSE keeps the rendition stored in the item; only a change of source by the user picks a
    // default.
    FillShowAs(FALSE);
    ShowPages();
    if (CWnd* id = GetDlgItem(IDC_MERGE_ID)) {
        static_cast<CEdit*>(id)->SetSel(0, -1);
        id->SetFocus();
    }
    // FALSE tells the framework that the focus has been set here and must not be moved to the
    // first control.
    return FALSE;
}

// A row's data packs the merge type into the low four bits and the field reference above them:
// 0x53 is type 3 with reference 5. The row equal to the item's own pair is selected, the first one
// if several match.
void CMergeFieldDlg::FillSource()
{
    m_source.ResetContent();
    const DWORD wanted = MergeSourceData(m_workItem.m_nFieldRef, m_workItem.m_nMergeType);
    int selected = -1;
    for (const SMergeSourceChoice& choice : MergeSourceChoices(m_pRegister)) {
        const int row = m_source.AddString(choice.text, choice.image);
        m_source.SetItemData(row, choice.data);
        if (choice.data == wanted && selected < 0) selected = row;
    }
    // A field the list no longer offers (the record type now leaves it out) stays the item's source
    // until the user picks another: choosing the first entry would silently turn the item into a
    // question and lose its field.
    if (selected < 0 && m_pRegister && m_workItem.m_nMergeType >= kMergeFieldFlag &&
        m_workItem.m_nMergeType <= kMergeFieldCount) {
        CString text = MergeSourceLabel(*m_pRegister, m_workItem.m_nFieldRef);
        selected = m_source.AddString(text + " (not offered)", -1);
        m_source.SetItemData(selected, wanted);
    }
    // With no match and no row added for a lost field, the first entry is selected.
    m_source.SetCurSel(selected < 0 ? 0 : selected);
}

// Gives DWORD(-1) when no row is selected, which callers test before they store the value.
DWORD CMergeFieldDlg::SelectedData(const CMyComboBox& combo)
{
    const int row = combo.GetCurSel();
    return row >= 0 ? DWORD(combo.GetItemData(row)) : DWORD(-1);
}

void CMergeFieldDlg::FillShowAs(BOOL chooseDefault)
{
    ++m_nShowAsChangeLock;
    m_showAs.ResetContent();
    CDWordArray renditions;
    GetRenditionsForType(int(SelectedData(m_source) & 0xF), renditions);
    for (int i = 0; i < renditions.GetSize(); ++i) {
        const int row = m_showAs.AddString(RenditionName(int(renditions[i])), -1);
        m_showAs.SetItemData(row, renditions[i]);
    }
    // The item's rendition changes at once, so that the loop below selects it. Without
    // chooseDefault, a stored rendition the type does not offer shows as the first row, and the
    // item takes that over when the dialog is saved.
    if (chooseDefault && renditions.GetSize() > 0) m_workItem.m_nRendition = int(renditions[0]);
    int selected = 0;
    for (int row = 0; row < m_showAs.GetCount(); ++row)
        if (int(m_showAs.GetItemData(row)) == m_workItem.m_nRendition) selected = row;
    m_showAs.SetCurSel(selected);
    --m_nShowAsChangeLock;
}

// The page being left may be half filled in, and checking it could hold the user there over
// settings no longer wanted. Its validation is therefore off during the switch and back on
// afterwards, ready for when it is shown again.
void CMergeFieldDlg::SwitchTo(CEmbeddedPropertySheet& sheet, CMergeFieldPartDlg* page)
{
    auto* leaving = dynamic_cast<CMergeFieldPartDlg*>(sheet.GetActivePage());
    if (leaving == page) return;
    if (leaving) leaving->m_nValidateOnExchange = 0;
    sheet.SetActivePage(page);
    if (leaving) leaving->m_nValidateOnExchange = 1;
    FitActivePage(sheet);
}

void CMergeFieldDlg::FitActivePage(CEmbeddedPropertySheet& sheet)
{
    // Without tabs the page takes the whole sheet, rather than the area below the hidden tab row.
    CPropertyPage* page = sheet.GetActivePage();
    if (!page || !page->GetSafeHwnd()) return;
    CRect client;
    sheet.GetClientRect(&client);
    page->MoveWindow(client, TRUE);
}

// Relies on both lists being filled, since it reads their selections and not the working item,
// which gets them only on saving.
void CMergeFieldDlg::ShowPages()
{
    const DWORD source = SelectedData(m_source);
    const int mergeType = int(source & 0xF);
    const DWORD fieldRef = source >> 4;
    const DWORD rendition = SelectedData(m_showAs);
    // With no rendition selected the value is DWORD(-1), which fails this test and leaves the
    // output page as it is.
    if (rendition < m_outputPages.size()) SwitchTo(m_outputSheet, m_outputPages[rendition]);
    SwitchTo(m_dataSheet, m_dataPages[size_t(KindIndexOf(mergeType, int(rendition)))]);
    SetDlgItemText(IDC_MERGE_TYPE_NAME, MergeTypeName(mergeType));
    int fieldId = 0, linkField = 0;
    UnpackMergeFieldRef(fieldRef, &fieldId, &linkField);
    // Comes after the switch, so that the page now active gets the field, not the one just left.
    if (CMergeDataSourceDlg* data = ActiveDataPage())
        data->SetFieldRef(mergeType, fieldId, linkField, m_pRegister);
    UpdateHiddenState();
}

// Null before the sheet has a window, and also when the active page is of another class; callers
// then skip the data page.
CMergeDataSourceDlg* CMergeFieldDlg::ActiveDataPage() const
{
    return m_dataSheet.GetSafeHwnd() ? dynamic_cast<CMergeDataSourceDlg*>(m_dataSheet.GetActivePage())
                                     : nullptr;
}

CMergeFieldPartDlg* CMergeFieldDlg::ActiveOutputPage() const
{
    return m_outputSheet.GetSafeHwnd() ? dynamic_cast<CMergeFieldPartDlg*>(m_outputSheet.GetActivePage())
                                       : nullptr;
}

// Hiding greys out what concerns drawing. The data page's controls are not disabled here, only
// updated.
void CMergeFieldDlg::UpdateHiddenState()
{
    const BOOL enable = IsDlgButtonChecked(IDC_MERGE_HIDDEN) != BST_CHECKED;
    for (const int id : {IDC_MERGE_POSN, IDC_MERGE_SHOW_AS, IDC_MERGE_STYLE, IDC_MERGE_STYLE_BUTTON,
                         IDC_MERGE_OPAQUE, IDC_MERGE_FRAMED})
        if (CWnd* control = GetDlgItem(id)) control->EnableWindow(enable);
    if (CMergeFieldPartDlg* output = ActiveOutputPage()) {
        for (CWnd* child = output->GetWindow(GW_CHILD); child; child = child->GetWindow(GW_HWNDNEXT))
            child->EnableWindow(enable);
        // The loop has just enabled every child, so the page gets the last word on which of them
        // its own settings turn off.
        if (enable) output->UpdateControls();
    }
    if (CMergeDataSourceDlg* data = ActiveDataPage()) data->UpdateControls();
}

// Ignores letter case, so "Addr1" is taken when "ADDR1" exists. The list may hold the edited item
// under its first Id, which is why the caller tests only Ids that differ from that one.
BOOL CMergeFieldDlg::IdTakenByAnotherItem(const CString& id) const
{
    if (!m_pItems) return FALSE;
    for (const CMergeItem* item : *m_pItems)
        if (item && item->m_strId.CompareNoCase(id) == 0) return TRUE;
    return FALSE;
}

void CMergeFieldDlg::CreateSheet(CEmbeddedPropertySheet& sheet, int paneId, CMergeFieldPartDlg* startPage)
{
    // The start page has to be set before the window is created. A page not in the sheet gives a
    // negative index, which becomes the first page.
    sheet.m_psh.nStartPage = UINT(std::max(0, sheet.GetPageIndex(startPage)));
    if (!sheet.CreateAsChild(GetDlgItem(paneId), WS_CHILD | WS_VISIBLE | WS_TABSTOP)) return;
    if (CTabCtrl* tabs = sheet.GetTabControl()) tabs->ShowWindow(SW_HIDE);
    FitActivePage(sheet);
}

// Loads and saves the working item. The first load also creates the sheets; a save takes the
// lists' choices first, then the two active pages. Fail throws, so nothing after a rejected value
// is exchanged, and what was already stored stays in the working item only.
void CMergeFieldDlg::DoDataExchange(CDataExchange* pDX)
{
    CMyDialog::DoDataExchange(pDX);
    DdxText(pDX, IDC_MERGE_ID, m_workItem.m_strId, 1, 32767);
    // The rule holds for Ids the user types here. Ids that Duplicate makes ("Copy of A") and Ids read
    // from stored forms keep working as they are; a change of letter case alone is no new Id.
    if (pDX->m_bSaveAndValidate && m_workItem.m_strId.CompareNoCase(m_strInitialId) != 0) {
        if (!IsValidMergeItemId(m_workItem.m_strId)) {
            ShowWarningMsg(nullptr, 0,
                           "Invalid Id '%s' - may only contain letters, digits and the underscore (_) "
                           "character. It must start with a letter.",
                           m_workItem.m_strId.GetString());
            // Must precede Fail, which uses the control named here to put the focus back on the
            // faulty Id.
            pDX->PrepareEditCtrl(IDC_MERGE_ID);
            pDX->Fail();
        }
        if (IdTakenByAnotherItem(m_workItem.m_strId)) {
            ShowWarningMsg(nullptr, 0, "There is another item with the Id '%s' - please use a different Id",
                           m_workItem.m_strId.GetString());
            pDX->PrepareEditCtrl(IDC_MERGE_ID);
            pDX->Fail();
        }
    }
    DDX_Measurement(pDX, IDC_MERGE_X, m_workItem.m_x, DDX_FIXED_REPORT_INVALID);
    DDX_Measurement(pDX, IDC_MERGE_Y, m_workItem.m_y, DDX_FIXED_REPORT_INVALID);
    DDX_Measurement(pDX, IDC_MERGE_W, m_workItem.m_w, DDX_FIXED_REPORT_INVALID);
    DDX_Measurement(pDX, IDC_MERGE_H, m_workItem.m_h, DDX_FIXED_REPORT_INVALID);
    ExchangeMergeAnchor(pDX, IDC_MERGE_POSN, m_posn, m_workItem.m_nAnchor);
    DdxCheckBit(pDX, IDC_MERGE_HIDDEN, m_workItem.m_nFlags, kMergeItemHidden);
    DdxCheckBit(pDX, IDC_MERGE_OPAQUE, m_workItem.m_nFlags, kMergeItemOpaque);
    DdxCheckBit(pDX, IDC_MERGE_FRAMED, m_workItem.m_nFlags, kMergeItemFramed);
    ExchangeMergeStyle(pDX, IDC_MERGE_STYLE, IDC_MERGE_STYLE_BUTTON, m_style, m_pRegister,
                       m_workItem.m_strStyleName);
    DDX_ComboCtrl(pDX, IDC_MERGE_SOURCE, m_source);
    DDX_ComboCtrl(pDX, IDC_MERGE_SHOW_AS, m_showAs);
    if (pDX->m_bSaveAndValidate) {
        const DWORD source = SelectedData(m_source);
        // Undoes the packing done for the list: 0x53 gives type 3 and reference 5. With no
        // selection the item keeps its old source.
        if (source != DWORD(-1)) {
            m_workItem.m_nMergeType = int(source & 0xF);
            m_workItem.m_nFieldRef = source >> 4;
        }
        const DWORD rendition = SelectedData(m_showAs);
        if (rendition != DWORD(-1)) m_workItem.m_nRendition = int(rendition);
    }
    // Later loads find the window in place and skip this, so the sheet is created once, opening on
    // the page of the stored rendition.
    if (!pDX->m_bSaveAndValidate && !m_outputSheet.GetSafeHwnd())
        CreateSheet(m_outputSheet, IDC_MERGE_OUTPUT_PANE, m_outputPages[size_t(m_workItem.m_nRendition)]);
    if (pDX->m_bSaveAndValidate)
        if (CMergeFieldPartDlg* output = ActiveOutputPage()) {
            // A hidden item is never drawn: how it would be drawn may stay unfinished.
            output->m_nValidateOnExchange = IsDlgButtonChecked(IDC_MERGE_HIDDEN) == BST_CHECKED ? 0 : 1;
            const BOOL saved = output->UpdateData(TRUE);
            // Restored before the result is tested, because Fail would leave the page with its
            // checks off.
            output->m_nValidateOnExchange = 1;
            if (!saved) pDX->Fail();
        }
    if (!pDX->m_bSaveAndValidate && !m_dataSheet.GetSafeHwnd())
        CreateSheet(m_dataSheet, IDC_MERGE_DATA_PANE,
                    m_dataPages[size_t(KindIndexOf(m_workItem.m_nMergeType, m_workItem.m_nRendition))]);
    // Only the active page is saved here, and unlike the output page it is checked for hidden
    // items too.
    if (pDX->m_bSaveAndValidate)
        if (CMergeDataSourceDlg* data = ActiveDataPage())
            if (!data->UpdateData(TRUE)) pDX->Fail();
}

BOOL CMergeFieldDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam);
    const int code = HIWORD(wParam);
    if (id == IDC_MERGE_SOURCE && code == CBN_SELCHANGE && m_nSourceChangeLock == 0) {
        // The new type may not offer the old rendition, so the list is rebuilt first; ShowPages
        // then reads the rendition chosen there.
        FillShowAs(TRUE);
        ShowPages();
    } else if (id == IDC_MERGE_SHOW_AS && code == CBN_SELCHANGE && m_nShowAsChangeLock == 0) {
        ShowPages();
    } else if (id == IDC_MERGE_HIDDEN && code == BN_CLICKED && m_nHiddenChangeLock == 0) {
        UpdateHiddenState();
    }
    return CMyDialog::OnCommand(wParam, lParam);
}

// The embedded sheets see each message first, so keys meant for their pages are not taken by the
// dialog; it gets what neither has used.
BOOL CMergeFieldDlg::PreTranslateMessage(MSG* pMsg)
{
    if (m_outputSheet.GetSafeHwnd() && m_outputSheet.PreTranslateMessage(pMsg)) return TRUE;
    if (m_dataSheet.GetSafeHwnd() && m_dataSheet.PreTranslateMessage(pMsg)) return TRUE;
    return CMyDialog::PreTranslateMessage(pMsg);
}

// The caller's item is untouched until OK, so Cancel needs no undo. The first Id, the items and
// the register have to be set before DoModal, as the start-up and the Id check read them.
BOOL EditMergeItemInDialog(CMergeItem& item, CRegister* reg, const std::vector<CMergeItem*>& items,
                           CWnd* parent)
{
    CMergeFieldDlg dialog(parent);
    dialog.m_strInitialId = item.m_strId;
    dialog.m_pItems = &items;
    dialog.m_pRegister = reg;
    dialog.m_workItem = item;
    if (dialog.DoModal() != IDOK) return FALSE;
    item = dialog.m_workItem;
    return TRUE;
}
