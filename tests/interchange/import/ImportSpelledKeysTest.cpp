// Keys whose letters took a Latin spelling on their way from the file: the clash question shows the
// file's text beside the stored name, and two texts of one run that the program spells alike never name
// one record, in manual mode too and whether the record came in by its own import record or by a link.

#include "interchange/import/ImportDriver.h"
#include "records/contacts/ContactFields.h"
#include "tests/interchange/import/ImportPassRun.h"

#include <gtest/gtest.h>

namespace {

using namespace animal_fields;

const std::string kZhora = "\xD0\x96\xD0\xBE\xD1\x80\xD0\xB0";
const std::string kZora = "\xD0\x97\xD0\xBE\xD1\x80\xD0\xB0";

// The stored Bella, matched by the file's "Белла": the question tells how the program spelled her.
TEST(ImportSpelledKeys, TheClashQuestionShowsTheFilesTextOfASpelledKey)
{
    CImportDatabase db;
    CScriptedImportQuestions questions;
    questions.m_nClashChoice = MergePreferImported;
    CPassRun run(db, kHerdAnimals, FALSE);
    EXPECT_TRUE(
        run.Import({{0, kName, "Bella", "\xD0\x91\xD0\xB5\xD0\xBB\xD0\xBB\xD0\xB0"}, {0, kNotes, "Tame"}}));
    run.End();
    ASSERT_EQ(questions.m_nClashes, 1);
    EXPECT_EQ(
        questions.m_clashMessages[0],
        "The import record matches the existing record 'Bella'. Do you want the imported data merged "
        "into it, written over it, ignored, or do you want to examine the import record first?\n\n"
        "The file writes this import record's Name as '\xD0\x91\xD0\xB5\xD0\xBB\xD0\xBB\xD0\xB0', which "
        "the program spells 'Bella'.");
    EXPECT_EQ(db.Text(db.Animals(), db.m_nBella, kNotes), "Tame");
}

// In manual mode the second of "Жора" and "Зора" is set aside without a question: nothing the question
// could show would tell the user which of the two the record is.
TEST(ImportSpelledKeys, ManualModeSetsAsideASecondTextSpelledAlike)
{
    CImportDatabase db;
    CScriptedImportQuestions questions;
    questions.m_nClashChoice = MergePreferImported;
    const int before = db.Count(db.Animals());
    CPassRun run(db, kHerdAnimals, FALSE);
    EXPECT_TRUE(run.Import({{0, kName, "Zora", kZhora}, {0, kNotes, "Calm"}}));
    EXPECT_TRUE(run.Import({{0, kName, "Zora", kZora}, {0, kNotes, "Wild"}}));
    EXPECT_TRUE(run.Import({{0, kName, "Zora", kZhora}, {0, kCoatColour, "Red"}}));
    EXPECT_EQ(run.Pass().GetTally().m_nSetAside, 1);
    run.End();
    EXPECT_EQ(questions.m_nClashes, 1);
    EXPECT_EQ(db.Count(db.Animals()), before + 1);
    const int zora = db.Find(db.Animals(), kName, "Zora");
    EXPECT_EQ(db.Text(db.Animals(), zora, kNotes), "Calm");
    EXPECT_EQ(db.Text(db.Animals(), zora, kCoatColour), "Red");
}

// A breeder the run created by one text is no breeder of a record that names another text spelled
// alike: the link is not made and nothing is written through it. The same text links as before.
TEST(ImportSpelledKeys, ALinkToARecordTheRunCreatedByAnotherTextIsNotMade)
{
    CImportDatabase db;
    CScriptedImportQuestions questions;
    const int contacts = db.Count(db.Contacts());
    CStandInImporter importer(db.Document(), kHerdAnimals);
    const std::string ivanov = "\xD0\x98\xD0\xB2\xD0\xB0\xD0\xBD\xD0\xBE\xD0\xB2";
    importer.m_records = {
        {{0, kName, "Nova"}, {kBreeder, kHerdContactSurname, "Ivanov", ivanov}},
        {{0, kName, "Nell"},
         {kBreeder, kHerdContactSurname, "Ivanov"},
         {kBreeder, contact_fields::kPhone, "555"}},
        {{0, kName, "Nora"}, {kBreeder, kHerdContactSurname, "Ivanov", ivanov}},
        // The owner link finds the contact the breeder link has just created.
        {{0, kName, "Nina"},
         {kBreeder, kHerdContactSurname, "Petrov", "\xD0\x9F\xD0\xB5\xD1\x82\xD1\x80\xD0\xBE\xD0\xB2"},
         {kOwner, kHerdContactSurname, "Petrov"}},
    };
    ASSERT_EQ(RunImport(importer).m_nOutcome, kImportCommitted);
    CRegister& animals = db.Animals();
    EXPECT_EQ(db.Count(db.Contacts()), contacts + 2);
    const int nina = db.Find(animals, kName, "Nina");
    EXPECT_NE(db.Link(animals, nina, kBreeder), CRegister::kNoRecord);
    EXPECT_EQ(db.Link(animals, nina, kOwner), CRegister::kNoRecord);
    const int breeder = db.Link(animals, db.Find(animals, kName, "Nova"), kBreeder);
    EXPECT_NE(breeder, CRegister::kNoRecord);
    EXPECT_EQ(db.Link(animals, db.Find(animals, kName, "Nora"), kBreeder), breeder);
    EXPECT_EQ(db.Link(animals, db.Find(animals, kName, "Nell"), kBreeder), CRegister::kNoRecord);
    EXPECT_EQ(db.Text(db.Contacts(), breeder, contact_fields::kPhone), "");
    ASSERT_EQ(questions.m_notices.size(), 1u);
    for (const std::string& told :
         {std::string(
              "1 link by Breeder, Surname/Organisation was not made and nothing was written through it: "
              "the text reads as that of another record of this import, which the file writes otherwise:"),
          "record 2 'Ivanov' beside '" + ivanov + "'",
          std::string(
              "1 link by Owner, Surname/Organisation was not made and nothing was written through it: "
              "the text reads as that of another record of this import, which the file writes otherwise:"),
          std::string("record 4 'Petrov' beside '\xD0\x9F\xD0\xB5\xD1\x82\xD1\x80\xD0\xBE\xD0\xB2'")})
        EXPECT_NE(questions.m_notices[0].find(told), std::string::npos) << questions.m_notices[0];
}

} // namespace
