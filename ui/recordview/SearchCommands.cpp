/*
 * Turns the ids of the find, search and favourite-search commands into short-lived command objects
 * that act on one record list view. The finds end in FindFrom, which moves within the active index
 * and leaves its definition alone; the searches end in ShowSearchResults, which redefines the
 * "subset" index and makes it active when it lists records. The conditions of the last Find and
 * Power Find belong to the register, while the view's m_searchMemory holds whether the last find
 * succeeded and of which kind it was. Find Next needs both, so each find has to leave the two in
 * step.
 */
#include "ui/recordview/SearchCommands.h"

#include "persist/UserPrompts.h"
#include "platform/gui/FrameWnd.h"
#include "resources/index_editors.h"
#include "resources/record_list.h"
#include "resources/search_wizard.h"
#include "store/document/RegistersDocument.h"
#include "store/indexes/RecordIndex.h"
#include "store/indexes/RecordListIndex.h"
#include "ui/indexes/gui/FavouritesOrganiser.h"
#include "ui/indexes/gui/SearchSheet.h"
#include "ui/indexes/gui/SelectionCriteriaEditor.h"
#include "store/registers/Register.h"
#include "ui/drawing/WindowUtilities.h"
#include "ui/recordview/CommandRouting.h"
#include "ui/recordview/RecordFindDlg.h"
#include "ui/recordview/RecordListView.h"

namespace {

constexpr const char* kSearchResultPrompt = "SearchResult";
constexpr const char* kUserSearchDescription = "User search";
// The view's hint that its index changed.
constexpr LPARAM kSearchIndexHint = 1;

// Null both when the register has no index of that name and when the index found is not a
// CRecordIndex, so one test by the caller covers both.
CRecordIndex* ResultsIndex(CRegister& reg)
{
    return dynamic_cast<CRecordIndex*>(reg.FindIndexByName(kSubsetIndexName));
}

void MarkDocumentModified(CRecordListView& view)
{
    if (auto* doc = dynamic_cast<CRegistersDocument*>(view.GetDocument())) doc->SetModifiedFlag(TRUE);
}

// One copy of the register's last Find condition, or none.
class CSimpleFindConditions : public CIndexConditionList
{
public:
    explicit CSimpleFindConditions(const CRegister& reg) : CIndexConditionList(FALSE)
    {
        // The list gets a clone, so it never shares the register's own condition object. Without a
        // last condition the list stays empty.
        if (reg.m_pFindCondition) m_conditions.Add(reg.m_pFindCondition->Clone());
    }
};

// Gives the zero-based slot of a favourite's menu id: the first id plus 3 gives 3. An id below the
// first makes the signed difference negative and, like one at or past kMaxFavourites, gives -1.
int FavouriteSearchNumber(UINT nId)
{
    const int number = int(nId) - ID_RECORD_FAVOURITE_FIRST;
    return number >= 0 && number < COrganiseFavouritesDlg::kMaxFavourites ? number : -1;
}

// Runs the favourite search of that number; the last search stays as it was.
class CFavouriteSearchCommand : public CRecordViewCommand
{
public:
    CFavouriteSearchCommand(CRecordListView& view, UINT nId, int number)
        : CRecordViewCommand(view, nId), m_nNumber(number)
    {
    }
    // Execute uses the register without testing it, so the command may run only where this holds.
    BOOL IsEnabled() override { return CRecordViewCommand::IsEnabled() && View().GetRegister(); }
    void Execute() override
    {
        const CObjectOwnerArray& favourites = View().GetRegister()->m_favouriteSearches;
        // The ids cover kMaxFavourites slots, but the register may hold fewer searches; the id of
        // an unfilled slot does nothing.
        if (m_nNumber >= favourites.GetSize()) return;
        const auto* favourite = static_cast<CFavouriteSearch*>(favourites.GetAt(m_nNumber));
        ShowSearchResults(View(), favourite->m_conditions, favourite->m_sortKeys, favourite->m_columns,
                          favourite->m_strName, FALSE);
    }

private:
    int m_nNumber;
};

class COrganiseSearchesCommand : public CRecordViewCommand
{
public:
    using CRecordViewCommand::CRecordViewCommand;
    BOOL IsEnabled() override { return CRecordViewCommand::IsEnabled() && View().GetRegister(); }
    // FALSE picks the record searches; the Tag menu's counterpart passes TRUE for the tag
    // searches.
    void Execute() override { OrganiseFavourites(*View().GetRegister(), FALSE, View().GetParentFrame()); }
};

} // namespace

