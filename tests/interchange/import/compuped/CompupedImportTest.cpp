// The Compuped 4 import through the import engine: contacts with their addresses and notes, animals with
// their titles, sexes, dates, genes, parents, breeders, owners and notes, and damaged files that end in
// one message, or in the animals imported and the damage reported.

#include "interchange/import/compuped/CompupedImport.h"

#include "interchange/import/ImportDriver.h"
#include "records/animals/AnimalFields.h"
#include "records/contacts/ContactFields.h"
#include "store/records/Record.h"
#include "store/registers/Register.h"
#include "store/schema/BoolField.h"
#include "store/schema/DateField.h"
#include "tests/interchange/import/ImportFixture.h"
#include "tests/interchange/import/compuped/CompupedFixtures.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace animal_fields;

class CCompupedTestImporter : public CImportSession
{
public:
    explicit CCompupedTestImporter(CImportDatabase& db)
        : CImportSession(db.Document(), m_options, kHerdAnimals), m_source(db.Document())
    {
        m_bAutomaticMode = TRUE;
        m_options.m_strDefaultCountry = "United Kingdom";
    }
    void CopyOptions(CImportOptions& destination, const CImportOptions& source) override
    {
        static_cast<CImportCompupedOptions&>(destination)
            .CopyFrom(static_cast<const CImportCompupedOptions&>(source));
    }
    CString OpenSource(LPCTSTR fileName) override { return m_source.Open(m_options, fileName); }
    void CloseSource(LPCTSTR) override { m_source.Close(); }
    BOOL BeginPass(int pass) override { return m_source.BeginPass(pass); }
    BOOL ReadNextRecord(BOOL& error) override { return m_source.ReadRecord(*this, error); }

    CImportCompupedOptions m_options;
    CCompupedSource m_source;
};

// The flag's choice, or -1 for no value.
int Flag(CRegister& reg, int r, int fieldId)
{
    const CRecord* record = reg.GetRecord(r);
    if (record->IsFieldEmpty(fieldId, CFieldType::kCurrentValues)) return -1;
    return static_cast<const CBoolFieldType*>(record->PeekFieldValue(fieldId, CFieldType::kCurrentValues))
        ->m_nValue;
}

class CompupedImport : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_folder = fs::temp_directory_path() / ("pellidor-compuped-" + std::to_string(::getpid()));
        fs::create_directories(m_folder);
        m_base = (m_folder / "herd").string();
    }
    void TearDown() override { fs::remove_all(m_folder); }

    struct CRun
    {
        CImportResult m_result;
        std::vector<std::string> m_warnings;
        std::vector<std::string> m_notices;
    };
    // Imports the animals file of the base path into the database with the options the test set.
    CRun Import(CImportDatabase& db, const std::function<void(CImportCompupedOptions&)>& options = {})
    {
        CScriptedImportQuestions questions;
        CCompupedTestImporter importer(db);
        importer.m_options.m_strFileName = CString::FromUtf8(m_base + ".crc");
        if (options) options(importer.m_options);
        const CImportResult result = RunImport(importer);
        return {result, questions.m_warnings, questions.m_notices};
    }

    // Two contacts, a sire and a dam bred by the first and owned by the second, and their son with two
    // notes, a title letter, genes, a user letter and a partial date of birth.
    static CCompupedFixture Family()
    {
        CCompupedFixture f;
        f.titles[1] = "Ch";
        f.contacts.resize(2);
        f.contacts[0].name = "Mrs Ann Breeder";
        f.contacts[0].street1 = "1 High Street";
        f.contacts[0].town = "Mytown";
        f.contacts[0].region = "Kent";
        f.contacts[0].postcode = "AB1 2CD";
        f.contacts[0].notes2 = "second part alone";
        f.contacts[0].user[0] = "member 12";
        f.contacts[1].name = "Bob Owner";
        f.contacts[1].street1 = "5 Elm Road";
        f.contacts[1].town = "Springfield";
        f.contacts[1].country = "U.S.A.";
        f.contacts[1].notes1 = "first";
        f.contacts[1].notes2 = "second";
        f.animals.resize(3);
        CFixtureAnimal& rex = f.animals[0];
        rex.name = "Rex";
        rex.sex = 'M';
        rex.breeder = 1;
        rex.owner = 2;
        CFixtureAnimal& bella = f.animals[1];
        bella.name = "Bella";
        bella.sex = 'S';
        bella.breeder = 1;
        CFixtureAnimal& pip = f.animals[2];
        pip.name = "Pip";
        pip.regNo = "R123";
        pip.variety = "Self Black";
        pip.title = 'B';
        pip.sex = 'N';
        pip.userLetter = 'Q';
        pip.genes = {'A', ' ', 'b', 0};
        pip.user = {"u one", "u two", ""};
        pip.birth = PackedDate(2001, 5, 0);
        pip.death = PackedDate(2003, 2, 31);
        pip.father = 1;
        pip.mother = 2;
        pip.breeder = 1;
        pip.firstNote = 2;
        pip.lastNote = 1;
        f.notes.resize(2);
        f.notes[0] = {"second note", 0, 3};
        f.notes[1] = {"first note", 1, 3};
        return f;
    }

    fs::path m_folder;
    std::string m_base;
};

