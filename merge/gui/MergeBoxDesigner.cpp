/*
 * Turns mouse and keyboard events on a merge-fields box in design mode into selection changes,
 * moves, new items and commands. Two copies of the box are involved: the edited one, which belongs
 * to the form being designed and receives the changes, and the drawn one, which supplies positions
 * on screen and is rebuilt after edits. Each event first records the item under the pointer in
 * m_pointerItem, which commands run later from the menu also use. Changes to items made here lie
 * between BeginBoxEdit and EndBoxEdit, and selection changes invalidate the tracker areas in the
 * window.
 */
#include "merge/gui/MergeBoxDesigner.h"

#include "forms/designer/gui/DocFormDesignMode.h"
#include "forms/designer/gui/DocFormView.h"
#include "merge/gui/MergeDesignCommands.h"
#include "merge/gui/MergeFieldDlg.h"
#include "merge/gui/MergeTracker.h"
#include "platform/gui/Messages.h"
#include "platform/gui/WinApp.h"
#include "resources/merge_fields.h"
#include "store/records/RecordMenu.h"
#include "ui/lists/gui/ListCursors.h"

#include <algorithm>

namespace {

// Every Id the trackers of the box's selection are drawn for.
std::vector<CString> TrackedIds(const CMergeFieldsBox& box)
{
    const CMergeItemList& items = box.GetActiveItems();
    // The current Id may be empty or appear again in the selection. Neither matters to
    // InvalidateTrackers, which skips Ids it can't find and at worst invalidates an area twice.
    std::vector<CString> ids = {items.m_strCurrentId};
    for (INT_PTR i = 0; i < items.m_selection.GetSize(); ++i)
        ids.push_back(items.m_selection[i]);
    return ids;
}

void InvalidateTracker(const CMergeItem& item, CWnd& window, int perInch)
{
    CRectTracker tracker;
    SetupMergeTracker(tracker, item.m_windowRect, TRUE, perInch);
    CRect whole;
    // The true rectangle includes the resize handles, which lie outside the item; invalidating
    // only the item's own rectangle would leave traces of them behind.
    tracker.GetTrueRect(&whole);
    window.InvalidateRect(&whole, FALSE);
}

// An item is never made smaller than its tracker's two handles.
CRect AtLeastTwoHandles(CRect rect, int perInch)
{
    // Dragging an edge past the opposite one swaps the sides, so the rectangle is normalised
    // before its size is measured. With a handle size of 6 the least size is 12: left 100 and
    // right 105 become 100 and 112, the left and top edges staying put.
    rect.NormalizeRect();
    const int least = 2 * MergeTrackerHandleSize(perInch);
    rect.right = std::max<int>(rect.right, rect.left + least);
    rect.bottom = std::max<int>(rect.bottom, rect.top + least);
    return rect;
}

// The merge field under the event's point in the drawn box; from the keyboard, the current one.
CString PointerItem(const CMergeFieldsBox& edited, const CMergeFieldsBox* drawn,
                    const SFormCanvasEvent& event)
{
    CString id;
    // Keyboard events have no useful point, and negative coordinates are treated the same way.
    // With a real point but no drawn box, or no item there, the Id stays empty.
    if (event.byKey || event.x < 0 || event.y < 0) {
        edited.GetCurrentItem(&id);
    } else if (drawn) {
        // Event coordinates are relative to the window, whereas FindDrawnItemAt expects them
        // relative to the box's drawn origin. A click at x 130 in a box drawn from x 100 is looked
        // up at 30.
        const CPoint at(event.x - drawn->m_drawnScale.origin.x, event.y - drawn->m_drawnScale.origin.y);
        if (const CMergeItem* item = drawn->FindDrawnItemAt(at)) id = item->m_strId;
    }
    return id;
}

} // namespace

CDocFormView* CMergeDesigner::DesignViewOf(const CMergeFieldsBox& edited)
{
    CDocFormView* view = GetDesigningDocFormView();
    // The name alone is not enough, since another form may hold a box of the same name; the
    // address must match too.
    if (!view || !view->IsDesigning() || view->m_editedForm.FindBox(edited.m_geometry.m_name) != &edited)
        return nullptr;
    return view;
}

void CMergeDesigner::GetHitInfo(const CMergeFieldsBox& drawn, CPoint at, UINT keyFlags, SFormHitInfo& info)
{
    // Only the box shown by the view whose form is designed.
    const CDocFormView* view = GetDesigningDocFormView();
    const CDocForm* shown = view ? view->m_wndForm.GetForm() : nullptr;
    if (!shown || shown->FindBox(drawn.m_geometry.m_name) != &drawn) return;
    // Zero means undecided, so the order of the tests sets the priority: tracker handles, then
    // Ctrl, then an item under the point. If nothing applies, info keeps the cursor it came with.
    int cursor = 0;
    if (const CMergeItem* current = drawn.GetCurrentItem()) {
        CRectTracker tracker;
        // The point here is relative to the box, hence m_itemRect; OnMouseDown works in window
        // coordinates and uses m_windowRect.
        SetupMergeTracker(tracker, current->m_itemRect, TRUE, MergeScreenPixelsPerInch());
        cursor = int(CRectTracker::GetCursorId(tracker.HitTest(at)));
    }
    if (!cursor && (keyFlags & MK_CONTROL)) cursor = IDC_ADD_ITEM;
    if (!cursor && drawn.FindDrawnItemAt(at)) cursor = IDC_FOLLOW_LINK;
    if (cursor) info.cursor = cursor;
}

