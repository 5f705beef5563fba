#include "ui/recordview/RecordListView.h"

#include "platform/gui/DataExchange.h"
#include "platform/base/CmdUI.h"
#include "platform/gui/FrameWnd.h"
#include "platform/gui/Menu.h"
#include "resources/record_list.h"
#include "resources/record_view_output.h"
#include "resources/records.h"
#include "store/document/RegistersDocument.h"
#include "store/indexes/RecordIndex.h"
#include "store/indexes/RecordListIndex.h"
#include "store/registers/Register.h"
#include "store/registers/UpdateLock.h"
#include "store/schema/RecordSchema.h"
#include "text/TermTable.h"
#include "ui/drawing/WindowUtilities.h"
#include "ui/dialogs/MessageHelpers.h"
#include "store/indexes/RecordScope.h"
#include "ui/entry/DeleteRecords.h"
#include "ui/lists/gui/RecordListWnd.h"
#include "ui/recordview/ChildRect.h"
#include "ui/recordview/RecordMenus.h"
#include "ui/recordview/RecordObjectCommands.h"
#include "ui/recordview/FormTemplateCommands.h"
#include "ui/recordview/LayoutCommands.h"
#include "ui/recordview/RecordTypeCommands.h"
#include "ui/recordview/RecordViewPlaces.h"
#include "ui/recordview/RecordViewCommands.h"
#include "ui/recordview/AddFavouriteCommand.h"
#include "ui/recordview/BulkFieldMenuCommands.h"
#include "ui/recordview/IndexCommands.h"
#include "ui/recordview/SearchCommands.h"
#include "ui/recordview/TagCommands.h"

IMPLEMENT_DYNCREATE(CRecordListView, CRecordViewBase)

BEGIN_MESSAGE_MAP(CRecordListView, CRecordViewBase)
ON_CBN_SELCHANGE(IDC_RV_SELECTOR, &CRecordListView::OnIndexChosen)
ON_EN_CHANGE(IDC_RV_QUICK_SEARCH, &CRecordListView::OnQuickSearchChange)
ON_MESSAGE(WM_QUICKSEARCH, &CRecordListView::OnQuickSearch)
ON_NOTIFY(LWN_ACTIVATE, IDC_RV_LIST, &CRecordListView::OnListActivate)
ON_NOTIFY(LWN_RECORDCELL, IDC_RV_LIST, &CRecordListView::OnListRecordCell)
ON_NOTIFY(LWN_SELCHANGE, IDC_RV_LIST, &CRecordListView::OnListSelChange)
END_MESSAGE_MAP()

namespace {

// The key under which the list remembers its column widths, per record type and index.
constexpr LPCTSTR kColumnWidthKey = "regview";
// The prompt of a record added or changed outside the active index, which the user may suppress.
constexpr LPCTSTR kNotInIndexPrompt = "AddOrUpdateRecordNotInIndex";
// The row ends this far below the quick search box; the " Find:" label sits this far lower than it.
constexpr int kQuickSearchRowGap = 2;
constexpr int kFindLabelOffset = 3;

// Sets a flag for the length of a scope and gives it back its earlier value, also on an exception.
class CFlagScope
{
public:
    explicit CFlagScope(BOOL& flag) : m_flag(flag), m_previous(flag) { m_flag = TRUE; }
    ~CFlagScope() { m_flag = m_previous; }
    CFlagScope(const CFlagScope&) = delete;
    CFlagScope& operator=(const CFlagScope&) = delete;

private:
    BOOL& m_flag;
    BOOL m_previous;
};

class CCountScope
{
public:
    explicit CCountScope(int& count) : m_count(count) { ++m_count; }
    ~CCountScope() { --m_count; }
    CCountScope(const CCountScope&) = delete;
    CCountScope& operator=(const CCountScope&) = delete;

private:
    int& m_count;
};

// The scopes Delete Records starts on: the current record, or the narrowest scope of tagged records
// (those listed in the index, else those of the database).
constexpr int kDeleteSelectedScope = CRecordIterator::kSelectedRecord;
constexpr int kDeleteTaggedScope = CRecordIterator::kAutomatic;

} // namespace

