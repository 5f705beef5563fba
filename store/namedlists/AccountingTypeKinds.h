#pragma once
// The expense, income and vaccination type lists: plain names whose items carry nothing but their
// kind's code (57, 58, 59), kept in the list's per-name number map. They differ in their words, their
// built-in names (shared vocabulary: the follow-ups book their accounting records under them) and how
// their defaults are merged into an existing list.

#include "store/namedlists/NameListItem.h"
#include "store/namedlists/NameListKinds.h"

class CAccountingTypeItem : public CNameListItem
{
    DECLARE_DYNAMIC(CAccountingTypeItem)
public:
    // The kind's code, in the item's number.
    void Reset() override { m_nPictureKind = m_nCode; }
    int GetCode() const { return m_nCode; }

protected:
    explicit CAccountingTypeItem(int code) : m_nCode(code) { Reset(); }

private:
    int m_nCode;
};

#define PELLIDOR_ACCOUNTING_TYPE_ITEM(name, code)                                                            \
    class name : public CAccountingTypeItem                                                                  \
    {                                                                                                        \
        DECLARE_DYNCREATE(name)                                                                              \
    public:                                                                                                  \
        static constexpr int kCode = code;                                                                   \
        name() : CAccountingTypeItem(kCode) {}                                                               \
        CConfigObject* Clone() const override;                                                               \
    };

PELLIDOR_ACCOUNTING_TYPE_ITEM(CExpenseTypeItem, 57)
PELLIDOR_ACCOUNTING_TYPE_ITEM(CIncomeTypeItem, 58)
PELLIDOR_ACCOUNTING_TYPE_ITEM(CVaccinationTypeItem, 59)

#undef PELLIDOR_ACCOUNTING_TYPE_ITEM

class CAccountingTypeKind : public CNameListKind
{
    DECLARE_DYNAMIC(CAccountingTypeKind)
public:
    // How the defaults join a list that holds entries already.
    enum EMerge
    {
        // Every missing default is added; entries are kept whatever their text.
        kAddMissing,
        // Every missing default is added, and one whose text its item refuses is written afresh.
        kAddMissingRepairing,
        // Only an empty list takes the defaults.
        kOnlyWhenEmpty,
    };

    void AddDefaults(LPARAM context) override;
    // The built-in names, which can be neither edited, renamed nor deleted.
    void GetFixedNames(CStringArray& names) const override;
    void GetInternalNames(CStringArray& names) const override { GetFixedNames(names); }
    // The types are names only; their buttons name a type (none for vaccination types).
    BOOL HasItemProperties() const override { return FALSE; }
    CString GetButtonWord() const override { return m_strButtonWord; }

protected:
    CAccountingTypeKind(int configurationKind, CRuntimeClass* itemClass, LPCTSTR singular, LPCTSTR plural,
                        LPCTSTR help, LPCTSTR defaults, LPCTSTR builtIn, BOOL substitute, EMerge merge,
                        LPCTSTR buttonWord);

private:
    // The names of a comma list, substituted when the kind's are.
    void Names(LPCTSTR commaList, CStringArray& names) const;

    CString m_strDefaults;
    CString m_strBuiltIn;
    BOOL m_bSubstitute;
    EMerge m_merge;
    CString m_strButtonWord;
};

#define PELLIDOR_ACCOUNTING_TYPE_KIND(name)                                                                  \
    class name : public CAccountingTypeKind                                                                  \
    {                                                                                                        \
        DECLARE_DYNAMIC(name)                                                                                \
    public:                                                                                                  \
        name();                                                                                              \
    };

PELLIDOR_ACCOUNTING_TYPE_KIND(CExpenseTypeKind)
PELLIDOR_ACCOUNTING_TYPE_KIND(CIncomeTypeKind)
PELLIDOR_ACCOUNTING_TYPE_KIND(CVaccinationTypeKind)

#undef PELLIDOR_ACCOUNTING_TYPE_KIND
