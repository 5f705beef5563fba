// What a run counts: the progress dialog's counts line (record types in their order, updated before
// added, a type's singular name for one record, nothing for a count of 0), and the run's added, updated
// and unchanged counts against what the database holds after it: each record once, as added when the
// run made it.

#include "interchange/import/ImportDriver.h"
#include "interchange/import/ImportPass.h"
#include "tests/interchange/import/ImportFixture.h"
#include "tests/interchange/import/ImportPassRun.h"

#include <gtest/gtest.h>

namespace {

using namespace animal_fields;

// Counts are entered out of order, animals before contacts and updated before added, so the order
// in the text cannot come from the order of the calls.
TEST(ImportCounts, TheLineOrdersByRecordTypeAndNamesOneRecordInTheSingular)
{
    CImportDatabase db;
    CPassRun run(db, kHerdAnimals, TRUE);
    CImportPass& pass = run.Pass();
    EXPECT_EQ(pass.GetCountsText(), "");
    pass.CountUpdated(kHerdAnimals, db.m_nRex);
    pass.CountUpdated(kHerdAnimals, db.m_nPip);
    // The second argument is a record's id, not an amount: 5 here and 9 below each add one to the
    // count.
    pass.CountAdded(kHerdContacts, 5);
    EXPECT_EQ(pass.GetCountsText(), "1 contact added, 2 animals updated");
    pass.CountUpdated(kHerdContacts, db.m_nAnn);
    pass.CountAdded(kHerdAnimals, 9);
    EXPECT_EQ(pass.GetCountsText(), "1 contact updated, 1 contact added, 2 animals updated, 1 animal added");
}

// The stored records are the sires Rex and Pip and the dam Bella.
TEST(ImportCounts, EachRecordIsCountedOnceAsTheDatabaseHoldsIt)
{
    // The added and updated figures count database records, the unchanged one counts import
    // records. Two lines that fill in the same new animal therefore give 1, 0 and 0, although two
    // import records were read.
    const struct
    {
        const char* name;
        std::vector<CPreparedRecord> records;
        int added, updated, unchanged;
    } cases[] = {
        {"a record the run added, filled in by a later one, is added only",
         {{{0, kName, "Nova"}}, {{0, kName, "Nova"}, {0, kNotes, "Quiet"}}},
         1,
         0,
         0},
        {"a stored record changed twice is updated once",
         {{{0, kName, "Pip"}, {0, kNotes, "Bold"}}, {{0, kName, "Pip"}, {0, kCoatColour, "Agouti"}}},
         0,
         1,
         0},
        {"a stored record whose father only the link pass sets is updated",
         {{{0, kName, "Bella"}, {kFather, kName, "Max"}}},
         1,
         1,
         0},
        {"a stored record whose father two lines name, which only the link pass sets, is updated",
         {{{0, kName, "Bella"}, {kFather, kName, "Max"}}, {{0, kName, "Bella"}, {kFather, kName, "Max"}}},
         1,
         1,
         0},
        {"a stored father whose notes the link pass writes is updated",
         {{{0, kName, "Nova"}, {kFather, kName, "Rex"}, {kFather, kNotes, "Sire of note"}}},
         1,
         1,
         0},
        {"records that match and change nothing are told apart",
         {{{0, kName, "Rex"}}, {{0, kName, "Nova"}}, {{0, kName, "nova"}}},
         1,
         0,
         2},
    };
    for (const auto& c : cases) {
        CImportDatabase db;
        CScriptedImportQuestions questions;
        // Has to be taken before the import runs. Comparing it with a second snapshot gives counts
        // that do not rely on the run's own bookkeeping, so a fault in the latter shows as a
        // difference between the two.
        const CDatabaseSnapshot before(db.Document());
        CStandInImporter importer(db.Document(), kHerdAnimals);
        importer.m_records = c.records;
        const CImportResult result = RunImport(importer);
        ASSERT_EQ(result.m_nOutcome, kImportCommitted) << c.name;
        const CDatabaseChanges changes = CDatabaseSnapshot(db.Document()).ChangesSince(before);
        EXPECT_EQ(changes.m_nAdded, c.added) << c.name;
        EXPECT_EQ(changes.m_nUpdated, c.updated) << c.name;
        EXPECT_EQ(result.m_nAdded, c.added) << c.name;
        EXPECT_EQ(result.m_nUpdated, c.updated) << c.name;
        // In the last case this is 2: "Rex" matches a stored animal, and "nova" matches the "Nova"
        // added one record earlier, as names are matched without regard to case.
        EXPECT_EQ(result.m_tally.m_nUnchanged, c.unchanged) << c.name;
        // Every import record is accounted for once.
        EXPECT_EQ(result.m_tally.GetAccounted(), int(c.records.size())) << c.name;
    }
}

TEST(ImportCounts, TheFinalMessageTellsTheRecordsThatChangedNothing)
{
    CImportDatabase db;
    CScriptedImportQuestions questions;
    CStandInImporter importer(db.Document(), kHerdAnimals);
    // Rex is stored already and the record brings nothing but the name, so it changes nothing;
    // Nova is new and is the one record added.
    importer.m_records = {{{0, kName, "Rex"}}, {{0, kName, "Nova"}}};
    RunImport(importer);
    // Comparing the whole list also requires that this is the only notice of the run.
    EXPECT_EQ(questions.m_notices,
              (std::vector<std::string>{"FinalImportStats: 2 import record(s): 0 record(s) were updated, 1 "
                                        "record(s) were added; 1 "
                                        "import record(s) matched a record already in the database and "
                                        "changed nothing"}));
}

} // namespace
