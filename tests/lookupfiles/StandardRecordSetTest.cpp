#include "lookupfiles/StandardRecordSet.h"

#include "lookupfiles/LookupFieldTable.h"
#include "persist/UserPrompts.h"
#include "resources/lookup.h"
#include "store/records/Record.h"
#include "tests/lookupfiles/LookupFixtures.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Rows of three options; the "Rough" rows share a key ignoring case, the "Blank" rows an empty key.
const char* const kTable = "# option\tfull\tshort\tgroup\teyes\tgestation\tvariety\n"
                           "Selfs*1\tSelf Black\tSB\tSelfs\tDark\t68\tBlack\n"
                           "Selfs*2:5\tSelf White\tSW\tSelfs\tPink\t68\tWhite\r\n"
                           "\n"
                           "Rough*12\tAbyssinian\tAby\tRough\tDark\t70\tRed\n"
                           "Rough*(3:4)\tABYSSINIAN\tAby\tRough\tRuby\t70\tRed\n"
                           "blank*3:6\t\t\tBlank\n"
                           "Blank*4\t\tB2\tBlank\n";

// What the user answers, and what was asked, starting on which button.
std::vector<std::string> g_questions;
std::vector<EAnswer> g_defaults;
BOOL g_yes = FALSE;

BOOL RecordQuestion(LPCTSTR, LPCTSTR text, EAnswer defaultAnswer)
{
    g_questions.push_back(text);
    g_defaults.push_back(defaultAnswer);
    return g_yes;
}

// A table of `rows` rows of option "Many" and one row of option "Few".
CString LargeTable(int rows)
{
    std::string table = "Few\tSingle\n";
    for (int n = 0; n < rows; ++n)
        table += "Many\tBreed " + std::to_string(n) + "\n";
    return CString(table.c_str());
}

class StandardSets : public LookupFixture
{
protected:
    StandardSets()
    {
        g_questions.clear();
        g_yes = FALSE;
        SetAskYesNoHook(&RecordQuestion);
        m_previousChooser = CStandardRecordSet::SetOptionChooser(
            [this](const CString& caption, const CString&, const CStringArray& entries,
                   std::vector<int>& chosen) {
                m_captions.push_back(caption);
                m_entries.assign(entries.begin(), entries.end());
                if (m_choices.empty()) return FALSE;
                chosen = m_choices.front();
                m_choices.erase(m_choices.begin());
                return TRUE;
            });
    }
    ~StandardSets() override
    {
        SetAskYesNoHook(nullptr);
        CStandardRecordSet::SetOptionChooser(m_previousChooser);
    }

    // The records' full breeds in record order.
    static std::vector<CString> Breeds(CLookupDatabase& db)
    {
        std::vector<CString> names;
        CRegister& reg = db.GetLookupRegister();
        for (int r = reg.m_allocated.NextMember(0); r != CLookupDatabase::kNoRecord;
             r = reg.m_allocated.NextMember(r + 1))
            names.push_back(reg.GetRecord(r)->GetFieldText(kBreedFull, 0));
        return names;
    }

    CStandardRecordSet m_set{StandardBreedColumns(), kTable, "Pick some."};
    // The chooser's answers in turn: the chosen entries; none left is Cancel.
    std::vector<std::vector<int>> m_choices;
    std::vector<CString> m_captions;
    std::vector<CString> m_entries;
    CStandardRecordSet::OptionChooser m_previousChooser;
};

} // namespace

TEST_F(StandardSets, OptionCellsGiveOptionsAndSlots)
{
    EXPECT_EQ(m_set.GetRowCount(), 6);
    EXPECT_EQ(m_set.GetCellText(1, 6), CString("White")); // the carriage return dropped
    const CStringArray& options = m_set.GetOptions();
    ASSERT_EQ(options.GetSize(), 3);
    EXPECT_EQ(options[0].CompareNoCase("Blank"), 0);
    EXPECT_EQ(options[1], CString("Rough"));
    EXPECT_EQ(options[2], CString("Selfs"));
    EXPECT_EQ(m_set.GetOptionCounts(), (std::vector<int>{2, 2, 2}));

    const struct
    {
        int slot;
        std::vector<int> rows;
    } slots[] = {{1, {0}}, {2, {1}}, {3, {4}}, {4, {5}}, {5, {1}}, {6, {4}}, {7, {}}, {0, {}}, {10, {}}};
    for (const auto& c : slots) {
        std::vector<int> rows;
        m_set.GetSlotRows(c.slot, rows);
        EXPECT_EQ(rows, c.rows) << c.slot;
    }
}