CRecordListView::CRecordListView() : CRecordViewBase(IDD_RECORD_VIEW)
{
    m_hints.m_pParent = this;
}

BOOL CRecordListView::PreTranslateMessage(MSG* pMsg)
{
    m_hints.RelayEvent(pMsg);
    return CRecordViewBase::PreTranslateMessage(pMsg);
}

CRegistersDocument* CRecordListView::GetRegistersDocument() const
{
    return dynamic_cast<CRegistersDocument*>(m_pDocument);
}

CRecordIndex* CRecordListView::GetActiveIndex() const
{
    return m_pRegister ? FindRecordIndex(*m_pRegister, m_strActiveIndexName) : nullptr;
}

int CRecordListView::GetCurrentRecordNumber() const
{
    const CRecordIndex* index = GetActiveIndex();
    if (!m_list.m_hWnd || !index || !m_pRegister) return kNoRecord;
    const int row = m_list.GetCurrentRow();
    if (row < 0 || row >= index->GetCount()) return kNoRecord;
    const int r = index->GetAt(row);
    return m_pRegister->m_allocated.Contains(r) ? r : kNoRecord;
}

void CRecordListView::DoDataExchange(CDataExchange* pDX)
{
    CRecordViewBase::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_RV_QUICK_SEARCH, m_wndQuickSearch);
}

void CRecordListView::BindControls()
{
    if (!m_bFirstUpdatePending) return;
    m_bFirstUpdatePending = FALSE;
    UpdateData(FALSE);
    if (!m_list.m_hWnd) {
        m_list.m_bLinkedToIndex = TRUE;
        m_list.m_bDrivesForms = TRUE;
        m_list.Register(IDC_RV_LIST);
        m_list.Create("LISTWND", "list", WS_CHILD | WS_VISIBLE, CRect(0, 0, 10, 10), this, IDC_RV_LIST);
        m_hints.AddHint(&m_wndSelector, SubstitutedTerms(LoadedString(IDS_RV_CHOOSER_HINT)));
        m_hints.AddHint(&m_wndQuickSearch, SubstitutedTerms(LoadedString(IDS_RV_QUICK_SEARCH_HINT)));
    }
    if (m_pRegister) m_pRegister->m_bIndexSetChanged = TRUE;
}

void CRecordListView::OnInitialUpdate()
{
    BindControls();
    OnUpdate(nullptr, 0, nullptr);
}

BOOL CRecordListView::RefillChooser()
{
    CFlagScope busy(m_bChooserBusy);
    m_list.SetIndex(nullptr, nullptr);
    m_wndSelector.ResetContent();
    for (CRecordIndex* index : GetOfferedIndexes(*m_pRegister)) {
        const int row = m_wndSelector.AddString(index->GetDescription());
        m_wndSelector.SetItemData(row, DWORD_PTR(index));
    }
    CRecordIndex* active = ResolveActiveIndex(*m_pRegister);
    if (!active) return FALSE;
    SelectChooserIndex(active);
    ClearQuickSearch();
    return TRUE;
}

void CRecordListView::SelectChooserIndex(const CRecordIndex* index)
{
    CFlagScope busy(m_bChooserBusy);
    for (int row = 0; row < m_wndSelector.GetCount(); ++row) {
        if (m_wndSelector.GetItemData(row) == DWORD_PTR(index)) {
            m_wndSelector.SetCurSel(row);
            return;
        }
    }
}

void CRecordListView::OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint)
{
    BindControls();
    if (!m_pRegister) return;
    if (m_list.m_hWnd && m_pRegister->m_bIndexSetChanged) {
        m_pRegister->m_bIndexSetChanged = FALSE;
        if (!RefillChooser()) {
            // No index to show: the list stays unbound and the next update tries again.
            m_pRegister->m_bIndexSetChanged = TRUE;
            return;
        }
    }
    ShowIndex(m_pRegister->GetActiveIndexName());
    SyncCurrentRecord();
    CRecordViewBase::OnUpdate(pSender, lHint, pHint);
    Invalidate();
}

