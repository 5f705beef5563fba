/*
 * Pins down how a show class is compared, described, validated, matched, stored and turned into
 * presets. Three kinds of comparison are kept apart: list order ignores case and accents, class
 * identity is exact on name, type and sex, and full identity takes in the other details such as
 * the judge. The early tests work on plain values, and the later ones pass a class through show
 * records and a register. A class for both sexes is stored as an empty sex field.
 */
#include "records/shows/ClassInfo.h"
#include "records/shows/ShowFields.h"
#include "records/shows/ShowRecord.h"
#include "records/shows/ShowSchema.h"
#include "store/registers/Cluster.h"
#include "store/registers/IndexConditionList.h"
#include "store/registers/Register.h"
#include "store/registers/RegisterTable.h"
#include "store/registers/TableTransaction.h"
#include "store/schema/FieldType.h"
#include "store/schema/RecordSchema.h"
#include "text/TermTable.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using namespace show_fields;

// Builds a class with just the fields that identify it; the judges, numbers and sponsor keep their
// defaults. Class("Adult") therefore means no type and both sexes.
CClassInfo Class(LPCTSTR name, LPCTSTR type = "", int sex = CClassInfo::kBothSexes)
{
    CClassInfo info;
    info.name = name;
    info.type = type;
    info.sex = sex;
    return info;
}

TEST(ClassInfo, ListOrderIsFoldedNameThenTypeThenMaleFemaleBoth)
{
    // Type outranks sex: in the third case "Self" sorts after "Satin", giving 1, although male
    // would come before both sexes. In the last case \xC9 is an accented E in the Windows Western
    // code page, and folding makes the names equal. The escape ends at the l, which is no hex
    // digit.
    const struct
    {
        CClassInfo a, b;
        int order;
    } cases[] = {
        {Class("Adult", "Self", CClassInfo::kMale), Class("Adult", "Self", CClassInfo::kFemale), -1},
        {Class("Adult", "Self", CClassInfo::kFemale), Class("Adult", "Self", CClassInfo::kBothSexes), -1},
        {Class("Adult", "Self", CClassInfo::kBothSexes), Class("Adult", "Satin", CClassInfo::kMale), 1},
        {Class("Adult"), Class("Juvenile"), -1},
        {Class("\xC9lite"), Class("Elite"), 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.a.CompareForList(c.b), c.order) << c.a.GetDescription() << " " << c.b.GetDescription();
        // Swapping the sides must exactly negate the result, so the comparison has to return -1, 0
        // or 1 and not just some value of the right sign.
        EXPECT_EQ(c.b.CompareForList(c.a), -c.order) << c.a.GetDescription() << " " << c.b.GetDescription();
    }
}

TEST(ClassInfo, IdentityIsNameAndTypeWithCaseAndSex)
{
    EXPECT_TRUE(Class("Adult", "Self").IsSameClass(Class("Adult", "Self")));
    EXPECT_FALSE(Class("Adult", "Self").IsSameClass(Class("adult", "Self")));
    EXPECT_FALSE(Class("Adult", "Self").IsSameClass(Class("Adult", "self")));
    EXPECT_FALSE(Class("Adult", "Self").IsSameClass(Class("Adult", "Self", CClassInfo::kMale)));
    CClassInfo judged = Class("Adult");
    // The judge is no part of which class it is, so setting it keeps IsSameClass true but makes
    // IsIdentical false.
    judged.judge = 4;
    EXPECT_TRUE(judged.IsSameClass(Class("Adult")));
    EXPECT_FALSE(judged.IsIdentical(Class("Adult")));
}

TEST(ClassInfo, DescriptionNamesTheTypeOnlyWhenGivenAndTheSexWord)
{
    // The sex words come from the schema's own list, female at 0 and male at 1. The word for both
    // sexes is not read from that list but from the term table.
    const auto& sexes = *static_cast<const CStringArray*>(ShowSchema().GetFieldData(kSex));
    const CString both = SubstitutedTerms("~Both~");
    EXPECT_EQ(Class("Adult", "Self").GetDescription(), "Adult, Self, " + both);
    EXPECT_EQ(Class("Adult").GetDescription(), "Adult, " + both);
    EXPECT_EQ(Class("Adult", "", CClassInfo::kFemale).GetDescription(), "Adult, " + sexes[0]);
    EXPECT_EQ(Class("Adult", "Satin", CClassInfo::kMale).GetDescription(), "Adult, Satin, " + sexes[1]);
    // The old text shows that a failed validation replaces the message; the successful one after
    // it must leave the message empty.
    CString message = "old";
    EXPECT_FALSE(Class("").Validate(&message));
    EXPECT_EQ(message, "Class name must be given.");
    EXPECT_TRUE(Class("Adult").Validate(&message));
    EXPECT_TRUE(message.IsEmpty());
}

