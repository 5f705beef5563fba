#include "records/animals/AnimalFields.h"
#include "records/animals/AnimalSchema.h"
#include "records/contacts/ContactSchema.h"
#include "records/shows/ClassInfo.h"
#include "records/shows/ShowFields.h"
#include "records/shows/ShowHook.h"
#include "records/shows/ShowIndexes.h"
#include "records/shows/ShowInfo.h"
#include "records/shows/ShowSchema.h"
#include "store/records/Record.h"
#include "store/registers/Register.h"
#include "store/registers/RegisterLinks.h"
#include "store/registers/RegisterTable.h"
#include "store/registers/TableTransaction.h"
#include "store/schema/LinkedRecords.h"
#include "text/TermTable.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace show_fields;

std::vector<std::string> Texts(const CStringArray& texts)
{
    std::vector<std::string> out;
    for (INT_PTR i = 0; i < texts.GetSize(); ++i)
        out.emplace_back(LPCTSTR(texts[i]));
    return out;
}

// A progress that counts and cancels after a number of steps.
struct CCountingProgress : CCheckProgress
{
    void Advance(int count) override { advanced += count; }
    BOOL IsCancelled() const override { return cancelAfter >= 0 && advanced > cancelAfter; }
    int advanced = 0;
    int cancelAfter = -1;
};

// Contacts and animals in their registers' places, then the show register with its default indexes.
struct ShowHook : ::testing::Test
{
    ShowHook() : links(table)
    {
        contacts.Attach(table, ContactSchema());
        animals.Attach(table, AnimalSchema());
        shows.Attach(table, ShowSchema());
        SetLinkedRecords(&links);
        CreateShowIndexes(shows);
    }
    ~ShowHook() override { SetLinkedRecords(nullptr); }

    CShowHook& Hook() { return *static_cast<CShowHook*>(shows.GetHook()); }

    int Add(CRegister& reg, const std::function<void(CRecord&)>& fill)
    {
        BeginTableTransaction(table, 0);
        CRecord* record = reg.CreateRecord(nullptr, nullptr, 0, nullptr);
        fill(*record);
        const int r = record->m_nRecordNumber;
        reg.CommitNewRecord(record);
        EndTableTransaction(table, TRUE, 0, FALSE);
        return r;
    }
    // An animal of sex 0 (female), 1 (male) or 2 (none given).
    int AddAnimal(int sex)
    {
        return Add(animals, [&](CRecord& animal) {
            animal.SetFieldText(animal_fields::kName, "Zoe");
            if (sex != CClassInfo::kBothSexes)
                animal.SetFieldFlag(animal_fields::kSex, sex == CClassInfo::kMale);
        });
    }
    // A show record of the show and class; `change` alters it after.
    int AddEntry(LPCTSTR show, LPCTSTR className, int sex = CClassInfo::kBothSexes, int animal = -1,
                 const std::function<void(CRecord&)>& change = {})
    {
        return Add(shows, [&](CRecord& record) {
            CShowInfo info;
            info.name = show;
            info.date = CPartialDate(2024, 6, 1);
            info.location = "Town Hall";
            info.StoreToRecord(record);
            CClassInfo classInfo;
            classInfo.name = className;
            classInfo.sex = sex;
            classInfo.judge = 0;
            classInfo.StoreToRecord(record);
            if (animal >= 0) record.SetFieldLink(kAnimal, animal);
            if (change) change(record);
        });
    }
    std::vector<std::string> Check(CCountingProgress& progress,
                                   DWORD chosen = CShowHook::kShowInconsistencyCheck)
    {
        CStringArray log;
        Hook().RunCheck(progress, chosen, log);
        return Texts(log);
    }
    std::vector<std::string> Check()
    {
        CCountingProgress progress;
        return Check(progress);
    }

    CRegisterTable table;
    CRegister contacts, animals, shows;
    CRegisterLinks links;
};

TEST_F(ShowHook, KnownNamesAreCapitalisedSortedOnceAndNeverShortened)
{
    AddEntry(" summer show ", "adult");
    AddEntry("Summer Show", "Adult");
    const int autumn = AddEntry("autumn fair", "juvenile");
    EXPECT_EQ(Texts(Hook().GetShowNames()), (std::vector<std::string>{"Autumn Fair", "Summer Show"}));
    EXPECT_EQ(Texts(Hook().GetClassNames()), (std::vector<std::string>{"Adult", "Juvenile"}));
    // A hook that comes to records already stored builds its lists at its first change bracket.
    CShowHook late(&shows);
    EXPECT_EQ(late.GetShowNames().GetSize(), 0);
    late.BeginUpdate(0);
    late.EndUpdate(0);
    EXPECT_EQ(Texts(late.GetShowNames()), (std::vector<std::string>{"Autumn Fair", "Summer Show"}));
    EXPECT_EQ(Texts(late.GetClassNames()), (std::vector<std::string>{"Adult", "Juvenile"}));

    // The names of a deleted record stay.
    BeginTableTransaction(table, 0);
    shows.DeleteRecord(autumn);
    EndTableTransaction(table, TRUE, 0, FALSE);
    EXPECT_EQ(Hook().GetShowNames().GetSize(), 2);
}