void CRecordListView::ShowIndex(LPCTSTR name)
{
    m_strActiveIndexName = name;
    CRecordIndex* index = GetActiveIndex();
    if (m_list.m_hWnd && m_list.GetIndex() != index) m_list.SetIndex(index, kColumnWidthKey);
    UpdateCounts();
}

void CRecordListView::SyncCurrentRecord()
{
    if (m_list.m_hWnd) {
        m_list.EnsureCurrent();
        m_list.SyncSelection(m_nCentreCurrentRow > 0);
    }
    UpdateCounts();
    ShowInPartnerPane(GetActiveIndex(), GetCurrentRecordNumber());
    if (CRegistersDocument* doc = GetRegistersDocument()) doc->NotePosition();
}

void CRecordListView::ShowPartnerRecord(CRegister* pRegister, CRecordIndex*, int nRecord)
{
    // Two lists may be each other's partners: the one already on the record stops the round.
    if (pRegister != m_pRegister || !m_list.m_hWnd || nRecord == kNoRecord ||
        nRecord == GetCurrentRecordNumber() || !m_list.SetCurrentRecord(nRecord))
        return;
    SyncCurrentRecord();
}

void CRecordListView::UpdateCounts()
{
    if (m_pRegister) SetStatusText(FormatRecordListStatus(*m_pRegister, GetActiveIndex()));
}

void CRecordListView::CheckRecordInIndex(int r, LPCTSTR message)
{
    if (CRecordIndex* index = GetActiveIndex()) {
        if (index->FindRecordPosition(r, 0) < 0)
            ShowInfoMsg(kNotInIndexPrompt, 0, "%s", message);
        else
            m_list.SetCurrentRecord(r);
    }
    SyncCurrentRecord();
    m_list.Invalidate();
}

void CRecordListView::ActivateQuickSearch()
{
    ClearQuickSearch();
    m_wndQuickSearch.SetFocus();
}

void CRecordListView::ClearQuickSearch()
{
    m_strQuickSearch.Empty();
    if (!m_wndQuickSearch.m_hWnd) return;
    CCountScope muted(m_nQuickSearchMuted);
    m_wndQuickSearch.SetWindowText("");
}

void CRecordListView::FocusList()
{
    if (m_list.m_hWnd)
        m_list.SetFocus();
    else
        CRecordViewBase::FocusList();
}

void CRecordListView::OnIndexChosen()
{
    if (m_bChooserBusy || !m_pRegister) return;
    if (IsFormBeingDesigned()) {
        ShowInfoMsg(nullptr, 0, "%s", LPCTSTR(LoadedString(IDS_RV_FINISH_DESIGNING)));
        SelectChooserIndex(GetActiveIndex());
        return;
    }
    const int row = m_wndSelector.GetCurSel();
    const auto* index =
        row >= 0 ? reinterpret_cast<const CRecordIndex*>(m_wndSelector.GetItemData(row)) : nullptr;
    if (!index || m_wndSelector.GetItemData(row) == DWORD_PTR(-1)) return;
    m_pRegister->SetActiveIndexName(index->GetName());
    OnUpdate(nullptr, kHintKeepFields, nullptr);
    ClearQuickSearch();
}

void CRecordListView::OnQuickSearchChange()
{
    if (m_nQuickSearchMuted > 0) return;
    CString text;
    m_wndQuickSearch.GetWindowText(text);
    if (text == m_strQuickSearch) return;
    m_strQuickSearch = text;
    PostMessage(WM_QUICKSEARCH);
}

LRESULT CRecordListView::OnQuickSearch(WPARAM, LPARAM)
{
    CRecordIndex* index = GetActiveIndex();
    if (m_strQuickSearch.IsEmpty() || !index || index->GetCount() < 2 || index->m_sortKeys.GetSize() == 0)
        return 0;
    const int position = QuickSearchPosition(*index, m_strQuickSearch);
    if (position < 0) {
        ErrorBeep();
        return 0;
    }
    // The index remembers the record where the database keeps settings; the list moves to it anyway.
    index->UpdatePosition(index->GetAt(position));
    m_list.SetCurrentRecord(index->GetAt(position));
    CCountScope centre(m_nCentreCurrentRow);
    OnUpdate(nullptr, kHintKeepFields, nullptr);
    return 0;
}

