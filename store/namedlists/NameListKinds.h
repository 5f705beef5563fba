#pragma once
// The six plain name lists of the breeding database: registering bodies, the show records' placings,
// class types, kinds of show and show statuses, and the contact titles. They differ only in their
// words, their default names and whether the defaults carry term placeholders.

#include "store/namedlists/DocumentItemTypes.h"

#include <memory>

class CNameListKind : public CDatabaseItemType
{
    DECLARE_DYNAMIC(CNameListKind)
public:
    // Fills the list with the default names while it is empty, each with the text "a1,1,a" and no
    // picture. Nothing is marked modified: a document that only regained its defaults is unchanged.
    void AddDefaults(LPARAM context) override;

    // The number by which the database finds this list for resetting and importing configuration data.
    int GetConfigurationKind() const { return m_nConfigurationKind; }
    // A new item of the list's class.
    std::unique_ptr<CConfigItem> CreateItem() const;
    CRuntimeClass* GetItemClass() const override { return m_pItemClass; }
    BOOL AllowsWideNames() const override { return TRUE; }

protected:
    CNameListKind(int configurationKind, CRuntimeClass* itemClass, LPCTSTR singular, LPCTSTR plural,
                  LPCTSTR help, LPCTSTR defaults, BOOL substituteDefaults);

private:
    int m_nConfigurationKind;
    CRuntimeClass* m_pItemClass;
    CString m_strDefaults;
    BOOL m_bSubstituteDefaults;
};

#define PELLIDOR_NAME_LIST_KIND(name)                                                                        \
    class name : public CNameListKind                                                                        \
    {                                                                                                        \
        DECLARE_DYNAMIC(name)                                                                                \
    public:                                                                                                  \
        name();                                                                                              \
    };

PELLIDOR_NAME_LIST_KIND(CRegisteringBodyKind)
PELLIDOR_NAME_LIST_KIND(CPlacingKind)
PELLIDOR_NAME_LIST_KIND(CClassTypeKind)
PELLIDOR_NAME_LIST_KIND(CKindOfShowKind)
PELLIDOR_NAME_LIST_KIND(CShowStatusKind)
// The titles the contact entry pages offer (Mr, Mrs, Dr ...).
PELLIDOR_NAME_LIST_KIND(CContactTitleKind)

#undef PELLIDOR_NAME_LIST_KIND
