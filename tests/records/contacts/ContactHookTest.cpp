/*
 * Runs the contacts' hook against contact and animal registers that share one table, with the
 * user's answers scripted. Helpers add or change records inside a transaction; when it has ended,
 * the tests look at the questions asked and read back the animals' breeder and owner links. The
 * animals have to be there before the contact whose cattery name is to find them. The later tests
 * call the hook directly, to split names, find contacts by cattery name and check for duplicates.
 */
#include "records/animals/AnimalFields.h"
#include "records/animals/AnimalRegistration.h"
#include "records/animals/AnimalSchema.h"
#include "records/contacts/ContactFields.h"
#include "records/contacts/ContactHook.h"
#include "records/contacts/ContactSchema.h"
#include "persist/UserPrompts.h"
#include "store/records/Record.h"
#include "store/registers/Register.h"
#include "store/registers/RegisterLinks.h"
#include "store/registers/RegisterTable.h"
#include "store/registers/TableTransaction.h"
#include "store/schema/LinkedRecords.h"
#include "tests/persist/RecordingUi.h"
#include "text/TermTable.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

namespace {

constexpr int kNoRecord = CRegister::kNoRecord;

// A question the hook asked, and whether it offered the "to all" answers.
struct CAsked
{
    std::string text;
    bool toAll;
};

// Answers the hook's questions from a script (Yes once it runs out) and keeps them.
class CScriptedUi : public CRecordingUi
{
public:
    int ShowMessage(LPCTSTR text, UINT style, UINT helpContext) override
    {
        m_asked.push_back({text, false});
        return Next();
    }
    // Only this call can return the "to all" answers, so keeping the two kinds of question apart
    // shows when the hook offered them.
    int ShowMessageWithAnswers(LPCTSTR text, UINT style, UINT answerSet) override
    {
        EXPECT_EQ(answerSet, kAnswerSetYesNoAll);
        m_asked.push_back({text, true});
        return Next();
    }
    // Taken from the front, one for each question, so a test lists them in the order it expects
    // the questions.
    std::deque<int> m_answers;
    std::vector<CAsked> m_asked;

private:
    int Next()
    {
        if (m_answers.empty()) return kAnswerYes;
        const int answer = m_answers.front();
        m_answers.pop_front();
        return answer;
    }
};

struct CContactHookTest : ::testing::Test
{
    // Both registers are attached to the one table, so a single transaction on it covers contacts
    // and animals alike. The animals' indexes are made before any record is added.
    CContactHookTest()
    {
        contacts.Attach(table, ContactSchema());
        animals.Attach(table, RegisterAnimalRecordType());
        CreateAnimalDefaultIndexes(animals);
        SetLinkedRecords(&links);
    }
    // The linked records are set globally and point at a member, so they are cleared here, before
    // the members are destroyed.
    ~CContactHookTest() override { SetLinkedRecords(nullptr); }

    // The cast is unchecked: it relies on ContactSchema giving the register a CContactHook.
    CContactHook& Hook() { return *static_cast<CContactHook*>(contacts.GetHook()); }