void CRecordListView::OnListActivate(NMHDR*, LRESULT* pResult)
{
    PostMessage(WM_COMMAND, ID_RECORD_UPDATE);
    *pResult = 0;
}

void CRecordListView::OnListSelChange(NMHDR*, LRESULT* pResult)
{
    SyncCurrentRecord();
    *pResult = 0;
}

void CRecordListView::AdjustSelectorRect(CRect& rcSelector, const CRect& rcContent)
{
    CRecordViewBase::AdjustSelectorRect(rcSelector, rcContent);
    if (m_wndQuickSearch.m_hWnd) rcSelector.left = ChildRect(*this, m_wndQuickSearch).left;
}

BOOL CRecordListView::PlaceContent(CRect& rc)
{
    if (!CRecordViewBase::PlaceContent(rc)) return FALSE;
    if (!m_wndQuickSearch.m_hWnd) return TRUE;
    CRect box = ChildRect(*this, m_wndQuickSearch);
    const int height = box.Height();
    box = CRect(box.left, rc.top, rc.right, rc.top + height);
    m_wndQuickSearch.MoveWindow(&box);
    if (CWnd* label = m_wndQuickSearch.GetWindow(GW_HWNDPREV)) {
        const CRect labelRect = ChildRect(*this, *label);
        label->MoveWindow(rc.left, box.top + kFindLabelOffset, box.left - rc.left, labelRect.Height());
    }
    rc.top = box.bottom + kQuickSearchRowGap;
    if (m_list.m_hWnd) m_list.MoveWindow(&rc);
    return TRUE;
}

BOOL CRecordListView::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    if (m_menuCommands.Dispatch(nID, nCode, pExtra, pHandlerInfo)) return TRUE;
    // The Record menu opens with the update of Find Next, the Tag menu with that of Untag All Records,
    // the Tools menu with that of Print Report:
    // their record-dependent tails are rebuilt then, and the items' own handlers still answer.
    if (nCode == int(CN_UPDATE_COMMAND_UI) && pExtra && m_pRegister &&
        (nID == ID_RECORD_FIND_NEXT || nID == ID_TAG_UNTAG_ALL || nID == ID_TOOLS_PRINT_REPORT)) {
        if (CMenu* menu = static_cast<CCmdUI*>(pExtra)->m_pMenu) {
            m_menuCommands.Reset();
            m_menuCommands.SetDocument(GetRegistersDocument(), GetParentFrame());
            const ERecordMainMenu which = nID == ID_RECORD_FIND_NEXT ? ERecordMainMenu::Record
                                          : nID == ID_TAG_UNTAG_ALL  ? ERecordMainMenu::Tag
                                                                     : ERecordMainMenu::Tools;
            RebuildRecordMenu(*menu, which, *m_pRegister, GetCurrentRecordNumber(), m_menuCommands);
        }
    }
    if (const SRecordEntryCommand* entry = FindRecordEntryCommand(nID)) {
        CRecordEntryCommand command(*this, *entry);
        if (nCode == int(CN_COMMAND) && !pHandlerInfo) {
            command.Run();
            return TRUE;
        }
        if (nCode == int(CN_UPDATE_COMMAND_UI) && pExtra) {
            command.UpdateUI(static_cast<CCmdUI*>(pExtra));
            return TRUE;
        }
    }
    if (!pHandlerInfo &&
        (RouteTagCommand(*this, nID, nCode, pExtra) || RouteIndexCommand(*this, nID, nCode, pExtra) ||
         RouteSearchCommand(*this, nID, nCode, pExtra) ||
         RouteAddFavouriteCommand(*this, nID, nCode, pExtra) ||
         RouteFormTemplatesCommand(*this, nID, nCode, pExtra) ||
         RouteLayoutCommand(*this, nID, nCode, pExtra) || RouteBulkFieldCommand(*this, nID, nCode, pExtra)))
        return TRUE;
    // The commands of the current record (of the record type's prototype without one).
    CRegistersDocument* doc = GetRegistersDocument();
    if (doc && m_pRegister && !pHandlerInfo) {
        const CRecordCommandContext context{*doc, *m_pRegister, GetCurrentRecordNumber(),
                                            dynamic_cast<CRecordViewPlaces*>(doc->GetRecordPlaceHost()),
                                            static_cast<CWnd*>(GetParentFrame())};
        if (RouteRecordTypeCommand(context, nID, nCode, pExtra)) return TRUE;
    }
    if (doc && m_pRegister && !pHandlerInfo &&
        RouteRecordObjectCommand(*doc, *m_pRegister, GetCurrentRecordNumber(), nID, nCode, pExtra,
                                 static_cast<CWnd*>(GetParentFrame())))
        return TRUE;
    return CRecordViewBase::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