TEST_F(StandardSets, OneOptionAddsEveryRowWithoutAskingAndIsWritten)
{
    CStandardRecordSet single(StandardBreedColumns(), "Cavies*1\tRex\n=74\tRuby\nCavies\tTeddy\n=74\tAmber\n",
                              "");
    CTestBreedDatabase db(&single);
    db.Load();
    EXPECT_TRUE(m_captions.empty());
    EXPECT_EQ(Breeds(db), (std::vector<CString>{"Rex", "Teddy"}));
    EXPECT_FALSE(db.IsModified());
    EXPECT_EQ(db.GetChosenSetName(), CString("Standard"));
    // Standard records are not the user's.
    EXPECT_EQ(db.GetLookupRegister().GetRecord(0)->GetFieldInt(CLookupDatabase::kUserDefinedField, 0, 0), 0);
    CTestBreedDatabase reread;
    reread.Load();
    EXPECT_EQ(Breeds(reread).size(), 2u);
    // The set's extra values are offered by their field's list, sorted.
    const CStringArray& eyes = reread.GetStoredValues(kBreedEyes);
    ASSERT_EQ(eyes.GetSize(), 2);
    EXPECT_EQ(eyes[0], CString("Amber"));
    EXPECT_EQ(eyes[1], CString("Ruby"));
}

TEST_F(StandardSets, WithoutAnOptionDialogTheWholeSetIsAdded)
{
    CStandardRecordSet::SetOptionChooser(nullptr);
    CTestBreedDatabase db(&m_set);
    db.Load();
    EXPECT_TRUE(g_questions.empty());
    EXPECT_EQ(Breeds(db).size(), 4u); // six rows, two of them updating others
}

TEST_F(StandardSets, RowsMatchingARecordUpdateItInsteadOfAddingAnother)
{
    m_choices = {{0, 1}}; // Blank and Rough
    CTestBreedDatabase db(&m_set);
    db.Load();
    ASSERT_EQ(m_captions.size(), 1u);
    EXPECT_EQ(m_captions[0], CString("Select Options - Breed Database"));
    ASSERT_EQ(m_entries.size(), 3u);
    EXPECT_EQ(m_entries[0].CompareNoCase("blank (2)"), 0);
    EXPECT_EQ(m_entries[1], CString("Rough (2)"));
    EXPECT_EQ(m_entries[2], CString("Selfs (2)"));
    // One Abyssinian, updated by the second row; one record of an empty key, updated likewise.
    ASSERT_EQ(Breeds(db), (std::vector<CString>{"ABYSSINIAN", ""}));
    CRegister& reg = db.GetLookupRegister();
    EXPECT_EQ(reg.GetRecord(0)->GetFieldText(kBreedEyes, 0), CString("Ruby"));
    EXPECT_EQ(reg.GetRecord(1)->GetFieldText(kBreedShort, 0), CString("B2"));
    // An empty key cell matches only an empty field.
    EXPECT_EQ(m_set.FindRowRecord(4, db), 1);
    EXPECT_EQ(m_set.FindRowRecord(0, db), CLookupDatabase::kNoRecord);
}

TEST_F(StandardSets, LargeSelectionsAreQuestionedAndYesGoesBack)
{
    CStandardRecordSet large(StandardBreedColumns(), LargeTable(CStandardRecordSet::kLargeSelection), "");
    CTestBreedDatabase db;
    for (const BOOL yes : {TRUE, FALSE}) {
        g_yes = yes;
        g_questions.clear();
        m_captions.clear();
        m_choices = {{1}, {0}}; // Many, then Few
        CStringArray selected;
        large.SelectOptions(selected, db);
        ASSERT_EQ(g_questions.size(), 1u) << yes;
        EXPECT_EQ(g_questions[0].rfind("This will add 10000 records to the breed database", 0), 0u);
        ASSERT_EQ(selected.GetSize(), 1);
        EXPECT_EQ(selected[0], CString(yes ? "Few" : "Many"));
        EXPECT_EQ(m_captions.size(), yes ? 2u : 1u);
    }
}

