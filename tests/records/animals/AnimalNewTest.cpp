/*
 * Tests what a new animal starts with and what the sample data creates. The first two tests work
 * on records that belong to no register: InitNew fills in the defaults, and GetDefaultedFields
 * must name the fields it filled. The last one runs the sample data of contacts and animals
 * against real registers and follows the links from the first animal to its parents and breeder.
 */
#include "persist/PreferenceValues.h"
#include "records/animals/AnimalFields.h"
#include "records/animals/AnimalRecord.h"
#include "records/animals/AnimalRegistration.h"
#include "records/animals/AnimalSchema.h"
#include "records/contacts/ContactRecord.h"
#include "records/contacts/ContactRegistration.h"
#include "records/contacts/ContactSchema.h"
#include "store/indexes/RecordIndex.h"
#include "store/registers/Register.h"
#include "store/registers/RegisterTable.h"
#include "store/registers/TableTransaction.h"
#include "text/NamedStringMap.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace animal_fields;

TEST(AnimalNew, CreationFlagsGiveTheSexAndAMaleWins)
{
    const struct
    {
        DWORD flags;
        int sex;
    } cases[] = {{0x1, 1}, {0x2, 0}, {0x3, 1}, {0x0, -1}};
    // Reading the sex with a default of -1 tells an unset sex from 0, which is a real value. The
    // field must be reported exactly once when a flag sets it, also for 0, and not at all without
    // a flag.
    for (const auto& c : cases) {
        CAnimalRecord animal;
        animal.InitNew(CObArray(), c.flags);
        EXPECT_EQ(animal.GetFieldInt(kSex, -1, 0), c.sex) << c.flags;
        CIdArray ids;
        animal.GetDefaultedFields(c.flags, ids);
        EXPECT_EQ(std::count(ids.GetData(), ids.GetData() + ids.GetSize(), DWORD(kSex)), c.sex < 0 ? 0 : 1);
    }
}

TEST(AnimalNew, TheDefaultRegistryIsUsedOnlyWhenSet)
{
    // The default registry is a setting shared beyond this test, so its value is kept and put back
    // at the end.
    const CString saved = DefaultRegistry;
    DefaultRegistry = "";
    CAnimalRecord plain;
    plain.SetFieldText(kRegBody, "Club");
    plain.InitNew(CObArray(), 0);
    EXPECT_STREQ(plain.GetFieldText(kRegBody, 0), "Club");
    CIdArray ids;
    plain.GetDefaultedFields(0, ids);
    EXPECT_LT(ids.Find(kRegBody), 0);

    DefaultRegistry = "National Cavy Club";
    CAnimalRecord registered;
    registered.InitNew(CObArray(), 0);
    EXPECT_STREQ(registered.GetFieldText(kRegBody, 0), "National Cavy Club");
    // The same array is used again; the earlier check found no kRegBody in it, so finding it now
    // is the work of this call.
    registered.GetDefaultedFields(0, ids);
    EXPECT_GE(ids.Find(kRegBody), 0);
    DefaultRegistry = saved;
}

TEST(AnimalNew, SampleDataAddsThirtyAnimalsWithTheirParents)
{
    CRegisterTable table;
    CRegister contacts, animals;
    contacts.Attach(table, ContactSchema());
    animals.Attach(table, AnimalSchema());
    InstallRecordIndexes();
    CreateContactDefaultIndexes(contacts);
    CreateAnimalDefaultIndexes(animals);
    CNamedStringMap terms;
    // The sample rows look up their names under keys such as animal1name, which gives Animal 1
    // here, so the checks below can identify each animal.
    for (int n = 1; n <= 30; ++n) {
        CString key, name;
        key.Format("animal%dname", n);
        name.Format("Animal %d", n);
        terms.SetAt(key, name);
    }
    terms.SetAt("DomesticBreeder1Name", "^^Smith");
    BeginTableTransaction(table, 0);
    // The contacts go in first because the animals link to them as breeders.
    CContactRecord().AddSampleData(contacts, terms);
    CAnimalRecord().AddSampleData(animals, terms);
    EndTableTransaction(table, TRUE, 0, FALSE);
    // Exactly 30 shows that a parent made early by name is not added again when its own row comes.
    ASSERT_EQ(animals.m_allocated.GetCount(), 30);
    CRecord* first = animals.GetRecord(0);
    ASSERT_NE(first, nullptr);
    EXPECT_STREQ(first->GetFieldText(kName, 0), "Animal 1");
    EXPECT_EQ(first->GetFieldInt(kSex, -1, 0), 0);
    // Parents named before their own rows are made by name first and completed by their rows.
    auto linkedName = [&](CRecord* record, int field) {
        CRecord* linked = animals.GetRecord(record->GetFieldInt(field, -1, 0));
        return linked ? CString(linked->GetFieldText(kName, 0)) : CString("(none)");
    };
    EXPECT_EQ(linkedName(first, kFather), "Animal 2");
    // Animal 30 has the last name in the list, yet the first animal already links to it.
    EXPECT_EQ(linkedName(first, kMother), "Animal 30");
    EXPECT_EQ(contacts.GetRecordName(first->GetFieldInt(kBreeder, -1, 0)), "Smith");
    CRecord* father = animals.GetRecord(first->GetFieldInt(kFather, -1, 0));
    EXPECT_EQ(father->GetFieldInt(kSex, -1, 0), 1);
    EXPECT_EQ(linkedName(father, kFather), "Animal 28");
}

} // namespace