TEST_F(CompupedImport, ContactsAndAnimalsComeInWithTheirLinksNotesAndLetters)
{
    CImportDatabase db(false);
    CTitlesInMemory titles;
    titles.m_titles = {{"Champion", {"Ch", "Bold"}}};
    Family().Write(m_base);
    const CRun run = Import(db);
    ASSERT_EQ(run.m_result.m_nOutcome, kImportCommitted);
    EXPECT_TRUE(run.m_warnings.empty());
    EXPECT_EQ(db.Count(db.Contacts()), 2);
    EXPECT_EQ(db.Count(db.Animals()), 3);
    // Into an empty database: each record added once, nothing updated.
    EXPECT_EQ(run.m_result.m_nAdded, 5);
    EXPECT_EQ(run.m_result.m_nUpdated, 0);

    using namespace contact_fields;
    CRegister& contacts = db.Contacts();
    const int ann = db.Find(contacts, kSurname, "Breeder");
    ASSERT_GE(ann, 0);
    EXPECT_EQ(db.Text(contacts, ann, kTitle), "Mrs");
    EXPECT_EQ(db.Text(contacts, ann, kForenames), "Ann");
    EXPECT_EQ(db.Text(contacts, ann, kAddress), "1 High Street\r\nMytown\r\nKent, AB1 2CD");
    EXPECT_EQ(db.Text(contacts, ann, kCountry), "United Kingdom");
    EXPECT_EQ(db.Text(contacts, ann, kAddressFormat), "UK-3line");
    EXPECT_EQ(db.Text(contacts, ann, contact_fields::kNotes), "second part alone");
    EXPECT_EQ(db.Text(contacts, ann, 2), "member 12");
    const int bob = db.Find(contacts, kSurname, "Owner");
    ASSERT_GE(bob, 0);
    EXPECT_EQ(db.Text(contacts, bob, kAddress), "5 Elm Road\r\nSpringfield\r\nUnited States");
    EXPECT_EQ(db.Text(contacts, bob, kCountry), "United States");
    EXPECT_EQ(db.Text(contacts, bob, contact_fields::kNotes), "first\r\nsecond");

    CRegister& animals = db.Animals();
    const int rex = db.Find(animals, kName, "Rex");
    const int bella = db.Find(animals, kName, "Bella");
    const int pip = db.Find(animals, kName, "Pip");
    ASSERT_GE(rex, 0);
    ASSERT_GE(bella, 0);
    ASSERT_GE(pip, 0);
    EXPECT_EQ(db.Link(animals, rex, kBreeder), ann);
    EXPECT_EQ(db.Link(animals, rex, kOwner), bob);
    EXPECT_EQ(db.Link(animals, pip, kFather), rex);
    EXPECT_EQ(db.Link(animals, pip, kMother), bella);
    EXPECT_EQ(db.Link(animals, pip, kBreeder), ann);
    EXPECT_EQ(Flag(contacts, ann, kIsBreeder), 1);
    EXPECT_NE(Flag(contacts, bob, kIsBreeder), 1);
    EXPECT_EQ(db.Text(animals, pip, kRegNo), "R123");
    EXPECT_EQ(db.Text(animals, pip, kVariety), "Self Black");
    EXPECT_EQ(db.Text(animals, pip, kFullTitle), "Champion");
    EXPECT_EQ(db.Text(animals, pip, kShortTitle), "Ch");
    EXPECT_EQ(db.Text(animals, pip, animal_fields::kNotes), "first note\r\nsecond note");
    EXPECT_EQ(db.Text(animals, pip, 2), "u one");
    EXPECT_EQ(db.Text(animals, pip, 3), "u two");
    EXPECT_EQ(db.Text(animals, pip, 376), "Q");
    EXPECT_EQ(db.Text(animals, pip, 377), "Ab");
    EXPECT_EQ(db.Text(animals, pip, kDateOfDeath), "");
    {
        const auto* born = static_cast<const CDateFieldType*>(
            animals.GetRecord(pip)->PeekFieldValue(kDateOfBirth, CFieldType::kCurrentValues));
        ASSERT_NE(born, nullptr);
        EXPECT_FALSE(born->m_bEmpty);
        EXPECT_EQ(born->m_date, CPartialDate(2001, 5, 0));
    }

    // Sex and status: the neutered male, the spayed female and the entire male.
    EXPECT_EQ(Flag(animals, pip, kSex), 1);
    EXPECT_EQ(Flag(animals, pip, kStatus), 0);
    EXPECT_EQ(Flag(animals, bella, kSex), 0);
    EXPECT_EQ(Flag(animals, bella, kStatus), 0);
    EXPECT_EQ(Flag(animals, rex, kSex), 1);
    EXPECT_EQ(Flag(animals, rex, kStatus), 1);
}

