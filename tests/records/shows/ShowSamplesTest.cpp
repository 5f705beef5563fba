/*
 * Fills empty registers with the sample show records and checks the first and last of the nine
 * entries. No animal or contact is added beforehand, so the linked ones must come from the sample
 * call itself. The links and the default indexes are set up before that call, which runs inside
 * one transaction, and the checks follow once it has ended.
 */
#include "records/animals/AnimalRegistration.h"
#include "records/animals/AnimalSchema.h"
#include "records/contacts/ContactFields.h"
#include "records/contacts/ContactRegistration.h"
#include "records/contacts/ContactSchema.h"
#include "records/shows/ShowFields.h"
#include "records/shows/ShowRecord.h"
#include "records/shows/ShowSchema.h"
#include "store/registers/Register.h"
#include "store/registers/RegisterLinks.h"
#include "store/registers/RegisterTable.h"
#include "store/registers/TableTransaction.h"
#include "store/schema/LinkedRecords.h"
#include "text/NamedStringMap.h"

#include <gtest/gtest.h>

using namespace show_fields;

namespace {

// The default is an empty date, so a field without a date shows up as a failed comparison with the
// expected day.
CPartialDate DateOf(CRecord& record, int fieldId)
{
    CPartialDate date;
    record.GetFieldTripleOrDefault(date, fieldId, CPartialDate(), 0);
    return date;
}

TEST(ShowSamples, NineEntriesOfThreeShowsLinkedToTheSampleAnimalsAndJudges)
{
    CRegisterTable table;
    CRegister contacts, animals, shows;
    contacts.Attach(table, ContactSchema());
    animals.Attach(table, AnimalSchema());
    shows.Attach(table, ShowSchema());
    CRegisterLinks links(table);
    SetLinkedRecords(&links);
    CreateContactDefaultIndexes(contacts);
    CreateAnimalDefaultIndexes(animals);

    CNamedStringMap terms;
    // The two years reach the entries through these terms: the first entry falls in Y2, so 2020,
    // and the last in Y1, so 2021.
    terms.SetAt("Y1", "2021");
    terms.SetAt("Y2", "2020");
    // Carets separate the parts of the name, and the third part is what ends up in the surname
    // field: "Judd".
    terms.SetAt("Judge1Name", "Mrs^Ann^Judd");
    // The first entry uses this animal twice: it links to the record named "Biscuit" and takes the
    // breed "Abyssinian" as its class name.
    terms.SetAt("animal11name", "Biscuit");
    terms.SetAt("animal11breed", "Abyssinian");
    BeginTableTransaction(table, 0);
    CShowRecord().AddSampleData(shows, terms);
    EndTableTransaction(table, TRUE, 0, FALSE);

    ASSERT_EQ(shows.m_allocated.GetCount(), 9);
    CRecord* first = shows.GetRecord(0);
    EXPECT_EQ(first->GetFieldText(kClassName, 0), "Abyssinian");
    EXPECT_EQ(first->GetFieldText(kPlacing, 0), "1st");
    EXPECT_TRUE(DateOf(*first, kShowDate) == CPartialDate(2020, 11, 19));
    EXPECT_EQ(first->GetFieldInt(kBIS, -1, 0), 1);
    EXPECT_EQ(first->GetFieldInt(kRBIS, -1, 0), 0);
    EXPECT_TRUE(first->IsFieldEmpty(kSex, 0)) << "the samples' classes are open to both sexes";
    EXPECT_TRUE(first->IsFieldEmpty(kOtherAwards, 0));
    const int animal = first->GetFieldInt(kAnimal, -1, 0);
    // -1 is the default for an unset link, so the test stops here rather than look up a record by
    // that number.
    ASSERT_NE(animal, -1);
    EXPECT_EQ(animals.GetRecord(animal)->GetFieldText(15, 0), "Biscuit");
    const int judge = first->GetFieldInt(kJudge, -1, 0);
    ASSERT_NE(judge, -1);
    EXPECT_EQ(contacts.GetRecord(judge)->GetFieldText(contact_fields::kSurname, 0), "Judd");
    // Records are numbered from 0, so the ninth entry is number 8.
    CRecord* last = shows.GetRecord(8);
    EXPECT_TRUE(DateOf(*last, kShowDate) == CPartialDate(2021, 1, 3));
    EXPECT_TRUE(last->IsFieldEmpty(kShowManager, 0));
    // The links are a local of this test, so the installed pointer must not outlast it.
    SetLinkedRecords(nullptr);
}

} // namespace
