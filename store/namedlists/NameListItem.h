#pragma once
// The items of the plain name lists (registering bodies, placings, class types, kinds of show, show
// statuses, contact titles): an item is nothing but its name, so its property text is always "a1,1,a" and it
// has no picture and no properties to edit.

#include "persist/ConfigItem.h"

class CNameListItem : public CConfigItem
{
    DECLARE_DYNAMIC(CNameListItem)
public:
    CConfigObject* Clone() const override;
    BOOL IsEqual(const CConfigObject* other) const override;
    void Reset() override {}
    CString ToText() const override;
    BOOL FromText(LPCTSTR text) override;
    CString GetDescription() const override { return CString(); }
    BOOL Edit(CWnd*, LPCTSTR, BOOL, LPARAM, LPARAM) override { return TRUE; }
};

// One class per list, so that each list's items are made by their own run-time class.
#define PELLIDOR_NAME_LIST_ITEM(name)                                                                        \
    class name : public CNameListItem                                                                        \
    {                                                                                                        \
        DECLARE_DYNCREATE(name)                                                                              \
    public:                                                                                                  \
        CConfigObject* Clone() const override;                                                               \
    };

PELLIDOR_NAME_LIST_ITEM(CRegisteringBodyItem)
PELLIDOR_NAME_LIST_ITEM(CPlacingItem)
PELLIDOR_NAME_LIST_ITEM(CClassTypeItem)
PELLIDOR_NAME_LIST_ITEM(CKindOfShowItem)
PELLIDOR_NAME_LIST_ITEM(CShowStatusItem)
PELLIDOR_NAME_LIST_ITEM(CContactTitleItem)

#undef PELLIDOR_NAME_LIST_ITEM
