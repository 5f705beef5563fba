/*
 * Loads the sample accounting entries into newly attached registers and checks their amounts,
 * flags, links and texts. The links and the default indexes are set up first, then a map of terms
 * supplies the years, names and words that the samples are made from. All entries are added in one
 * transaction, and the checks read them back by record number. A second, separate test compares
 * the summary template.
 */
#include "records/accounting/AccountingFields.h"
#include "records/accounting/AccountingMoney.h"
#include "records/accounting/AccountingRecord.h"
#include "records/accounting/AccountingSchema.h"
#include "records/animals/AnimalRegistration.h"
#include "records/animals/AnimalSchema.h"
#include "records/contacts/ContactFields.h"
#include "records/contacts/ContactRegistration.h"
#include "records/contacts/ContactSchema.h"
#include "store/registers/Register.h"
#include "store/registers/RegisterLinks.h"
#include "store/registers/RegisterTable.h"
#include "store/registers/TableTransaction.h"
#include "store/schema/LinkedRecords.h"
#include "text/NamedStringMap.h"
#include "values/PartialDate.h"

#include <gtest/gtest.h>

using namespace accounting_fields;

namespace {

// Hundredths of the amount, or -1 when it is empty.
std::int64_t Hundredths(CRecord& record, int fieldId)
{
    // Emptiness is tested first, so a missing amount gives -1 and cannot be mistaken for an amount
    // of zero.
    if (record.IsFieldEmpty(fieldId, CFieldType::kCurrentValues)) return -1;
    return AmountHundredths(record.GetFieldPair(fieldId, CFieldType::kCurrentValues));
}

TEST(AccountingSamples, TwentyRecordsEachOnItsOwnSideLinkedToTheSampleContactsAndAnimals)
{
    CRegisterTable table;
    CRegister contacts, animals, accounts;
    contacts.Attach(table, ContactSchema());
    animals.Attach(table, AnimalSchema());
    accounts.Attach(table, AccountingSchema());
    CRegisterLinks links(table);
    SetLinkedRecords(&links);
    CreateContactDefaultIndexes(contacts);
    CreateAnimalDefaultIndexes(animals);

    CNamedStringMap terms;
    // The values come back in the checks below. Child and Animal give the category "Pup/Cavy
    // Sale", "Ch " with its trailing space and "Pepper" give "Ch Pepper", and the last part of the
    // name split by ^ is the surname Judd.
    for (const auto& [key, value] : {std::pair<LPCTSTR, LPCTSTR>{"Y1", "2021"},
                                     {"Y2", "2020"},
                                     {"Y3", "2019"},
                                     {"Y4", "2018"},
                                     {"pricemultiplier", ""},
                                     {"animal11name", "Biscuit"},
                                     {"animal21title", "Ch "},
                                     {"animal21name", "Pepper"},
                                     {"DomesticBreeder3Name", "Mrs^Ann^Judd"},
                                     {"Child", "Pup"},
                                     {"Animal", "Cavy"}})
        terms.SetAt(key, value);
    BeginTableTransaction(table, 0);
    // The test adds no contacts or animals itself; those that the entries link to are expected to
    // be in their registers after this call.
    CAccountingRecord().AddSampleData(accounts, terms);
    EndTableTransaction(table, TRUE, 0, FALSE);
    // links is a local object, so the global pointer is cleared once the samples are in. The
    // checks below follow the stored record numbers themselves.
    SetLinkedRecords(nullptr);

    // Stops the test here if the count is wrong, since the cases below read records up to number
    // 19.
    ASSERT_EQ(accounts.m_allocated.GetCount(), 20);
    // Amounts are in hundredths, so 23220 is 232.20, and -1 means the field must be empty. An
    // expense row has both income amounts empty and an income row both expense amounts.
    const struct
    {
        int row;
        LPCTSTR category;
        std::int64_t netExpense, grossExpense, netIncome, grossIncome;
        int isExpense;
    } cases[] = {
        {0, "Pup/Cavy Sale", -1, -1, 7500, 7500, 0},
        {3, "Pup/Cavy Purchase", 20000, 20000, -1, -1, 1},
        // The stud fee is income.
        {5, "Stud Fee Income", -1, -1, 13000, 13000, 0},
        {8, "Supplies", 23220, 23220, -1, -1, 1},
        {19, "Prize Money", -1, -1, 4500, 4500, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        CRecord& record = *accounts.GetRecord(c.row);
        EXPECT_EQ(record.GetFieldText(kCategory, 0), c.category);
        EXPECT_EQ(Hundredths(record, kNetExpense), c.netExpense);
        EXPECT_EQ(Hundredths(record, kGrossExpense), c.grossExpense);
        EXPECT_EQ(Hundredths(record, kNetIncome), c.netIncome);
        EXPECT_EQ(Hundredths(record, kGrossIncome), c.grossIncome);
        // The default of -1 is neither 0 nor 1, so a flag that was not stored fails the
        // comparison.
        EXPECT_EQ(record.GetFieldInt(kIsExpense, -1, 0), c.isExpense);
        EXPECT_EQ(record.GetFieldInt(kPaid, -1, 0), 1);
    }

    CRecord& studFee = *accounts.GetRecord(5);
    CPartialDate date;
    studFee.GetFieldTripleOrDefault(date, kDate, CPartialDate(), 0);
    EXPECT_TRUE(date == CPartialDate(2021, 1, 12));
    EXPECT_EQ(studFee.GetFieldText(kDescription, 0), "Mating with Ch Pepper");
    const int contact = studFee.GetFieldInt(kContact, -1, 0);
    // The number is used to fetch a record next, so a missing link has to end the test here.
    ASSERT_NE(contact, -1);
    EXPECT_EQ(contacts.GetRecord(contact)->GetFieldText(contact_fields::kSurname, 0), "Judd");
    const int animal = studFee.GetFieldInt(kAnimal, -1, 0);
    ASSERT_NE(animal, -1);
    EXPECT_EQ(animals.GetRecord(animal)->GetFieldText(15, 0), "Biscuit");
    EXPECT_TRUE(accounts.GetRecord(8)->IsFieldEmpty(kAnimal, 0)) << "supplies concern no animal";
    // The number shown to the user starts at 1, while record numbers start at 0.
    EXPECT_EQ(accounts.GetRecord(0)->GetFieldText(kNum, 0), "1");
}

// The template is compared whole, so the indentation and the final line break count as well.
TEST(AccountingSamples, SummaryShowsDateContactAndDescription)
{
    EXPECT_EQ(CAccountingRecord::GetSummaryTemplate(),
              "    ~Date~: <Date>\n    ~Contact~: <ContactFullName>\n    ~Description~: <Description>\n");
}

} // namespace
