#include "records/animals/AnimalFields.h"
#include "records/animals/AnimalRegistration.h"
#include "records/contacts/ContactAnimalList.h"
#include "records/contacts/ContactFields.h"
#include "records/contacts/ContactSchema.h"
#include "store/records/Record.h"
#include "store/registers/Register.h"
#include "store/registers/RegisterLinks.h"
#include "store/registers/RegisterTable.h"
#include "store/registers/TableTransaction.h"
#include "store/schema/LinkedRecords.h"
#include "text/Split.h"
#include "text/TermTable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

CAnimalListRow Row(LPCTSTR name, CPartialDate born = CPartialDate(), LPCTSTR father = "", LPCTSTR breed = "")
{
    CAnimalListRow row;
    row.m_strName = row.m_strShownName = name;
    row.m_dateOfBirth = born;
    row.m_strFatherName = row.m_strFatherShownName = father;
    row.m_strBreed = breed;
    return row;
}

std::vector<std::string> Names(const std::vector<CAnimalListRow>& rows)
{
    std::vector<std::string> names;
    for (const CAnimalListRow& row : rows)
        names.push_back(LPCTSTR(row.m_strName));
    return names;
}

std::vector<CString> Lines(const CString& text)
{
    CStringArray lines;
    SplitLines(lines, text);
    return std::vector<CString>(lines.GetData(), lines.GetData() + lines.GetSize());
}

TEST(ContactAnimalList, DatesOfBirthListTheLatestFirstAndAMissingPartAfterTheKnownOnes)
{
    std::vector<CAnimalListRow> rows = {
        Row("Zed", CPartialDate(2004, 0, 0)), Row("Old", CPartialDate(2003, 5, 1)),
        Row("Amy", CPartialDate(2004, 3, 0)), Row("Bob", CPartialDate(2004, 3, 9)),
        Row("Cal", CPartialDate(2004, 7, 2)), Row("None"),
        Row("Abe", CPartialDate(2004, 0, 0)),
    };
    SortAnimalListRows(rows, CContactAnimalListSpec::kByDateOfBirth);
    // A year without a month now lists after the dated animals of that year, rather than equal to
    // every month, which was no ordering a sort may rely on.
    EXPECT_EQ(Names(rows), (std::vector<std::string>{"Cal", "Bob", "Amy", "Abe", "Zed", "Old", "None"}));
}

TEST(ContactAnimalList, ParentsAndBreedsSortFoldedWithAnEmptyTextLast)
{
    std::vector<CAnimalListRow> rows = {Row("A", {}, ""), Row("B", {}, "Zorro"), Row("C", {}, "\xC9mile"),
                                        Row("D", {}, "Bruno")};
    SortAnimalListRows(rows, CContactAnimalListSpec::kByFather);
    EXPECT_EQ(Names(rows), (std::vector<std::string>{"D", "C", "B", "A"}));
    rows = {Row("b"), Row("B"), Row("")};
    SortAnimalListRows(rows, CContactAnimalListSpec::kByName);
    EXPECT_EQ(Names(rows), (std::vector<std::string>{"", "B", "b"}));
}

TEST(ContactAnimalList, TheSortColumnComesFirstOnceAndColumnsFitTheirWidestCell)
{
    const std::vector<CAnimalListRow> rows = {Row("Sunrise {b+}Amber{b-}", CPartialDate(), "Sire")};
    const std::vector<CString> byFather =
        Lines(FormatAnimalListTable(rows, CContactAnimalListSpec::kByFather));
    ASSERT_GE(byFather.size(), 4u);
    EXPECT_STREQ(byFather[0], "1 animal found");
    EXPECT_STREQ(byFather[1], "");
    EXPECT_STREQ(byFather[2], "Father  Name           Sex  DOB  Breed  Mother  ");
    EXPECT_STREQ(byFather[3], "Sire    Sunrise Amber                           ");

    const std::vector<CString> byName = Lines(FormatAnimalListTable(rows, CContactAnimalListSpec::kByName));
    EXPECT_STREQ(byName[2], "Name           Sex  DOB  Breed  Father  Mother  ");
    EXPECT_STREQ(Lines(FormatAnimalListTable({}, 0))[0], "0 animals found");
}

