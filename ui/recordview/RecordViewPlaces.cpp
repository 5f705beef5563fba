/*
 * Finds, shows and tags records through the pages of the record view bar, addressing each page by
 * the type index of its register. The methods that bring a record list forward share one order:
 * settle the index and the position, switch the page with the history suspended, then refresh the
 * view and focus its list. Keeping the switch out of the history leaves the refresh to note the
 * new place. Searches reuse the register's results index, while tagging walks an index and marks
 * the records in place.
 */
#include "ui/recordview/RecordViewPlaces.h"

#include "persist/WaitCursorHolder.h"
#include "platform/base/CmdUI.h"
#include "platform/base/MessageMap.h"
#include "platform/gui/CursorPos.h"
#include "resources/record_list.h"
#include "store/document/DocSettings.h"
#include "store/document/RegistersDocument.h"
#include "store/indexes/RecordIndex.h"
#include "store/indexes/RecordListIndex.h"
#include "store/records/Record.h"
#include "store/registers/RecordPtr.h"
#include "store/registers/Register.h"
#include "store/schema/RecordSchema.h"
#include "ui/drawing/WindowUtilities.h"
#include "ui/controls/gui/MyPopupMenu.h"
#include "ui/dialogs/Command.h"
#include "ui/dialogs/MessageHelpers.h"
#include "ui/recordview/RecordListView.h"
#include "ui/recordview/RecordTypeImages.h"
#include "ui/recordview/RecordViewBar.h"

#include <iterator>

namespace {

// Keeps the history from noting the document's own switch of the record type in front.
class CSuspendedHistory
{
public:
    // The state found is kept and put back, rather than simply cleared, so that suspensions can
    // nest: an inner one restores TRUE, and the history resumes when the outermost ends.
    explicit CSuspendedHistory(CNavigationHistory& history)
        : m_history(history), m_bWas(history.IsSuspended())
    {
        m_history.SetSuspended(TRUE);
    }
    ~CSuspendedHistory() { m_history.SetSuspended(m_bWas); }
    CSuspendedHistory(const CSuspendedHistory&) = delete;
    CSuspendedHistory& operator=(const CSuspendedHistory&) = delete;

private:
    CNavigationHistory& m_history;
    BOOL m_bWas;
};

// The prompt after tagging, which the user may suppress.
constexpr LPCTSTR kTagsAddedPrompt = "PromptTagsAdded";
// A range longer than this shows the wait cursor while it is tagged.
constexpr int kTagWaitPositions = 200;

// A Go To menu command: checked for the record type in front, switching to its own.
class CGoToRegisterCommand : public CCommand
{
public:
    CGoToRegisterCommand(CRecordViewPlaces& places, UINT nId, int registerNumber)
        : CCommand(&places, nId, KindCheck), m_nRegister(registerNumber)
    {
    }
    BOOL IsChecked() override { return Places().CurrentRegisterNumber() == m_nRegister; }
    void Execute() override { Places().SelectRegisterTab(m_nRegister); }

private:
    CRecordViewPlaces& Places() const { return *static_cast<CRecordViewPlaces*>(m_pOwner); }
    int m_nRegister;
};

} // namespace

// Gives -1 also when the page in front is no record list or has no register, so no Go To command
// is then checked.
int CRecordViewPlaces::CurrentRegisterNumber() const
{
    const auto* view = DYNAMIC_DOWNCAST(CRecordListView, m_bar.GetCurrentPageWnd());
    return view && view->GetRegister() ? view->GetRegister()->GetTypeIndex() : -1;
}

BOOL CRecordViewPlaces::SelectRegisterTab(int registerNumber)
{
    const int page = FindRegisterPage(registerNumber);
    auto* view = DYNAMIC_DOWNCAST(CRecordListView, m_bar.GetPageWnd(page));
    if (!view) return FALSE;
    // The record type already in front is left as it is: no refresh, no history entry, the focus
    // where the user put it.
    if (m_bar.m_nCurrent == page) return TRUE;
    // The switch comes before the refresh, so that the history is active again when the view is
    // updated.
    SelectPageQuietly(page);
    view->OnUpdate(nullptr, CRecordListView::kHintKeepFields, nullptr);
    view->FocusList();
    return TRUE;
}

