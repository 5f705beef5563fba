/*
 * Hands a list's maps and singular name to the general item functions, with a temporary item
 * object made from the list's class for the length of one call. Creating, editing and checking
 * mark the holder through SetModified only after the general function returned TRUE. The two
 * checks take a create function whose parameters have no place for the list, so CCheckingList puts
 * it in g_creatingList, where CreateInCheckedList picks it up.
 */
#include "ui/config/gui/NamedListCommands.h"

#include "persist/ConfigItem.h"
#include "ui/config/gui/NamedItemOperations.h"

#include <memory>

namespace {

// Null when the list has no item class, so test the result before use. The cast is unchecked: the
// class a list gives must derive from CConfigItem.
std::unique_ptr<CConfigItem> NewItemOf(const CNamedItemType& list)
{
    CRuntimeClass* itemClass = list.GetItemClass();
    return std::unique_ptr<CConfigItem>(itemClass ? static_cast<CConfigItem*>(itemClass->CreateObject())
                                                  : nullptr);
}

// The list whose create operation the checks call; the checks run on the user-interface thread one
// at a time, so the list is held only while one runs.
CNamedItemType* g_creatingList = nullptr;

// Needs a live CCheckingList, since g_creatingList is dereferenced untested. It leaves the marking
// to the function that started the check.
BOOL CreateInCheckedList(LPCTSTR name, CWnd* parent, CNamedStringMap& items, CNamedPictureMap& pictures,
                         NamedItemDefaultText defaultText, LPARAM context, LPARAM extra)
{
    std::unique_ptr<CConfigItem> item = NewItemOf(*g_creatingList);
    if (!item) return FALSE;
    return NewNamedItem(name, parent, g_creatingList->GetSingularName(), *item, items, pictures, defaultText,
                        context, extra);
}

// Restores the previous list instead of null, so a check nested in another gives the outer one its
// list back.
class CCheckingList
{
public:
    explicit CCheckingList(CNamedItemType& list) : m_previous(g_creatingList) { g_creatingList = &list; }
    ~CCheckingList() { g_creatingList = m_previous; }
    CCheckingList(const CCheckingList&) = delete;
    CCheckingList& operator=(const CCheckingList&) = delete;

private:
    CNamedItemType* m_previous;
};

} // namespace

BOOL PromptNewListName(CNamedItemType& list, CString& name, CWnd* parent)
{
    return NewNamedItemPrompt(name, parent, list.GetSingularName(), list.m_items, list.AllowsWideNames());
}

BOOL NewListItem(CNamedItemType& list, LPCTSTR name, CWnd* parent, LPARAM context, LPARAM extra)
{
    std::unique_ptr<CConfigItem> item = NewItemOf(list);
    if (!item || !NewNamedItem(name, parent, list.GetSingularName(), *item, list.m_items, list.m_pictures,
                               nullptr, context, extra))
        return FALSE;
    list.SetModified(context);
    return TRUE;
}

BOOL EditListItem(CNamedItemType& list, LPCTSTR name, CWnd* parent, LPARAM context, LPARAM extra)
{
    std::unique_ptr<CConfigItem> item = NewItemOf(list);
    CStringArray fixed;
    list.GetFixedNames(fixed);
    // The null test must stay first: it keeps *item from being evaluated without an object.
    if (!item || !EditNamedItem(fixed, name, parent, list.GetSingularName(), *item, list.m_items,
                                list.m_pictures, nullptr, context, extra))
        return FALSE;
    list.SetModified(context);
    return TRUE;
}

BOOL CheckListItem(CNamedItemType& list, LPCTSTR name, CWnd* parent, LPARAM context, LPARAM extra)
{
    const CCheckingList checking(list);
    if (!CheckNamedItemExists(name, parent, list.GetSingularName(), CreateInCheckedList, list.m_items,
                              list.m_pictures, nullptr, context, extra))
        return FALSE;
    list.SetModified(context);
    return TRUE;
}

BOOL DDV_ListItemExists(CNamedItemType& list, LPCTSTR name, CDataExchange* pDX, int nIDC, LPARAM context,
                        LPARAM extra)
{
    // The destructor also restores the pointer when validation leaves by an exception, as
    // CDataExchange::Fail does.
    const CCheckingList checking(list);
    if (!DDV_NamedItemExists(name, pDX, nIDC, list.GetSingularName(), CreateInCheckedList, list.m_items,
                             list.m_pictures, nullptr, context, extra))
        return FALSE;
    list.SetModified(context);
    return TRUE;
}