int CMergeDesigner::OnDesignEvent(CMergeFieldsBox& edited, const SFormCanvasEvent& event)
{
    CDocFormView* view = DesignViewOf(edited);
    if (!view) return 0;
    // The drawn copy of this box: the window's form holds it, and the edits rebuild it.
    CMergeFieldsBox* drawn = nullptr;
    if (event.box && event.boxId == edited.m_geometry.m_name)
        drawn = dynamic_cast<CMergeFieldsBox*>(const_cast<CFormBox*>(event.box));
    // Set before the switch so that events which fall to the default case still leave the item
    // noted for a menu command that follows.
    m_pointerItem = PointerItem(edited, drawn, event);
    switch (event.code) {
    case kCanvasLeftDown:
        return OnMouseDown(edited, drawn, event, *view);
    case kCanvasOpen:
        // The drawn box may show an Id that the edited box doesn't have, so the item is looked up
        // in the edited one before its dialog is opened.
        if (m_pointerItem.IsEmpty() || !edited.GetActiveItems().FindById(m_pointerItem)) return 0;
        RunCommand(edited, *view, ID_MERGE_FIELD_PROPERTIES);
        return 1;
    case kCanvasDelete:
        RunCommand(edited, *view, ID_MERGE_DELETE_FIELDS);
        return 1;
    default:
        return 0;
    }
}

int CMergeDesigner::OnMouseDown(CMergeFieldsBox& edited, CMergeFieldsBox* drawn,
                                const SFormCanvasEvent& event, CDocFormView& view)
{
    if (!drawn) return 0;
    CWnd& window = view.m_wndForm;
    const CPoint at(event.x, event.y);
    const BOOL control = (event.keyFlags & MK_CONTROL) != 0;
    const int perInch = MergeScreenPixelsPerInch();
    const CMergeItem* drawnCurrent = drawn->GetCurrentItem();
    // Kept before a drag: the window may lay its form out afresh while the drag's loop runs.
    const SMergeBoxScale scale = drawn->m_drawnScale;
    BOOL handled = FALSE;
    // Boxes that disagree on whether there is a current item only select.
    if ((edited.GetCurrentItem() != nullptr) == (drawnCurrent != nullptr)) {
        CRectTracker tracker;
        if (drawnCurrent) SetupMergeTracker(tracker, drawnCurrent->m_windowRect, TRUE, perInch);
        if (drawnCurrent && tracker.HitTest(at) != CRectTracker::hitNothing) {
            // Pressing on the current item's tracker drops the further selected items unless Shift
            // is held, even if no drag follows.
            if (!(event.keyFlags & MK_SHIFT)) ClearSelection(edited, drawn, window);
            BOOL moved = FALSE;
            {
                // The scope object refers to the drawn box, so it is confined to this block and
                // gone before the edit below, which can cause that box to be rebuilt.
                CMergeTrackingScope shown(*drawn, tracker, TRUE);
                // Track runs its own message loop until the button is released and returns FALSE
                // when cancelled with Esc, in which case no edit is begun.
                moved = tracker.Track(&window, at);
            }
            if (moved) {
                // The result is widened in device units first and converted to inches afterwards,
                // because the handle size is a matter of pixels.
                const SMergeInchRect inches =
                    DeviceRectToInches(AtLeastTwoHandles(tracker.m_rect, perInch), scale);
                view.BeginBoxEdit();
                CMergeItem* current = edited.GetCurrentItem();
                current->m_x = MergeItemInches(inches.x);
                current->m_y = MergeItemInches(inches.y);
                current->m_w = MergeItemInches(inches.w);
                current->m_h = MergeItemInches(inches.h);
                view.EndBoxEdit(TRUE);
            }
            handled = TRUE;
        } else if (control) {
            CRectTracker band;
            // The rubber band starts as an empty rectangle at the pressed point and grows from
            // there.
            SetupMergeTracker(band, CRect(at, at), FALSE, perInch);
            band.m_nStyle = CRectTracker::solidLine | CRectTracker::hatchedBorder;
            BOOL drawnOut = FALSE;
            {
                CMergeTrackingScope shown(*drawn, band, FALSE);
                drawnOut = band.TrackRubberBand(&window, at);
            }
            if (drawnOut)
                AddItemAt(edited, DeviceRectToInches(AtLeastTwoHandles(band.m_rect, perInch), scale), view);
            // Counts as handled even when no rectangle was drawn, so a Ctrl press that misses the
            // current item's tracker never changes the selection here.
            handled = TRUE;
        }
    }
    // Reached when the press hit no tracker and Ctrl was up, or when the boxes disagree. An empty
    // m_pointerItem, from a press beside all items, is passed on as well.
    if (!handled) Select(edited, drawn, m_pointerItem, event.keyFlags, window);
    return handled;
}