    // Without a breeder the link field is left unset, not filled with kNoRecord, so the animal
    // counts as unbred. The same mode has to open and close the transaction.
    int AddAnimal(LPCTSTR name, int breeder = kNoRecord, int mode = 0)
    {
        BeginTableTransaction(table, mode);
        CRecord* record = animals.CreateRecord(nullptr, nullptr, 0, nullptr);
        record->SetFieldText(animal_fields::kName, name);
        if (breeder != kNoRecord) record->SetFieldLink(animal_fields::kBreeder, breeder);
        const int r = record->m_nRecordNumber;
        animals.CommitNewRecord(record);
        EndTableTransaction(table, TRUE, mode, FALSE);
        return r;
    }
    // Adds contacts of the surnames and cattery names in one bracket; their numbers.
    std::vector<int> AddContacts(std::vector<std::pair<LPCTSTR, LPCTSTR>> people, int mode = 0)
    {
        std::vector<int> numbers;
        // One transaction round all the contacts lets the hook treat their names as one batch;
        // with one each, no question would have another after it to apply "to all" to.
        BeginTableTransaction(table, mode);
        for (const auto& [surname, prefixes] : people) {
            CRecord* record = contacts.CreateRecord(nullptr, nullptr, 0, nullptr);
            record->SetFieldText(contact_fields::kSurname, surname);
            record->SetFieldText(contact_fields::kPrefixes, prefixes);
            numbers.push_back(record->m_nRecordNumber);
            contacts.CommitNewRecord(record);
        }
        EndTableTransaction(table, TRUE, mode, FALSE);
        return numbers;
    }
    int AddContact(LPCTSTR surname, LPCTSTR prefixes) { return AddContacts({{surname, prefixes}})[0]; }
    // Changes a copy and commits it in a transaction of its own, so the hook can compare old and
    // new names and any question has been asked by the time this returns.
    void SetPrefixes(int r, LPCTSTR prefixes)
    {
        BeginTableTransaction(table, 0);
        CRecord* copy = contacts.BeginUpdate(r);
        copy->SetFieldText(contact_fields::kPrefixes, prefixes);
        contacts.CommitUpdate(copy);
        EndTableTransaction(table, TRUE, 0, FALSE);
    }
    // Gives kNoRecord for an unset link, so a test can tell "no breeder" from a record's number.
    int Link(int animal, int fieldId)
    {
        CRecord* record = animals.GetRecord(animal);
        return record->IsFieldEmpty(fieldId, 0) ? kNoRecord : record->GetFieldInt(fieldId, kNoRecord, 0);
    }

