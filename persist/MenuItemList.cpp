/*
 * Turns a flat list of named items into a tree by cutting their names at the separator. Items go
 * into a root group in the order of their command ids, which the lookup by id relies on;
 * BuildGroups then has the root sort its children, gather neighbours with the same leading part
 * into new groups and repeat this inside each new group. The tree owns the nodes, while the list
 * keeps plain pointers in the order added. Grouping hands over ownership without moving the nodes
 * in memory, so those pointers stay valid.
 */
#include "persist/MenuItemList.h"

#include "text/AnsiChars.h"
#include "text/LinkKinds.h"
#include "text/Replace.h"

#include <algorithm>
#include <cstring>

namespace {

int DigitRunLength(const char* text)
{
    int length = 0;
    while (text[length] >= '0' && text[length] <= '9')
        ++length;
    return length;
}

// Compares two digit runs by value without reading them into a number, so that runs of any length
// compare correctly: leading zeros dropped, then the longer run is the larger, then digit by digit.
int CompareDigitRuns(const char* a, int lengthA, const char* b, int lengthB)
{
    // A run of zeros shrinks to nothing, so "0" equals "00"; "007" against "10" becomes one digit
    // against two and sorts first.
    while (lengthA > 0 && *a == '0')
        ++a, --lengthA;
    while (lengthB > 0 && *b == '0')
        ++b, --lengthB;
    if (lengthA != lengthB) return lengthA < lengthB ? -1 : 1;
    const int order = std::memcmp(a, b, size_t(lengthA));
    return order < 0 ? -1 : order > 0 ? 1 : 0;
}

CMenuItemGroup* AsGroup(CMenuItemNode* node)
{
    return dynamic_cast<CMenuItemGroup*>(node);
}

BOOL HasSeparator(CMenuItemNode* node)
{
    CMenuItemGroup* group = AsGroup(node);
    return group != nullptr && group->m_bHasSeparator;
}

} // namespace

int CompareNumericPrefix(LPCTSTR a, LPCTSTR b)
{
    if (a == nullptr) a = "";
    if (b == nullptr) b = "";
    const int digitsA = DigitRunLength(a);
    const int digitsB = DigitRunLength(b);
    // Equal numbers are skipped in both texts, so "07 x" and "7 x" compare equal. When only one
    // text begins with a digit, nothing is skipped and the whole texts are compared.
    if (digitsA > 0 && digitsB > 0) {
        if (const int order = CompareDigitRuns(a, digitsA, b, digitsB)) return order;
        a += digitsA;
        b += digitsB;
    }
    return CompareAnsiNoCase(a, b);
}

CMenuItemNode* CMenuItemNode::FindByText(LPCTSTR text)
{
    return GetText() == CString(text == nullptr ? "" : text) ? this : nullptr;
}

// A plain group reports -1 as its id, so a search for -1 ends at the first such group.
CMenuItemNode* CMenuItemNode::FindByCommand(int commandId)
{
    return GetCommandId() == commandId ? this : nullptr;
}

CMenuItemGroup::CMenuItemGroup(LPCTSTR name, int kind) : m_nKind(kind)
{
    SetName(name);
}

void CMenuItemGroup::SetName(LPCTSTR name)
{
    m_strName = name == nullptr ? "" : name;
    // "Pedigree - 3 Generations" has its separator at 8, which gives the group part "Pedigree"
    // and, from 8 + 3 = 11, the remainder "3 Generations".
    const int at = m_strName.Find(separator);
    m_bHasSeparator = at >= 0;
    m_strGroupPart = m_bHasSeparator ? m_strName.Left(at) : m_strName;
    m_strRemainder = m_bHasSeparator ? m_strName.Mid(at + int(std::strlen(separator))) : CString();
}

CString CMenuItemGroup::GetMenuText() const
{
    return ReplaceCharWithText(m_strName, '&', "&&");
}

CMenuItemNode* CMenuItemGroup::FirstCommand()
{
    if (IsCommand()) return this;
    return m_children.empty() ? nullptr : m_children.front()->FirstCommand();
}

