// The import run: one transaction committed only when every pass ended normally, and otherwise rolled
// back to the very bytes of the database before; the tags question; the index step's texts.

#include "interchange/import/ImportDriver.h"

#include "persist/UiServices.h"
#include "persist/UserPrompts.h"
#include "platform/base/String.h"
#include "resources/imports.h"
#include "store/document/DatabaseDocument.h"
#include "store/document/RegistersDocument.h"
#include "store/registers/Register.h"
#include "tests/interchange/import/ImportFixture.h"

#include <gtest/gtest.h>

namespace {

using namespace animal_fields;

// Two animals with a new father and a new breeder, and Pip again with a coat colour.
std::vector<CPreparedRecord> LitterRecords()
{
    return {
        {{0, kName, "Tom"}, {kFather, kName, "Max"}, {kBreeder, kHerdContactSurname, "Crane"}},
        {{0, kName, "Tim"}, {kFather, kName, "Max"}, {kBreeder, kHerdContactSurname, "Crane"}},
        {{0, kName, "Pip"}, {0, kCoatColour, "Agouti"}},
    };
}

int g_ownContactRefreshes = 0;

TEST(ImportRun, ACompletedRunCommitsWhatItAddedAndUpdated)
{
    CImportDatabase db;
    CScriptedImportQuestions questions;
    g_ownContactRefreshes = 0;
    CDatabaseDocument::SetOwnContactsKeeper([](CRegistersDocument&) { ++g_ownContactRefreshes; });
    CStandInImporter importer(db.Document(), kHerdAnimals);
    importer.m_records = LitterRecords();
    const CImportResult result = RunImport(importer);

    EXPECT_EQ(result.m_nOutcome, kImportCommitted);
    EXPECT_EQ(result.m_nAdded, 4); // Tom, Tim, Max and Crane
    EXPECT_EQ(result.m_nUpdated, 1);
    EXPECT_TRUE(importer.m_bCloseLabel);
    EXPECT_EQ(importer.m_nClosed, 1);
    const int tom = db.Find(db.Animals(), kName, "Tom");
    const int max = db.Find(db.Animals(), kName, "Max");
    ASSERT_GE(tom, 0);
    ASSERT_GE(max, 0);
    EXPECT_EQ(db.Link(db.Animals(), tom, kFather), max);
    EXPECT_EQ(db.Link(db.Animals(), db.Find(db.Animals(), kName, "Tim"), kFather), max);
    EXPECT_EQ(db.Text(db.Animals(), db.m_nPip, kCoatColour), "Agouti");
    EXPECT_EQ(db.Count(db.Contacts()), 3);
    EXPECT_TRUE(db.Document().IsModified());
    EXPECT_EQ(db.Document().GetUpdateLockCount(), 0);
    ASSERT_EQ(questions.m_notices.size(), 1u);
    // Pip updated, Tom and Tim added; Max and Crane came in through their links.
    EXPECT_EQ(questions.m_notices[0],
              "FinalImportStats: 3 import record(s): 1 record(s) were updated, 2 record(s) were added\n"
              "Through their links the import records also added 2 record(s) and changed 0 record(s) already "
              "in the database.");
    // The user's own contacts are brought in step with what was imported.
    EXPECT_EQ(g_ownContactRefreshes, 1);
    CDatabaseDocument::SetOwnContactsKeeper(nullptr);
}

// Every way a run can fail or be cancelled leaves the saved database byte for byte as it was.
TEST(ImportRun, EveryFailureLeavesTheDatabaseByteIdentical)
{
    struct CFailure
    {
        const char* name;
        void (*arrange)(CStandInImporter& importer);
        int outcome;
    };
    const CFailure failures[] = {
        {"source error", [](CStandInImporter& i) { i.m_strSourceError = "Unable to open the file."; },
         kImportSourceFailed},
        {"reader error in the first pass", [](CStandInImporter& i) { i.m_nReadErrorAt = 2; },
         kImportRolledBack},
        {"reader error in the second pass",
         [](CStandInImporter& i) {
             i.m_nPasses = 2;
             i.m_records.push_back({{0, kName, "Last"}});
             i.m_nReadErrorAt = 3;
         },
         kImportRolledBack},
        {"Cancel in the middle", [](CStandInImporter& i) { i.m_nCancelAfter = 2; }, kImportRolledBack},
        {"a record that needs the user",
         [](CStandInImporter& i) {
             i.m_records[2] = {{0, kName, ""}};
         },
         kImportRolledBack},
        {"empty source", [](CStandInImporter& i) { i.m_records.clear(); }, kImportEmpty},
    };
    for (const CFailure& failure : failures) {
        CImportDatabase db;
        db.Animals().SetTag(db.m_nRex, TRUE);
        db.Document().SetModifiedFlag(FALSE);
        const std::vector<char> before = db.SavedBytes();
        CScriptedImportQuestions questions;
        questions.m_answers = {kAnswerYes}; // clear the old tags
        CStandInImporter importer(db.Document(), kHerdAnimals);
        importer.m_options.m_bTagInserted = 1;
        importer.m_records = LitterRecords();
        failure.arrange(importer);
        const CImportResult result = RunImport(importer);

        EXPECT_EQ(result.m_nOutcome, failure.outcome) << failure.name;
        EXPECT_EQ(result.m_nAdded, 0) << failure.name;
        EXPECT_FALSE(db.Document().IsModified()) << failure.name;
        EXPECT_EQ(db.Document().GetUpdateLockCount(), 0) << failure.name;
        EXPECT_TRUE(db.Animals().m_tagged.Contains(db.m_nRex)) << failure.name;
        EXPECT_TRUE(db.SavedBytes() == before) << failure.name;
    }
}

TEST(ImportRun, AnEmptySourceSaysSoAndTheCancelButtonReadsClose)
{
    CImportDatabase db;
    CScriptedImportQuestions questions;
    CStandInImporter importer(db.Document(), kHerdAnimals);
    EXPECT_EQ(RunImport(importer).m_nOutcome, kImportEmpty);
    ASSERT_EQ(questions.m_notices.size(), 1u);
    EXPECT_EQ(questions.m_notices[0],
              "EmptyImportError: The imported data appears to be empty or is not in the expected format.");
    EXPECT_TRUE(importer.m_bCloseLabel);
}

// The same file a second time changes nothing: the message says so, not that the data seem empty, and
// tells how many import records matched a record and changed nothing.
TEST(ImportRun, TheSameFileTwiceSaysHowManyRecordsMatchedAndChangedNothing)
{
    CImportDatabase db;
    for (const int outcome : {kImportCommitted, kImportEmpty}) {
        CScriptedImportQuestions questions;
        CStandInImporter importer(db.Document(), kHerdAnimals);
        importer.m_records = LitterRecords();
        const CImportResult result = RunImport(importer);
        EXPECT_EQ(result.m_nOutcome, outcome);
        ASSERT_EQ(questions.m_notices.size(), 1u);
        if (outcome == kImportEmpty)
            EXPECT_EQ(questions.m_notices[0],
                      "FinalImportStats: The import changed nothing in the database.\n\n3 import record(s): "
                      "0 record(s) were updated, 0 record(s) were added; 3 "
                      "import record(s) matched a record already in the database and changed nothing");
    }
}

TEST(ImportRun, TaggedRecordsQuestion)
{
    // Cancel: nothing happens, not even the relabelled button.
    {
        CImportDatabase db;
        for (int r : {db.m_nRex, db.m_nBella, db.m_nPip})
            db.Animals().SetTag(r, TRUE);
        CScriptedImportQuestions questions;
        questions.m_answers = {kAnswerCancel};
        CStandInImporter importer(db.Document(), kHerdAnimals);
        importer.m_options.m_bTagUpdated = importer.m_options.m_bTagInserted = 1;
        importer.m_records = LitterRecords();
        EXPECT_EQ(RunImport(importer).m_nOutcome, kImportNotStarted);
        ASSERT_EQ(questions.m_asked.size(), 1u);
        EXPECT_EQ(questions.m_asked[0],
                  "|There are already tagged records(3) in the database. Do you want to clear "
                  "those tags before proceeding?");
        EXPECT_FALSE(importer.m_bCloseLabel);
        EXPECT_EQ(db.Count(db.Animals()), 3);
        EXPECT_EQ(db.Animals().m_tagged.GetCount(), 3);
    }
    // No: the old tags stay and the added and updated records are tagged too, each once.
    {
        CImportDatabase db;
        db.Animals().SetTag(db.m_nBella, TRUE);
        CScriptedImportQuestions questions;
        questions.m_answers = {kAnswerNo};
        CStandInImporter importer(db.Document(), kHerdAnimals);
        importer.m_options.m_bTagUpdated = importer.m_options.m_bTagInserted = 1;
        importer.m_records = LitterRecords();
        // Tom again: added, then updated in the same run.
        importer.m_records.push_back({{0, kName, "Tom"}, {0, kCoatColour, "Red"}});
        EXPECT_EQ(RunImport(importer).m_nOutcome, kImportCommitted);
        CRegister& animals = db.Animals();
        EXPECT_TRUE(animals.m_tagged.Contains(db.m_nBella));
        EXPECT_TRUE(animals.m_tagged.Contains(db.m_nPip));
        EXPECT_TRUE(animals.m_tagged.Contains(db.Find(animals, kName, "Tom")));
        EXPECT_FALSE(animals.m_tagged.Contains(db.m_nRex));
        EXPECT_EQ(animals.m_tagged.GetCount(), 5); // Bella, Pip, Tom, Tim, Max
        EXPECT_EQ(db.Contacts().m_tagged.GetCount(), 1);
    }
}

TEST(ImportRun, TheIndexStepTellsHowLongItMayTake)
{
    const std::pair<int, UINT> cases[] = {{250, 0},
                                          {251, IDS_IMPORT_FEW_SECONDS},
                                          {2000, IDS_IMPORT_FEW_SECONDS},
                                          {2001, IDS_IMPORT_LARGE},
                                          {20000, IDS_IMPORT_LARGE},
                                          {20001, IDS_IMPORT_VERY_LARGE}};
    for (const auto& [changed, id] : cases)
        EXPECT_EQ(GetIndexStepTextId(changed), id) << changed;
    EXPECT_EQ(LoadedString(IDS_IMPORT_FEW_SECONDS), "This step may take a few seconds.");
    EXPECT_EQ(LoadedString(IDS_IMPORT_LARGE),
              "As you have imported a lot of data, this step may take a few minutes. Please be patient.");
    EXPECT_EQ(LoadedString(IDS_IMPORT_VERY_LARGE),
              "As you have imported a very large amount of data, this step may "
              "take many minutes. Please be patient.");
}

} // namespace