BOOL CSearchCommand::IsEnabled()
{
    // Search needs no current row: the filters, a record and the search-results index.
    if (m_nId == ID_RECORD_SEARCH)
        return CRecordViewCommand::IsEnabled() && View().GetRegister() &&
               View().GetRegister()->m_allocated.GetCount() > 0 && ResultsIndex(*View().GetRegister());
    if (!CSelectedRecordCommand::IsEnabled()) return FALSE;
    // FindFrom clears the flag when it finds nothing, so after a failed Find Next the command
    // stays off until Find or Power Find succeeds.
    return m_nId != ID_RECORD_FIND_NEXT || View().m_searchMemory.m_bLastFindFound;
}

void CSearchCommand::Execute()
{
    if (m_nId == ID_RECORD_FIND) Find();
    if (m_nId == ID_RECORD_POWER_FIND) PowerFind();
    if (m_nId == ID_RECORD_FIND_NEXT) FindNext();
    if (m_nId == ID_RECORD_SEARCH) Search();
}

void CSearchCommand::Find()
{
    CRegister& reg = *View().GetRegister();
    CRecordFindDlg dialog(View().GetParentFrame(), *reg.GetSchema(), reg.m_pFindCondition.get());
    // OK without a condition counts as a cancel: the stored condition and the search memory stay
    // as they were.
    if (dialog.DoModal() != IDOK || !dialog.m_pCondition) return;
    const CFieldCondition& chosen = *dialog.m_pCondition;
    const CFieldCondition* last = reg.m_pFindCondition.get();
    // The classes are compared before IsEqual, so IsEqual only ever meets a condition of its own
    // class. An unchanged condition leaves the document unmodified.
    if (!last || last->GetRuntimeClass() != chosen.GetRuntimeClass() || !last->IsEqual(&chosen)) {
        // `last` must not be used after this reset, which lets go of the object it points to. The
        // clone is needed because `chosen` belongs to the dialog, which ends with this method.
        reg.m_pFindCondition.reset(static_cast<CFieldCondition*>(chosen.Clone()));
        MarkDocumentModified(View());
    }
    FindFrom(View(), dialog.m_bStartAtTop, CSimpleFindConditions(reg));
    // FindFrom records only success or failure, so its caller records the kind, also after a find
    // that found nothing.
    View().m_searchMemory.m_bLastFindWasSimple = TRUE;
}

void CSearchCommand::PowerFind()
{
    CRegister& reg = *View().GetRegister();
    CPowerFindDlg dialog(View().GetParentFrame());
    dialog.m_editor.m_pRegister = &reg;
    // The dialog edits a copy, so Cancel leaves the register's criteria untouched.
    dialog.m_editor.m_conditions.Assign(reg.m_powerFindConditions);
    if (dialog.DoModal() != IDOK) return;
    if (!dialog.m_editor.m_conditions.IsEqual(reg.m_powerFindConditions)) {
        reg.m_powerFindConditions.Assign(dialog.m_editor.m_conditions);
        MarkDocumentModified(View());
    }
    FindFrom(View(), dialog.m_bStartAtTop, reg.m_powerFindConditions);
    View().m_searchMemory.m_bLastFindWasSimple = FALSE;
}

// Repeats the last kind of find from the row after the current one. The conditions are read from
// the register now, not from a copy made when that find ran.
void CSearchCommand::FindNext()
{
    CRegister& reg = *View().GetRegister();
    if (!View().m_searchMemory.m_bLastFindWasSimple) {
        FindFrom(View(), FALSE, reg.m_powerFindConditions);
        return;
    }
    FindFrom(View(), FALSE, CSimpleFindConditions(reg));
}

// Opens the sheet on the present definition of "subset", which may come from a favourite search
// rather than from this sheet. The index is used without a test, so IsEnabled must have held.
void CSearchCommand::Search()
{
    CRegister& reg = *View().GetRegister();
    const CRecordIndex* results = ResultsIndex(reg);
    CSearchSheet sheet(IDS_SEARCH_PARAMETERS, 0, 0, 0, View().GetParentFrame());
    sheet.m_pRegister = &reg;
    sheet.m_criteria.Assign(results->m_conditions);
    sheet.m_sortOrder.CopyFrom(results->m_sortKeys);
    sheet.m_columns.CloneFrom(results->m_columns);
    if (sheet.DoModal() != IDOK) return;
    ShowSearchResults(View(), sheet.m_criteria, sheet.m_sortOrder, sheet.m_columns, kUserSearchDescription,
                      TRUE);
}