TEST_F(CompupedImport, UnknownTitlesAreAddedOnlyWhenAskedAndGenesMayGoToSeparateFields)
{
    for (const int addNew : {1, 0}) {
        SCOPED_TRACE(addNew);
        CImportDatabase db(false);
        CTitlesInMemory titles;
        Family().Write(m_base);
        const CRun run = Import(db, [&](CImportCompupedOptions& o) {
            o.m_bAddNewTitles = addNew;
            o.m_bMergeGenes = 0;
            o.m_geneFields[0] = 2;
            o.m_geneFields[1] = 3;
            o.m_geneFields[2] = 4;
            o.m_geneFields[3] = 376;
            o.m_nUserLetterField = 1;
            for (int& field : o.m_userFields)
                field = 1;
        });
        ASSERT_EQ(run.m_result.m_nOutcome, kImportCommitted);
        const int pip = db.Find(db.Animals(), kName, "Pip");
        ASSERT_GE(pip, 0);
        EXPECT_EQ(db.Text(db.Animals(), pip, kFullTitle), addNew ? "Ch" : "");
        EXPECT_EQ(db.Text(db.Animals(), pip, kShortTitle), addNew ? "Ch" : "");
        // Genes "A", blank, "b", zero byte: the first and the third are handed.
        EXPECT_EQ(db.Text(db.Animals(), pip, 2), "A");
        EXPECT_EQ(db.Text(db.Animals(), pip, 3), "");
        EXPECT_EQ(db.Text(db.Animals(), pip, 4), "b");
        EXPECT_EQ(db.Text(db.Animals(), pip, 376), "");
    }
}

