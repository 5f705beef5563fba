#pragma once
// A list of named command items shown as a menu or a tree, with the items whose names share a
// leading part ("Pedigree - 5 Generations", "Pedigree - 3 Generations") gathered into a group of
// that name, nesting as deep as the names do. Items sort by name, leading numbers by value.
// The menus and trees are made from it in ui/controls/gui (MenuItemListView.h).

#include "platform/base/String.h"
#include "platform/base/Types.h"

#include <memory>
#include <vector>

// Negative, 0 or positive: leading digit runs compare by value ("9" before "10", "07" equal to "7")
// however long they are, then the rest of both texts without regard to case. Null counts as empty.
int CompareNumericPrefix(LPCTSTR a, LPCTSTR b);

class CMenuItemNode
{
public:
    // The image a group shows in a tree view.
    static constexpr int groupImage = 12;

    virtual ~CMenuItemNode() = default;

    virtual BOOL IsCommand() const = 0;
    // The node when it is a command item, else the first command below it, else null.
    virtual CMenuItemNode* FirstCommand() { return IsCommand() ? this : nullptr; }
    virtual CString GetText() const { return CString(); }
    virtual int GetCommandId() const { return -1; }
    // This node or the first below it, depth first, whose text equals the text byte for byte
    // (null counting as empty), or whose command id equals the id.
    virtual CMenuItemNode* FindByText(LPCTSTR text);
    virtual CMenuItemNode* FindByCommand(int commandId);

    // The node's item in the tree view it was last put into (a tree-item handle); null at first.
    void* m_pTreeItem = nullptr;
};

class CMenuItemGroup : public CMenuItemNode
{
public:
    // The three characters between a group's name and the rest, matched case-sensitively.
    static constexpr const char* separator = " - ";

    explicit CMenuItemGroup(LPCTSTR name, int kind = -1);

    BOOL IsCommand() const override { return m_bCommand; }
    CMenuItemNode* FirstCommand() override;
    CString GetText() const override { return m_strName; }
    CMenuItemNode* FindByText(LPCTSTR text) override;
    CMenuItemNode* FindByCommand(int commandId) override;

    // Stores the name (null as empty) and splits it at the first separator.
    void SetName(LPCTSTR name);
    // Sorts the children by name and gathers each run of children with the same group part (case
    // ignored) into a new group named by the first of them, each member keeping the rest of its
    // name; recursively, so "A - B - C" nests three deep. A single name with a separator makes a
    // group of one.
    void Group();
    // The name with every ampersand doubled, so that a menu shows it literally.
    virtual CString GetMenuText() const;
    // TRUE for an item that a menu shows below a separator of its own.
    virtual BOOL IsSeparatedInMenu() const { return FALSE; }

    int m_nKind;
    CString m_strName;
    CString m_strGroupPart;
    CString m_strRemainder;
    std::vector<std::unique_ptr<CMenuItemNode>> m_children;
    BOOL m_bHasSeparator = FALSE;
    BOOL m_bChecked = FALSE;

protected:
    BOOL m_bCommand = FALSE;
};

class CMenuCommandItem : public CMenuItemGroup
{
public:
    CMenuCommandItem(LPCTSTR name, int kind, int commandId);

    int GetCommandId() const override { return m_nCommandId; }

    int m_nCommandId;
};

class CMenuItemList
{
public:
    explicit CMenuItemList(int firstCommandId) : m_nFirstCommandId(firstCommandId) {}

    // Hands the item to the parent group (the root when null, made on the first add) and appends it
    // to the items in the order added. Items added after BuildGroups stay ungrouped until Clear.
    void Add(std::unique_ptr<CMenuItemNode> item, CMenuItemGroup* parent = nullptr);
    void Clear();
    // Groups the root's children, once.
    void BuildGroups();
    // The item added with this command id (first command id plus its place), or null.
    CMenuItemNode* GetItemByCommand(int commandId) const;

    int GetFirstCommandId() const { return m_nFirstCommandId; }
    int GetItemCount() const { return int(m_items.size()); }
    CMenuItemGroup* GetRoot() const { return m_pRoot.get(); }

private:
    int m_nFirstCommandId;
    std::unique_ptr<CMenuItemGroup> m_pRoot;
    std::vector<CMenuItemNode*> m_items; // not owning: the root owns every node
    BOOL m_bGrouped = FALSE;
};