void FindFrom(CRecordListView& view, BOOL fromStart, const CIndexConditionList& conditions)
{
    CRecordIndex* index = view.GetActiveIndex();
    // Starting one past the current row keeps a repeated find from stopping on the same record:
    // from row 4 the search starts at 5.
    const int start = fromStart ? 0 : view.m_list.GetCurrentRow() + 1;
    // Without an active index the result is -1, which takes the same path as a search that found
    // nothing.
    const int found = index ? index->Search(conditions, start, CRecordListView::kNoRecord,
                                            CRecordIndex::kAskBeforeLengthySearch, 0)
                            : -1;
    view.m_searchMemory.m_bLastFindFound = found >= 0;
    if (found < 0) {
        ErrorBeep();
        return;
    }
    // Search returns a position in the index while UpdatePosition takes a record number, so GetAt
    // converts one to the other. The view is synchronised only after the index has moved.
    index->UpdatePosition(index->GetAt(found));
    view.SyncCurrentRecord();
}

void ShowSearchResults(CRecordListView& view, const CIndexConditionList& conditions,
                       const CIndexItemList& sortKeys, const CColumnList& columns, LPCTSTR description,
                       BOOL remember)
{
    CRegister* reg = view.GetRegister();
    CRecordIndex* results = reg ? ResultsIndex(*reg) : nullptr;
    if (!results) return;
    // The definition is replaced before it is known whether any record matches. A search without
    // results therefore still leaves its conditions in "subset", and the next search sheet opens
    // with them.
    if (!conditions.IsEqual(results->m_conditions) || !sortKeys.IsEqual(results->m_sortKeys)) {
        results->SetDefinition(sortKeys, conditions, nullptr);
        MarkDocumentModified(view);
    }
    // Columns are compared apart from the conditions and sort keys, since a change of columns
    // alone needs a copy but no new definition.
    if (!ColumnListsEqual(columns, results->m_columns)) {
        results->m_columns.CloneFrom(columns);
        MarkDocumentModified(view);
    }
    if (results->GetCount() > 0) {
        CString found;
        found.Format("%d matching record(s) found", results->GetCount());
        UserShowPromptedInfo(kSearchResultPrompt, found);
        results->SetDescription(description ? description : "");
        results->UpdatePosition(CRecordListView::kNoRecord);
        // The chooser and the register's active name change only when another index was active; a
        // second search in a row skips this block.
        if (view.GetActiveIndex() != results) {
            reg->SetActiveIndexName(kSubsetIndexName);
            view.OnUpdate(nullptr, kSearchIndexHint, nullptr);
            view.SelectChooserIndex(results);
        }
        // Reached only when records were found, so an empty search leaves the remembered one in
        // place. The tag search memory takes the conditions alone, as it has no sort keys or
        // columns.
        if (remember) {
            SSearchMemory& memory = view.m_searchMemory;
            memory.m_lastSearch.m_conditions.Assign(conditions);
            memory.m_lastSearch.m_sortKeys.CopyFrom(sortKeys);
            memory.m_lastSearch.m_columns.CloneFrom(columns);
            memory.m_bLastSearchValid = TRUE;
            memory.m_lastTagSearch.Assign(conditions);
            memory.m_bLastTagSearchValid = TRUE;
        }
    } else {
        ErrorBeep();
    }
    // Runs on every path from here, because "subset" may already be on screen with contents that
    // were just replaced, even by an empty result.
    view.OnUpdate(nullptr, kSearchIndexHint, nullptr);
}

BOOL RouteSearchCommand(CRecordListView& view, UINT nId, int nCode, void* pExtra)
{
    if (nId == ID_RECORD_FIND || nId == ID_RECORD_POWER_FIND || nId == ID_RECORD_FIND_NEXT ||
        nId == ID_RECORD_SEARCH) {
        CSearchCommand command(view, nId);
        return RouteCommandObject(command, nCode, pExtra);
    }
    if (nId == ID_RECORD_FAVOURITES_ORGANISE) {
        COrganiseSearchesCommand command(view, nId);
        return RouteCommandObject(command, nCode, pExtra);
    }
    // The fixed ids have been ruled out by now, so only the favourites' id range is left to test.
    if (const int number = FavouriteSearchNumber(nId); number >= 0) {
        CFavouriteSearchCommand command(view, nId, number);
        return RouteCommandObject(command, nCode, pExtra);
    }
    return FALSE;
}
