/*
 * Follows what happens after a show record is committed: the user is asked about accounting
 * records for the entry fee and prize money and about a diary entry, and may have to choose an
 * organising body. Saving a show through AddShow or Change starts the questions. A scripted user
 * interface and a scripted record chooser answer them, and the sheets that open are recorded. The
 * tests then compare the questions in order, the sheets and the stored records. Today's date, the
 * date format and the chooser are replaced for the length of each test.
 */
#include "persist/AccountsConfig.h"
#include "persist/PreferenceValues.h"
#include "records/accounting/AccountingCompletion.h"
#include "records/accounting/AccountingFields.h"
#include "records/diary/DiaryFields.h"
#include "records/shows/ShowFields.h"
#include "store/document/DatabaseDocument.h"
#include "store/document/NamedListCollection.h"
#include "store/namedlists/NamedItemType.h"
#include "store/registers/RecordChoice.h"
#include "values/Calendar.h"
#include "values/PartialDate.h"

#include "tests/records/FollowUpTestDatabase.h"

#include <gtest/gtest.h>

namespace {

using namespace follow_up_test;
namespace af = accounting_fields;
namespace df = diary_fields;
namespace sf = show_fields;

const char* const kEntryFeeQuestion = "Do you want to add an accounting record for this entry fee?";
const char* const kEntryFeePaid = "Have you paid this show entry fee?";
const char* const kPrizeQuestion = "Do you want to add an accounting record for this prize money?";
const char* const kPrizePaid = "Has this prize money been paid to you?";
const char* const kDiaryQuestion =
    "Do you want to add an entry to the appointments/tasks diary for this show record?";
const char* const kNoBodyQuestion =
    "You need to specify the organising body in order to do this.\n\nAre you sure you want to continue "
    "without specifying the organising body?";

// Sets the has-value mark along with the value. A default CCurrencyAmount lacks the mark and
// stands for no fee or prize in these tests.
CCurrencyAmount Amount(DWORD whole)
{
    CCurrencyAmount amount;
    amount.m_nValue = whole;
    amount.m_bHasValue = TRUE;
    return amount;
}

// The record chooser's requests, answered from a script: a contact, or the choice abandoned (-1).
struct CChooserScript
{
    std::vector<CRecordChoiceRequest> requests;
    std::deque<int> answers;
};
// The script sits in a static because the chooser function has no object to keep it in. The
// fixture's constructor replaces it, so no answers or requests carry over between tests.
CChooserScript& Chooser()
{
    static CChooserScript script;
    return script;
}
// Logs the request first, so abandoned choices are counted too. With answers {-1, 7} the first
// call returns FALSE, the second sets chosen to 7 and the third, finding the queue empty, returns
// FALSE again. On FALSE, chosen is left untouched.
BOOL ScriptedChoice(CRegister&, const CRecordChoiceRequest& request, int& chosen)
{
    Chooser().requests.push_back(request);
    if (Chooser().answers.empty() || Chooser().answers.front() < 0) {
        if (!Chooser().answers.empty()) Chooser().answers.pop_front();
        return FALSE;
    }
    chosen = Chooser().answers.front();
    Chooser().answers.pop_front();
    return TRUE;
}

struct ShowFeeFollowUps : CFollowUpDatabase
{
    explicit ShowFeeFollowUps(CRegisterTable* pTable = nullptr) : CFollowUpDatabase(pTable)
    {
        // Fixes today as 15 June 2024, the day against which the tests' show dates count as past
        // or future.
        SetTodayForTests(2024, 6, 15);
        m_savedFormat = OutputDateFormat;
        OutputDateFormat = "dd/mm/yyyy";
        Chooser() = CChooserScript();
        m_previousChooser = SetRecordChooser(ScriptedChoice);
        club = AddContact("Southern Club");
        animal = AddAnimal("Snowy");
        // Drops whatever adding the contact and the animal may have recorded, so a test sees the
        // show's questions alone.
        ui.m_messages.clear();
    }
    ~ShowFeeFollowUps() override
    {
        // The chooser, the format and the date are not part of the fixture object, so without this
        // they would reach the tests that run next.
        SetRecordChooser(m_previousChooser);
        OutputDateFormat = m_savedFormat;
        SetTodayForTests(0, 0, 0);
    }