BOOL CRecordViewPlaces::GetRegisterPlace(int registerNumber, CRecordPosition& place)
{
    int page = -1;
    const CRecordListView* view = FindListView(registerNumber, page);
    if (!view) return FALSE;
    place = CRecordPosition(registerNumber, view->GetActiveIndexName(), view->GetCurrentRecordNumber());
    return TRUE;
}

// Brings the remembered register forward, then marks each register's index set as changed and
// selects the forms page stored for its type, or page 0 without settings. The loop runs one round
// more than there are pages: with 3 pages and page 1 remembered, the rounds handle 0, skip 1,
// handle 2, and the extra round handles 1.
BOOL CRecordViewPlaces::RestoreRecordViews(int rememberedRegister)
{
    const int pages = m_bar.GetPageCount();
    if (pages == 0) return FALSE;
    const int remembered = FindRegisterPage(rememberedRegister);
    if (remembered >= 0) SelectPageQuietly(remembered);
    const CDocSettings* settings = m_doc.GetSettings();
    for (int i = 0; i <= pages; ++i) {
        if (i == remembered) continue;
        const int page = i == pages ? remembered : i;
        auto* view = DYNAMIC_DOWNCAST(CRecordListView, m_bar.GetPageWnd(page));
        CRegister* reg = view ? view->GetRegister() : nullptr;
        if (!reg) continue;
        reg->m_bIndexSetChanged = TRUE;
        if (auto* forms = DYNAMIC_DOWNCAST(CTabContainer, view->GetPartnerPane()))
            forms->SelectPage(settings ? settings->GetDataView(reg->GetTypeIndex()) : 0);
    }
    return TRUE;
}

BOOL CRecordViewPlaces::RouteGoToRegisterCommand(UINT nId, int nCode, void* pExtra,
                                                 AFX_CMDHANDLERINFO* pHandlerInfo)
{
    // The Go To ids are numbered from 0 without gaps, and an id of 0 ends them.
    for (int n = 0; GoToRegisterCommand(n) != 0; ++n) {
        if (GoToRegisterCommand(n) != nId) continue;
        // The command lives just for this call; its number n is the register it is checked for and
        // switches to.
        CGoToRegisterCommand command(*this, nId, n);
        return command.Route(nCode, pExtra, pHandlerInfo);
    }
    return FALSE;
}

CRecordListView* CRecordViewPlaces::FindListView(int registerNumber, int& page) const
{
    page = FindRegisterPage(registerNumber);
    auto* view = DYNAMIC_DOWNCAST(CRecordListView, m_bar.GetPageWnd(page));
    // A view without a register or an active index counts as not found, so callers may use both
    // without testing them again. The page is set even then, to -1 when no page shows the
    // register.
    return view && view->GetRegister() && view->GetActiveIndex() ? view : nullptr;
}

void CRecordViewPlaces::SelectPageQuietly(int page)
{
    // With the page already in front there is no switch to hide from the history.
    if (m_bar.m_nCurrent == page) return;
    CSuspendedHistory suspended(m_doc.GetNavigationHistory());
    m_bar.SelectPage(page);
}

int CRecordViewPlaces::FindRegisterPage(int registerNumber) const
{
    for (int page = 0; page < m_bar.GetPageCount(); ++page) {
        const CRecordViewBase* view = m_bar.GetRecordView(page);
        if (view && view->GetRegister() && view->GetRegister()->GetTypeIndex() == registerNumber) return page;
    }
    return -1;
}

BOOL CRecordViewPlaces::GetCurrentPlace(CRecordPosition& place)
{
    const auto* view = DYNAMIC_DOWNCAST(CRecordListView, m_bar.GetCurrentPageWnd());
    if (!view || !view->GetRegister()) return FALSE;
    place = CRecordPosition(view->GetRegister()->GetTypeIndex(), view->GetActiveIndexName(),
                            view->GetCurrentRecordNumber());
    return TRUE;
}

