/*
 * Serves the Tag menu: each id gets a command object that either moves to a tagged entry, changes
 * tags or runs Search And Tag. CTagCommand tries these in that order, using a position of -1 and a
 * FALSE from ChangeTags to mean that nothing is to be done. Each change of tags goes on to
 * ShowChangedTags, so the document, the counts and the list stay in step. The dialog and the
 * favourite tag searches share RunSearchAndTag and differ in whether the conditions are
 * remembered.
 */
#include "ui/recordview/TagCommands.h"

#include "persist/WaitCursorHolder.h"
#include "platform/gui/FrameWnd.h"
#include "resources/index_editors.h"
#include "resources/record_list.h"
#include "store/document/RegistersDocument.h"
#include "store/indexes/RecordIndex.h"
#include "store/indexes/RecordListIndex.h"
#include "store/indexes/SearchAndTag.h"
#include "ui/indexes/gui/FavouritesOrganiser.h"
#include "ui/indexes/gui/SelectionCriteriaEditor.h"
#include "store/registers/Register.h"
#include "ui/drawing/WindowUtilities.h"
#include "ui/recordview/CommandRouting.h"
#include "ui/recordview/RecordListView.h"

#include <algorithm>

namespace {

// Untagging this many entries of an index shows the wait cursor.
constexpr int kUntagWaitCount = 200;

// Only ids listed here reach CTagCommand. A new command needs an entry here as well as a case in
// GoToPosition or ChangeTags, or a branch in Execute; without the entry RouteTagCommand does not
// recognise it.
const UINT kTagCommandIds[] = {ID_TAG_RECORD,    ID_TAG_ALL,         ID_TAG_UNTAG_ALL,  ID_TAG_FLIP_ALL,
                               ID_TAG_ALL_INDEX, ID_TAG_UNTAG_INDEX, ID_TAG_FLIP_INDEX, ID_TAG_FIRST,
                               ID_TAG_PREVIOUS,  ID_TAG_NEXT,        ID_TAG_LAST,       ID_TAG_SEARCH};

BOOL IsTagCommand(UINT nId)
{
    return std::find(std::begin(kTagCommandIds), std::end(kTagCommandIds), nId) != std::end(kTagCommandIds);
}

int FavouriteTagSearchNumber(UINT nId)
{
    // The signed difference makes an id below the first favourite negative, so it is turned away
    // along with those past the last slot.
    const int number = int(nId) - ID_TAG_FAVOURITE_FIRST;
    return number >= 0 && number < COrganiseFavouritesDlg::kMaxFavourites ? number : -1;
}

// After tags changed: the database is modified, the counts and the tag marks of the rows are shown.
void ShowChangedTags(CRecordListView& view)
{
    if (auto* doc = dynamic_cast<CRegistersDocument*>(view.GetDocument())) doc->SetModifiedFlag(TRUE);
    view.UpdateCounts();
    view.m_list.Invalidate();
}

// Runs the favourite tag search of that number; the last tag search stays as it was.
class CFavouriteTagSearchCommand : public CRecordViewCommand
{
public:
    CFavouriteTagSearchCommand(CRecordListView& view, UINT nId, int number)
        : CRecordViewCommand(view, nId), m_nNumber(number)
    {
    }
    BOOL IsEnabled() override { return CRecordViewCommand::IsEnabled() && View().GetActiveIndex(); }
    void Execute() override
    {
        const CObjectOwnerArray& favourites = View().GetRegister()->m_favouriteTagSearches;
        // A slot the register has no tag search for is ignored.
        if (m_nNumber >= favourites.GetSize()) return;
        RunSearchAndTag(View(), static_cast<CFavouriteSearch*>(favourites.GetAt(m_nNumber))->m_conditions,
                        FALSE);
    }

private:
    int m_nNumber;
};

class COrganiseTagSearchesCommand : public CRecordViewCommand
{
public:
    using CRecordViewCommand::CRecordViewCommand;
    BOOL IsEnabled() override { return CRecordViewCommand::IsEnabled() && View().GetRegister(); }
    void Execute() override { OrganiseFavourites(*View().GetRegister(), TRUE, View().GetParentFrame()); }
};

} // namespace

// Used both to enable a Go To command and to carry it out, so the two cannot disagree about
// whether there is a target. Any other id gives -1, which tells Execute to go on to its other
// branches.
int CTagCommand::GoToPosition() const
{
    CRecordIndex* index = View().GetActiveIndex();
    const int row = View().m_list.GetCurrentRow();
    if (!index) return -1;
    switch (m_nId) {
    case ID_TAG_FIRST:
        return index->NextTagged(0);
    case ID_TAG_LAST:
        return index->PrevTagged(index->GetCount() - 1);
    case ID_TAG_PREVIOUS:
        // Nothing lies above row 0, so the command has no target there. From row 3 the search goes
        // upwards from 2, leaving the current row out.
        return row > 0 ? index->PrevTagged(row - 1) : -1;
    case ID_TAG_NEXT:
        // Starts below the current row: from row 3 the first entry tried is 4.
        return index->NextTagged(row + 1);
    }
    return -1;
}