// What the files hold but gives the animal nothing is imported empty and counted in the summary by
// field: dates that are no dates, a sex letter of none of the four, a title letter that names no title,
// and a title the titles database lacks when new titles are not added.
TEST_F(CompupedImport, ValuesThatGiveNothingAreCountedInTheSummary)
{
    CImportDatabase db(false);
    CTitlesInMemory titles;
    CCompupedFixture family = Family();
    family.animals[0].sex = 'X';
    family.animals[1].title = 'Z';
    family.animals[1].birth = PackedDate(1500, 1, 1);
    // Pip keeps his title letter B (Ch, unknown) and his death on 31 February.
    family.Write(m_base);
    const CRun run = Import(db, [](CImportCompupedOptions& o) { o.m_bAddNewTitles = 0; });
    ASSERT_EQ(run.m_result.m_nOutcome, kImportCommitted);
    EXPECT_EQ(run.m_notices,
              std::vector<std::string>{
                  ": 5 import record(s): 0 record(s) were updated, 5 record(s) were added\n\n"
                  "1 value of Sex could not be read and was left empty:\n  record 1 'X'\n\n"
                  "1 value of DateOfBirth could not be read and was left empty:\n  record 2 '1500-01-01'\n\n"
                  "2 values of FullAnimalTitle could not be read and were left empty:\n  record 2 'Z'\n  "
                  "record 3 'Ch'\n\n"
                  "1 value of DateOfDeath could not be read and was left empty:\n  record 3 '2003-02-31'"});
    CRegister& animals = db.Animals();
    const int rex = db.Find(animals, kName, "Rex");
    ASSERT_GE(rex, 0);
    EXPECT_EQ(Flag(animals, rex, kSex), -1);
    EXPECT_EQ(db.Link(animals, rex, kBreeder), db.Find(db.Contacts(), contact_fields::kSurname, "Breeder"));
    EXPECT_EQ(db.Date(animals, db.Find(animals, kName, "Bella"), kDateOfBirth), std::tuple(0, 0, 0));
}

// A byte that is no letter of Windows-1252 (a code it leaves unassigned, a control character) lands as
// "?", and the summary counts the values that held one by field, with the record, the file's text (the
// byte as the replacement character) and the stored text; a contact's name at an animal's link is not
// counted again. A link by a name that held one names the record of that very text the import added,
// and no other.
TEST_F(CompupedImport, BytesThatAreNoLettersAreCountedByField)
{
    CImportDatabase db(false);
    CTitlesInMemory titles;
    CCompupedFixture family = Family();
    family.contacts[0].name = "Mrs Ann Bre\x81"
                              "der";
    family.animals[0].name = "Z\xFCrich Bramble";
    family.animals[1].name = "Bel\x9Dla";
    family.animals[2].variety = "Self\x01"
                                "Black";
    family.Write(m_base);
    const CRun run = Import(db);
    ASSERT_EQ(run.m_result.m_nOutcome, kImportCommitted);
    EXPECT_EQ(run.m_notices,
              std::vector<std::string>{
                  ": 5 import record(s): 0 record(s) were updated, 5 record(s) were added\n\n"
                  "1 value of DateOfDeath could not be read and was left empty:\n  record 3 '2003-02-31'\n\n"
                  "1 value of Surname/Organisation held letters the program cannot keep and was stored with "
                  "them in their Latin spelling or plain letters, a stand-in taking the place of any that "
                  "have neither:\n  record 1 'Bre\xEF\xBF\xBD"
                  "der' stored as 'Bre?der'\n\n"
                  "1 value of Name held letters the program cannot keep and was stored with them in their "
                  "Latin spelling or plain letters, a stand-in taking the place of any that have neither:\n"
                  "  record 2 'Bel\xEF\xBF\xBDla' stored as 'Bel?la'\n\n"
                  "1 value of Variety held letters the program cannot keep and was stored with them in their "
                  "Latin spelling or plain letters, a stand-in taking the place of any that have neither:\n"
                  "  record 3 'Self\xEF\xBF\xBD"
                  "Black' stored as 'Self?Black'"});
    CRegister& animals = db.Animals();
    const int zurich = db.Find(animals, kName, "Z\xFCrich Bramble");
    ASSERT_GE(zurich, 0);
    const int bella = db.Find(animals, kName, "Bel?la");
    ASSERT_GE(bella, 0);
    const int breeder = db.Find(db.Contacts(), contact_fields::kSurname, "Bre?der");
    EXPECT_GE(breeder, 0);
    EXPECT_EQ(db.Link(animals, zurich, kBreeder), breeder);
    const int pip = db.Find(animals, kName, "Pip");
    ASSERT_GE(pip, 0);
    EXPECT_EQ(db.Link(animals, pip, kMother), bella);
    EXPECT_EQ(db.Link(animals, pip, kFather), zurich);
}