// Picks the index to show the record in, asks if the user's own choice of index must be left, and
// only then changes the view. A refusal returns before the index, the current record or the page
// in front has been touched.
BOOL CRecordViewPlaces::GoToRecord(int registerNumber, LPCTSTR indexName, int record)
{
    const int page = FindRegisterPage(registerNumber);
    auto* view = DYNAMIC_DOWNCAST(CRecordListView, m_bar.GetPageWnd(page));
    CRegister* reg = view ? view->GetRegister() : nullptr;
    CRecordIndex* active = view ? view->GetActiveIndex() : nullptr;
    if (!reg || !active) return FALSE;

    const BOOL hasRecord = record != CRecordPosition::kNoRecord;
    CRecordIndex* target = indexName ? FindRecordIndex(*reg, indexName) : active;
    // A named index that does not exist, or one that does not list the record, gives way to the
    // default index. Without a record the chosen index is kept, and a missing one makes the call
    // fail.
    if (hasRecord && (!target || target->FindRecordPosition(record, 0) < 0))
        target = FindRecordIndex(*reg, "");
    if (!target) return FALSE;
    if (target != active) {
        if (!indexName) {
            if (!hasRecord) return FALSE;
            // Search results are left without a question; any other active index is left only with
            // the user's consent. With a named index the caller has already made the choice, so
            // this whole step is skipped.
            if (active->GetName().CompareNoCase(kSubsetIndexName) != 0) {
                const CString& singular = reg->GetSchema()->m_strSingularName;
                if (!AskYesNo(kGotoPrompt, 0, LoadedString(IDS_RV_GOTO_NOT_IN_INDEX), LPCTSTR(singular),
                              LPCTSTR(reg->GetRecordName(record)), LPCTSTR(singular),
                              LPCTSTR(active->GetDescription()), LPCTSTR(target->GetDescription())))
                    return FALSE;
            }
        }
        // The register's active index and the view's chooser are changed together, so that both
        // name the same index before the refresh.
        reg->SetActiveIndexName(target->GetName());
        view->SelectChooserIndex(target);
    }
    target->UpdatePosition(record);
    // The list is moved directly only if it shows the target index by now; a row of another index
    // would not match the record.
    if (hasRecord && view->m_list.m_hWnd && view->m_list.GetIndex() == target)
        view->m_list.SetCurrentRecord(record);
    SelectPageQuietly(page);
    view->OnUpdate(nullptr, CRecordListView::kHintKeepFields, nullptr);
    view->FocusList();
    return TRUE;
}

void CRecordViewPlaces::FillHistoryMenu(CMyMenu& menu, const CStringArray& texts,
                                        const std::vector<int>& registerNumbers)
{
    // The item id carries the position in the texts: the third text gets kFirstHistoryItem + 2. A
    // text without a register number, or with one that has no Go To command, gets no picture.
    for (INT_PTR i = 0; i < texts.GetSize(); ++i) {
        // Each place shows its record type's picture: the one of the record type's Go To command.
        const UINT image = size_t(i) < registerNumbers.size() ? GoToRegisterCommand(registerNumbers[i]) : 0;
        menu.AppendItem(MF_STRING, kFirstHistoryItem + UINT(i), texts[i], -1, image ? int(image) : -1);
    }
}

int CRecordViewPlaces::TrackHistoryMenu(const CStringArray& texts, const std::vector<int>& registerNumbers)
{
    CMyPopupMenu menu;
    FillHistoryMenu(menu, texts, registerNumbers);
    CPoint point;
    GetCursorPos(&point);
    menu.m_bScreenFromWindow = FALSE;
    menu.SetPosition(&m_bar, point.x, point.y);
    const UINT chosen = menu.Track();
    // Turns the id back into a position, so 56002 gives 2. A result below the first id, such as 0
    // when nothing was chosen, gives -1.
    return chosen >= kFirstHistoryItem ? int(chosen - kFirstHistoryItem) : -1;
}

void CRecordViewPlaces::Beep()
{
    ErrorBeep();
}

void CRecordViewPlaces::ActivateQuickSearch()
{
    if (auto* view = DYNAMIC_DOWNCAST(CRecordListView, m_bar.GetCurrentPageWnd()))
        view->ActivateQuickSearch();
}