void CMergeDesigner::AddItemAt(CMergeFieldsBox& edited, const SMergeInchRect& inches, CDocFormView& view)
{
    view.BeginBoxEdit();
    auto item = std::make_unique<CMergeItem>();
    item->m_x = MergeItemInches(inches.x);
    item->m_y = MergeItemInches(inches.y);
    item->m_w = MergeItemInches(inches.w);
    item->m_h = MergeItemInches(inches.h);
    const BOOL added =
        EditMergeItemInDialog(*item, MergeDesignRegister(view), MergeDesignItems(edited), AfxGetMainWnd());
    if (added) {
        // The Id is copied before the item is moved into the list, as the pointer is null from
        // then on. After Cancel the item is simply destroyed with its unique_ptr.
        const CString id = item->m_strId;
        edited.GetActiveItems().Add(std::move(item));
        // The form is drawn anew from the edited box, which carries the new selection over.
        edited.SetCurrentItem(id, nullptr, 0);
    }
    // Called after Cancel too, so that every BeginBoxEdit has its end; the argument tells whether
    // anything changed.
    view.EndBoxEdit(added);
}

void CMergeDesigner::InvalidateTrackers(const CMergeFieldsBox& drawn, CWnd& window)
{
    const int perInch = MergeScreenPixelsPerInch();
    for (const CString& id : TrackedIds(drawn))
        if (const CMergeItem* item = drawn.GetActiveItems().FindById(id))
            InvalidateTracker(*item, window, perInch);
}

void CMergeDesigner::Select(CMergeFieldsBox& edited, CMergeFieldsBox* drawn, const CString& id, UINT keyFlags,
                            CWnd& window)
{
    // Invalidated once for the trackers that may vanish and again after the change for those that
    // may appear. Windows paints later, so both areas are drawn with the new selection.
    if (drawn) InvalidateTrackers(*drawn, window);
    edited.SetCurrentItem(id, drawn, keyFlags);
    if (drawn) InvalidateTrackers(*drawn, window);
}

void CMergeDesigner::ClearSelection(CMergeFieldsBox& edited, CMergeFieldsBox* drawn, CWnd& window)
{
    // Must come before the selection is cleared, since afterwards TrackedIds could no longer name
    // the items whose trackers have to go.
    if (drawn) InvalidateTrackers(*drawn, window);
    edited.ClearSelection(drawn);
}

void CMergeDesigner::AddDesignMenuItems(CMergeFieldsBox& edited, CRecordMenu& menu)
{
    if (!DesignViewOf(edited)) return;
    if (menu.GetItemCount() > 0) menu.AppendSeparator();
    for (const UINT id :
         {ID_MERGE_ADD_FIELD, ID_MERGE_DELETE_FIELDS, ID_MERGE_FIELD_PROPERTIES, ID_MERGE_FIELDS_COMMON})
        menu.AppendCommand(id);
    std::unique_ptr<CRecordMenu> align = menu.CreatePopup();
    for (const UINT id :
         {ID_MERGE_ALIGN_LEFT, ID_MERGE_ALIGN_TOP, ID_MERGE_ALIGN_RIGHT, ID_MERGE_ALIGN_BOTTOM})
        align->AppendCommand(id);
    menu.AppendPopup(std::move(align), "Align Merge Fields", -1);
    std::unique_ptr<CRecordMenu> size = menu.CreatePopup();
    for (const UINT id : {ID_MERGE_SAME_WIDTH, ID_MERGE_SAME_HEIGHT, ID_MERGE_SAME_SIZE})
        size->AppendCommand(id);
    menu.AppendPopup(std::move(size), "Make Merge Fields Same Size", -1);
}

BOOL CMergeDesigner::OnDesignCommand(CMergeFieldsBox& edited, UINT id, int code, void* extra,
                                     AFX_CMDHANDLERINFO* handlerInfo)
{
    CDocFormView* view = DesignViewOf(edited);
    if (!view) return FALSE;
    const std::unique_ptr<CCommand> command = MakeMergeDesignCommand(id, {&edited, view, m_pointerItem});
    // An Id that makes no design command returns FALSE, so that it can be routed to other
    // handlers.
    if (!command) return FALSE;
    // With handlerInfo set, MFC is only asking whether the command has a handler here; it must not
    // be run.
    if (handlerInfo) return TRUE;
    if (code == int(CN_UPDATE_COMMAND_UI)) {
        command->UpdateUI(static_cast<CCmdUI*>(extra));
        return TRUE;
    }
    if (code != int(CN_COMMAND)) return FALSE;
    command->Run();
    return TRUE;
}

void CMergeDesigner::RunCommand(CMergeFieldsBox& edited, CDocFormView& view, UINT id)
{
    if (const std::unique_ptr<CCommand> command = MakeMergeDesignCommand(id, {&edited, &view, m_pointerItem}))
        command->Run();
}

void InstallMergeBoxDesigner()
{
    // Static, so the pointer handed over stays valid after this function returns.
    static CMergeDesigner designer;
    SetMergeBoxDesigner(&designer);
}