TEST_F(StandardSets, CancelledFirstUseWritesNothingAndAsksAgainNextTime)
{
    // Cancel, No (back to the options), Cancel, Yes.
    CTestBreedDatabase db(&m_set);
    g_yes = FALSE;
    g_defaults.clear();
    SetAskYesNoHook([](LPCTSTR, LPCTSTR text, EAnswer defaultAnswer) {
        g_questions.push_back(text);
        g_defaults.push_back(defaultAnswer);
        return BOOL(g_questions.size() == 2);
    });
    db.Load();
    ASSERT_EQ(g_questions.size(), 2u);
    EXPECT_EQ(g_questions[0].rfind("Are you sure you want to cancel the breeds setup?", 0), 0u);
    EXPECT_EQ(g_defaults, std::vector<EAnswer>(2, EAnswer::no)) << "going back to the set-up is the default";
    EXPECT_EQ(m_captions.size(), 2u);
    EXPECT_TRUE(Breeds(db).empty());
    EXPECT_TRUE(db.GetChosenSetName().IsEmpty());
    EXPECT_FALSE(db.IsModified());
    // Nothing but the lock the database holds on its file.
    EXPECT_EQ(m_folder.Names(), std::vector<std::string>{".vuvizuzivi.dat.lock"});

    m_captions.clear();
    m_choices = {{2}};
    CTestBreedDatabase next(&m_set);
    next.Load();
    EXPECT_EQ(m_captions.size(), 1u);
    EXPECT_EQ(Breeds(next), (std::vector<CString>{"Self Black", "Self White"}));
}

TEST_F(StandardSets, LongFirstUseShowsItsProgress)
{
    const struct
    {
        int manyRows;
        int option; // 0 the one "Few" row, 1 the "Many" rows
        int added;
        UINT style; // 0: no progress window
    } cases[] = {{600, 1, 600, 8}, {1001, 1, 1001, 92}, {500, 1, 500, 0}, {2000, 0, 1, 8}, {1999, 0, 1, 0}};
    for (const auto& c : cases) {
        m_folder.Clear();
        m_ui.m_progress.clear();
        CStandardRecordSet set(StandardBreedColumns(), LargeTable(c.manyRows), "");
        m_choices = {{c.option}};
        CTestBreedDatabase db(&set);
        db.Load();
        EXPECT_EQ(int(Breeds(db).size()), c.added) << c.manyRows;
        if (c.style == 0) {
            EXPECT_TRUE(m_ui.m_progress.empty()) << c.manyRows;
            continue;
        }
        // A set of more than 2,000 rows first reads its options under a window of its own.
        const bool largeSet = c.manyRows + 1 > CStandardRecordSet::kWaitRows;
        ASSERT_EQ(m_ui.m_progress.size(), largeSet ? 2u : 1u) << c.manyRows;
        if (largeSet) {
            EXPECT_EQ(m_ui.m_progress[0]->m_message, "Please wait...");
        }
        const CProgressRecord& progress = *m_ui.m_progress.back();
        EXPECT_EQ(progress.m_nFlags, c.style) << c.manyRows;
        EXPECT_EQ(progress.m_message, std::to_string(c.added) + "/" + std::to_string(c.added));
        EXPECT_TRUE(progress.m_bClosed);
    }
}

TEST_F(StandardSets, AdditionalRecordsShowTheirProgressAndStayUnmarked)
{
    const struct
    {
        int manyRows;
        int option; // 0 the one "Few" row, 1 the "Many" rows
        UINT style; // 0: no progress window
    } cases[] = {{501, 1, 8}, {1001, 1, 92}, {500, 1, 0}, {2000, 0, 8}};
    for (const auto& c : cases) {
        m_ui.m_progress.clear();
        CStandardRecordSet set(StandardBreedColumns(), LargeTable(c.manyRows), "");
        CTestBreedDatabase db(&set);
        m_choices = {{c.option}};
        ASSERT_TRUE(db.AddMoreStandardRecords()) << c.manyRows;
        const int added = c.option == 1 ? c.manyRows : 1;
        EXPECT_EQ(int(Breeds(db).size()), added) << c.manyRows;
        if (c.style != 0) {
            ASSERT_FALSE(m_ui.m_progress.empty()) << c.manyRows;
            EXPECT_EQ(m_ui.m_progress.back()->m_nFlags, c.style) << c.manyRows;
            EXPECT_TRUE(m_ui.m_progress.back()->m_bClosed);
        } else {
            EXPECT_TRUE(m_ui.m_progress.empty()) << c.manyRows;
        }
        CRegister& reg = db.GetLookupRegister();
        const int first = reg.m_allocated.NextMember(0);
        EXPECT_EQ(reg.GetRecord(first)->GetFieldInt(CLookupDatabase::kUserDefinedField, 0, 0), 0);
        EXPECT_FALSE(db.IsInitialising());
        // The editor's copy is saved only when modified.
        EXPECT_TRUE(db.IsModified());
        // Nothing of the user's was kept, so nothing is said.
        EXPECT_TRUE(m_ui.m_messages.empty()) << c.manyRows;
    }
    // Nothing picked: nothing added.
    CTestBreedDatabase db(&m_set);
    m_choices.clear();
    EXPECT_FALSE(db.AddMoreStandardRecords());
    EXPECT_TRUE(Breeds(db).empty());
}

