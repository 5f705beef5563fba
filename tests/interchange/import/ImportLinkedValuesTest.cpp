// Values an import record gives about a linked record (its father's notes) land on the record the file
// names and on no other: where the record's link keeps another record, is refused or left empty, the
// value is written nowhere and the summary names it with its import record and the record meant.

#include "interchange/import/ImportDriver.h"
#include "tests/interchange/import/ImportPassRun.h"

#include <gtest/gtest.h>

namespace {

using namespace animal_fields;

constexpr const char* kNotWrittenLine =
    "1 value of Father, Notes was not written: its record's link does not name the record the file named, "
    "and the value is written onto no other record:\n";

// Rex, Pip's stored father, has a note of his own.
void GiveRexHisNote(CImportDatabase& db)
{
    CScriptedImportQuestions questions;
    CPassRun run(db, kHerdAnimals, TRUE);
    ASSERT_TRUE(run.Import({{0, kName, "Rex"}, {0, kNotes, "his own"}}));
}

// Runs the records through the whole import, automatic or in manual mode with the clash answer given
// in the clash dialog; the summary it showed.
std::string Import(CImportDatabase& db, const std::vector<CPreparedRecord>& records, BOOL automatic,
                   int clashChoice)
{
    CScriptedImportQuestions questions;
    questions.m_nClashChoice = clashChoice;
    CStandInImporter importer(db.Document(), kHerdAnimals);
    importer.m_bAutomaticMode = automatic;
    // Manual mode: each record taken on as the Add button does, until the file ends.
    if (!automatic) importer.m_nCancelAfter = 100;
    importer.m_records = records;
    // A run that changed nothing, its note aside, ends as an empty import.
    const int outcome = RunImport(importer).m_nOutcome;
    EXPECT_TRUE(outcome == kImportCommitted || outcome == kImportEmpty) << outcome;
    EXPECT_EQ(questions.m_notices.size(), 1u);
    return questions.m_notices.empty() ? std::string() : questions.m_notices.back();
}

// "Pip; father Zeus; father's note 'meant for Zeus'", Zeus not yet in the herd. Where Pip keeps Rex,
// Rex's note stays his own and the summary names the note; where the link takes Zeus, the note is his.
TEST(ImportLinkedValues, AParentsValueLandsOnTheParentTheFileNamesOrNowhere)
{
    const struct
    {
        const char* name;
        BOOL automatic;
        int choice;
        const char* father;   // Pip's afterwards
        const char* zeusNote; // "": no Zeus
    } cases[] = {
        {"automatic mode, which prefers the existing link", TRUE, MergePreferExisting, "Rex", ""},
        {"prefer existing, answered in the clash dialog", FALSE, MergePreferExisting, "Rex", ""},
        {"prefer imported", FALSE, MergePreferImported, "Zeus", "meant for Zeus"},
        {"overwrite", FALSE, OverwriteExisting, "Zeus", "meant for Zeus"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CImportDatabase db;
        GiveRexHisNote(db);
        const std::string summary =
            Import(db, {{{0, kName, "Pip"}, {kFather, kName, "Zeus"}, {kFather, kNotes, "meant for Zeus"}}},
                   c.automatic, c.choice);
        ExpectAnimals(db, {{"Pip", c.father, "Bella", "", ""}, {"Rex", "", "", "", "his own"}});
        const int zeus = db.Find(db.Animals(), kName, "Zeus");
        EXPECT_EQ(zeus >= 0, *c.zeusNote != 0);
        if (zeus >= 0) EXPECT_EQ(db.Text(db.Animals(), zeus, kNotes), c.zeusNote);
        const std::string told = std::string(kNotWrittenLine) + "  record 1, meant for 'Zeus'";
        EXPECT_EQ(summary.find(told) != std::string::npos, *c.zeusNote == 0) << summary;
    }
}

// The link pass refuses the father the file names: Newt, whom the second record makes Pip's son. Pip
// keeps Rex, and the note meant for Newt goes nowhere. Where the stored link names the record the file
// names, the value is written as ever, under every answer.
TEST(ImportLinkedValues, ARefusedLinkWritesNothingAndTheSameParentIsWrittenAsEver)
{
    {
        CImportDatabase db;
        GiveRexHisNote(db);
        const std::string summary =
            Import(db,
                   {{{0, kName, "Pip"}, {kFather, kName, "Newt"}, {kFather, kNotes, "meant for Newt"}},
                    {{0, kName, "Newt"}, {kFather, kName, "Pip"}}},
                   FALSE, MergePreferImported);
        ExpectAnimals(
            db,
            {{"Pip", "Rex", "Bella", "", ""}, {"Rex", "", "", "", "his own"}, {"Newt", "Pip", "", "", ""}});
        EXPECT_NE(summary.find(std::string(kNotWrittenLine) + "  record 1, meant for 'Newt'"),
                  std::string::npos)
            << summary;
    }
    {
        // Two lines for Pip name two fathers not yet in the herd: the last one stays Pip's father, and
        // only his note is written; the first father is made and keeps no note meant for him.
        CImportDatabase db;
        const std::string summary =
            Import(db,
                   {{{0, kName, "Pip"}, {kFather, kName, "Zeus"}, {kFather, kNotes, "meant for Zeus"}},
                    {{0, kName, "Pip"}, {kFather, kName, "Ares"}, {kFather, kNotes, "meant for Ares"}}},
                   FALSE, MergePreferImported);
        ExpectAnimals(db, {{"Pip", "Ares", "Bella", "", ""},
                           {"Ares", "", "", "", "meant for Ares"},
                           {"Zeus", "", "", "", ""}});
        EXPECT_NE(summary.find(std::string(kNotWrittenLine) + "  record 1, meant for 'Zeus'"),
                  std::string::npos)
            << summary;
    }
    for (const int choice : {MergePreferExisting, MergePreferImported, OverwriteExisting}) {
        CImportDatabase db;
        GiveRexHisNote(db);
        const std::string summary =
            Import(db, {{{0, kName, "Pip"}, {kFather, kName, "Rex"}, {kFather, kNotes, "from the file"}}},
                   FALSE, choice);
        ExpectAnimals(db, {{"Pip", "Rex", "Bella", "", ""}, {"Rex", "", "", "", "from the file"}});
        EXPECT_EQ(summary.find("not written"), std::string::npos) << summary;
    }
}

} // namespace