CString CRecordListView::NotInIndexMessage(UINT nFormatId) const
{
    const CRecordIndex* index = GetActiveIndex();
    const CString singular = m_pRegister->GetSchema()->m_strSingularName;
    CString message;
    message.Format(LoadedString(nFormatId), LPCTSTR(singular), index ? LPCTSTR(index->GetDescription()) : "",
                   LPCTSTR(singular));
    return message;
}

void CRecordListView::AddRecord(const CRecord* pTemplate, DWORD entryFlags)
{
    if (!m_pRegister) return;
    std::unique_ptr<CUpdateLock> lock;
    int r = kNoRecord;
    if (m_pRegister->AddNewRecord(pTemplate, nullptr, 0, int(entryFlags),
                                  static_cast<CWnd*>(GetParentFrame()), &lock, &r) &&
        r != kNoRecord) {
        CheckRecordInIndex(r, NotInIndexMessage(IDS_RV_ADDED_NOT_IN_INDEX));
        ShowStoredRecords();
    }
    lock.reset();
}

void CRecordListView::ShowStoredRecords()
{
    // The forms keep what they laid out while their record stays the same: they are told that the
    // records changed under them.
    if (CRegistersDocument* doc = GetRegistersDocument()) doc->NotifyViews(nullptr);
}

void CRecordListView::UpdateRecord(DWORD entryFlags)
{
    const int r = GetCurrentRecordNumber();
    if (!m_pRegister || r == kNoRecord) return;
    std::unique_ptr<CUpdateLock> lock;
    if (m_pRegister->EditRecord(r, int(entryFlags), static_cast<CWnd*>(GetParentFrame()), &lock, nullptr)) {
        CheckRecordInIndex(r, NotInIndexMessage(IDS_RV_UPDATED_NOT_IN_INDEX));
        ShowStoredRecords();
    }
    lock.reset();
}

void CRecordListView::DeleteCurrentRecord()
{
    const int r = GetCurrentRecordNumber();
    CRecordIndex* index = GetActiveIndex();
    if (!m_pRegister || !index || r == kNoRecord) return;
    CUpdateLock lock(m_pRegister->GetTransactionHost());
    if (m_pRegister->DeleteRecord(r) != 1) return;
    index->UpdatePosition(kNoRecord);
    SyncCurrentRecord();
    m_list.Invalidate();
}

void CRecordListView::DeleteRecords()
{
    const int r = GetCurrentRecordNumber();
    CRecordIndex* index = GetActiveIndex();
    if (!m_pRegister || !index || r == kNoRecord) return;
    CUpdateLock lock(m_pRegister->GetTransactionHost());
    // With records tagged (a set a search tagged, say), the choice starts on the tagged ones.
    const int scope = m_pRegister->m_tagged.GetCount() > 0 ? kDeleteTaggedScope : kDeleteSelectedScope;
    if (!::DeleteRecords(GetParentFrame(), *index, r, scope)) return;
    if (!m_pRegister->m_allocated.Contains(r)) index->UpdatePosition(kNoRecord);
    SyncCurrentRecord();
    m_list.Invalidate();
}
