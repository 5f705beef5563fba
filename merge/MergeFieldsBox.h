#pragma once
// The merge-fields box of a document form (kind "z"): a list of merge items drawn over the box's own
// area, with no border and no content size of its own. Before output its items are prepared (their
// questions put on the printing window's page) and resolved in passes until every value is known or a
// circle of references between items is found; the form view resolves them without a window.

#include "merge/MergeBoxScale.h"
#include "merge/MergeItemList.h"
#include "forms/model/FormBox.h"
#include "forms/model/KeptBoxes.h"

#include <memory>

class CMergeQuestionList;
class CRecordMenu;

inline constexpr LPCTSTR kMergeCycleMessage =
    "Unable to resolve data for all items in the form - please check for cyclic references between form "
    "items.";

class CMergeFieldsBox : public CFormBox, public CMergeItemBox
{
    DECLARE_DYNAMIC(CMergeFieldsBox)
public:
    CMergeFieldsBox() { Reset(); }
    CMergeFieldsBox(const CMergeFieldsBox& other);

    CConfigObject* Clone() const override { return new CMergeFieldsBox(*this); }
    // Equal geometry and equal items; the test list is not compared.
    BOOL IsEqual(const CConfigObject* other) const override;
    // No items, the name "Page", no test in progress.
    void Reset() override;
    // "a", the geometry text, the items' text.
    CString WriteText() const override;
    // "a" with 3 elements; "a" with the geometry alone (as this program wrote a new box before it read
    // items) is a box without items.
    BOOL ReadText(LPCTSTR text) override;
    char GetKindLetter() const override { return 'z'; }
    BOOL HasFrameInsets() const override { return FALSE; }
    // The box takes the room the layout offers; it neither grows nor shrinks to its items.
    CSize LayoutContents(LPARAM context, const CDocForm& form, CLayoutDevice& device, int contentWidth,
                         int contentHeight, int roomOnPage, int printableHeight) override;
    CSize GetUnsizedExtent(const CDocForm& form) const override;

    // The printing window's side: a page of the box's own for the items that ask, the "Other Records"
    // page for the items that read an alternate record. Adding prepares the items (questions on the
    // page, or none without one), reading resolves them; a box read only on the common page (it has no
    // page of its own) resolves its own values there too.
    BOOL HasPlaceholderFields() const override;
    BOOL HasOwnPrintingItems() const override { return HasAskItems(); }
    BOOL HasCommonPrintingItems() const override { return UsesOtherRecords(); }
    BOOL AddPrintingItems(const CPrintingContext& context, CEntryLayout* page, int flags,
                          LPCTSTR caption) override;
    BOOL ReadPrintingItems(const CPrintingContext& context, CEntryLayout* page, int flags,
                           LPCTSTR caption) override;
    // The values worked out for the record without a window, for the screen; a record whose values a
    // printing window has just resolved keeps them.
    void PrepareForRecord(CRegister* reg, int record) override;

    BOOL HasAskItems() const;
    BOOL UsesOtherRecords() const;
    // The preparing pass: every item's value reset and its questions added; FALSE at the first item
    // that fails.
    BOOL PrepareData(CRegister* reg, int record, CMergeQuestionList* questions, DWORD flags,
                     LPCTSTR formName);
    // The resolving pass: with kEvalOwnQuestion in passes until every item has its value (a circle of
    // references is reported once and gives FALSE, the resolved items keeping their values); without
    // it each item once, the first that fails reported by its Id and ending with FALSE.
    BOOL ResolveData(CRegister* reg, int record, CMergeQuestionList* questions, DWORD flags,
                     LPCTSTR formName);

    // "%s Properties": the box has no border, so no "Box" in its caption either.
    CString GetPropertiesCaptionFormat() const override;

    // Design mode is the installed designer's (SetMergeBoxDesigner); without one the box does what any
    // box does. The hit info is asked of the drawn box, the rest of the edited one.
    void GetHitInfo(CPoint at, CSize shown, UINT keyFlags, SFormHitInfo& info) const override;
    int OnDesignEvent(const SFormCanvasEvent& event) override;
    void AddDesignMenuItems(CRecordMenu& menu) override;
    BOOL OnDesignCommand(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* handlerInfo) override;

    // The item of the active list that the current Id names, its Id copied to `id` when there is one;
    // none for an empty Id or one naming no item.
    CMergeItem* GetCurrentItem(CString* id = nullptr) const;
    // The designer's selection, kept the same in this (the edited) box and the drawn copy (which may be
    // none). Without Shift the further selected items are dropped and `id` becomes current; with Shift
    // the current item joins the further selected ones and `id` becomes current, while Shift on the
    // current item or on nothing changes nothing.
    void SetCurrentItem(const CString& id, CMergeFieldsBox* drawn, UINT keyFlags);
    void ClearSelection(CMergeFieldsBox* drawn);
    // The first item of the active list whose rectangle of the last drawing holds the point given from
    // the box's top left there; none off the items.
    CMergeItem* FindDrawnItemAt(CPoint at) const;

    // Items of the active list by Id, for the references between items.
    CMergeItemLink* FindItem(const CString& id) override;
    // The items the data passes work on: the test items while a test of the printing window runs.
    CMergeItemList& GetActiveItems() { return m_nTestModeCounter > 0 ? m_testItems : m_items; }
    const CMergeItemList& GetActiveItems() const { return m_nTestModeCounter > 0 ? m_testItems : m_items; }

    CMergeItemList m_items;
    int m_nTestModeCounter = 0;
    CMergeItemList m_testItems;
    // Run time: where the last drawing put the items on the screen.
    SMergeBoxScale m_drawnScale;

private:
    SMergeEvaluation MakeEvaluation(CRegister* reg, int record, CMergeQuestionList* questions, DWORD flags,
                                    LPCTSTR formName);
    // The printing run that last resolved the items: the screen's passes leave its values alone.
    CRegister* m_pResolvedRegister = nullptr;
    int m_nResolvedRecord = kMergeNoRecord;
};

// The design-mode half of the merge-fields box: what lies under the pointer, the events and the box's
// own commands. It works with the form view, the screen and the dialogs, so the GUI installs it at
// start-up; the box hands each call on with itself.
class CMergeBoxDesigner
{
public:
    virtual ~CMergeBoxDesigner() = default;
    virtual void GetHitInfo(const CMergeFieldsBox& drawn, CPoint at, UINT keyFlags, SFormHitInfo& info) = 0;
    virtual int OnDesignEvent(CMergeFieldsBox& edited, const SFormCanvasEvent& event) = 0;
    virtual void AddDesignMenuItems(CMergeFieldsBox& edited, CRecordMenu& menu) = 0;
    virtual BOOL OnDesignCommand(CMergeFieldsBox& edited, UINT id, int code, void* extra,
                                 AFX_CMDHANDLERINFO* handlerInfo) = 0;
};
// Returns the designer it replaces.
CMergeBoxDesigner* SetMergeBoxDesigner(CMergeBoxDesigner* designer);

// The questions of the printing window's page, made by the window half over the entry layout.
using MergeQuestionsMaker = std::unique_ptr<CMergeQuestionList> (*)(CEntryLayout& page);
void SetMergeQuestionsMaker(MergeQuestionsMaker maker);

// Makes the form model create merge-fields boxes for "z"; once at start-up.
void InstallMergeFieldsBox();