    // Adds a show for the fixture's animal and returns its record number. Leaving out the body
    // leaves that link empty, which is what brings up the record chooser. The mode is handed on to
    // Add; with 1 the show is saved without questions.
    int AddShow(const CPartialDate& date, const CCurrencyAmount& entryFee, const CCurrencyAmount& prize,
                int body = CRegister::kNoRecord, int mode = 0)
    {
        return Add(
            Shows(),
            [&](CRecord& show) {
                show.SetFieldLink(sf::kAnimal, animal);
                show.SetFieldText(sf::kShowName, "Summer Show");
                show.SetFieldDate(sf::kShowDate, date);
                show.SetFieldText(sf::kClassName, "Adult");
                show.SetFieldCurrency(sf::kEntryFee, entryFee);
                show.SetFieldCurrency(sf::kPrizeMoney, prize);
                if (body != CRegister::kNoRecord) show.SetFieldLink(sf::kOrganisingBody, body);
            },
            mode);
    }

    int club = 0;
    int animal = 0;

private:
    CString m_savedFormat;
    CRecordChooser m_previousChooser = nullptr;
};

TEST_F(ShowFeeFollowUps, FeesPrizeAndDiaryFollowOneChoiceOfTheOrganisingBody)
{
    // Holds a single answer. A second request for the body would find the queue empty and be
    // refused, so the three records must share the one choice.
    Chooser().answers = {club};
    // The show is after today and has both a fee and a prize, so all three offers apply.
    const int show = AddShow({2024, 9, 1}, Amount(5), Amount(10));

    EXPECT_EQ(ui.Texts(), (std::vector<std::string>{kEntryFeeQuestion, kEntryFeePaid, kPrizeQuestion,
                                                    kPrizePaid, kDiaryQuestion}));
    ASSERT_EQ(Chooser().requests.size(), 1u);
    const CRecordChoiceRequest& request = Chooser().requests[0];
    EXPECT_EQ(request.m_strNoun, "organising body");
    EXPECT_EQ(request.m_nSelectorMode, 3);
    EXPECT_EQ(request.m_nRestriction, 16);
    EXPECT_EQ(request.m_strIndex, "d-uniq");
    EXPECT_EQ(request.m_strIndex2, "d-c-showorganisingbodies");

    // The sheets come in the order of the questions: entry fee, prize money, diary.
    ASSERT_EQ(sheets.size(), 3u);
    EXPECT_EQ(sheets[0].entryFlags, 0xB);
    EXPECT_EQ(sheets[1].entryFlags, 0xB);
    EXPECT_EQ(sheets[2].typeIndex, kAppointmentTypeIndex);
    EXPECT_EQ(sheets[2].entryFlags, 7);

    CRecord& entryFee = Get(Accounts(), sheets[0].record);
    EXPECT_EQ(entryFee.GetFieldText(af::kCategory, 0), "Show Fee");
    // The fee is booked as an expense and the prize as income; Compare returns 0 for equal
    // amounts.
    EXPECT_EQ(entryFee.GetFieldPair(af::kNetExpense, 0).Compare(Amount(5)), 0);
    EXPECT_EQ(entryFee.GetFieldText(af::kDescription, 0), "Show: Summer Show, 01/09/2024");
    EXPECT_EQ(entryFee.GetFieldInt(af::kContact, -1, 0), club);
    CRecord& prize = Get(Accounts(), sheets[1].record);
    EXPECT_EQ(prize.GetFieldText(af::kCategory, 0), "Prize Money");
    EXPECT_EQ(prize.GetFieldPair(af::kNetIncome, 0).Compare(Amount(10)), 0);
    EXPECT_TRUE(prize.IsFieldEmpty(af::kNum, 0));
    CRecord& diary = Get(Diary(), sheets[2].record);
    CPartialDate date;
    // The default passed in is an empty date, so a diary record without a date would fail the
    // comparison below.
    diary.GetFieldTripleOrDefault(date, df::kDate, CPartialDate(), 0);
    EXPECT_EQ(date, CPartialDate(2024, 9, 1));
    EXPECT_EQ(diary.GetFieldText(df::kDescription, 0), "Show: Summer Show, 01/09/2024");
    EXPECT_EQ(diary.GetFieldInt(df::kContact, -1, 0), club);

    // The show itself is updated too: it keeps the chosen body and notes each record that was
    // added.
    CRecord& stored = Get(Shows(), show);
    EXPECT_EQ(stored.GetFieldInt(sf::kOrganisingBody, -1, 0), club);
    for (int flag :
         {sf::kHasAddedEntryFeeRecord, sf::kHasAddedPrizeMoneyRecord, sf::kHasAddedAppointmentRecord})
        EXPECT_TRUE(stored.GetFieldInt(flag, 0, 0)) << flag;
    // The locks taken on the host while the follow-ups ran must all have been released.
    EXPECT_EQ(host.m_nLocks, 0);
}

// The chooser is abandoned and the user goes on without a body. That ends the prize and diary
// offers as well, although the show has a prize and lies in the future.
TEST_F(ShowFeeFollowUps, GoingOnWithoutABodyEndsTheRecordsOffers)
{
    Chooser().answers = {-1};
    const int show = AddShow({2024, 9, 1}, Amount(5), Amount(10));
    EXPECT_EQ(ui.Texts(), (std::vector<std::string>{kEntryFeeQuestion, kNoBodyQuestion}));
    EXPECT_TRUE(sheets.empty());
    EXPECT_TRUE(Get(Shows(), show).IsFieldEmpty(sf::kOrganisingBody, 0));
}

TEST_F(ShowFeeFollowUps, ABodyChosenAfterSecondThoughtsStaysWhenTheSheetIsCancelled)
{
    // Yes to the entry fee, chooser abandoned, No to going on without a body, so the chooser opens
    // again and gives the club, then Yes to having paid.
    Chooser().answers = {-1, club};
    ui.m_answers = {kYes, kNo, kYes};
    // Returning FALSE cancels the accounting sheet. No accounting record may remain and the show's
    // flag stays unset, but the body already chosen is kept.
    sheetActions = {[](CRecord&) { return FALSE; }};
    // The past date and the missing prize keep the other two offers out of the expected questions.
    const int show = AddShow({2023, 9, 1}, Amount(5), CCurrencyAmount());
    EXPECT_EQ(ui.Texts(), (std::vector<std::string>{kEntryFeeQuestion, kNoBodyQuestion, kEntryFeePaid}));
    EXPECT_EQ(Chooser().requests.size(), 2u);
    EXPECT_EQ(Get(Shows(), show).GetFieldInt(sf::kOrganisingBody, -1, 0), club);
    EXPECT_FALSE(Get(Shows(), show).GetFieldInt(sf::kHasAddedEntryFeeRecord, 0, 0));
    EXPECT_TRUE(Records(Accounts()).empty());
}

TEST_F(ShowFeeFollowUps, OnlyAShowAfterTodayIsOfferedForTheDiary)
{
    // A show today is not after today, but one on 16 June is. Day 0 means only the month is known:
    // June 2024 is the current month and is not offered, whereas August is.
    const struct
    {
        CPartialDate date;
        bool asked;
    } cases[] = {
        {{2024, 6, 15}, false}, {{2023, 9, 1}, false}, {{2024, 6, 0}, false},
        {{2024, 8, 0}, true},   {{2024, 6, 16}, true},
    };
    for (const auto& c : cases) {
        // Messages and answers are set afresh for each case, since each one adds another show to
        // the same database.
        ui.m_messages.clear();
        ui.m_answers = {kNo};
        AddShow(c.date, CCurrencyAmount(), CCurrencyAmount(), club);
        EXPECT_EQ(ui.Texts(), c.asked ? std::vector<std::string>{kDiaryQuestion} : std::vector<std::string>{})
            << c.date.m_nYear << "-" << c.date.m_nMonth << "-" << c.date.m_nDay;
    }
}

TEST_F(ShowFeeFollowUps, EditsWithoutFeeChangesAskOnlyForTheDiaryAndQuietUpdatesNothing)
{
    // The body is given, so the chooser stays unused, and the diary offer is accepted, which the
    // next line confirms before the edit.
    const int show = AddShow({2024, 9, 1}, Amount(5), CCurrencyAmount(), club);
    ASSERT_TRUE(Get(Shows(), show).GetFieldInt(sf::kHasAddedAppointmentRecord, 0, 0));
    ui.m_messages.clear();
    ui.m_answers = {kNo};
    Change(Shows(), show, [](CRecord& s) { s.SetFieldText(sf::kComments, "Well presented"); });
    ASSERT_EQ(ui.m_messages.size(), 1u);
    // rfind with position 0 can match only at the start, so this tests the beginning of the
    // message. The added note and the No default mark an offer for a show that already has a diary
    // entry.
    EXPECT_EQ(ui.m_messages[0].m_text.rfind(std::string(kDiaryQuestion) + "\n\nNote: ", 0), 0u);
    EXPECT_EQ(ui.m_messages[0].m_nStyle, kDefaultNoStyle);

    ui.m_messages.clear();
    // A fee, a prize, a future date and no body would normally bring up every question; mode 1
    // must suppress them all, the chooser included.
    AddShow({2024, 9, 1}, Amount(5), Amount(10), CRegister::kNoRecord, 1);
    EXPECT_TRUE(ui.m_messages.empty());
    EXPECT_TRUE(Chooser().requests.empty());
}

// The registers in an open database's table, so that the accounting records are completed on its
// settings: numbering on, VAT on with the built-in codes.
struct CDatabaseHolder
{
    ~CDatabaseHolder() { CDocumentCollection::SetMaker(previousMaker); }