TEST_F(ShowHook, CheckFindsInconsistentShowsClassesAndSexes)
{
    const int female = AddAnimal(CClassInfo::kFemale), unsexed = AddAnimal(CClassInfo::kBothSexes);
    // Differing only in the location: one show line, no class lines though the judges differ too.
    AddEntry("Spring", "Adult");
    AddEntry("Spring", "Adult", CClassInfo::kBothSexes, -1, [](CRecord& r) {
        r.SetFieldText(kShowLocation, "Barn");
        r.SetFieldLink(kJudge, 5);
    });
    // One class differing only in the judge: one class line.
    AddEntry("Summer", "Adult");
    AddEntry("Summer", "Adult", CClassInfo::kBothSexes, -1, [](CRecord& r) { r.SetFieldLink(kJudge, 5); });
    // A male class of two female animals: one sex line; a class for both sexes, an animal without sex or
    // no animal: none.
    AddEntry("Winter", "Bucks", CClassInfo::kMale, female);
    AddEntry("Winter", "Bucks", CClassInfo::kMale, female);
    AddEntry("Winter", "Open", CClassInfo::kBothSexes, female);
    AddEntry("Winter", "Unsexed", CClassInfo::kMale, unsexed);
    AddEntry("Winter", "Nobody", CClassInfo::kMale);
    CShowInfo spring, summer, winter;
    spring.name = "Spring", summer.name = "Summer", winter.name = "Winter";
    spring.date = summer.date = winter.date = CPartialDate(2024, 6, 1);
    CClassInfo adult, bucks;
    adult.name = "Adult";
    bucks.name = "Bucks";
    bucks.sex = CClassInfo::kMale;
    const auto line = [](const char* format, const CString& a, const CString* b = nullptr) {
        CString text;
        if (b)
            text.Format(format, LPCTSTR(a), LPCTSTR(*b));
        else
            text.Format(format, LPCTSTR(a));
        return std::string(LPCTSTR(SubstitutedTerms(text)));
    };
    const CString summerText = summer.GetDescription(), winterText = winter.GetDescription();
    const std::vector<std::string> lines = Check();
    EXPECT_EQ(lines, (std::vector<std::string>{
                         line(kShowInconsistentShowLine, spring.GetDescription()),
                         line(kShowInconsistentClassLine, adult.GetDescription(), &summerText),
                         line(kShowInconsistentSexLine, bucks.GetDescription(), &winterText),
                     }));
    for (const std::string& text : lines)
        EXPECT_EQ(text[0], 'E') << text;
}

// The index sorts show names without regard to case: "Summer" and "summer" interleave by class, and
// the records of "Summer" must still be compared with each other.
TEST_F(ShowHook, ShowsDifferingOnlyInCaseAreCheckedApart)
{
    AddEntry("Summer", "Adult");
    AddEntry("summer", "Baby", CClassInfo::kBothSexes, -1,
             [](CRecord& r) { r.SetFieldText(kShowLocation, "Barn"); });
    AddEntry("Summer", "Cubs", CClassInfo::kBothSexes, -1,
             [](CRecord& r) { r.SetFieldText(kShowLocation, "Field"); });
    AddEntry("summer", "Baby", CClassInfo::kBothSexes, -1,
             [](CRecord& r) { r.SetFieldText(kShowLocation, "Barn"); });
    const std::vector<std::string> lines = Check();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("'Summer, "), std::string::npos) << lines[0];
}

TEST_F(ShowHook, ProgressAndCancel)
{
    for (LPCTSTR show : {"Alpha", "Beta", "Gamma"}) {
        AddEntry(show, "Adult");
        AddEntry(show, "Adult", CClassInfo::kBothSexes, -1,
                 [](CRecord& r) { r.SetFieldText(kShowLocation, "Barn"); });
    }
    CCountingProgress unchosen;
    EXPECT_TRUE(Check(unchosen, 0).empty());
    EXPECT_EQ(unchosen.advanced, 6) << "the register's records at once";

    CCountingProgress cancelled;
    cancelled.cancelAfter = 1;
    CStringArray log;
    EXPECT_EQ(Hook().RunCheck(cancelled, CShowHook::kShowInconsistencyCheck, log), 0);
    EXPECT_EQ(log.GetSize(), 1) << "the line of the group before the cancel stays";

    CDWordArray bits;
    CStringArray titles;
    Hook().GetCheckTitle(bits, titles);
    ASSERT_EQ(bits.GetSize(), 1);
    EXPECT_EQ(bits[0], CShowHook::kShowInconsistencyCheck);
    EXPECT_EQ(titles[0], "Inconsistencies in show records");
}

// The walk holds no bare record across a cache trim: with a cache of one cluster the check of many
// records reads the same as with a large one.
TEST_F(ShowHook, ACacheTrimmedDuringTheWalkChangesNothing)
{
    for (int n = 0; n < 200; ++n) {
        CString show;
        show.Format("Show %d", n / 4);
        AddEntry(show, "Adult", CClassInfo::kBothSexes, -1, [&](CRecord& r) {
            if (n % 8 == 3) r.SetFieldText(kShowLocation, "Barn");
        });
    }
    const std::vector<std::string> large = Check();
    shows.SetCacheLimit(1);
    shows.ReleaseLoadedClusters(TRUE);
    EXPECT_EQ(Check(), large);
    EXPECT_EQ(large.size(), 25u);
}

} // namespace
