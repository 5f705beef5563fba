// A value that held letters the program cannot keep is listed as stored, in its Latin spelling, only where
// it was stored. Preferring the existing data, a value the record's own kept out, the values of a record
// that changed nothing and a parent's name whose kept link names another record were not: each is listed
// with what became of it.

#include "platform/base/PlainLetters.h"
#include "interchange/import/ImportChoices.h"
#include "tests/interchange/import/ImportFixture.h"

#include <gtest/gtest.h>

namespace {

using namespace animal_fields;

// "Тихий" ("Quiet") and "Борис", who is not in the herd.
const std::string kQuiet = "\xD0\xA2\xD0\xB8\xD1\x85\xD0\xB8\xD0\xB9";
const std::string kBoris = "\xD0\x91\xD0\xBE\xD1\x80\xD0\xB8\xD1\x81";

// Rex, stored with a note, and Pip, his son, without an eye colour. Each file gives Rex a note in
// another script, or names "Борис" as Pip's sire.
TEST(ImportLettersFate, OnlyAValueStoredIsCalledStored)
{
    const std::string notStored = " held letters the program cannot keep, and was not stored";
    const std::string keptOut = "Notes" + notStored +
                                ": its record holds another, which the clash answer keeps:\n  record 1 '" +
                                kQuiet + "'";
    const std::string spelled = Utf8ToCp1252Plain(kQuiet);
    const struct
    {
        const char* name;
        BOOL automatic;
        int choice;
        std::string stored; // Rex's note before
        CFileLine line;
        BOOL changedNothing;
        std::string notes; // Rex's note afterwards
        std::string listed;
    } cases[] = {
        {"a value kept out, the record changing nothing",
         TRUE,
         MergePreferExisting,
         "his own",
         {{0, kName, "Rex"}, {0, kNotes, kQuiet}},
         TRUE,
         "his own",
         keptOut},
        {"a value kept out, the record changing otherwise",
         TRUE,
         MergePreferExisting,
         "his own",
         {{0, kName, "Rex"}, {0, kNotes, kQuiet}, {0, kEyeColour, "Red"}},
         FALSE,
         "his own",
         keptOut},
        {"the value stored already, the record changing nothing",
         TRUE,
         MergePreferExisting,
         spelled,
         {{0, kName, "Rex"}, {0, kNotes, kQuiet}},
         TRUE,
         spelled,
         "Notes" + notStored + ", as its import record or its link was not:\n  record 1 '" + kQuiet +
             "' not stored: its import record changed nothing"},
        {"a parent's name whose kept link names another",
         TRUE,
         MergePreferExisting,
         "his own",
         {{0, kName, "Pip"}, {0, kEyeColour, "Red"}, {kFather, kName, kBoris}},
         FALSE,
         "his own",
         "Father, Name" + notStored + ", as its import record or its link was not:\n  record 1 '" + kBoris +
             "' not linked"},
        {"a value written, preferring the imported data",
         FALSE,
         MergePreferImported,
         "his own",
         {{0, kName, "Rex"}, {0, kNotes, kQuiet}},
         FALSE,
         spelled,
         "Notes held letters the program cannot keep and was stored with them in their Latin spelling or "
         "plain letters, a stand-in taking the place of any that have neither:\n  record 1 '" +
             kQuiet + "' stored as '" + spelled + "'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CImportDatabase db;
        {
            CStandInImporter store(db.Document(), kHerdAnimals);
            store.m_records = {{{0, kName, "Rex"}, {0, kNotes, c.stored}}};
            ImportForSummary(store, TRUE, MergePreferExisting);
        }
        CStandInImporter importer(db.Document(), kHerdAnimals);
        importer.m_lines = {c.line};
        const std::string summary = ImportForSummary(importer, c.automatic, c.choice);
        EXPECT_EQ(db.Text(db.Animals(), db.m_nRex, kNotes), c.notes.c_str());
        EXPECT_EQ(db.Link(db.Animals(), db.m_nPip, kFather), db.m_nRex);
        EXPECT_LT(db.Find(db.Animals(), kName, "Boris"), 0);
        EXPECT_EQ(summary.find("The import changed nothing in the database.") != std::string::npos,
                  bool(c.changedNothing))
            << summary;
        EXPECT_NE(summary.find(c.listed), std::string::npos) << summary;
        EXPECT_EQ(summary.find("' stored as '") != std::string::npos, c.choice == MergePreferImported)
            << summary;
    }
}

} // namespace
