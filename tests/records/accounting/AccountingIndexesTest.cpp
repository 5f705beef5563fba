/*
 * Checks the indexes that CreateAccountingIndexes gives an accounting register, and the running
 * balances kept along them. The fixture attaches a register to a table; a test then creates the
 * indexes, adds records in committed transactions and reads back order or balances by index name.
 * Entry times come from the test clock, since the entry stamp decides the order of records whose
 * earlier keys are equal. Balances are handled as 64-bit hundredths, which the text and colour
 * functions take. The VAT term and the currency formats are shared beyond one test, so tests that
 * change them put them back.
 */
#include "records/accounting/AccountingBalances.h"
#include "records/accounting/AccountingFields.h"
#include "records/accounting/AccountingIndexes.h"
#include "records/accounting/AccountingMoney.h"
#include "records/accounting/AccountingSchema.h"
#include "persist/PreferenceValues.h"
#include "store/indexes/CustomColumn.h"
#include "store/indexes/RecordIndex.h"
#include "store/registers/Register.h"
#include "store/registers/RegisterTable.h"
#include "store/registers/TableTransaction.h"
#include "text/TermTable.h"
#include "values/Calendar.h"
#include "values/PartialDate.h"
#include "values/TimeOfDay.h"
#include "values/TimeOfDayValue.h"
#include "store/records/Record.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <tuple>
#include <vector>

using namespace accounting_fields;

namespace {

struct CAccountingIndexes : ::testing::Test
{
    CAccountingIndexes() { accounts.Attach(table, AccountingSchema()); }
    ~CAccountingIndexes() override { SetTimeOfDayForTests(NO_TIME); }

    // Adds a record of a transaction date, entered at `minutes` past midnight, with an amount when given,
    // in a transaction of its own.
    int Add(const CPartialDate& date, int minutes, int amountField = 0, const CCurrencyAmount& amount = {})
    {
        // The clock is set before the record is made, so its entry time is the given minute
        // whichever later step stamps it.
        SetTimeOfDayForTests(minutes);
        BeginTableTransaction(table, 0);
        CRecord* record = accounts.CreateRecord(nullptr, nullptr, 0, nullptr);
        record->SetFieldDate(kDate, date);
        record->SetFieldText(kCategory, "Vet Fee");
        // Field 0 stands for no amount, which leaves the record without gross, net or VAT.
        if (amountField) record->SetFieldCurrency(amountField, amount);
        // The number is read while the record is still in hand; after the commit only the number
        // is used.
        const int r = record->m_nRecordNumber;
        accounts.CommitNewRecord(record);
        EndTableTransaction(table, TRUE, 0, FALSE);
        return r;
    }
    // Adds a record of one gross amount on the income or the expense side, entered after the one before.
    int AddGross(int fieldId, std::int64_t hundredths)
    {
        CCurrencyAmount amount;
        EXPECT_TRUE(AmountFromHundredths(hundredths, amount));
        // Each call takes the next minute of the same day, so the entry time alone puts the
        // records in the order of the calls.
        return Add(CPartialDate(2026, 6, 1), ++m_nMinute, fieldId, amount);
    }
    std::vector<std::int64_t> Balances(LPCTSTR name)
    {
        CRecordIndex& index = Index(name);
        // The balances are brought up to date as far as the last position before they are read.
        // Each entry includes the ones above it, so 100.00 in and 40.00 out read as 10000 and
        // 6000.
        index.UpdateBalances(index.GetCount() - 1);
        std::vector<std::int64_t> out;
        for (int i = 0; i < index.GetCount(); ++i)
            out.push_back(ReadAccountingBalance(index.GetBalanceAt(i)));
        return out;
    }
    // The name must belong to an existing index, as the result of the search is dereferenced at
    // once; call CreateAccountingIndexes first.
    CRecordIndex& Index(LPCTSTR name) { return *static_cast<CRecordIndex*>(accounts.FindIndex(name)); }
    std::vector<CString> Names()
    {
        std::vector<CString> names;
        for (int i = 0; i < accounts.GetIndexCount(); ++i)
            names.push_back(accounts.GetIndex(i)->GetName());
        return names;
    }