TEST(ContactAnimalList, FieldKeysAndSortArgumentsAreReadInAnyCase)
{
    CContactAnimalListSpec spec;
    EXPECT_TRUE(spec.Parse("ownedby", "dateofbirth"));
    EXPECT_EQ(spec.m_nKind, CContactAnimalListSpec::kOwnedBy);
    EXPECT_EQ(spec.m_nLinkId, 4);
    EXPECT_EQ(spec.m_nSort, CContactAnimalListSpec::kByDateOfBirth);
    EXPECT_TRUE(spec.Parse("SoldTo", "Colour"));
    EXPECT_EQ(spec.m_nLinkId, 7);
    EXPECT_EQ(spec.m_nSort, CContactAnimalListSpec::kByName);
    EXPECT_FALSE(spec.Parse("FullName", ""));
}

TEST(ContactAnimalList, StockFormNumbersStandForKindAndSort)
{
    const struct
    {
        int number, kind, sort;
    } cases[] = {{0, 0, 0}, {6, 2, 1}, {19, 3, 4}, {20, 3, 0}, {-1, 3, 0}};
    for (const auto& c : cases) {
        int kind = -1, sort = -1;
        DecodeAnimalListFormNumber(c.number, kind, sort);
        EXPECT_EQ(kind, c.kind) << c.number;
        EXPECT_EQ(sort, c.sort) << c.number;
    }
    AddTerm("SoldTo", "Sold To", 0);
    AddTerm("sortedby", "sorted by", 0);
    EXPECT_STREQ(GetAnimalListFormText("<FullName>", 0),
                 "Animals Sold To <FullName>, sorted by name\r\n\r\n{fDocument Table}<SoldTo,Name>");
}

struct CContactAnimalListDb : ::testing::Test
{
    CContactAnimalListDb()
    {
        contacts.Attach(table, ContactSchema());
        animals.Attach(table, RegisterAnimalRecordType());
        SetLinkedRecords(&links);
    }
    ~CContactAnimalListDb() override { SetLinkedRecords(nullptr); }

    CRegisterTable table;
    CRegister contacts;
    CRegister animals;
    CRegisterLinks links{table};
};

TEST_F(CContactAnimalListDb, TheOwnedByFieldListsTheContactsAnimalsWithTitledNamesAndSexLetters)
{
    AddTerm("MaleLetter", "M", 0);
    BeginTableTransaction(table, 1);
    CRecord* contact = contacts.CreateRecord(nullptr, nullptr, 0, nullptr);
    contact->SetFieldText(contact_fields::kSurname, "Smith");
    const int smith = contact->m_nRecordNumber;
    contacts.CommitNewRecord(contact);
    for (LPCTSTR name : {"Pearl", "Amber"}) {
        CRecord* animal = animals.CreateRecord(nullptr, nullptr, 0, nullptr);
        animal->SetFieldText(animal_fields::kName, name);
        animal->SetFieldText(animal_fields::kShortTitle, "Ch");
        animal->SetFieldFlag(animal_fields::kSex, 1);
        animal->SetFieldLink(animal_fields::kOwner, smith);
        animals.CommitNewRecord(animal);
    }
    EndTableTransaction(table, TRUE, 1, FALSE);

    const CString text = contacts.GetRecord(smith)->GetComputedFieldValue("OwnedBy", "Name", 0);
    EXPECT_EQ(text.Find("\r\n"), 15) << LPCTSTR(text);
    const std::vector<CString> lines = Lines(text);
    ASSERT_GE(lines.size(), 5u);
    EXPECT_STREQ(lines[0], "2 animals found");
    EXPECT_EQ(lines[3].Find("Ch Amber"), 0) << LPCTSTR(lines[3]);
    EXPECT_EQ(lines[4].Find("Ch Pearl"), 0);
    EXPECT_NE(lines[3].Find(" M "), -1) << LPCTSTR(lines[3]);
    EXPECT_STREQ(Lines(contacts.GetRecord(smith)->GetComputedFieldValue("BredBy", "", 0))[0],
                 "0 animals found");
    // The stock forms ask the register for the list by its key, in any letter case.
    EXPECT_EQ(contacts.ResolveFieldReference(smith, "OwnedBy,Name", 0), text);
    EXPECT_EQ(contacts.ResolveFieldReference(smith, "ownedby,name", 0), text);
    EXPECT_EQ(contacts.ResolveFieldReference(smith, "OwnedByAll", 0), "") << "no key of a list";
}

} // namespace