TEST_F(StandardSets, FailedRowIsReportedAndNothingIsWritten)
{
    m_choices = {{2}};
    CTestBreedDatabase db(&m_set);
    // Every record number taken: no record can be made.
    CRegister& reg = db.GetLookupRegister();
    db.BeginUpdate(0);
    for (int r = 0; r < CLookupDatabase::kNoRecord; ++r)
        reg.m_allocated.Add(r);
    CStringArray selected;
    selected.Add("Selfs");
    EXPECT_FALSE(m_set.AddSelectedRecords(db, selected));
    db.EndUpdate(FALSE);
    ASSERT_EQ(m_ui.m_messages.size(), 1u);
    EXPECT_EQ(m_ui.m_messages[0].m_text.rfind("Unable to add ", 0), 0u);
    EXPECT_NE(m_ui.m_messages[0].m_text.find(" record: "), std::string::npos);
    EXPECT_TRUE(m_folder.Names().empty());
}

TEST_F(StandardSets, DefaultSlotsAddOnlyWhatIsMissing)
{
    m_choices = {{2}}; // the selfs serve slots 1, 2 and 5
    CTestBreedDatabase db(&m_set);
    db.Load();
    const std::string written = ReadBytes(FilePath());
    CStringArray texts;
    CString added;
    db.GetDefaultSlotValues(texts, 2, kBreedGroup, added);
    ASSERT_EQ(texts.GetSize(), 2);
    EXPECT_EQ(texts[0], CString("Selfs"));
    EXPECT_EQ(texts[1], CString("Selfs"));
    EXPECT_TRUE(added.IsEmpty());
    EXPECT_EQ(ReadBytes(FilePath()), written);

    // Slot 3's first row is added once and reported; the record it made serves slot 4 as well.
    db.GetDefaultSlotValues(texts, 4, kBreedGroup, added);
    ASSERT_EQ(texts.GetSize(), 4);
    EXPECT_EQ(texts[2], CString("Blank"));
    EXPECT_EQ(texts[3], CString("Blank"));
    EXPECT_EQ(added, CString("Breed: 'Blank'"));
    EXPECT_EQ(Breeds(db).size(), 3u);
    EXPECT_NE(ReadBytes(FilePath()), written);
    db.GetDefaultSlotValues(texts, 4, kBreedGroup, added);
    EXPECT_TRUE(added.IsEmpty());
    // Added outside the first use: the user's from now on.
    EXPECT_EQ(db.GetLookupRegister().GetRecord(2)->GetFieldInt(CLookupDatabase::kUserDefinedField, 0, 0), 1);
}

TEST(StandardTables, ShippedTablesServeEveryBreedSlotAndReadWhole)
{
    CStandardRecordSet breeds(StandardBreedColumns(), IDR_LOOKUP_STANDARD_BREEDS, IDS_LOOKUP_BREEDS_PROMPT);
    ASSERT_GT(breeds.GetRowCount(), 20);
    EXPECT_EQ(breeds.GetPrompt().Left(30), CString("Please select from the followi"));
    for (int slot = 1; slot <= 6; ++slot) {
        std::vector<int> rows;
        breeds.GetSlotRows(slot, rows);
        EXPECT_FALSE(rows.empty()) << slot;
    }
    for (int row = 0; row < breeds.GetRowCount(); ++row)
        EXPECT_FALSE(breeds.GetCellText(row, 1).IsEmpty()) << row; // every row has its key

    CStandardRecordSet titles({82, 83}, IDR_LOOKUP_STANDARD_TITLES, 0);
    ASSERT_GT(titles.GetRowCount(), 5);
    EXPECT_EQ(titles.GetCellText(0, 1), CString("Champion"));
    EXPECT_EQ(titles.GetOptions().GetSize(), 2);
}