    // The table is declared before the register attached to it, so the register is destroyed
    // first.
    CRegisterTable table;
    CRegister accounts;
    int m_nMinute = 0;
};

TEST_F(CAccountingIndexes, ANewDatabaseGetsTheTwelveIndexesInOrderAndASecondRunAddsNone)
{
    CreateAccountingIndexes(accounts);
    const std::vector<CString> expected = {
        "",           "bydatenet", "bydatevat",         "bypaiddatevat",    "byanimal",       "bypayee",
        "bycategory", "subset",    "s-ac-all-byanimal", "s-ac-all-bypayee", "bycreationdate", "byupdatedate"};
    EXPECT_EQ(Names(), expected);
    CreateAccountingIndexes(accounts);
    EXPECT_EQ(Names(), expected);
    for (const CString& name : expected) {
        const CIndexItemList& keys = Index(name).m_sortKeys;
        // At least three keys: one or more of the index's own, then the entry date and time, which
        // settle ties between records equal in the earlier keys.
        ASSERT_GE(keys.GetSize(), 3) << name;
        const INT_PTR n = keys.GetSize();
        EXPECT_EQ(keys.GetItem(n - 2)->m_nFieldId, kDateEntered) << name;
        EXPECT_EQ(keys.GetItem(n - 1)->m_nFieldId, kTimeEntered) << name;
        EXPECT_TRUE(keys.GetItem(n - 2)->m_bAscending && keys.GetItem(n - 1)->m_bAscending) << name;
    }
    EXPECT_EQ(Index("bypaiddatevat").m_sortKeys.GetItem(0)->m_nFieldId, kDatePaid);
    // The latest come first in this index, though its closing entry keys still ascend.
    EXPECT_EQ(Index("bycreationdate").m_sortKeys.GetItem(0)->m_bAscending, 0);
    EXPECT_EQ(Index("bycategory").m_sortKeys.GetItem(1)->m_nFieldId, kDate);
    EXPECT_EQ(Index("subset").m_nImageNumber, 37);
    EXPECT_EQ(Index("s-ac-all-bypayee").m_nImageNumber, 35);
    // The record-date lists end with the user flags; the others with their last field.
    for (const auto& [name, label, content] :
         {std::tuple<LPCTSTR, LPCTSTR, LPCTSTR>{"bycreationdate", "Attributes", "<UserAttributes>"},
          {"byupdatedate", "Attributes", "<UserAttributes>"},
          {"bycategory", "", ""}}) {
        const CColumnList& columns = Index(name).m_columns;
        ASSERT_GT(columns.GetSize(), 0) << name;
        const CCustomColumn* last = columns.GetColumn(columns.GetSize() - 1);
        EXPECT_STREQ(last->m_strLabel, label) << name;
        EXPECT_STREQ(last->m_strTemplate, content) << name;
    }
}

TEST_F(CAccountingIndexes, TheDefaultIndexIsCaptionedAgainInTheTermsOfTheMoment)
{
    AddTerm("VAT", "VAT", 0);
    CreateAccountingIndexes(accounts);
    EXPECT_STREQ(Index("").m_strDescription, "Gross by date (VAT)");
    // Two captions are spoiled: the default index's must be rebuilt by the next run, while the one
    // by animal must survive it.
    Index("").m_strDescription = "changed";
    Index("byanimal").m_strDescription = "changed";
    AddTerm("VAT", "Tax", 0);
    CreateAccountingIndexes(accounts);
    EXPECT_STREQ(Index("").m_strDescription, "Gross by date (Tax)");
    EXPECT_STREQ(Index("bydatevat").m_strDescription, "Tax by date");
    EXPECT_STREQ(Index("bypayee").m_strDescription, "By Contact");
    // Captioned only when made: the user may rename it.
    EXPECT_STREQ(Index("byanimal").m_strDescription, "changed");
    AddTerm("VAT", "VAT", 0);
}

TEST_F(CAccountingIndexes, RecordsOfOneDateKeepTheirOrderOfEntry)
{
    CreateAccountingIndexes(accounts);
    // The records are added in the reverse of the expected order, so an index that merely kept the
    // order of adding would fail. Expected are 1 May at 10:00, 1 May at 11:40, then 2 May.
    const int late = Add(CPartialDate(2026, 5, 2), 900);
    const int second = Add(CPartialDate(2026, 5, 1), 700);
    const int first = Add(CPartialDate(2026, 5, 1), 600);
    CRecordIndex& byDate = Index("");
    ASSERT_EQ(byDate.GetCount(), 3);
    EXPECT_EQ(byDate.GetAt(0), first);
    EXPECT_EQ(byDate.GetAt(1), second);
    EXPECT_EQ(byDate.GetAt(2), late);
}

TEST_F(CAccountingIndexes, RunningBalancesAddIncomeAndSubtractExpensesExactly)
{
    CreateAccountingIndexes(accounts);
    EXPECT_EQ(Index("").GetBalanceColumn(), kGrossBalance);
    EXPECT_EQ(Index("bydatenet").GetBalanceColumn(), kNetBalance);
    EXPECT_EQ(Index("bypaiddatevat").GetBalanceColumn(), kVatBalance);
    AddGross(kGrossIncome, 10000);
    AddGross(kGrossExpense, 4000);
    EXPECT_EQ(Balances(""), (std::vector<std::int64_t>{10000, 6000}));
    // Records without a net amount still have a place in the net index and carry its balance on
    // unchanged at 0.
    EXPECT_EQ(Balances("bydatenet"), (std::vector<std::int64_t>{0, 0})) << "no net amounts";
    // Beyond what one amount holds, the balance stays exact.
    AddGross(kGrossIncome, 999999999);
    // Each of these two is the largest single amount, 9,999,999.99; with the 60.00 already there
    // the total is 20,000,059.98.
    AddGross(kGrossIncome, 999999999);
    EXPECT_EQ(Balances("").back(), 6000 + 2 * 999999999);
    // The checks that follow are EXPECTs, which do not leave the test when they fail, so the line
    // that restores the format is still reached.
    const CString saved = PositiveListCurrencyFormat;
    PositiveListCurrencyFormat = "X.Y";
    EXPECT_STREQ(AccountingBalanceText(Balances("").back()), "20,000,059.98");
    // A printed report shows a stored balance in the same words.
    CRecordIndex& gross = Index("");
    EXPECT_STREQ(
        accounts.GetPrototype()->GetBalanceEmptyText(kGrossBalance, gross.GetBalanceAt(gross.GetCount() - 1)),
        "20,000,059.98");
    PositiveListCurrencyFormat = saved;
}

TEST(AccountingBalanceNames, CaptionsKeysAndColours)
{
    AddTerm("VAT", "VAT", 0);
    EXPECT_STREQ(AccountingBalanceKey(kGrossBalance), "GrossBalance");
    EXPECT_STREQ(AccountingBalanceKey(kVatBalance), "VATBalance");
    EXPECT_STREQ(AccountingBalanceCaption(kVatBalance), "VAT Balance");
    // Neither 3 nor -1 is a balance column, and both must give empty text rather than another
    // column's name.
    EXPECT_TRUE(AccountingBalanceCaption(3).IsEmpty());
    EXPECT_TRUE(AccountingBalanceKey(3).IsEmpty());
    EXPECT_TRUE(AccountingBalanceKey(-1).IsEmpty());

    const CString positive = PositiveListCurrencyFormat, negative = NegativeListCurrencyFormat;
    const COLORREF normal = RGB(1, 2, 3);
    PositiveListCurrencyFormat = "SX.Y";
    // The part after # names a colour and does not show in the text: -123456 becomes a minus, the
    // pound sign and 1,234.56, to be drawn in red.
    NegativeListCurrencyFormat = "-SX.Y#red";
    EXPECT_EQ(AccountingBalanceColour(-1, normal), RGB(255, 0, 0));
    // Zero goes by the positive format, which names no colour at this point, so the caller's
    // normal colour comes back.
    EXPECT_EQ(AccountingBalanceColour(0, normal), normal);
    // The literal is split after the pound sign because a hex escape takes in the hex digits that
    // follow it and would swallow the 1.
    EXPECT_STREQ(AccountingBalanceText(-123456), "-\xA3"
                                                 "1,234.56");
    NegativeListCurrencyFormat = "(SX.Y)#green";
    EXPECT_EQ(AccountingBalanceColour(-5, normal), RGB(0, 147, 0));
    PositiveListCurrencyFormat = "SX.Y#blue";
    EXPECT_EQ(AccountingBalanceColour(5, normal), RGB(0, 0, 255));
    PositiveListCurrencyFormat = positive;
    NegativeListCurrencyFormat = negative;
}

} // namespace