CMenuItemNode* CMenuItemGroup::FindByText(LPCTSTR text)
{
    if (CMenuItemNode* found = CMenuItemNode::FindByText(text)) return found;
    for (auto& child : m_children)
        if (CMenuItemNode* found = child->FindByText(text)) return found;
    return nullptr;
}

CMenuItemNode* CMenuItemGroup::FindByCommand(int commandId)
{
    if (CMenuItemNode* found = CMenuItemNode::FindByCommand(commandId)) return found;
    for (auto& child : m_children)
        if (CMenuItemNode* found = child->FindByCommand(commandId)) return found;
    return nullptr;
}

void CMenuItemGroup::Group()
{
    // The gathering below looks only at neighbours, so it depends on this order.
    std::stable_sort(m_children.begin(), m_children.end(), [](const auto& a, const auto& b) {
        return CompareNumericPrefix(a->GetText(), b->GetText()) < 0;
    });
    // With "A - B - C" and "A - D" the run is 0 to 2: a group "A" takes both, renamed "B - C" and
    // "D", and its own grouping then puts "C" into a group "B".
    for (size_t i = 0; i < m_children.size(); ++i) {
        if (!HasSeparator(m_children[i].get())) continue;
        const CString groupPart = AsGroup(m_children[i].get())->m_strGroupPart;
        size_t end = i + 1;
        while (end < m_children.size() && HasSeparator(m_children[end].get()) &&
               CompareNumericPrefix(AsGroup(m_children[end].get())->m_strGroupPart, groupPart) == 0)
            ++end;

        std::vector<int> kinds;
        for (size_t member = i; member < end; ++member)
            kinds.push_back(AsGroup(m_children[member].get())->m_nKind);
        const int kind = CombinedLinkKind(kinds);
        // A combined kind of 0 is stored as -1, the default kind of a group.
        auto group = std::make_unique<CMenuItemGroup>(groupPart, kind == 0 ? -1 : kind);
        for (size_t member = i; member < end; ++member) {
            CMenuItemGroup* moved = AsGroup(m_children[member].get());
            // SetName rewrites m_strRemainder, so it is given a copy and not a pointer into that
            // member.
            moved->SetName(CString(moved->m_strRemainder));
            group->m_children.push_back(std::move(m_children[member]));
        }
        // Each member has lost one separator by now, so the recursion ends.
        group->Group();
        // The slots of the run are null after the moves. All but the first are removed, and that
        // one receives the group, so the loop goes on with the child after the run.
        m_children.erase(m_children.begin() + std::ptrdiff_t(i) + 1,
                         m_children.begin() + std::ptrdiff_t(end));
        m_children[i] = std::move(group);
    }
}

CMenuCommandItem::CMenuCommandItem(LPCTSTR name, int kind, int commandId)
    : CMenuItemGroup(name, kind), m_nCommandId(commandId)
{
    m_bCommand = TRUE;
}

void CMenuItemList::Add(std::unique_ptr<CMenuItemNode> item, CMenuItemGroup* parent)
{
    if (!m_pRoot) m_pRoot = std::make_unique<CMenuItemGroup>("", -1);
    if (parent == nullptr) parent = m_pRoot.get();
    m_items.push_back(item.get());
    parent->m_children.push_back(std::move(item));
}

void CMenuItemList::Clear()
{
    // Destroys every node in the tree, which leaves the pointers in m_items dangling until they
    // are dropped next.
    m_pRoot.reset();
    m_items.clear();
    m_bGrouped = FALSE;
}

void CMenuItemList::BuildGroups()
{
    if (m_bGrouped) return;
    if (m_pRoot) m_pRoot->Group();
    m_bGrouped = TRUE;
}

CMenuItemNode* CMenuItemList::GetItemByCommand(int commandId) const
{
    // Computed in 64 bits so that the subtraction cannot overflow. With a first id of 100 and
    // three items, 102 gives the third item and 103 gives null.
    const long long index = (long long)commandId - m_nFirstCommandId;
    return index >= 0 && index < (long long)m_items.size() ? m_items[size_t(index)] : nullptr;
}
