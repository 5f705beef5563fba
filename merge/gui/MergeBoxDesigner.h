#pragma once
// The merge-fields box edited in place in the form view's design mode: a click makes an item current,
// Shift-clicks gather further selected items, the current item moves and resizes with its tracker, a
// Ctrl drag over the box makes a new item through the Merge Field dialog, a double click or Enter
// opens the current item's dialog, Delete deletes the selected items, and the box's context menu offers
// the design commands (merge/gui/MergeDesignCommands.h).

#include "merge/MergeFieldsBox.h"

class CDocFormView;
class CWnd;

class CMergeDesigner : public CMergeBoxDesigner
{
public:
    // In design mode: the current item's tracker part (30983 to 30987) under the point, else with Ctrl
    // held the adding cursor (1208), else over another item the item cursor (1202).
    void GetHitInfo(const CMergeFieldsBox& drawn, CPoint at, UINT keyFlags, SFormHitInfo& info) override;
    // The left button pressed, a double click or Enter, Delete; the right button and the context-menu
    // key only note the item under the pointer for the menu's commands.
    int OnDesignEvent(CMergeFieldsBox& edited, const SFormCanvasEvent& event) override;
    // A separator when the menu has items, the four item commands, then "Align Merge Fields" and "Make
    // Merge Fields Same Size".
    void AddDesignMenuItems(CMergeFieldsBox& edited, CRecordMenu& menu) override;
    BOOL OnDesignCommand(CMergeFieldsBox& edited, UINT id, int code, void* extra,
                         AFX_CMDHANDLERINFO* handlerInfo) override;

private:
    // The view designing the form that holds the edited box; none otherwise.
    static CDocFormView* DesignViewOf(const CMergeFieldsBox& edited);
    // The left button: tracks the current item or a new one's rubber band, else selects.
    int OnMouseDown(CMergeFieldsBox& edited, CMergeFieldsBox* drawn, const SFormCanvasEvent& event,
                    CDocFormView& view);
    // The selection changed, and the trackers it concerns drawn again in the window.
    void Select(CMergeFieldsBox& edited, CMergeFieldsBox* drawn, const CString& id, UINT keyFlags,
                CWnd& window);
    void ClearSelection(CMergeFieldsBox& edited, CMergeFieldsBox* drawn, CWnd& window);
    // Where the drawn box's current and further selected items' trackers lie.
    static void InvalidateTrackers(const CMergeFieldsBox& drawn, CWnd& window);
    // A new item at the rectangle in inches, added and made current after OK.
    void AddItemAt(CMergeFieldsBox& edited, const SMergeInchRect& inches, CDocFormView& view);
    void RunCommand(CMergeFieldsBox& edited, CDocFormView& view, UINT id);

    // The merge field under the pointer at the last event the box was given.
    CString m_pointerItem;
};

// Installs the designer into the merge-fields box and the design commands' texts; once at start-up.
void InstallMergeBoxDesigner();
