// Matching an import record with a stored record by the unique key fields, the questions of a doubtful
// match, the clash answers and the required fields of a new record.

#include "persist/UiServices.h"
#include "persist/UserPrompts.h"
#include "records/contacts/ContactFields.h"
#include "store/schema/RecordSchema.h"
#include "store/schema/TextField.h"
#include "tests/interchange/import/ImportPassRun.h"

#include <gtest/gtest.h>

namespace {

using namespace animal_fields;
// Where a test below imports the same contact several times, each import carries a different
// phone, so the number found afterwards tells which import wrote and to which contact.
constexpr int kContactPhone = contact_fields::kPhone;

// True if text begins with lead. A text shorter than lead gives false rather than an error,
// because compare clips the range to what is there: "Res" against "Resolve" compares as unequal.
// An empty lead matches any text.
bool StartsWith(const std::string& text, const std::string& lead)
{
    return text.compare(0, lead.size(), lead) == 0;
}

TEST(ImportMatching, KeyTextsIgnoreCaseAndAutomaticModeKeepsWhatIsStored)
{
    CImportDatabase db;
    CScriptedImportQuestions questions;
    {
        CPassRun run(db, kHerdAnimals, TRUE);
        // Rex has no coat colour yet, so Black fills an empty field even though automatic mode
        // favours the stored data.
        EXPECT_TRUE(run.Import({{0, kName, "REX"}, {0, kCoatColour, "Black"}}));
        // Two rules in one record: the colour now holds Black, so Red is dropped, while the
        // registration number is still empty and takes R1.
        EXPECT_TRUE(run.Import({{0, kName, "rex"}, {0, kCoatColour, "Red"}, {0, kRegNo, "R1"}}));
        // Both changed Rex, who is one record updated.
        EXPECT_EQ(run.Pass().GetUpdatedCount(), 1);
        EXPECT_EQ(run.Pass().GetAddedCount(), 0);
    }
    // Still Rex, Bella and Pip: neither spelling of the name made a new animal.
    EXPECT_EQ(db.Count(db.Animals()), 3);
    EXPECT_EQ(db.Text(db.Animals(), db.m_nRex, kCoatColour), "Black");
    EXPECT_EQ(db.Text(db.Animals(), db.m_nRex, kRegNo), "R1");
    // The key serves only to find the record here. The stored spelling stays, not REX or rex.
    EXPECT_EQ(db.Text(db.Animals(), db.m_nRex, kName), "Rex");
    EXPECT_TRUE(questions.m_asked.empty());
}

TEST(ImportMatching, AnUpdateThatChangesNothingIsNotCounted)
{
    CImportDatabase db;
    CScriptedImportQuestions questions;
    CPassRun run(db, kHerdAnimals, TRUE);
    // The record holds nothing but its key, so it matches Rex and has nothing to write. The import
    // still succeeds; having no effect is not a failure.
    EXPECT_TRUE(run.Import({{0, kName, "Rex"}}));
    EXPECT_FALSE(run.Pass().HasChanges());
    // The register's own set of changed records must agree with the pass: a match alone does not
    // mark Rex as changed.
    EXPECT_FALSE(db.Animals().m_changed.Contains(db.m_nRex));
}

// Ann Breeder is stored; the import gives the surname alone, so the forenames the stored record fills
// make the match doubtful.
TEST(ImportMatching, AMatchWithAKeyFieldLeftEmptyIsAskedAboutOnlyWhenPrompting)
{
    {
        CImportDatabase db;
        CScriptedImportQuestions questions;
        questions.m_nClashChoice = MergePreferImported;
        CPassRun run(db, kHerdContacts, FALSE);
        EXPECT_TRUE(run.Import({{0, kHerdContactSurname, "Breeder"}, {0, kContactPhone, "555"}}));
        run.End();
        EXPECT_TRUE(questions.m_asked.empty());
        EXPECT_EQ(db.Text(db.Contacts(), db.m_nAnn, kContactPhone), "555");
    }
    // Each answer is paired with the number of contacts expected afterwards, starting from two.
    // Yes accepts Ann as the match and the count stays 2; No makes the import a contact of its
    // own, giving 3; Cancel adds nothing and is the one answer for which Import returns false.
    const std::pair<int, int> answers[] = {{kAnswerYes, 2}, {kAnswerNo, 3}, {kAnswerCancel, 2}};
    for (const auto& [answer, contacts] : answers) {
        // A fresh database for each answer, since the contact that No adds would otherwise carry
        // over into the count for Cancel.
        CImportDatabase db;
        CScriptedImportQuestions questions;
        questions.m_answers = {answer};
        questions.m_nClashChoice = MergePreferImported;
        CPassRun run(db, kHerdContacts, FALSE);
        run.Options().m_bPromptAmbiguities = 1;
        EXPECT_EQ(run.Import({{0, kHerdContactSurname, "Breeder"}, {0, kContactPhone, "555"}}),
                  answer != kAnswerCancel);
        run.End();
        ASSERT_EQ(questions.m_asked.size(), 1u) << answer;
        EXPECT_TRUE(
            StartsWith(questions.m_asked[0],
                       "Resolve Ambiguity|There is an existing contact - 'Ann Breeder' - that is similar"))
            << questions.m_asked[0];
        EXPECT_EQ(db.Count(db.Contacts()), contacts) << answer;
    }
}

TEST(ImportMatching, YesToAllAnswersTheRestOfThePassAndTheNextPassAsksAgain)
{
    CImportDatabase db;
    CScriptedImportQuestions questions;
    // The answers are used up in order: Yes to all for the first question, No for the one the next
    // pass asks.
    questions.m_answers = {kAnswerYesToAll, kAnswerNo};
    questions.m_nClashChoice = MergePreferImported;
    // The clash question is separate from the ambiguity question and has its own way of holding
    // for the rest. Without this the second import would raise a second clash, and the count of 1
    // below would fail.
    questions.m_bClashSameForAll = TRUE;
    CPassRun run(db, kHerdContacts, FALSE);
    run.Options().m_bPromptAmbiguities = 1;
    EXPECT_TRUE(run.Import({{0, kHerdContactSurname, "Breeder"}, {0, kContactPhone, "1"}}));
    EXPECT_TRUE(run.Import({{0, kHerdContactSurname, "Breeder"}, {0, kContactPhone, "2"}}));
    EXPECT_EQ(questions.m_asked.size(), 1u);
    EXPECT_EQ(questions.m_nClashes, 1);
    // Yes to all lasts only as long as the pass. After this call the same surname is doubtful
    // again, and the second scripted answer, No, is taken.
    run.NextPass();
    EXPECT_TRUE(run.Import({{0, kHerdContactSurname, "Breeder"}, {0, kContactPhone, "3"}}));
    EXPECT_EQ(questions.m_asked.size(), 2u);
    run.End();
    // Ann holds 2 from the second import. The third was answered No, so its phone 3 went to a new
    // contact, which is the third one counted below.
    EXPECT_EQ(db.Text(db.Contacts(), db.m_nAnn, kContactPhone), "2");
    EXPECT_EQ(db.Count(db.Contacts()), 3);
}

TEST(ImportMatching, SeveralMatchesTakeTheFirstWithTheMissingKeysEmptyElseTheUsersPick)
{
    CImportDatabase db;
    CScriptedImportQuestions questions;
    questions.m_nClashChoice = MergePreferImported;
    {
        CPassRun add(db, kHerdContacts, TRUE);
        // Both key fields are given and the forename differs from Ann's, so this adds a second
        // Breeder instead of merging into her.
        add.Import({{0, kHerdContactSurname, "Breeder"}, {0, kHerdContactForename, "Zed"}});
    }
    const int zed = db.Find(db.Contacts(), kHerdContactForename, "Zed");
    {
        // Prompting off: the first in index order.
        CPassRun run(db, kHerdContacts, FALSE);
        EXPECT_TRUE(run.Import({{0, kHerdContactSurname, "Breeder"}, {0, kContactPhone, "1"}}));
    }
    EXPECT_EQ(db.Text(db.Contacts(), db.m_nAnn, kContactPhone), "1");
    {
        // Prompting on, both fill the forenames the import leaves out: the user picks.
        CPassRun run(db, kHerdContacts, FALSE);
        run.Options().m_bPromptAmbiguities = 1;
        questions.m_nPicked = zed;
        EXPECT_TRUE(run.Import({{0, kHerdContactSurname, "Breeder"}, {0, kContactPhone, "2"}}));
        EXPECT_EQ(questions.m_nPicks, 1);
        // Picking no record refuses the import: it returns false, and Zed's phone is still 2
        // afterwards, not 3.
        questions.m_nPicked = CImportPass::kNoRecord;
        EXPECT_FALSE(run.Import({{0, kHerdContactSurname, "Breeder"}, {0, kContactPhone, "3"}}));
        EXPECT_FALSE(run.Importer().m_bAutomaticMode);
    }
    EXPECT_EQ(db.Text(db.Contacts(), zed, kContactPhone), "2");
    ASSERT_FALSE(questions.m_asked.empty());
    EXPECT_TRUE(
        StartsWith(questions.m_asked[0], "Resolve Ambiguity|There is more than one contact that matches"));
}

// Rex is stored with a coat colour and a registration number; the import brings another colour, a
// pattern and an empty registration number.
TEST(ImportMatching, ClashAnswersDecideWhatIsWritten)
{
    struct CClashCase
    {
        int choice;
        BOOL imported;
        const char* colour;
        const char* pattern;
        const char* regNo;
    };
    // The empty registration number separates the answers: a merge, even one preferring the
    // imported data, keeps R1, while overwriting clears it. The pattern is empty in the stored
    // record, so both merges fill it with Dutch. Ignoring counts as imported although nothing is
    // written; examining first does not.
    const CClashCase cases[] = {
        {MergePreferImported, TRUE, "Red", "Dutch", "R1"},
        {MergePreferExisting, TRUE, "Black", "Dutch", "R1"},
        {OverwriteExisting, TRUE, "Red", "Dutch", ""},
        {IgnoreImported, TRUE, "Black", "", "R1"},
        {ExamineFirst, FALSE, "Black", "", "R1"},
    };
    for (const CClashCase& c : cases) {
        CImportDatabase db;
        CScriptedImportQuestions questions;
        {
            CPassRun setUp(db, kHerdAnimals, TRUE);
            // Rex starts without these values, so even automatic mode, which keeps what is stored,
            // writes them.
            setUp.Import({{0, kName, "Rex"}, {0, kCoatColour, "Black"}, {0, kRegNo, "R1"}});
        }
        questions.m_nClashChoice = c.choice;
        CPassRun run(db, kHerdAnimals, FALSE);
        EXPECT_EQ(
            run.Import(
                {{0, kName, "Rex"}, {0, kCoatColour, "Red"}, {0, kCoatPattern, "Dutch"}, {0, kRegNo, ""}}),
            c.imported)
            << c.choice;
        // Ignoring and examining leave Rex untouched, so neither counts as an update.
        EXPECT_EQ(run.Pass().GetUpdatedCount(),
                  c.choice == IgnoreImported || c.choice == ExamineFirst ? 0 : 1);
        run.End();
        EXPECT_EQ(db.Text(db.Animals(), db.m_nRex, kCoatColour), c.colour) << c.choice;
        EXPECT_EQ(db.Text(db.Animals(), db.m_nRex, kCoatPattern), c.pattern) << c.choice;
        EXPECT_EQ(db.Text(db.Animals(), db.m_nRex, kRegNo), c.regNo) << c.choice;
    }
}

// Crane is created by an animal's breeder link, then arrives as a contact of its own in the same pass:
// the imported data win without a question.
TEST(ImportMatching, ARecordThePassCreatedAsALinkIsMergedWithoutAsking)
{
    CImportDatabase db;
    CScriptedImportQuestions questions;
    {
        CPassRun run(db, kHerdAnimals, FALSE);
        EXPECT_TRUE(run.Import({{0, kName, "Tom"}, {animal_fields::kBreeder, kHerdContactSurname, "Crane"}}));
        // The run is for animals, so Crane's own record is built by hand from fields of the
        // contacts schema and handed over under the contacts register, with 0 marking values of
        // the record itself and not of a link.
        for (const auto& [fieldId, text] : {std::pair<int, const char*>{kHerdContactSurname, "Crane"},
                                            std::pair<int, const char*>{kContactPhone, "555"}}) {
            auto* value = static_cast<CTextFieldType*>(db.Contacts().GetSchema()->CreateFieldItem(fieldId));
            value->SetText(text);
            run.Importer().AddFieldValue(&db.Contacts(), value, 0);
        }
        EXPECT_TRUE(run.Pass().ImportCurrentRecord());
        // Crane came in with this run: added, however often the run writes to him.
        EXPECT_EQ(run.Pass().GetUpdatedCount(), 0);
        // Tom and Crane. Crane is counted once, though he arrived first as a link and then as a
        // record.
        EXPECT_EQ(run.Pass().GetAddedCount(), 2);
    }
    EXPECT_EQ(questions.m_nClashes, 0);
    EXPECT_EQ(db.Text(db.Contacts(), db.Find(db.Contacts(), kHerdContactSurname, "Crane"), kContactPhone),
              "555");
}

TEST(ImportMatching, ANewRecordNeedsItsRequiredFields)
{
    CImportDatabase db;
    CScriptedImportQuestions questions;
    CPassRun run(db, kHerdContacts, TRUE);
    // The surname is absent altogether. This refusal also switches automatic mode off, so the next
    // import runs in manual mode.
    EXPECT_FALSE(run.Import({{0, kHerdContactForename, "Zed"}}));
    EXPECT_FALSE(run.Importer().m_bAutomaticMode);
    // Here the surname is present but empty. That is refused as well, with a different message
    // from the one for a missing field.
    EXPECT_FALSE(run.Import({{0, kHerdContactForename, "Zed"}, {0, kHerdContactSurname, ""}}));
    ASSERT_EQ(questions.m_warnings.size(), 2u);
    EXPECT_EQ(questions.m_warnings[0],
              "The Surname/Organisation field is missing from the import data. The record cannot be "
              "imported.\n\nYou can:\n- skip this record, or\n- edit the missing fields by "
              "hand (use the Edit Field... button), or\n- you may need to adjust the import "
              "parameters and then retry.");
    EXPECT_EQ(questions.m_warnings[1],
              "The Surname/Organisation field is not given.\n\nYou need to give data for this field in "
              "order for the record to be added.");
    EXPECT_EQ(run.Pass().GetAddedCount(), 0);
}

} // namespace