    // The database's named lists are made through the maker the program installs at start-up.
    CDocumentCollection::Maker previousMaker = InstallNamedListCollections();
    // Declared after previousMaker, so the maker is already installed when the document is
    // constructed.
    CDatabaseDocument doc;
};
// The order of the bases matters: the holder is built first, so its document exists when its table
// is passed to the fixture, and it is destroyed after the fixture.
struct ShowFeesInADatabase : CDatabaseHolder, ShowFeeFollowUps
{
    ShowFeesInADatabase() : ShowFeeFollowUps(&doc.GetRegisterTable())
    {
        // The struct is const but holds pointers, so the assignments change the database's own
        // settings.
        const CAccountingSettings settings = FindAccountingSettings(Accounts());
        settings.accounts->m_bAutoInvoiceNumbers = TRUE;
        settings.accounts->m_nNextInvoiceNumber = 41;
        settings.accounts->m_bVatEnabled = TRUE;
        settings.vatCodes->AddDefaults(0);
    }
};

TEST_F(ShowFeesInADatabase, PrizeMoneyTakesNoInvoiceNumberAndNoVatWhereTheEntryFeeBearsIt)
{
    // A past show with its body given leaves just the two accounting sheets, with no diary entry
    // and no use of the chooser.
    AddShow({2023, 9, 1}, Amount(5), Amount(10), club);
    ASSERT_EQ(sheets.size(), 2u);
    CRecord& entryFee = Get(Accounts(), sheets[0].record);
    EXPECT_EQ(entryFee.GetFieldText(af::kVatCode, 0), "S");
    CRecord& prize = Get(Accounts(), sheets[1].record);
    EXPECT_TRUE(prize.IsFieldEmpty(af::kNum, 0));
    EXPECT_EQ(prize.GetFieldText(af::kVatCode, 0), "N");
    EXPECT_EQ(prize.GetFieldText(af::kVatRate, 0), "0%");
    // Still 41 after both records, so neither the expense nor the prize used up an invoice number.
    EXPECT_EQ(FindAccountingSettings(Accounts()).accounts->m_nNextInvoiceNumber, 41u);
}

} // namespace