TEST_F(CompupedImport, MissingOrDamagedFilesEndInOneMessageOrInTheAnimalsWithTheDamageReported)
{
    enum EEnd
    {
        kAll,
        kNothing,
    };
    const struct
    {
        const char* name;
        std::function<void(CCompupedFixture&)> change;
        std::function<void(const std::string& base)> damage;
        std::function<void(CImportCompupedOptions&)> options;
        int outcome;
        int contacts, animals;
        // The texts the one message holds; none for no message.
        std::vector<std::string> message;
    } cases[] = {
        {"no notes file",
         {},
         [](const std::string& b) { fs::remove(b + ".cnt"); },
         {},
         kImportCommitted,
         2,
         3,
         {}},
        {"no contacts file: the animals come in the second pass",
         {},
         [](const std::string& b) { fs::remove(b + ".cow"); },
         {},
         kImportCommitted,
         0,
         3,
         {}},
        {"contacts not wanted",
         {},
         {},
         [](CImportCompupedOptions& o) { o.m_bImportContacts = 0; },
         kImportCommitted,
         0,
         3,
         {}},
        {"no animals file",
         {},
         [](const std::string& b) { fs::remove(b + ".crc"); },
         {},
         kImportSourceFailed,
         0,
         0,
         {"herd.crc"}},
        {"animals file shorter than its header",
         {},
         [](const std::string& b) { fs::resize_file(b + ".crc", 1000); },
         {},
         kImportCommitted,
         2,
         0,
         {"herd.crc: it ends part way through a record"}},
        {"truncated last animal: the whole ones come in and the cut one is reported",
         {},
         [](const std::string& b) { fs::resize_file(b + ".crc", 1024 + 2 * 256 + 200); },
         {},
         kImportCommitted,
         2,
         2,
         {"herd.crc: it ends part way through a record, which was left out."}},
        {"truncated last contact: it and the owner it held are reported",
         {},
         [](const std::string& b) { fs::resize_file(b + ".cow", 512 + 512 + 100); },
         {},
         kImportCommitted,
         1,
         3,
         {"herd.cow: it ends part way through a record", "(1)"}},
        {"truncated last note",
         {},
         [](const std::string& b) { fs::resize_file(b + ".cnt", 100 + 100 + 50); },
         {},
         kImportCommitted,
         2,
         3,
         {"herd.cnt: it ends part way through a record"}},
        {"a father past the end",
         [](CCompupedFixture& f) { f.animals[2].father = 99; },
         {},
         {},
         kImportCommitted,
         2,
         3,
         {"Corrupt file"}},
        {"an owner and a note past the end",
         [](CCompupedFixture& f) {
             f.animals[0].owner = 0x80000000u;
             f.animals[1].firstNote = 7;
         },
         {},
         {},
         kImportCommitted,
         2,
         3,
         {"(2)"}},
        {"a title letter beyond the table",
         [](CCompupedFixture& f) { f.animals[2].title = '~'; },
         {},
         {},
         kImportCommitted,
         2,
         3,
         {}},
        {"a notes chain that loops",
         [](CCompupedFixture& f) {
             f.notes[0].next = 2;
             f.animals[2].lastNote = 0;
         },
         {},
         {},
         kImportRolledBack,
         0,
         0,
         {"lead back"}},
        {"records not in use",
         [](CCompupedFixture& f) {
             f.animals[1].inUse = false;
             f.contacts[1].inUse = false;
         },
         {},
         {},
         kImportCommitted,
         1,
         2,
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CImportDatabase db(false);
        CTitlesInMemory titles;
        CCompupedFixture fixture = Family();
        if (c.change) c.change(fixture);
        fixture.Write(m_base);
        if (c.damage) c.damage(m_base);
        const CRun run = Import(db, c.options);
        EXPECT_EQ(run.m_result.m_nOutcome, c.outcome);
        EXPECT_EQ(db.Count(db.Contacts()), c.contacts);
        EXPECT_EQ(db.Count(db.Animals()), c.animals);
        if (!c.message.empty()) {
            ASSERT_EQ(run.m_warnings.size(), 1u);
            for (const std::string& part : c.message)
                EXPECT_NE(run.m_warnings[0].find(part), std::string::npos) << run.m_warnings[0];
        } else {
            EXPECT_TRUE(run.m_warnings.empty()) << run.m_warnings[0];
        }
        fs::remove(m_base + ".crc");
        fs::remove(m_base + ".cow");
        fs::remove(m_base + ".cnt");
    }
}

// Numbers past the ends of their files: the message counts them, the summary lists each by its animal
// and number.
TEST_F(CompupedImport, NumbersPastTheEndAreListedInTheSummary)
{
    CImportDatabase db(false);
    CTitlesInMemory titles;
    CCompupedFixture fixture = Family();
    fixture.animals[0].owner = 40;
    fixture.animals[1].firstNote = 7;
    fixture.animals[2].father = 99;
    fixture.Write(m_base);
    const CRun run = Import(db);
    EXPECT_EQ(run.m_result.m_nOutcome, kImportCommitted);
    ASSERT_EQ(run.m_warnings.size(), 1u);
    EXPECT_NE(run.m_warnings[0].find("(3)"), std::string::npos) << run.m_warnings[0];
    ASSERT_EQ(run.m_notices.size(), 1u);
    for (const char* listed :
         {"1 value of Owner was left out: its number lies beyond the end of the file it points into:\n"
          "  record 1, number 40, left out",
          "1 value of Notes was left out: its number lies beyond the end of the file it points into:\n"
          "  record 2, number 7, left out",
          "1 value of Father was left out: its number lies beyond the end of the file it points into:\n"
          "  record 3, number 99, left out"})
        EXPECT_NE(run.m_notices[0].find(listed), std::string::npos) << run.m_notices[0];
    fs::remove(m_base + ".crc");
    fs::remove(m_base + ".cow");
    fs::remove(m_base + ".cnt");
}

TEST_F(CompupedImport, FilesWithUpperCaseNamesAreFoundTogether)
{
    CImportDatabase db(false);
    CTitlesInMemory titles;
    const CCompupedFixture fixture = Family();
    CCompupedFixture::WriteFile(m_base + ".CRC", fixture.AnimalsBytes());
    CCompupedFixture::WriteFile(m_base + ".COW", fixture.ContactsBytes());
    CCompupedFixture::WriteFile(m_base + ".CNT", fixture.NotesBytes());
    CScriptedImportQuestions questions;
    CCompupedTestImporter importer(db);
    importer.m_options.m_strFileName = CString::FromUtf8(m_base + ".CRC");
    ASSERT_EQ(RunImport(importer).m_nOutcome, kImportCommitted);
    EXPECT_EQ(db.Count(db.Contacts()), 2);
    const int pip = db.Find(db.Animals(), kName, "Pip");
    ASSERT_GE(pip, 0);
    EXPECT_EQ(db.Text(db.Animals(), pip, animal_fields::kNotes), "first note\r\nsecond note");
    for (const char* extension : {".CRC", ".COW", ".CNT"})
        fs::remove(m_base + extension);
}

} // namespace