TEST_F(StandardSets, AdditionalRecordsKeepWhatTheBreederMadeOrChanged)
{
    m_choices = {{2}}; // the selfs
    CTestBreedDatabase db(&m_set);
    db.Load();
    CRegister& reg = db.GetLookupRegister();
    // The first use fills every column of a new record.
    CRecord* black = reg.GetRecord(0);
    ASSERT_EQ(black->GetFieldText(kBreedFull, 0), CString("Self Black"));
    EXPECT_EQ(black->GetFieldText(kBreedShort, 0), CString("SB"));
    EXPECT_EQ(black->GetFieldText(kBreedEyes, 0), CString("Dark"));
    EXPECT_EQ(GetLookupFieldText(*black, kBreedGestation), CString("68"));
    EXPECT_EQ(black->GetFieldText(kBreedVariety, 0), CString("Black"));

    // The breeder changes the standard Self Black, emptying its short name, and makes a breed of their
    // own that a later table also has; Self White stays as the table gave it.
    db.BeginUpdate(0);
    CRecord* changed = reg.BeginUpdate(0);
    ASSERT_NE(changed, nullptr);
    SetLookupFieldText(*changed, kBreedGestation, "70");
    SetLookupFieldText(*changed, kBreedEyes, "Ruby");
    SetLookupFieldText(*changed, kBreedVariety, "Jet");
    SetLookupFieldText(*changed, kBreedShort, "");
    reg.CommitUpdate(changed);
    db.EndUpdate(TRUE);
    const int cream = AddBreed(db, {{kBreedFull, "self cream"}, {kBreedVariety, "Cream"}});

    // A newer table that differs in every column, with a new breed besides.
    CStandardRecordSet newer(StandardBreedColumns(),
                             "Selfs\tSelf Black\tSB\tSelfs\tPink\t66\t\n"
                             "Selfs\tSelf White\tSW\tSelfs\tRed\t67\t\n"
                             "Selfs\tSelf Cream\tSC\tSelfs\tDark\t68\tBuff\n"
                             "Selfs\tSelf Red\tSR\tSelfs\tDark\t68\tRed\n",
                             "");
    db.AddStandardSet("Newer", newer);
    const auto previous =
        CLookupDatabase::SetStandardSetChooser([](const CLookupDatabase&, const CStringArray&) { return 1; });
    m_ui.m_messages.clear();
    const BOOL added = db.AddMoreStandardRecords();
    CLookupDatabase::SetStandardSetChooser(previous);
    ASSERT_TRUE(added);

    const struct
    {
        int record;
        int field;
        const char* text;
    } cases[] = {
        // Changed by the breeder: what they gave it stays, even where the table is empty; the field
        // they emptied is filled.
        {0, kBreedGestation, "70"},
        {0, kBreedEyes, "Ruby"},
        {0, kBreedVariety, "Jet"},
        {0, kBreedShort, "SB"},
        // Untouched: the table's row whole, an empty cell emptying its field.
        {1, kBreedEyes, "Red"},
        {1, kBreedGestation, "67"},
        {1, kBreedVariety, ""},
        // Their own breed keeps its spelling and variety and gains what it lacked.
        {cream, kBreedFull, "self cream"},
        {cream, kBreedVariety, "Cream"},
        {cream, kBreedShort, "SC"},
        {cream, kBreedGestation, "68"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetLookupFieldText(*reg.GetRecord(c.record), c.field), CString(c.text))
            << c.record << " " << c.field;
    EXPECT_EQ(Breeds(db), (std::vector<CString>{"Self Black", "Self White", "self cream", "Self Red"}));
    EXPECT_EQ(reg.GetRecord(1)->GetFieldInt(CLookupDatabase::kUserDefinedField, 0, 0), 0);

    ASSERT_EQ(m_ui.m_messages.size(), 1u);
    const std::string said = "2 of your own breeds matched standard breeds and were kept as they were";
    EXPECT_EQ(m_ui.m_messages[0].m_text.rfind(said, 0), 0u) << m_ui.m_messages[0].m_text;

    // One breed of their own kept is told of as one.
    CStandardRecordSet one(StandardBreedColumns(), "Selfs\tSelf Black\tSB\tSelfs\tPink\t66\t\n", "");
    db.AddStandardSet("One", one);
    const auto again =
        CLookupDatabase::SetStandardSetChooser([](const CLookupDatabase&, const CStringArray&) { return 2; });
    m_ui.m_messages.clear();
    EXPECT_TRUE(db.AddMoreStandardRecords());
    CLookupDatabase::SetStandardSetChooser(again);
    ASSERT_EQ(m_ui.m_messages.size(), 1u);
    EXPECT_EQ(m_ui.m_messages[0].m_text.rfind(
                  "1 of your own breeds matched a standard breed and was kept as it was", 0),
              0u)
        << m_ui.m_messages[0].m_text;
}
