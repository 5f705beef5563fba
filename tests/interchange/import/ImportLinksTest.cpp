// Links of import records: one linked record for every reference to the same absent key, a link that
// would point at the record itself, links without key data, the stored link completing the key, and
// linked records' other values written after the pass.

#include "persist/UiServices.h"
#include "persist/UserPrompts.h"
#include "records/contacts/ContactFields.h"
#include "store/records/Record.h"
#include "store/schema/RecordSchema.h"
#include "store/schema/ReferenceField.h"
#include "tests/interchange/import/ImportPassRun.h"

#include <gtest/gtest.h>

namespace {

using namespace animal_fields;

TEST(ImportLinks, BreederAndOwnerNamingTheSameAbsentContactCreateOneContact)
{
    CImportDatabase db;
    CScriptedImportQuestions questions;
    {
        CPassRun run(db, kHerdAnimals, TRUE);
        EXPECT_TRUE(run.Import({{0, kName, "Tom"},
                                {kBreeder, kHerdContactSurname, "Crane"},
                                {kBreeder, kHerdContactForename, "Cy"},
                                {kOwner, kHerdContactSurname, "Crane"},
                                {kOwner, kHerdContactForename, "Cy"}}));
        EXPECT_EQ(run.Pass().GetAddedCount(), 2);
    }
    EXPECT_EQ(db.Count(db.Contacts()), 3);
    const int tom = db.Find(db.Animals(), kName, "Tom");
    const int crane = db.Find(db.Contacts(), kHerdContactSurname, "Crane");
    EXPECT_EQ(db.Link(db.Animals(), tom, kBreeder), crane);
    EXPECT_EQ(db.Link(db.Animals(), tom, kOwner), crane);
}

TEST(ImportLinks, TwoRecordsNamingTheSameAbsentFatherShareOneNewFather)
{
    CImportDatabase db;
    CScriptedImportQuestions questions;
    {
        CPassRun run(db, kHerdAnimals, TRUE);
        EXPECT_TRUE(run.Import({{0, kName, "Tom"}, {kFather, kName, "Max"}}));
        EXPECT_TRUE(run.Import({{0, kName, "Tim"}, {kFather, kName, "MAX"}}));
        EXPECT_EQ(run.Pass().GetPendingLinkCount(), 2);
        EXPECT_TRUE(run.Pass().LinkRecords());
        EXPECT_EQ(run.Pass().GetAddedCount(), 3);
    }
    EXPECT_EQ(db.Count(db.Animals()), 6);
    const int max = db.Find(db.Animals(), kName, "Max");
    EXPECT_EQ(db.Link(db.Animals(), db.Find(db.Animals(), kName, "Tom"), kFather), max);
    EXPECT_EQ(db.Link(db.Animals(), db.Find(db.Animals(), kName, "Tim"), kFather), max);
    EXPECT_EQ(db.Animals().GetRecord(max)->GetFieldInt(kSex, -1, CFieldType::kCurrentValues), 1);
}

// A link that finds the record itself is not made, and listed with why, as any link an animal refuses;
// no box stops the run. The stored father stays, whatever the clash answer: a link the file cannot give
// is no reason to drop the one it holds.
TEST(ImportLinks, ALinkThatFindsTheRecordItselfIsListedAndTheStoredLinkStays)
{
    for (const int choice : {MergePreferImported, OverwriteExisting}) {
        SCOPED_TRACE(choice);
        CImportDatabase db;
        CScriptedImportQuestions questions;
        std::string notes;
        {
            CPassRun run(db, kHerdAnimals, TRUE);
            EXPECT_TRUE(run.Import({{0, kName, "Zoe"}, {kFather, kName, "Zoe"}}));
            questions.m_nClashChoice = choice;
            run.Importer().m_bAutomaticMode = FALSE;
            EXPECT_TRUE(
                run.Import({{0, kName, "Pip"}, {kFather, kName, "Pip"}, {kFather, kNotes, "his own"}}));
            run.End();
            notes = run.Importer().m_valueNotes.Describe();
        }
        EXPECT_EQ(db.Count(db.Animals()), 4);
        EXPECT_EQ(db.Link(db.Animals(), db.Find(db.Animals(), kName, "Zoe"), kFather),
                  CImportPass::kNoRecord);
        EXPECT_EQ(db.Link(db.Animals(), db.m_nPip, kFather), db.m_nRex);
        EXPECT_EQ(db.Link(db.Animals(), db.m_nPip, kMother), db.m_nBella);
        // Nothing meant for the father he named lands on the father he keeps, nor on himself.
        EXPECT_EQ(db.Text(db.Animals(), db.m_nRex, kNotes), "");
        EXPECT_EQ(db.Text(db.Animals(), db.m_nPip, kNotes), "");
        EXPECT_TRUE(questions.m_warnings.empty());
        EXPECT_NE(
            notes.find(
                "2 links by Father were not made: the records they named cannot be linked there:\n"
                "  record 1 'Pip' not linked: Pip cannot be the father: it is this animal or one of its "
                "descendants, and no animal can be its own ancestor.\n"
                "  record 1 'Zoe' not linked: Zoe cannot be the father"),
            std::string::npos)
            << notes;
        EXPECT_NE(notes.find("1 value of Father, Notes was not written: "), std::string::npos) << notes;
    }
}

// Pip's father Rex is stored. The import names the father only by his coat colour: no key data.
TEST(ImportLinks, ALinkWithoutKeyDataClearsOnOverwriteAndNewButNotOnMergesAndItsValuesGoNowhere)
{
    const std::pair<int, bool> cases[] = {
        {OverwriteExisting, false}, {MergePreferImported, true}, {MergePreferExisting, true}};
    for (const auto& [choice, kept] : cases) {
        CImportDatabase db;
        CScriptedImportQuestions questions;
        questions.m_nClashChoice = choice;
        std::string notes;
        {
            CPassRun run(db, kHerdAnimals, FALSE);
            EXPECT_TRUE(run.Import({{0, kName, "Pip"}, {kFather, kCoatColour, "Gold"}}));
            EXPECT_TRUE(run.Import({{0, kName, "Kit"}, {kFather, kCoatColour, "Gold"}}));
            run.End();
            notes = run.Importer().m_valueNotes.Describe();
        }
        EXPECT_EQ(db.Link(db.Animals(), db.m_nPip, kFather), kept ? db.m_nRex : CImportPass::kNoRecord)
            << choice;
        EXPECT_EQ(db.Link(db.Animals(), db.Find(db.Animals(), kName, "Kit"), kFather),
                  CImportPass::kNoRecord);
        // The file named no father: the colour is not his, whatever father the link still names.
        EXPECT_EQ(db.Text(db.Animals(), db.m_nRex, kCoatColour), "") << choice;
        EXPECT_EQ(notes.rfind("2 values of Father, CoatColour were not written: ", 0), 0u) << notes;
        EXPECT_NE(notes.find("\n  record 1, whose link named no record\n"), std::string::npos) << notes;
    }
}

// Rex was bred by Ann Breeder; Zed Breeder is stored as well. The import names Rex's breeder by the
// surname alone: Ann's forenames complete the search, so the breeder stays without a question.
TEST(ImportLinks, TheStoredLinkCompletesTheKeyTheImportLeavesOut)
{
    CImportDatabase db;
    CScriptedImportQuestions questions;
    {
        CPassRun add(db, kHerdContacts, TRUE);
        add.Import({{0, kHerdContactSurname, "Breeder"}, {0, kHerdContactForename, "Zed"}});
    }
    questions.m_nClashChoice = OverwriteExisting;
    {
        CPassRun run(db, kHerdAnimals, FALSE);
        run.Options().m_bPromptAmbiguities = 1;
        EXPECT_TRUE(run.Import({{0, kName, "Rex"}, {kBreeder, kHerdContactSurname, "Breeder"}}));
        // A new animal has no stored link: both Breeders match and the user picks.
        questions.m_nPicked = db.m_nAnn;
        questions.m_answers = {kAnswerYes};
        EXPECT_TRUE(run.Import({{0, kName, "Kit"}, {kBreeder, kHerdContactSurname, "Breeder"}}));
        // The remembered answer serves the next reference with the same key.
        EXPECT_TRUE(run.Import({{0, kName, "Kat"}, {kBreeder, kHerdContactSurname, "Breeder"}}));
    }
    EXPECT_EQ(db.Link(db.Animals(), db.m_nRex, kBreeder), db.m_nAnn);
    EXPECT_EQ(db.Link(db.Animals(), db.Find(db.Animals(), kName, "Kit"), kBreeder), db.m_nAnn);
    EXPECT_EQ(db.Link(db.Animals(), db.Find(db.Animals(), kName, "Kat"), kBreeder), db.m_nAnn);
    EXPECT_EQ(questions.m_nPicks, 1);
    ASSERT_EQ(questions.m_asked.size(), 2u);
    EXPECT_EQ(questions.m_asked[1],
              "Resolve Ambiguous Link|If the same ambiguous reference occurs again, do you "
              "want to resolve it in the same way (so you don't get asked repeatedly)?");
}

// A mother link to a male is refused as the animal's own window refuses it, and a link to a record that
// does not exist is refused too: one clear message each and nothing written.
// A mother that is a boar is not linked, and the record is imported all the same; a link the file sets
// by a record number that names no animal still fails the record.
TEST(ImportLinks, ALinkTheRecordRefusesIsListedAndTheRecordImported)
{
    CImportDatabase db;
    CScriptedImportQuestions questions;
    CPassRun run(db, kHerdAnimals, TRUE);
    EXPECT_TRUE(run.Import({{0, kName, "Kit"}, {kMother, kName, "Rex"}}));
    EXPECT_TRUE(questions.m_warnings.empty());
    EXPECT_NE(run.Importer().m_valueNotes.Describe().find(
                  "1 link by Mother was not made: the record it named cannot be linked there:\n"
                  "  record 1 'Rex' not linked: Rex is recorded as male and cannot be the mother."),
              std::string::npos)
        << run.Importer().m_valueNotes.Describe();

    run.Importer().Hand({{0, kName, "Kat"}});
    auto* father = static_cast<CReferenceFieldType*>(db.Animals().GetSchema()->CreateFieldItem(kFather));
    father->SetRecordNumber(999999);
    run.Importer().AddFieldValue(&db.Animals(), father, 0);
    EXPECT_FALSE(run.Pass().ImportCurrentRecord());
    run.Pass().ClearCurrentRecord();
    EXPECT_EQ(questions.m_warnings.size(), 1u);

    EXPECT_EQ(run.Pass().GetAddedCount(), 1);
    EXPECT_EQ(db.Link(db.Animals(), db.Find(db.Animals(), kName, "Kit"), kMother), CImportPass::kNoRecord);
    EXPECT_EQ(db.Find(db.Animals(), kName, "Kat"), -1);
}

} // namespace