    CRegisterTable table;
    CRegister contacts;
    CRegister animals;
    // Declared after the table it is built on, since members are constructed in the order of
    // declaration.
    CRegisterLinks links{table};
    CScriptedUi ui;
};

TEST_F(CContactHookTest, ANewCatteryOffersItsUnbredAnimalsAndYesMakesTheContactTheirBreeder)
{
    const int amber = AddAnimal("Sunrise Amber");
    // The possessive counts as the cattery name too, which makes this the second match.
    const int pearl = AddAnimal("Sunrise's Pearl");
    const int other = AddContact("Other", "");
    // Has a breeder already, so it is not counted in the question's "(2)" and its link must
    // survive the Yes.
    const int gold = AddAnimal("sunrise gold", other);
    // Begins with the letters of "Sunrise" but runs on with another, so it is no match: the name
    // has to end where the cattery name ends.
    const int dawn = AddAnimal("Sunrisen Dawn");

    const int breeder = AddContact("Smith", "Sunrise");
    // Adding "Other" without cattery names asked nothing, so the one question is Smith's. As no
    // other follows it, "to all" is not offered.
    ASSERT_EQ(ui.m_asked.size(), 1u);
    EXPECT_FALSE(ui.m_asked[0].toAll);
    EXPECT_NE(ui.m_asked[0].text.find("(2)"), std::string::npos) << ui.m_asked[0].text;
    EXPECT_NE(ui.m_asked[0].text.find("'Sunrise'"), std::string::npos);
    EXPECT_EQ(Link(amber, animal_fields::kBreeder), breeder);
    EXPECT_EQ(Link(pearl, animal_fields::kBreeder), breeder);
    EXPECT_EQ(Link(gold, animal_fields::kBreeder), other);
    EXPECT_EQ(Link(dawn, animal_fields::kBreeder), kNoRecord);
}

TEST_F(CContactHookTest, NoLeavesTheAnimalsAsTheyWere)
{
    const int amber = AddAnimal("Sunrise Amber");
    ui.m_answers = {kAnswerNo};
    AddContact("Smith", "Sunrise");
    ASSERT_EQ(ui.m_asked.size(), 1u);
    EXPECT_EQ(Link(amber, animal_fields::kBreeder), kNoRecord);
}

TEST_F(CContactHookTest, AnAffixOffersTheAnimalsForTheOwnerNotTheBreeder)
{
    const int amber = AddAnimal("Amber of Sunrise");
    const int pearl = AddAnimal("Pearl von Sunrise");
    const int smith = AddContact("Smith", "Sunrise");
    // No animal's name begins with Sunrise, so the breeder pass asks nothing and the single
    // question is the owner pass's, for names ending in "of Sunrise" or "von Sunrise".
    ASSERT_EQ(ui.m_asked.size(), 1u);
    EXPECT_NE(ui.m_asked[0].text.find("owner of all"), std::string::npos) << ui.m_asked[0].text;
    EXPECT_NE(ui.m_asked[0].text.find("(2)"), std::string::npos);
    for (int animal : {amber, pearl}) {
        EXPECT_EQ(Link(animal, animal_fields::kOwner), smith);
        EXPECT_EQ(Link(animal, animal_fields::kBreeder), kNoRecord);
    }
}

TEST_F(CContactHookTest, OnlyNamesNewInAnyLetterCaseAreOfferedWhenACatteryChanges)
{
    AddAnimal("Sunrise Amber");
    AddAnimal("Moonlight Opal");
    // The No leaves Sunrise Amber without a breeder, so the later changes would ask about it again
    // if Sunrise were taken for a new name.
    ui.m_answers = {kAnswerNo};
    const int smith = AddContact("Smith", "Sunrise");
    ui.m_asked.clear();

    SetPrefixes(smith, "Sunrise, Moonlight");
    ASSERT_EQ(ui.m_asked.size(), 1u);
    EXPECT_NE(ui.m_asked[0].text.find("'Moonlight'"), std::string::npos) << ui.m_asked[0].text;
    ui.m_asked.clear();
    // Only the letter case differs, so neither name is new; the next call removes both names,
    // which offers nothing either.
    SetPrefixes(smith, "SUNRISE, MOONLIGHT");
    SetPrefixes(smith, "");
    EXPECT_TRUE(ui.m_asked.empty());
}

TEST_F(CContactHookTest, ToAllAnswersComeOnEveryQuestionButTheLastAndNoToAllStillAsksForOwners)
{
    AddAnimal("Sunrise Amber");
    AddAnimal("Moonlight Opal");
    AddAnimal("Opal of Moonlight");
    // Answers the breeder question for Sunrise and so drops the one for Moonlight. In the owner
    // pass Sunrise has no animal, but Moonlight has "Opal of Moonlight", which makes the second
    // question.
    ui.m_answers = {kAnswerNoToAll};
    AddContacts({{"Smith", "Sunrise"}, {"Jones", "Moonlight"}});
    ASSERT_EQ(ui.m_asked.size(), 2u);
    EXPECT_TRUE(ui.m_asked[0].toAll);
    EXPECT_NE(ui.m_asked[0].text.find("breeder"), std::string::npos);
    // The owner pass's only question is for the last pending name.
    EXPECT_FALSE(ui.m_asked[1].toAll);
    EXPECT_NE(ui.m_asked[1].text.find("owner"), std::string::npos);
}

TEST_F(CContactHookTest, YesToAllSetsTheRestWithoutAsking)
{
    const int amber = AddAnimal("Sunrise Amber");
    const int opal = AddAnimal("Moonlight Opal");
    // Given to the Sunrise question, it also settles Moonlight, yet each animal gets the contact
    // holding its own cattery name, not the one asked about.
    ui.m_answers = {kAnswerYesToAll};
    const std::vector<int> people = AddContacts({{"Smith", "Sunrise"}, {"Jones", "Moonlight"}});
    EXPECT_EQ(ui.m_asked.size(), 1u);
    EXPECT_EQ(Link(amber, animal_fields::kBreeder), people[0]);
    EXPECT_EQ(Link(opal, animal_fields::kBreeder), people[1]);
}

TEST_F(CContactHookTest, SampleDataModeAsksNothing)
{
    const int amber = AddAnimal("Sunrise Amber");
    // Mode 1 opens and closes the transaction: the hook then neither asks nor links, although
    // Sunrise Amber would match.
    AddContacts({{"Smith", "Sunrise"}}, 1);
    EXPECT_TRUE(ui.m_asked.empty());
    EXPECT_EQ(Link(amber, animal_fields::kBreeder), kNoRecord);
}

TEST_F(CContactHookTest, CommasInsideParenthesesDoNotSplitACatteryName)
{
    CStringArray names;
    // The commas outside parentheses give three pieces, " Sunrise (North, South)", " " and "
    // Moonlight "; each is trimmed and the empty one dropped, leaving two.
    CContactHook::SplitCatteryNames(" Sunrise (North, South), , Moonlight ", names);
    ASSERT_EQ(names.GetSize(), 2);
    EXPECT_STREQ(names[0], "Sunrise (North, South)");
    EXPECT_STREQ(names[1], "Moonlight");
}

TEST_F(CContactHookTest, TheCatteryIndexFindsTheLaterHolderInAnyCaseAndFollowsChanges)
{
    ui.m_answers = {kAnswerNo, kAnswerNo};
    const int first = AddContact("Smith", "Sunrise, Blue Moon Valley");
    EXPECT_EQ(Hook().FindContactByCatteryName("sunrise"), first);
    EXPECT_EQ(Hook().FindContactByCatteryName(""), kNoRecord);
    EXPECT_EQ(Hook().FindContactByCatteryName("Moonlight"), kNoRecord);
    // The largest number of spaces in one name: "Blue Moon Valley" has 2, "Sunrise" none.
    EXPECT_EQ(Hook().GetMaxCatteryNameSpaces(), 2);

    const int second = AddContact("Jones", "SUNRISE");
    EXPECT_EQ(Hook().FindContactByCatteryName("Sunrise"), second);
    // Taking the name from its later holder must bring the earlier one back, so the index has to
    // remember both and not just overwrite.
    SetPrefixes(second, "Moonlight");
    EXPECT_EQ(Hook().FindContactByCatteryName("Sunrise"), first);
    EXPECT_EQ(Hook().FindContactByCatteryName("moonlight"), second);
}

// Progress that cancels once it was advanced a number of times.
class CCountingProgress : public CCheckProgress
{
public:
    explicit CCountingProgress(int cancelAfter = -1) : m_nCancelAfter(cancelAfter) {}
    void Advance(int count) override { m_nAdvanced += count; }
    // The comparison is strict: with 0 the check is cancelled only after its first Advance, and a
    // negative limit never cancels.
    BOOL IsCancelled() const override { return m_nCancelAfter >= 0 && m_nAdvanced > m_nCancelAfter; }
    int m_nAdvanced = 0;
    int m_nCancelAfter;
};

TEST_F(CContactHookTest, TheDuplicateCheckNamesTheRepeatingContactFirstOncePerName)
{
    // Replaces the word in the check's title and in its log lines, so both must go through the
    // term table.
    AddTerm("cattery", "caviary", 0);
    // Mode 1 keeps the hook from asking about the new names, which repeat each other in another
    // order and letter case.
    AddContacts({{"Smith", "Sunrise, Moonlight"}, {"Jones", "moonlight, SUNRISE"}, {"Brown", "Dawn"}}, 1);
    CDWordArray bits;
    CStringArray titles;
    Hook().GetCheckTitle(bits, titles);
    ASSERT_EQ(bits.GetSize(), 1);
    EXPECT_EQ(bits[0], CContactHook::kDuplicateCatteryCheck);
    EXPECT_STREQ(titles[0], "Detect duplicate caviary names in contact records");

    CStringArray log;
    CCountingProgress progress;
    // The result is 1 when the check ran to its end and 0 when it was cancelled, whatever was
    // logged.
    EXPECT_EQ(Hook().RunCheck(progress, CContactHook::kDuplicateCatteryCheck, log), 1);
    ASSERT_EQ(log.GetSize(), 2);
    // Jones repeats what Smith already had, so Jones comes first, with the names spelled and
    // ordered as in Jones's own list.
    EXPECT_STREQ(log[0], "E'Jones' and 'Smith' both have the same caviary name 'moonlight'");
    EXPECT_STREQ(log[1], "E'Jones' and 'Smith' both have the same caviary name 'SUNRISE'");
    EXPECT_EQ(progress.m_nAdvanced, 3);

    log.RemoveAll();
    CCountingProgress unchosen;
    // With the check's bit not set nothing is logged, but progress still advances by the 3
    // contacts, so a total worked out beforehand holds.
    EXPECT_EQ(Hook().RunCheck(unchosen, 0, log), 1);
    EXPECT_EQ(log.GetSize(), 0);
    EXPECT_EQ(unchosen.m_nAdvanced, 3);

    CCountingProgress cancelling(0);
    EXPECT_EQ(Hook().RunCheck(cancelling, CContactHook::kDuplicateCatteryCheck, log), 0);
}

} // namespace
