/*
 * Tests the editing of whole shows and classes, which have no records of their own: they are
 * values repeated in the entries of a show register. The fixture commits one record per entry; the
 * collecting functions derive the distinct shows and classes from these, and the rewriting and
 * deleting functions change the matching records and return how many they handled. A scripted user
 * interface answers the question asked when a record cannot be obtained, so that going on and
 * stopping can both be tested.
 */
#include "persist/UiServices.h"
#include "persist/UserPrompts.h"
#include "records/shows/ShowFields.h"
#include "records/shows/ShowRecordsEditing.h"
#include "records/shows/ShowSchema.h"
#include "store/records/Record.h"
#include "store/registers/Register.h"
#include "store/registers/RegisterTable.h"
#include "store/registers/TableTransaction.h"
#include "store/schema/FieldType.h"
#include "tests/persist/RecordingUi.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace show_fields;

// The month is fixed and the day variable, so that shows of one name can be told apart by date
// alone.
CShowInfo EditedShow(LPCTSTR name, int day = 1, LPCTSTR location = "")
{
    CShowInfo show;
    show.name = name;
    show.date = CPartialDate(2024, 6, day);
    show.location = location;
    return show;
}

CClassInfo EditedClass(LPCTSTR name, int judge = CClassInfo::kNoContact)
{
    CClassInfo info;
    info.name = name;
    info.judge = judge;
    return info;
}

struct ShowRecordsEditing : ::testing::Test
{
    ShowRecordsEditing() { shows.Attach(table, ShowSchema()); }

    int AddEntry(const CShowInfo& show, const CClassInfo& classInfo)
    {
        BeginTableTransaction(table, 0);
        CRecord* record = shows.CreateRecord(nullptr, nullptr, 0, nullptr);
        // Show and class go into the same record, each filling its own fields, before the record
        // is committed.
        show.StoreToRecord(*record);
        classInfo.StoreToRecord(*record);
        const int r = record->m_nRecordNumber;
        shows.CommitNewRecord(record);
        EndTableTransaction(table, TRUE, 0, FALSE);
        return r;
    }
    std::vector<std::string> ShowNames()
    {
        std::vector<std::string> names;
        // The day is added to the name because two shows may differ in nothing else.
        for (const CShowInfo& show : CollectShows(shows))
            names.push_back(std::string(LPCTSTR(show.name)) + " " + std::to_string(show.date.m_nDay));
        return names;
    }
    CString Text(int r, int fieldId)
    {
        return shows.GetRecord(r)->GetFieldTextOrDefault(fieldId, "", CFieldType::kCurrentValues);
    }

    CRegisterTable table;
    CRegister shows;
};

TEST_F(ShowRecordsEditing, ShowsAreKnownByNameWithCaseAndDate)
{
    EXPECT_TRUE(CollectShows(shows).empty());
    // The first two entries differ only in location and so are one show; four records give three
    // lines. The later date comes first, and on the same day "Summer" precedes "summer".
    AddEntry(EditedShow("Summer", 1, "Town Hall"), EditedClass("Adult"));
    AddEntry(EditedShow("Summer", 1, "Barn"), EditedClass("Adult"));
    AddEntry(EditedShow("Summer", 8), EditedClass("Adult"));
    AddEntry(EditedShow("summer", 1), EditedClass("Adult"));
    EXPECT_EQ(ShowNames(), (std::vector<std::string>{"Summer 8", "Summer 1", "summer 1"}));
    EXPECT_EQ(CollectShows(shows)[1].location, "Town Hall") << "the information of the lowest record";
}

