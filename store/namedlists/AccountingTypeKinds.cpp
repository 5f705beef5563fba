#include "store/namedlists/AccountingTypeKinds.h"

#include "text/Split.h"
#include "text/TermTable.h"

#include <memory>

IMPLEMENT_DYNAMIC(CAccountingTypeItem, CNameListItem)
IMPLEMENT_DYNAMIC(CAccountingTypeKind, CNameListKind)
IMPLEMENT_DYNAMIC(CExpenseTypeKind, CAccountingTypeKind)
IMPLEMENT_DYNAMIC(CIncomeTypeKind, CAccountingTypeKind)
IMPLEMENT_DYNAMIC(CVaccinationTypeKind, CAccountingTypeKind)

#define PELLIDOR_ACCOUNTING_TYPE_ITEM_BODY(name)                                                             \
    IMPLEMENT_DYNCREATE(name, CAccountingTypeItem)                                                           \
    CConfigObject* name::Clone() const                                                                       \
    {                                                                                                        \
        return new name();                                                                                   \
    }

PELLIDOR_ACCOUNTING_TYPE_ITEM_BODY(CExpenseTypeItem)
PELLIDOR_ACCOUNTING_TYPE_ITEM_BODY(CIncomeTypeItem)
PELLIDOR_ACCOUNTING_TYPE_ITEM_BODY(CVaccinationTypeItem)

CAccountingTypeKind::CAccountingTypeKind(int configurationKind, CRuntimeClass* itemClass, LPCTSTR singular,
                                         LPCTSTR plural, LPCTSTR help, LPCTSTR defaults, LPCTSTR builtIn,
                                         BOOL substitute, EMerge merge, LPCTSTR buttonWord)
    : CNameListKind(configurationKind, itemClass, singular, plural, help, defaults, substitute),
      m_strDefaults(defaults), m_strBuiltIn(builtIn), m_bSubstitute(substitute), m_merge(merge),
      m_strButtonWord(buttonWord)
{
}

void CAccountingTypeKind::Names(LPCTSTR commaList, CStringArray& names) const
{
    names.RemoveAll();
    CStringArray pieces;
    SplitStringAt(commaList, pieces, ',');
    for (INT_PTR i = 0; i < pieces.GetSize(); ++i)
        names.Add(m_bSubstitute ? SubstitutedTerms(pieces[i]) : pieces[i]);
}

void CAccountingTypeKind::AddDefaults(LPARAM context)
{
    if (m_merge == kOnlyWhenEmpty) {
        CNameListKind::AddDefaults(context);
        return;
    }
    std::unique_ptr<CConfigItem> item = CreateItem();
    item->Reset();
    const CString freshText = item->ToText();
    const int code = item->m_nPictureKind;
    CStringArray names;
    Names(m_strDefaults, names);
    for (INT_PTR i = 0; i < names.GetSize(); ++i) {
        CString text;
        if (m_items.Lookup(names[i], text) && (m_merge == kAddMissing || item->FromText(text))) continue;
        SetItem(names[i], freshText, code);
    }
}

void CAccountingTypeKind::GetFixedNames(CStringArray& names) const
{
    Names(m_strBuiltIn, names);
}

CExpenseTypeKind::CExpenseTypeKind()
    : CAccountingTypeKind(16, RUNTIME_CLASS(CExpenseTypeItem), "Expense Type", "Expense Types",
                          "Expense types are simply names that describe different categories of expenditure."
                          "\r\n\r\n"
                          "When you add an accounting record for an expense, you assign it an expense type. "
                          "This can then be used later e.g. to sort lists of accounting records according to "
                          "category.",
                          "Misc Expense,~Child~/~Animal~ Purchase,Stud Fee Expense,Vet Fee,Show Fee,Interest,"
                          "Bank Charges,Food,Advertisement,Boarding Fees,Travel,Supplies",
                          "Misc Expense,Vet Fee,Show Fee,~Child~/~Animal~ Purchase,Stud Fee Expense,Interest,"
                          "Bank Charges",
                          TRUE, kAddMissing, "Type")
{
}

CIncomeTypeKind::CIncomeTypeKind()
    : CAccountingTypeKind(
          17, RUNTIME_CLASS(CIncomeTypeItem), "Income Type", "Income Types",
          "Income types are simply names that describe different categories of income. When "
          "you add an accounting record for an income item, you assign it an income type. This "
          "can then be used later e.g. to sort lists of accounting records according to "
          "category.",
          "Misc Income,Stud Fee Income,~Child~/~Animal~ Sale,Boarding Fees,Interest,Prize Money",
          "Misc Income,~Child~/~Animal~ Sale,Stud Fee Income,Interest,Prize Money", TRUE,
          kAddMissingRepairing, "Type")
{
}

CVaccinationTypeKind::CVaccinationTypeKind()
    : CAccountingTypeKind(
          18, RUNTIME_CLASS(CVaccinationTypeItem), "Vaccination Type", "Vaccination Types",
          "This list of vaccination types may be ~customised~ by selecting Vaccination Types... "
          "from the Configure menu.",
          "Ringworm,Scurvy,Bacterial Podermatitis", "", FALSE, kOnlyWhenEmpty, "")
{
}