BOOL CTagCommand::IsEnabled()
{
    if (!CSelectedRecordCommand::IsEnabled()) return FALSE;
    if (m_nId == ID_TAG_FIRST || m_nId == ID_TAG_LAST || m_nId == ID_TAG_PREVIOUS || m_nId == ID_TAG_NEXT)
        return GoToPosition() >= 0;
    // Search And Tag is off while "subset" itself is the active index; the names are compared
    // without regard to case.
    if (m_nId == ID_TAG_SEARCH)
        return View().GetActiveIndex()->GetName().CompareNoCase(kSubsetIndexName) != 0;
    return TRUE;
}

// Each case tests for work before it reports a change, because TRUE makes Execute mark the
// document modified. The register and the active index are both dereferenced at the top, so both
// must exist even for a command that uses only one.
BOOL CTagCommand::ChangeTags()
{
    CRegister& reg = *View().GetRegister();
    CRecordIndex& index = *View().GetActiveIndex();
    CWaitCursorHolder wait;
    switch (m_nId) {
    case ID_TAG_RECORD: {
        const int r = View().GetCurrentRecordNumber();
        if (r == CRecordListView::kNoRecord) return FALSE;
        // A toggle: the new state is the opposite of whether the record is in the tagged set now.
        reg.SetTag(r, !reg.m_tagged.Contains(r));
        return TRUE;
    }
    case ID_TAG_ALL:
        // Comparing counts is enough as long as only allocated records are tagged: 5 tagged of 5
        // allocated leaves nothing to do.
        if (reg.m_tagged.GetCount() == reg.m_allocated.GetCount()) return FALSE;
        reg.SetAllTags(TRUE);
        return TRUE;
    case ID_TAG_UNTAG_ALL:
        if (reg.m_tagged.GetCount() == 0) return FALSE;
        reg.SetAllTags(FALSE);
        return TRUE;
    case ID_TAG_FLIP_ALL:
        wait.Show();
        reg.ReverseTags();
        // Flipping changes every record there is, so only a register without records counts as
        // unchanged.
        return reg.m_allocated.GetCount() > 0;
    case ID_TAG_ALL_INDEX:
        // Also covers an empty index, where both counts are 0.
        if (index.GetTaggedCount() == index.GetCount()) return FALSE;
        index.TagAll(TRUE);
        return TRUE;
    case ID_TAG_UNTAG_INDEX:
        if (index.GetTaggedCount() == 0) return FALSE;
        // The tagged entries are counted, not the whole index: 199 of them are untagged without
        // the wait cursor, 200 with it.
        if (index.GetTaggedCount() >= kUntagWaitCount) wait.Show();
        index.TagAll(FALSE);
        return TRUE;
    case ID_TAG_FLIP_INDEX:
        if (index.GetCount() == 0) return FALSE;
        wait.Show();
        index.InvertTags();
        return TRUE;
    }
    return FALSE;
}

void CTagCommand::Execute()
{
    CRecordListView& view = View();
    // A Go To command without a target falls through to ChangeTags, which has no case for it and
    // returns FALSE, so nothing happens.
    if (const int position = GoToPosition(); position >= 0) {
        CRecordIndex* index = view.GetActiveIndex();
        index->UpdatePosition(index->GetAt(position));
        view.SyncCurrentRecord();
        return;
    }
    if (m_nId == ID_TAG_SEARCH) {
        CSelectionCriteriaDlg dialog(IDD_SEARCH_AND_TAG, view.GetParentFrame());
        dialog.m_editor.m_pRegister = view.GetRegister();
        // The dialog starts with the conditions of the last record search, not of the last tag
        // search. When "subset" is missing the editor keeps the conditions it was made with.
        if (const auto* results =
                dynamic_cast<CRecordIndex*>(view.GetRegister()->FindIndexByName(kSubsetIndexName)))
            dialog.m_editor.m_conditions.Assign(results->m_conditions);
        if (dialog.DoModal() == IDOK) RunSearchAndTag(view, dialog.m_editor.m_conditions, TRUE);
        return;
    }
    if (ChangeTags()) ShowChangedTags(view);
}

void RunSearchAndTag(CRecordListView& view, const CIndexConditionList& conditions, BOOL remember)
{
    CRecordIndex* active = view.GetActiveIndex();
    if (!active || !view.GetRegister()) return;
    const int flipped = SearchAndTag(*view.GetRegister(), *active, conditions);
    // A negative result ends the run at once: no beep, no repaint, and the last tag search stays
    // as it was.
    if (flipped < 0) return;
    // No matching record is still a completed search, so after the beep the conditions are
    // remembered all the same.
    if (flipped == 0) {
        ErrorBeep();
    } else {
        ShowChangedTags(view);
    }
    if (!remember) return;
    view.m_searchMemory.m_lastTagSearch.Assign(conditions);
    view.m_searchMemory.m_bLastTagSearchValid = TRUE;
}

BOOL RouteTagCommand(CRecordListView& view, UINT nId, int nCode, void* pExtra)
{
    if (IsTagCommand(nId)) {
        CTagCommand command(view, nId);
        return RouteCommandObject(command, nCode, pExtra);
    }
    if (nId == ID_TAG_FAVOURITES_ORGANISE) {
        COrganiseTagSearchesCommand command(view, nId);
        return RouteCommandObject(command, nCode, pExtra);
    }
    if (const int number = FavouriteTagSearchNumber(nId); number >= 0) {
        CFavouriteTagSearchCommand command(view, nId, number);
        return RouteCommandObject(command, nCode, pExtra);
    }
    return FALSE;
}