// Makes the results index active, redefines it where needed, and then shows it like any other
// place. The document is marked as modified for a new definition or new columns, but not for the
// selection text or the position.
BOOL CRecordViewPlaces::ShowInSubset(int registerNumber, const CIndexConditionList& criteria,
                                     const CIndexItemList& keys, const CColumnList* columns,
                                     CRecordIndex* source, LPCTSTR selectionText)
{
    int page = -1;
    CRecordListView* view = FindListView(registerNumber, page);
    CRegister* reg = view ? view->GetRegister() : nullptr;
    CRecordIndex* results = reg ? FindRecordIndex(*reg, kSubsetIndexName) : nullptr;
    if (!results) return FALSE;
    if (results != view->GetActiveIndex()) {
        reg->SetActiveIndexName(results->GetName());
        view->SelectChooserIndex(results);
    }
    if (!results->m_conditions.IsEqual(criteria) || !results->m_sortKeys.IsEqual(keys)) {
        results->SetDefinition(keys, criteria, source);
        m_doc.SetModifiedFlag(TRUE);
        // The places noted for the old results no longer match what the index now holds, so the
        // history drops them for this register.
        m_doc.GetNavigationHistory().ForgetSubset(registerNumber);
    }
    // Null columns keep those the results index has.
    if (columns && !ColumnListsEqual(results->m_columns, *columns)) {
        results->m_columns.CloneFrom(*columns);
        m_doc.SetModifiedFlag(TRUE);
    }
    // Set on every call, since the same criteria may be reached again under another name.
    results->m_strSelectionText = selectionText ? selectionText : "";
    results->UpdatePosition(CRecordIndex::kNoRecord);
    SelectPageQuietly(page);
    view->OnUpdate(nullptr, CRecordListView::kHintKeepFields, nullptr);
    view->FocusList();
    return TRUE;
}

// Narrows the index to a range of positions and then tests each record in it. The answer is TRUE
// only after at least one tag was set; the document is marked as modified and the message shown in
// that case alone.
BOOL CRecordViewPlaces::TagMatchingRecords(int registerNumber, const CIndexConditionList& criteria,
                                           CRecordIndex& index)
{
    int page = -1;
    CRecordListView* view = FindListView(registerNumber, page);
    if (!view) return FALSE;
    CRegister& reg = *view->GetRegister();
    int lower = 0;
    // Both ends are inclusive. An empty index gives an upper end of -1, which the range test below
    // turns away.
    int upper = index.GetCount() - 1;
    if (!index.NarrowRange(criteria, lower, upper, 0) || lower > upper) return FALSE;
    CWaitCursorHolder wait;
    // The count includes both ends: positions 0 to 199 make 200 and show no wait cursor, 0 to 200
    // make 201 and do.
    if (upper - lower + 1 > kTagWaitPositions) wait.Show();
    int tagged = 0;
    for (int position = lower; position <= upper; ++position) {
        const int r = index.GetAt(position);
        BOOL meets = FALSE;
        {
            // Held while its values are read: a trim of the cache may come with any load.
            const CRecordPtr record(&reg, r);
            // Being in the range is not enough: each record is still checked against all the
            // conditions. A record that cannot be loaded does not meet them.
            meets = record.Get() && record->MatchesConditions(criteria.m_conditions, criteria.m_bMatchAny, 0);
        }
        if (meets) {
            // Before the first tag, the user may untag what an earlier search tagged, or give up.
            if (tagged == 0 && !reg.AskUntagPrevious()) {
                reg.ReleaseLoadedClusters(FALSE);
                return FALSE;
            }
            reg.SetTag(r, TRUE);
            ++tagged;
        }
        // Loaded clusters are released at regular intervals, counted from the start of the range,
        // so that a long walk does not hold the whole register in memory. The record's own hold
        // has ended with the block above.
        if ((position - lower + 1) % CRecordIndex::kReleaseInterval == 0) reg.ReleaseLoadedClusters(FALSE);
    }
    reg.ReleaseLoadedClusters(FALSE);
    if (tagged == 0) return FALSE;
    m_doc.SetModifiedFlag(TRUE);
    // A page that is not in front is not redrawn here.
    if (m_bar.m_nCurrent == page) {
        view->UpdateCounts();
        view->Invalidate();
    }
    const CRecordSchema* schema = reg.GetSchema();
    CString message;
    message.Format(LoadedString(IDS_RV_TAGS_ADDED), tagged,
                   LPCTSTR(tagged == 1 ? schema->m_strSingularName : schema->m_strPluralName));
    // The finished text goes in as an argument, not as the format, so a percent sign in a record
    // type's name is shown as it is.
    ShowInfoMsg(kTagsAddedPrompt, 0, "%s", LPCTSTR(message));
    return TRUE;
}