TEST_F(ShowRecordsEditing, ClassesAreKnownByNameAndTypeWithCaseAndSex)
{
    AddEntry(EditedShow("Summer"), EditedClass("Adult"));
    AddEntry(EditedShow("Summer"), EditedClass("adult"));
    CClassInfo male = EditedClass("Adult");
    male.sex = CClassInfo::kMale;
    AddEntry(EditedShow("Summer"), male);
    // The judge does not distinguish classes, so this entry falls together with the first one,
    // whose missing judge is the one reported.
    AddEntry(EditedShow("Summer"), EditedClass("Adult", 4));
    // This class belongs to the show on the 8th and must not appear in the list for the 1st.
    AddEntry(EditedShow("Summer", 8), EditedClass("Juvenile"));
    std::vector<std::string> descriptions;
    for (const CClassInfo& info : CollectClasses(shows, EditedShow("Summer")))
        descriptions.emplace_back(LPCTSTR(info.GetDescription()));
    // Five entries give three classes: the male "Adult", the "Adult" without a sex and "adult".
    // The size is asserted because the elements are then read by position.
    ASSERT_EQ(descriptions.size(), 3u);
    // Searching backwards from position 0 can match only at the start, which makes this a test for
    // a prefix.
    EXPECT_EQ(descriptions[0].rfind("Adult, ", 0), 0u);
    EXPECT_EQ(CollectClasses(shows, EditedShow("Summer"))[0].sex, CClassInfo::kMale) << "male first";
    EXPECT_EQ(CollectClasses(shows, EditedShow("Summer"))[1].judge, CClassInfo::kNoContact);
    EXPECT_EQ(descriptions[2].rfind("adult, ", 0), 0u);
}

// Acting on "Adult" or "Summer" never touches "adult" or "summer", listed apart.
TEST_F(ShowRecordsEditing, RewritingAndDeletingTouchOnlyTheChosenShowOrClass)
{
    const int a1 = AddEntry(EditedShow("Summer"), EditedClass("Adult")),
              a2 = AddEntry(EditedShow("Summer"), EditedClass("Adult"));
    const int lowerClass = AddEntry(EditedShow("Summer"), EditedClass("adult"));
    const int lowerShow = AddEntry(EditedShow("summer"), EditedClass("Adult"));

    EXPECT_EQ(RewriteClass(shows, EditedShow("Summer"), EditedClass("Adult"), EditedClass("Adult", 7)), 2);
    for (int r : {a1, a2})
        EXPECT_EQ(shows.GetRecord(r)->GetFieldInt(kJudge, -1, CFieldType::kCurrentValues), 7);
    // One of these is in the chosen show but in a class of other case, the other is in a show of
    // other case. Neither may receive the judge.
    for (int r : {lowerClass, lowerShow})
        EXPECT_TRUE(shows.GetRecord(r)->IsFieldEmpty(kJudge, CFieldType::kCurrentValues));

    // Three records belong to the show, whatever their class: both "Adult" entries and the "adult"
    // one.
    EXPECT_EQ(RewriteShow(shows, EditedShow("Summer"), EditedShow("Summer", 1, "Barn")), 3);
    EXPECT_EQ(Text(lowerClass, kShowLocation), "Barn");
    EXPECT_EQ(Text(lowerShow, kShowLocation), "");

    // The show is given without its new location "Barn" and is still found, because the location
    // is not part of its identity.
    EXPECT_EQ(DeleteClass(shows, EditedShow("Summer"), EditedClass("Adult", 7)), 2);
    EXPECT_EQ(shows.GetRecordCount(), 2);
    // Four records less the two deleted above leave two; this removes one more, and the "adult"
    // entry is what remains.
    EXPECT_EQ(DeleteShow(shows, EditedShow("summer")), 1);
    EXPECT_EQ(RecordsOfShow(shows, EditedShow("Summer")), std::vector<int>{lowerClass});
}

TEST_F(ShowRecordsEditing, RenamingOntoAnotherShowMergesTheRecordsIntoOneLine)
{
    AddEntry(EditedShow("Summer", 1, "Town Hall"), EditedClass("Adult"));
    AddEntry(EditedShow("Spring", 1, "Barn"), EditedClass("Adult"));
    AddEntry(EditedShow("Spring", 1, "Barn"), EditedClass("Juvenile"));
    // The result counts the two records moved from Spring, not the one that was already in Summer.
    // Afterwards name and date agree in all three, so they are listed as one show.
    EXPECT_EQ(RewriteShow(shows, EditedShow("Spring"), EditedShow("Summer", 1, "Barn")), 2);
    EXPECT_EQ(ShowNames(), std::vector<std::string>{"Summer 1"});
    EXPECT_EQ(RecordsOfShow(shows, EditedShow("Summer")).size(), 3u);
}

