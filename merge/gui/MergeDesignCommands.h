#pragma once
// The merge-fields box's design commands: add a merge field, delete the selected ones, edit the current
// one's properties or the selected ones' common properties, align the selected ones to the current one
// or give them its size. Each runs inside the design view's edit bracket, which checks the layout
// afterwards and lets the user take back a change that breaks it.

#include "ui/dialogs/Command.h"

#include "platform/base/String.h"

#include <memory>
#include <vector>

class CDocFormView;
class CMergeFieldsBox;
class CMergeItem;
class CRegister;

// What a design command works on: the edited box, the view designing its form, and the merge field
// under the pointer when the command was asked for (the current one from the keyboard; empty over
// none).
struct SMergeDesignTarget
{
    CMergeFieldsBox* box = nullptr;
    CDocFormView* view = nullptr;
    CString pointerItem;
};

// The items of the box's active list, for a Merge Field dialog to keep the Ids unique against.
std::vector<CMergeItem*> MergeDesignItems(const CMergeFieldsBox& box);
// The register of the record type whose form the view designs.
CRegister* MergeDesignRegister(const CDocFormView& view);

class CAddMergeFieldCommand : public CCommand
{
public:
    explicit CAddMergeFieldCommand(const SMergeDesignTarget& target);
    // A new item edited in the Merge Field dialog and added at the end of the list after OK.
    void Execute() override;

private:
    SMergeDesignTarget m_target;
};

// A command over the current item and then the further selected ones, in one edit bracket.
class CMergeFieldSelectionCommand : public CCommand
{
public:
    // `mostFurther`: how many further selected items allow the command; below 1, any number.
    CMergeFieldSelectionCommand(const SMergeDesignTarget& target, UINT id, int mostFurther);
    // Over a merge field, with a current item, and no more further items than allowed. A current Id
    // that names no item leaves nothing to act from, and disables the command too.
    BOOL IsEnabled() override;
    void Execute() override;

protected:
    virtual void BeginEdit();
    // The item, its place in the run (0 the current item) and the run's length; FALSE ends the run
    // unchanged.
    virtual BOOL ProcessItem(CMergeItem& item, int index, int count) = 0;
    virtual void EndEdit(BOOL changed);

    SMergeDesignTarget m_target;
    int m_nMostFurther;
};

// Asks for each item (Yes, Yes to all, No, No to all; the last only Yes or No), then empties the
// selection whatever was answered.
class CDeleteMergeFieldsCommand : public CMergeFieldSelectionCommand
{
public:
    explicit CDeleteMergeFieldsCommand(const SMergeDesignTarget& target);

protected:
    BOOL ProcessItem(CMergeItem& item, int index, int count) override;
    void EndEdit(BOOL changed) override;

private:
    int m_nAnswer = -1;
};

// The current item in its Merge Field dialog; only while no further item is selected.
class CMergeFieldPropertiesCommand : public CMergeFieldSelectionCommand
{
public:
    explicit CMergeFieldPropertiesCommand(const SMergeDesignTarget& target);

protected:
    BOOL ProcessItem(CMergeItem& item, int index, int count) override;
};

// The dialog of the properties the selected items share, the current item first.
class CMergeFieldsCommonCommand : public CMergeFieldSelectionCommand
{
public:
    explicit CMergeFieldsCommonCommand(const SMergeDesignTarget& target);

protected:
    BOOL ProcessItem(CMergeItem& item, int index, int count) override;
    void EndEdit(BOOL changed) override;

private:
    std::vector<CMergeItem*> m_items;
};

// One edge or size of every further selected item made the current item's.
class CAlignMergeFieldsCommand : public CMergeFieldSelectionCommand
{
public:
    CAlignMergeFieldsCommand(const SMergeDesignTarget& target, UINT id);

protected:
    BOOL ProcessItem(CMergeItem& item, int index, int count) override;

private:
    double m_refRight = 0;
    double m_refBottom = 0;
    const CMergeItem* m_pReference = nullptr;
};

// The command of a design command id; none for any other id.
std::unique_ptr<CCommand> MakeMergeDesignCommand(UINT id, const SMergeDesignTarget& target);
