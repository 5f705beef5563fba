/*
 * Checks the rules that help or test the entry of an animal: stepping automatic names, stamping a
 * name with an id and checksum, finding the registering body in a number, deriving breeder and
 * owner from cattery names, and the gap between a birth and a parent's birth. Most tests pass
 * plain values, and the cattery test supplies its own lookup instead of a register. Only the
 * GenerationGap fixture needs a table, where it commits a mother and tests children that are never
 * saved.
 */
#include "records/animals/AnimalEntryRules.h"
#include "records/animals/AnimalFields.h"
#include "records/animals/AnimalSchema.h"
#include "records/contacts/ContactSchema.h"
#include "store/records/Record.h"
#include "store/registers/Register.h"
#include "store/registers/RegisterTable.h"
#include "store/registers/TableTransaction.h"
#include "store/schema/RecordSchema.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

using namespace animal_fields;

namespace {

constexpr int kNoContact = CRecordSchema::kNoRecord;

TEST(AnimalEntryRules, AutoNamesStepFromTheLastCharacterAndWrapWithoutGrowing)
{
    // Each character wraps within its own kind and carries to the left, and other characters are
    // passed over. In "AZz9" the 9, z and Z wrap to 0, a and A, and the carry makes the first A a
    // B. In "Z99" the last carry is dropped, which keeps the length.
    const std::pair<const char*, const char*> cases[] = {
        {"A0001", "A0002"}, {"AZz9", "BAa0"}, {"x-9", "y-0"}, {"Z99", "A00"}, {"a-b", "a-c"}, {"--", "--"},
    };
    for (const auto& [from, to] : cases)
        EXPECT_STREQ(AdvanceAutoName(from), to) << from;
}

TEST(AnimalEntryRules, TheStampedNameIsTheNameTheIdAndTheChecksumOfBoth)
{
    const DWORD words[4] = {0x0123abcd, 0x89ab4567, 0xdeadbeef, 0x00000001};
    const CString stamped = GuidStampedName("Pip", words);
    // Each word is printed as eight lowercase hex digits with leading zeros, so the last one ends
    // in 00000001. Three letters, a hyphen, 32 digits and a hyphen make the 37 characters
    // compared.
    EXPECT_EQ(std::string(stamped.Left(37)), "Pip-0123abcd89ab4567deadbeef00000001-");
    ASSERT_EQ(stamped.GetLength(), 4 + 32 + 1 + 8);
    // The checksum: the reflected CRC-32 bit by bit, from 0 and without the final inversion.
    const CString body = stamped.Left(36);
    DWORD crc = 0;
    for (int i = 0; i < body.GetLength(); ++i) {
        // The cast to BYTE keeps a character above 127 from being sign-extended into the upper
        // bits of the checksum.
        crc ^= BYTE(body[i]);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ ((crc & 1) ? 0xEDB88320u : 0u);
    }
    CString tail;
    tail.Format("-%08x", unsigned(crc));
    EXPECT_EQ(std::string(stamped.Mid(36)), std::string(tail));
}

TEST(AnimalEntryRules, TheLongestRegisteringBodyInTheNumberIsFoundIgnoringCase)
{
    CStringArray bodies;
    bodies.Add("CBA");
    bodies.Add("ACBA");
    // Both bodies occur in this number. The longer one wins although it was added later, and the
    // result is its index in the array.
    EXPECT_EQ(FindRegisteringBody("acba 1234", bodies), 1);
    EXPECT_EQ(FindRegisteringBody("1234 cba", bodies), 0);
    EXPECT_EQ(FindRegisteringBody("1234", bodies), -1);
    EXPECT_EQ(FindRegisteringBody("   ", bodies), -1);
}

// One call of DeriveContactsFromName and the contacts expected from it, kNoContact meaning that
// none is derived. `forced` stands for the button, and a FALSE breederFree or ownerFree for a
// field that typing must not replace. `assume` lets the breeder found at the start of the name
// serve as owner when no cattery ends it.
struct CatteryCase
{
    const char* name;
    BOOL forced;
    BOOL breederFree;
    BOOL ownerFree;
    int flags;
    BOOL assume;
    int breeder;
    int owner;
};

TEST(AnimalEntryRules, BreederAndOwnerComeFromTheCatteryNamesInTheName)
{
    constexpr int A = 7, B = 9;
    const std::map<std::string, int> index = {{"SMITH", A}, {"HILL TOP", B}};
    CCatteryNames catteries;
    // One space is the most that any key holds, in "HILL TOP".
    catteries.maxSpaces = 1;
    catteries.find = [&](const CString& name) {
        // The keys are in capitals, so the name is raised to capitals before the lookup to make it
        // ignore case.
        CString upper = name;
        upper.MakeUpper();
        const auto it = index.find(std::string(upper));
        return it == index.end() ? kNoContact : it->second;
    };
    // In the first row "Smith's" matches SMITH despite the possessive and gives breeder 7, while
    // "of Hill Top" gives owner 9.
    const CatteryCase cases[] = {
        {"Smith's Fluffy of Hill Top", FALSE, TRUE, TRUE, 0, TRUE, A, B},
        {"Fluffy", TRUE, TRUE, TRUE, 0, TRUE, kNoContact, kNoContact},
        {"Smith Fluffy", FALSE, TRUE, TRUE, 0, TRUE, A, A},
        {"Smith Fluffy", FALSE, TRUE, TRUE, 0, FALSE, A, kNoContact},
        // A breeder the user chose stays while typing; the button replaces it.
        {"Smith Fluffy", FALSE, FALSE, TRUE, 0, TRUE, kNoContact, A},
        {"Smith Fluffy", TRUE, FALSE, FALSE, 0, TRUE, A, A},
        // The flag stops the automatic breeder only, not the button.
        {"Smith Fluffy", FALSE, TRUE, TRUE, animal_entry::kNoAutoBreeder, FALSE, kNoContact, kNoContact},
        {"Smith Fluffy", TRUE, TRUE, TRUE, animal_entry::kNoAutoBreeder | animal_entry::kNoAutoOwner, FALSE,
         A, kNoContact},
        {"Smith Fluffy of Hill Top", FALSE, TRUE, TRUE, animal_entry::kNoAutoOwner, TRUE, A, kNoContact},
        // The name started from a breeder: the empty suffix matches nothing.
        {"Smith ", FALSE, FALSE, TRUE, 0, TRUE, kNoContact, A},
        {"Hill Top Lad", FALSE, TRUE, TRUE, 0, FALSE, B, kNoContact},
    };
    for (const CatteryCase& c : cases) {
        const CNameContacts got = DeriveContactsFromName(c.name, c.forced, c.breederFree, c.ownerFree,
                                                         c.flags, c.assume, catteries);
        EXPECT_EQ(got.breeder, c.breeder) << c.name << " forced " << c.forced;
        EXPECT_EQ(got.owner, c.owner) << c.name << " forced " << c.forced;
    }
}

TEST(AnimalEntryRules, ABreedersFirstCatteryNameStartsTheName)
{
    // The name is cut at the first comma outside brackets, so "(UK, IE)" stays whole. A space is
    // added for typing on, but not when there is no cattery at all.
    EXPECT_STREQ(NameFromBreederCatteries("Smith, Jones (UK, IE)"), "Smith ");
    EXPECT_STREQ(NameFromBreederCatteries("Jones (UK, IE), Smith"), "Jones (UK, IE) ");
    EXPECT_STREQ(NameFromBreederCatteries(""), "");
}

struct GenerationGap : ::testing::Test
{
    GenerationGap()
    {
        contacts.Attach(table, ContactSchema());
        animals.Attach(table, AnimalSchema());
        mother = Add(CPartialDate(2020, 1, 15));
    }
    int Add(CPartialDate born)
    {
        BeginTableTransaction(table, 0);
        CRecord* record = animals.CreateRecord(nullptr, nullptr, 0, nullptr);
        record->SetFieldText(kName, "Mum");
        if (!born.IsEmpty()) record->SetFieldDate(kDateOfBirth, born);
        const int r = record->m_nRecordNumber;
        animals.CommitNewRecord(record);
        EndTableTransaction(table, TRUE, 0, FALSE);
        return r;
    }
    std::vector<CString> Check(CPartialDate born, int minGap, int maxGap)
    {
        // The child is a loose record object that is never committed to the register, so it has to
        // be deleted here.
        CRecord* child = animals.CreateRecordObject();
        child->SetFieldDate(kDateOfBirth, born);
        child->SetFieldLink(kMother, mother);
        std::vector<CString> problems = CheckGenerationGap(animals, *child, minGap, maxGap);
        delete child;
        return problems;
    }
    CRegisterTable table;
    CRegister contacts;
    CRegister animals;
    int mother = -1;
};

TEST_F(GenerationGap, TheGapCountsBothMonthsAndNamesTheParentAndTheLimit)
{
    // Months are counted with both ends and days are ignored. From 15 January to 1 June is six
    // months and meets the minimum, to May is five and fails, and to January 2021 is thirteen,
    // over the maximum of twelve.
    EXPECT_TRUE(Check(CPartialDate(2020, 6, 1), 6, 0).empty());
    const std::vector<CString> problems = Check(CPartialDate(2020, 5, 1), 6, 0);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(std::string(problems[0]).find("mother"), std::string::npos);
    EXPECT_NE(std::string(problems[0]).find("(min. 6 month(s))"), std::string::npos);
    const std::vector<CString> tooLate = Check(CPartialDate(2021, 1, 1), 0, 12);
    ASSERT_EQ(tooLate.size(), 1u);
    EXPECT_NE(std::string(tooLate[0]).find("(max. 12 month(s))"), std::string::npos);
}

TEST_F(GenerationGap, NoLimitsOrNoMonthTestsNothing)
{
    // A limit of 0 is switched off. The gap of two months would fail the minimum of six used
    // below.
    EXPECT_TRUE(Check(CPartialDate(2020, 2, 1), 0, 0).empty());
    EXPECT_TRUE(Check(CPartialDate(2020, 0, 0), 6, 0).empty());
    // The new mother has a year but no month, so no gap can be counted, just as for the child
    // without a month above.
    mother = Add(CPartialDate(2020, 0, 0));
    EXPECT_TRUE(Check(CPartialDate(2020, 2, 1), 6, 0).empty());
}

} // namespace