// The records are collected before any changes, so a rewrite that moves them in every index, with a
// cache of one cluster trimmed at every commit, still reaches each once.
TEST_F(ShowRecordsEditing, ARewriteReachesEveryRecordWithTheCacheTrimmed)
{
    for (int n = 0; n < 200; ++n)
        AddEntry(EditedShow("Summer"), EditedClass(n % 2 ? "Adult" : "Juvenile"));
    shows.SetCacheLimit(1);
    // Done after the entries are added and before the rewrite, so that the rewrite has to load its
    // records again under the small limit.
    shows.ReleaseLoadedClusters(TRUE);
    EXPECT_EQ(RewriteShow(shows, EditedShow("Summer"), EditedShow("Autumn", 2)), 200);
    EXPECT_TRUE(RecordsOfShow(shows, EditedShow("Summer")).empty());
    // The old show being empty is not enough: this count shows that no record was lost on the way.
    EXPECT_EQ(RecordsOfShow(shows, EditedShow("Autumn", 2)).size(), 200u);
}

// Answers the questions with the answers given, in turn, then No.
class CAnsweringUi : public CRecordingUi
{
public:
    explicit CAnsweringUi(std::vector<int> answers) : m_answers(std::move(answers)) {}
    int ShowMessageWithAnswers(LPCTSTR text, UINT style, UINT answerSet) override
    {
        // The question is recorded before an answer is chosen, so one asked after the answers have
        // run out is counted as well.
        m_questions.push_back(text);
        EXPECT_EQ(answerSet, kAnswerSetYesYesAllNo);
        // No is the answer that stops the work, so an unexpected question ends the operation.
        const int answer = m_answers.empty() ? kAnswerNo : m_answers.front();
        if (!m_answers.empty()) m_answers.erase(m_answers.begin());
        return answer;
    }
    std::vector<int> m_answers;
    std::vector<std::string> m_questions;
};

TEST_F(ShowRecordsEditing, ARecordTheRegisterWillNotGiveAsksWhetherToGoOn)
{
    constexpr int kGone = 900;
    const struct
    {
        bool deleting;
        int answer;
        // The list becomes first, 900, second, 901, third. Yes asks at both gaps and handles three
        // records; yes to all asks once and also handles three; No stops at the first gap, with
        // one record done.
        size_t questions;
        int done;
    } cases[] = {
        {false, kAnswerYes, 2, 3}, {false, kAnswerYesToAll, 1, 3}, {false, kAnswerNo, 1, 1},
        {true, kAnswerYes, 2, 3},  {true, kAnswerYesToAll, 1, 3},  {true, kAnswerNo, 1, 1},
    };
    // A register of its own per case.
    struct CFresh : ShowRecordsEditing
    {
        // The fixture inherits a pure virtual TestBody, so it needs an empty one before an object
        // of it can be made by hand.
        void TestBody() override {}
    };
    for (const auto& c : cases) {
        CFresh fresh;
        std::vector<int> records;
        for (LPCTSTR className : {"Adult", "Pairs", "Young"})
            records.push_back(fresh.AddEntry(EditedShow("Summer", 1, "Hall"), EditedClass(className)));
        // Numbers that hold no record, as the register would refuse them.
        records.insert(records.begin() + 1, kGone);
        records.insert(records.begin() + 3, kGone + 1);
        // Two answers are enough, as there are two gaps. The object is not passed to the calls
        // below; it only has to exist while they run to receive their questions.
        CAnsweringUi ui({c.answer, c.answer});
        const CShowInfo renamed = EditedShow("Winter", 1, "Barn");
        const int done = c.deleting ? DeleteShowRecords(fresh.shows, records)
                                    : RewriteShowRecords(fresh.shows, records, [&](CRecord& record) {
                                          renamed.StoreToRecord(record);
                                      });
        EXPECT_EQ(done, c.done) << c.deleting << " " << c.answer;
        // Asserted because the first question is read below.
        ASSERT_EQ(ui.m_questions.size(), c.questions) << c.deleting << " " << c.answer;
        const std::string expected = c.deleting ? "could not be deleted" : "could not be changed";
        EXPECT_NE(ui.m_questions[0].find(expected), std::string::npos) << ui.m_questions[0];
        EXPECT_NE(ui.m_questions[0].find(std::to_string(kGone)), std::string::npos) << ui.m_questions[0];
        // Deleting leaves three less the number done: none after Yes, two after No. Rewriting
        // leaves the three in place.
        EXPECT_EQ(fresh.shows.m_allocated.GetCount(), c.deleting ? 3 - c.done : 3);
    }
}

} // namespace
