// A key that lost letters on its way from the file (a stand-in took a character the program cannot
// keep) matches no other record and resolves no link, since two different names may read alike once
// stored, but the record the same import made or met by that very text; a key whose letters took their
// plain forms matches as any other, names being compared folded.

#include "interchange/import/ImportDriver.h"
#include "records/contacts/ContactFields.h"
#include "tests/interchange/import/ImportPassRun.h"

#include <gtest/gtest.h>

namespace {

using namespace animal_fields;

// The stored Bella, as two names of the file both read: "Bella 🐹" and "Bella 🐭".
const std::string kHamster = "Bella \xF0\x9F\x90\xB9";
const std::string kMouse = "Bella \xF0\x9F\x90\xAD";

CPreparedValue LostName(int linkId, const char* stored, const std::string& file)
{
    return {linkId, kName, stored, file, true};
}

// Automatic mode: the record is added where no record holds its key, else set aside, neither added nor
// merged, and named with its record number and the file's text.
TEST(ImportLostLetters, AKeyThatLostLettersIsAddedOnlyWhereNoRecordHoldsIt)
{
    const struct
    {
        const char* name;
        std::vector<CPreparedRecord> records;
        int added, updated, setAside;
        const char* notes; // of the stored Bella afterwards
        // The summary is shown even where it is turned off when it names a record set aside.
        const char* prompt;
        const char* told;
    } cases[] = {
        {"a key no record holds",
         {{LostName(0, "Bella ?", kHamster), {0, kNotes, "Tame"}}},
         1,
         0,
         0,
         "",
         "FinalImportStats: ",
         ""},
        {"the key of a stored record",
         {{LostName(0, "Bella", kHamster), {0, kNotes, "Tame"}}},
         0,
         0,
         1,
         "",
         ": The import changed nothing in the database.",
         "1 import record(s): 0 record(s) were updated, 0 record(s) were added; 1 import record(s) were set "
         "aside\n\n1 import record was set aside, neither added nor merged: its Name held characters the "
         "program cannot keep, and as stored it would match a record already in the database, which may be "
         "another:\n  record 1 'Bella \xF0\x9F\x90\xB9'"},
        {"the key of a record the run added from another name",
         {{LostName(0, "Bella ?", kHamster)}, {LostName(0, "Bella ?", kMouse), {0, kNotes, "Tame"}}},
         1,
         0,
         1,
         "",
         ": ",
         "1 import record was set aside, neither added nor merged: its Name held characters the program "
         "cannot keep, and as stored it would match a record already in the database, which may be "
         "another:\n  record 2 'Bella \xF0\x9F\x90\xAD'"},
        {"a key in plain letters, which matches the stored name",
         {{{0, kName, "B\xE9lla", "B\xC4\x9Blla"}, {0, kNotes, "Tame"}}},
         0,
         1,
         0,
         "Tame",
         "FinalImportStats: ",
         ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CImportDatabase db;
        CScriptedImportQuestions questions;
        const int before = db.Count(db.Animals());
        CStandInImporter importer(db.Document(), kHerdAnimals);
        importer.m_records = c.records;
        const CImportResult result = RunImport(importer);
        EXPECT_EQ(db.Count(db.Animals()), before + c.added);
        EXPECT_EQ(result.m_tally.m_nAdded, c.added);
        EXPECT_EQ(result.m_tally.m_nUpdated, c.updated);
        EXPECT_EQ(result.m_tally.m_nSetAside, c.setAside);
        EXPECT_EQ(db.Text(db.Animals(), db.m_nBella, kNotes), c.notes);
        ASSERT_EQ(questions.m_notices.size(), 1u);
        EXPECT_EQ(questions.m_notices[0].rfind(c.prompt, 0), 0u) << questions.m_notices[0];
        EXPECT_NE(questions.m_notices[0].find(c.told), std::string::npos) << questions.m_notices[0];
    }
}

// Whatever record the file's name might stand for, the link names none: no record is made for it, and
// neither the parent's colour nor a breeder's phone is written anywhere. A link already set stays, and is
// told of at once; the others once the pass has ended, since a record of the same text might still come.
TEST(ImportLostLetters, ALinkByAKeyThatLostLettersIsNotMadeAndNothingGoesThroughIt)
{
    CImportDatabase db;
    CScriptedImportQuestions questions;
    const int animals = db.Count(db.Animals());
    const int contacts = db.Count(db.Contacts());
    CStandInImporter importer(db.Document(), kHerdAnimals);
    importer.m_records = {
        {{0, kName, "Nova"},
         {kFather, kName, "Rex"},
         LostName(kMother, "Bella", kMouse),
         {kMother, kCoatColour, "Black"},
         {kBreeder, kHerdContactSurname, "Crane ?", "Crane \xE2\x9C\xBF", true},
         {kBreeder, contact_fields::kPhone, "555"}},
        {{0, kName, "Pip"}, LostName(kMother, "Dot ?", kHamster), {kMother, kCoatColour, "White"}},
    };
    ASSERT_EQ(RunImport(importer).m_nOutcome, kImportCommitted);
    CRegister& reg = db.Animals();
    const int nova = db.Find(reg, kName, "Nova");
    ASSERT_GE(nova, 0);
    EXPECT_EQ(db.Link(reg, nova, kFather), db.m_nRex);
    EXPECT_EQ(db.Link(reg, nova, kMother), CRegister::kNoRecord);
    EXPECT_EQ(db.Link(reg, nova, kBreeder), CRegister::kNoRecord);
    EXPECT_EQ(db.Link(reg, db.m_nPip, kMother), db.m_nBella);
    EXPECT_EQ(db.Count(reg), animals + 1);
    EXPECT_EQ(db.Count(db.Contacts()), contacts);
    EXPECT_EQ(db.Text(reg, db.m_nBella, kCoatColour), "");
    ASSERT_EQ(questions.m_notices.size(), 1u);
    EXPECT_EQ(questions.m_notices[0],
              ": 2 import record(s): 0 record(s) were updated, 1 record(s) were added; 1 import record(s) "
              "matched a record already in the database and changed nothing\n\n"
              "2 links by Mother, Name were not made and nothing was written through them: the texts held "
              "characters the program cannot keep, and as stored they could name other records:\n"
              "  record 2 'Bella \xF0\x9F\x90\xB9'\n"
              "  record 1 'Bella \xF0\x9F\x90\xAD'\n\n"
              "1 link by Breeder, Surname/Organisation was not made and nothing was written through it: the "
              "text held characters the program cannot keep, and as stored it could name another record:\n"
              "  record 1 'Crane \xE2\x9C\xBF'");
}

// One text is one cavy within one import, even one whose letters were lost: an offspring naming the dam
// by the very text of her own record links to her, whichever comes first, and the dam's colour it gives
// lands on her; a second record of that text is hers too. "Bella 🐭", another text, stays apart.
TEST(ImportLostLetters, TheSameTextNamesTheSameRecordWithinOneImport)
{
    const CPreparedRecord dam = {LostName(0, "Bella ?", kHamster), {0, kNotes, "Tame"}};
    const CPreparedRecord kit = {
        {0, kName, "Kit"}, LostName(kMother, "Bella ?", kHamster), {kMother, kCoatColour, "Black"}};
    const CPreparedRecord dot = {{0, kName, "Dot"}, LostName(kMother, "Bella ?", kMouse)};
    const CPreparedRecord again = {LostName(0, "Bella ?", kHamster), {0, kEyeColour, "Red"}};
    const struct
    {
        const char* name;
        std::vector<CPreparedRecord> records;
        const char* dotTold;
    } cases[] = {
        {"own record first", {dam, kit, dot, again}, "record 3 'Bella \xF0\x9F\x90\xAD'"},
        {"offspring first", {kit, dot, again, dam}, "record 2 'Bella \xF0\x9F\x90\xAD'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CImportDatabase db;
        CScriptedImportQuestions questions;
        const int before = db.Count(db.Animals());
        CStandInImporter importer(db.Document(), kHerdAnimals);
        importer.m_records = c.records;
        const CImportResult result = RunImport(importer);
        ASSERT_EQ(result.m_nOutcome, kImportCommitted);
        CRegister& reg = db.Animals();
        EXPECT_EQ(db.Count(reg), before + 3);
        EXPECT_EQ(result.m_tally.m_nSetAside, 0);
        const int bella = db.Find(reg, kName, "Bella ?");
        ASSERT_GE(bella, 0);
        EXPECT_EQ(db.Text(reg, bella, kNotes), "Tame");
        EXPECT_EQ(db.Text(reg, bella, kEyeColour), "Red");
        EXPECT_EQ(db.Text(reg, bella, kCoatColour), "Black");
        EXPECT_EQ(db.Link(reg, db.Find(reg, kName, "Kit"), kMother), bella);
        EXPECT_EQ(db.Link(reg, db.Find(reg, kName, "Dot"), kMother), CRegister::kNoRecord);
        ASSERT_EQ(questions.m_notices.size(), 1u);
        EXPECT_NE(questions.m_notices[0].find(
                      "1 link by Mother, Name was not made and nothing was written through it: the text held "
                      "characters the program cannot keep, and as stored it could name another record:\n  " +
                      std::string(c.dotTold)),
                  std::string::npos)
            << questions.m_notices[0];
    }
}

// A dam set aside and the nine offspring that name her: the summary names the dam's line and every one
// of the nine links left empty, however many.
TEST(ImportLostLetters, TheSummaryNamesEveryOffspringWhoseDamWasSetAside)
{
    CImportDatabase db;
    CScriptedImportQuestions questions;
    CStandInImporter importer(db.Document(), kHerdAnimals);
    importer.m_records = {{LostName(0, "Bella", kHamster), {0, kNotes, "Tame"}}};
    std::string listed;
    for (int kit = 1; kit <= 9; ++kit) {
        importer.m_records.push_back(
            {{0, kName, "Kit " + std::to_string(kit)}, LostName(kMother, "Bella", kHamster)});
        listed += "\n  record " + std::to_string(kit + 1) + " '" + kHamster + "'";
    }
    ASSERT_EQ(RunImport(importer).m_nOutcome, kImportCommitted);
    ASSERT_EQ(questions.m_notices.size(), 1u);
    EXPECT_EQ(
        questions.m_notices[0],
        ": 10 import record(s): 0 record(s) were updated, 9 record(s) were added; 1 import record(s) were "
        "set aside\n\n"
        "1 import record was set aside, neither added nor merged: its Name held characters the program "
        "cannot keep, and as stored it would match a record already in the database, which may be "
        "another:\n  record 1 '" +
            kHamster +
            "'\n\n9 links by Mother, Name were not made and nothing was written through them: the texts "
            "held characters the program cannot keep, and as stored they could name other records:" +
            listed);
}

// Manual mode asks about every such match, whatever was answered for all clashes before, and the
// question shows the file's text beside the stored one.
TEST(ImportLostLetters, ManualModeAsksEveryClashOfSuchAKeyShowingTheFilesText)
{
    CImportDatabase db;
    CScriptedImportQuestions questions;
    questions.m_nClashChoice = IgnoreImported;
    questions.m_bClashSameForAll = TRUE;
    CPassRun run(db, kHerdAnimals, FALSE);
    EXPECT_TRUE(run.Import({{0, kName, "Rex"}, {0, kNotes, "Bold"}}));
    EXPECT_TRUE(run.Import({{0, kName, "Pip"}, {0, kNotes, "Shy"}}));
    questions.m_nClashChoice = MergePreferImported;
    EXPECT_TRUE(run.Import({LostName(0, "Bella", kHamster), {0, kNotes, "Tame"}}));
    run.End();
    ASSERT_EQ(questions.m_nClashes, 2);
    EXPECT_EQ(questions.m_clashMessages[1],
              "The import record matches the existing record 'Bella'. Do you want the imported data merged "
              "into it, written over it, ignored, or do you want to examine the import record first?\n\n"
              "The file writes this import record's Name as 'Bella \xF0\x9F\x90\xB9'. It held characters the "
              "program cannot keep and reads as 'Bella', so the existing record may be another.");
    // The user saw both and chose to merge.
    EXPECT_EQ(db.Text(db.Animals(), db.m_nBella, kNotes), "Tame");
    EXPECT_EQ(db.Text(db.Animals(), db.m_nPip, kNotes), "");
}

} // namespace
