// The merge-fields box's side of design mode that needs no screen: the current item and the further
// selected ones kept the same in the edited box and its drawn copy, the item under a point of the last
// drawing, a dragged rectangle back in inches; the rest is handed to the installed designer.

#include "merge/MergeFieldsBox.h"

namespace {

CMergeBoxDesigner* g_designer = nullptr;
// The mouse messages' flag for Shift held (MK_SHIFT), which the events carry.
constexpr UINT kShiftHeld = 0x0004;

} // namespace

CMergeBoxDesigner* SetMergeBoxDesigner(CMergeBoxDesigner* designer)
{
    CMergeBoxDesigner* previous = g_designer;
    g_designer = designer;
    return previous;
}

SMergeInchRect DeviceRectToInches(const CRect& rect, const SMergeBoxScale& scale)
{
    CRect r = rect;
    r.OffsetRect(-scale.origin.x, -scale.origin.y);
    const double perInchX = double(scale.pixelsPerInchX) * scale.zoomNumX;
    const double perInchY = double(scale.pixelsPerInchY) * scale.zoomNumY;
    SMergeInchRect inches;
    if (perInchX <= 0 || perInchY <= 0) return inches;
    inches.x = r.left * double(scale.zoomDenX) / perInchX;
    inches.y = r.top * double(scale.zoomDenY) / perInchY;
    inches.w = (r.right - r.left) * double(scale.zoomDenX) / perInchX;
    inches.h = (r.bottom - r.top) * double(scale.zoomDenY) / perInchY;
    return inches;
}

CString CMergeFieldsBox::GetPropertiesCaptionFormat() const
{
    return "%s Properties";
}

void CMergeFieldsBox::GetHitInfo(CPoint at, CSize shown, UINT keyFlags, SFormHitInfo& info) const
{
    if (g_designer) g_designer->GetHitInfo(*this, at, keyFlags, info);
}

int CMergeFieldsBox::OnDesignEvent(const SFormCanvasEvent& event)
{
    return g_designer ? g_designer->OnDesignEvent(*this, event) : 0;
}

void CMergeFieldsBox::AddDesignMenuItems(CRecordMenu& menu)
{
    if (g_designer) g_designer->AddDesignMenuItems(*this, menu);
}

BOOL CMergeFieldsBox::OnDesignCommand(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* handlerInfo)
{
    return g_designer && g_designer->OnDesignCommand(*this, id, code, extra, handlerInfo);
}

CMergeItem* CMergeFieldsBox::GetCurrentItem(CString* id) const
{
    const CMergeItemList& items = GetActiveItems();
    CMergeItem* item = items.FindById(items.m_strCurrentId);
    if (item && id) *id = items.m_strCurrentId;
    return item;
}

void CMergeFieldsBox::ClearSelection(CMergeFieldsBox* drawn)
{
    GetActiveItems().ClearSelection();
    if (drawn && drawn != this) drawn->GetActiveItems().ClearSelection();
}

void CMergeFieldsBox::SetCurrentItem(const CString& id, CMergeFieldsBox* drawn, UINT keyFlags)
{
    const bool shift = (keyFlags & kShiftHeld) != 0;
    if (!shift) ClearSelection(drawn);
    CMergeItemList& items = GetActiveItems();
    // Exactly the same Id: an Id differing in letter case still names another choice.
    if (id == items.m_strCurrentId || (shift && id.IsEmpty())) return;
    CMergeItemList* lists[] = {&items, drawn && drawn != this ? &drawn->GetActiveItems() : nullptr};
    const CString previous = items.m_strCurrentId;
    for (CMergeItemList* list : lists) {
        if (!list) continue;
        if (shift) {
            if (!previous.IsEmpty()) list->AddToSelection(previous);
            list->RemoveFromSelection(id);
        }
        list->m_strCurrentId = id;
    }
}

CMergeItem* CMergeFieldsBox::FindDrawnItemAt(CPoint at) const
{
    const CMergeItemList& items = GetActiveItems();
    for (int i = 0; i < items.GetCount(); ++i)
        if (items.GetAt(i)->m_itemRect.PtInRect(at)) return items.GetAt(i);
    return nullptr;
}
