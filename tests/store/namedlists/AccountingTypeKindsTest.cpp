#include "store/namedlists/AccountingTypeKinds.h"

#include "persist/CommaText.h"
#include "text/TermTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

// The entries' names sorted; each entry's text and code checked.
std::vector<std::string> Entries(const CNamedItemType& list, const char* text, int code)
{
    std::vector<std::string> names;
    for (POSITION pos = list.m_items.GetStartPosition(); pos;) {
        CString name, stored;
        list.m_items.GetNextAssoc(pos, name, stored);
        EXPECT_STREQ(stored, text) << name.GetString();
        EXPECT_EQ(list.GetPicture(name), code) << name.GetString();
        names.push_back(name.GetString());
    }
    std::sort(names.begin(), names.end());
    return names;
}

struct AccountingTypeKinds : ::testing::Test
{
    AccountingTypeKinds()
    {
        m_savedTerms = GetTermTable();
        AddTerm("Child", "Pup", 0);
        AddTerm("Animal", "Cavy", 0);
    }
    ~AccountingTypeKinds() override { GetTermTable() = m_savedTerms; }

    CNamedStringMap m_savedTerms;
    CExpenseTypeKind expenses;
    CIncomeTypeKind incomes;
    CVaccinationTypeKind vaccinations;
};

TEST_F(AccountingTypeKinds, ANewListHoldsItsDefaultsInTheUsersWordsWithItsCode)
{
    expenses.AddDefaults(0);
    incomes.AddDefaults(0);
    vaccinations.AddDefaults(0);
    EXPECT_EQ(Entries(expenses, "a1,1,a", 57),
              (std::vector<std::string>{"Advertisement", "Bank Charges", "Boarding Fees", "Food", "Interest",
                                        "Misc Expense", "Pup/Cavy Purchase", "Show Fee", "Stud Fee Expense",
                                        "Supplies", "Travel", "Vet Fee"}));
    EXPECT_EQ(Entries(incomes, "a1,1,a", 58),
              (std::vector<std::string>{"Boarding Fees", "Interest", "Misc Income", "Prize Money",
                                        "Pup/Cavy Sale", "Stud Fee Income"}));
    EXPECT_EQ(Entries(vaccinations, "a1,1,a", 59),
              (std::vector<std::string>{"Bacterial Podermatitis", "Ringworm", "Scurvy"}));
    EXPECT_STREQ(expenses.GetPluralName(), "Expense Types");
    EXPECT_STREQ(incomes.GetSingularName(), "Income Type");
    EXPECT_STREQ(vaccinations.GetPluralName(), "Vaccination Types");
    EXPECT_EQ(expenses.GetConfigurationKind(), 16);
    EXPECT_EQ(incomes.GetConfigurationKind(), 17);
    EXPECT_EQ(vaccinations.GetConfigurationKind(), 18);
}

TEST_F(AccountingTypeKinds, EachListMergesItsDefaultsByItsOwnRule)
{
    expenses.AddDefaults(0);
    incomes.AddDefaults(0);
    vaccinations.AddDefaults(0);
    CStringArray two;
    two.Add("a");
    two.Add("b");
    const CString twoElements = EncodeStringList(two);
    expenses.m_items.RemoveKey("Food");
    expenses.m_items.SetAt("Interest", twoElements);
    incomes.m_items.RemoveKey("Boarding Fees");
    incomes.m_items.SetAt("Interest", twoElements);
    vaccinations.m_items.RemoveKey("Scurvy");

    expenses.AddDefaults(0);
    incomes.AddDefaults(0);
    vaccinations.AddDefaults(0);
    CString text;
    EXPECT_TRUE(expenses.m_items.Lookup("Food", text));
    EXPECT_TRUE(expenses.m_items.Lookup("Interest", text) && text == twoElements)
        << "an expense entry is kept";
    EXPECT_TRUE(incomes.m_items.Lookup("Boarding Fees", text));
    EXPECT_TRUE(incomes.m_items.Lookup("Interest", text) && text == "a1,1,a")
        << "an income entry is rewritten";
    EXPECT_FALSE(vaccinations.m_items.Lookup("Scurvy", text)) << "an edited vaccination list is kept";

    vaccinations.RemoveAll();
    vaccinations.AddDefaults(0);
    EXPECT_EQ(vaccinations.GetCount(), 3);
}

TEST_F(AccountingTypeKinds, BuiltInNamesAndItems)
{
    CStringArray fixed, internal;
    expenses.GetFixedNames(fixed);
    expenses.GetInternalNames(internal);
    const char* const expenseNames[] = {"Misc Expense",     "Vet Fee",  "Show Fee",    "Pup/Cavy Purchase",
                                        "Stud Fee Expense", "Interest", "Bank Charges"};
    ASSERT_EQ(fixed.GetSize(), 7);
    for (int i = 0; i < 7; ++i) {
        EXPECT_STREQ(fixed[i], expenseNames[i]);
        EXPECT_STREQ(internal[i], expenseNames[i]);
    }
    incomes.GetFixedNames(fixed);
    ASSERT_EQ(fixed.GetSize(), 5);
    EXPECT_STREQ(fixed[1], "Pup/Cavy Sale");
    vaccinations.GetFixedNames(fixed);
    EXPECT_EQ(fixed.GetSize(), 0);
    EXPECT_EQ(expenses.GetButtonWord(), "Type");
    EXPECT_EQ(incomes.GetButtonWord(), "Type");
    EXPECT_TRUE(vaccinations.GetButtonWord().IsEmpty());

    // Items are made by their class, carry their code and accept only the one-letter text.
    std::unique_ptr<CConfigItem> item = expenses.CreateItem();
    EXPECT_TRUE(item->IsKindOf(RUNTIME_CLASS(CConfigItem)));
    EXPECT_TRUE(item->IsKindOf(RUNTIME_CLASS(CExpenseTypeItem)));
    EXPECT_EQ(static_cast<CAccountingTypeItem*>(item.get())->GetCode(), 57);
    EXPECT_STREQ(item->ToText(), "a1,1,a");
    EXPECT_FALSE(item->FromText("a1,1,b"));
    EXPECT_TRUE(item->FromText("a1,1,a"));
    std::unique_ptr<CConfigObject> copy(item->Clone());
    EXPECT_TRUE(copy->IsEqual(item.get()));
    CIncomeTypeItem income;
    EXPECT_FALSE(income.IsEqual(item.get())) << "another kind";
    EXPECT_EQ(income.m_nPictureKind, 58);
}

} // namespace