// Acting on one class must never touch another whose name or type differs only in case, nor a class of
// another sex or type.
TEST(ClassInfo, MatchConditionsSelectTheClassWithItsCaseTypeAndSexOnly)
{
    // Each entry differs from the first in one respect: case, type or sex. An empty type must
    // therefore match only an empty type, and both sexes must not take in the male or female
    // class.
    const CClassInfo classes[] = {
        Class("Adult"),
        Class("adult"),
        Class("Adult", "Self"),
        Class("Adult", "self"),
        Class("Adult", "", CClassInfo::kMale),
        Class("Adult", "", CClassInfo::kFemale),
    };
    std::vector<std::unique_ptr<CShowRecord>> records;
    for (const CClassInfo& info : classes) {
        records.push_back(std::make_unique<CShowRecord>());
        info.StoreToRecord(*records.back());
    }
    // Tries each class's conditions on all six records, 36 checks in all, and exactly the record
    // with the same index may match.
    for (size_t chosen = 0; chosen < std::size(classes); ++chosen) {
        CIndexConditionList conditions(TRUE);
        classes[chosen].AddMatchConditions(conditions);
        // The conditions must hold together. If one were enough, the name alone would bring in
        // classes of another type or sex.
        EXPECT_FALSE(conditions.m_bMatchAny);
        for (size_t n = 0; n < records.size(); ++n)
            EXPECT_EQ(records[n]->MatchesConditions(conditions.m_conditions, FALSE, 0) != FALSE, n == chosen)
                << classes[chosen].GetDescription() << " against " << classes[n].GetDescription();
    }
}

TEST(ClassInfo, StoredAndReadBackWholeBothSexesLeavingTheFieldEmpty)
{
    CRegisterTable table;
    CRegister shows;
    shows.Attach(table, ShowSchema());
    // The fields get values that differ from each other, so two fields swapped in storing or
    // loading would show up.
    CClassInfo full = Class("Adult", "Self", CClassInfo::kFemale);
    full.number = "12";
    full.numberEntered = "30";
    full.numberShown = "28";
    full.sponsor = "Hay & Co";
    full.judge = 3;
    full.bobJudge = 5;
    CClassInfo both = Class("Juvenile");
    std::vector<int> numbers;
    // The null entry makes a record to which no class is stored, for the failing load below.
    for (const CClassInfo* info : std::initializer_list<const CClassInfo*>{&full, &both, nullptr}) {
        BeginTableTransaction(table, 0);
        CRecord* record = shows.CreateRecord(nullptr, nullptr, 0, nullptr);
        if (info) info->StoreToRecord(*record);
        numbers.push_back(record->m_nRecordNumber);
        shows.CommitNewRecord(record);
        EndTableTransaction(table, TRUE, 0, FALSE);
    }
    // Packs the cluster before anything is read, so the loads below must work from packed records.
    shows.GetCluster(0)->Pack(shows.m_allocated.GetWord(0));
    // One object takes all three loads on purpose. The second must clear the number, sponsor and
    // judges left by the first, and the failed third must leave a default class.
    CClassInfo read;
    ASSERT_TRUE(read.LoadFromRecord(shows, numbers[0]));
    EXPECT_TRUE(read.IsIdentical(full));
    ASSERT_TRUE(read.LoadFromRecord(shows, numbers[1]));
    EXPECT_TRUE(read.IsIdentical(both));
    EXPECT_TRUE(shows.GetRecord(numbers[1])->IsFieldEmpty(kSex, CFieldType::kCurrentValues));
    EXPECT_FALSE(read.LoadFromRecord(shows, numbers[2])) << "a record without a class name is no class";
    EXPECT_TRUE(read.IsIdentical(CClassInfo()));
}

TEST(ClassInfo, PresetsAreTheNameAndExactlyTheFieldsSet)
{
    // The caller owns the values put into the array, as CObArray does not delete what its pointers
    // refer to. Each is deleted once its field id has been noted.
    const auto fieldsOf = [](const CClassInfo& info) {
        CObArray presets;
        info.AddPresetValues(presets);
        std::vector<int> ids;
        for (INT_PTR i = 0; i < presets.GetSize(); ++i) {
            auto* value = static_cast<CFieldType*>(presets[i]);
            ids.push_back(value->m_nFieldId);
            delete value;
        }
        return ids;
    };
    EXPECT_EQ(fieldsOf(Class("Adult")), std::vector<int>{kClassName});
    CClassInfo some = Class("Adult", "Self", CClassInfo::kMale);
    some.sponsor = "Hay & Co";
    some.bobJudge = 2;
    // The order counts as well as the content, and it is not the order of assignment: the sponsor
    // and the best of breed judge come before type and sex. Both sexes adds no preset, which is
    // why the plain class above yields just its name.
    EXPECT_EQ(fieldsOf(some), (std::vector<int>{kClassName, kSponsor, kBOBJudge, kClassType, kSex}));
}

} // namespace
