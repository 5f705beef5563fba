// The GEDCOM import: names, sexes and parents of the individuals as animals, the continuation lines,
// the chosen tag paths, the character sets, and faulty files that end in one message and nothing
// imported.

#include "interchange/import/gedcom/GedcomImport.h"

#include "interchange/import/ImportDriver.h"
#include "persist/CommaText.h"
#include "records/animals/AnimalFields.h"
#include "store/records/Record.h"
#include "store/records/RecordSet.h"
#include "store/schema/BoolField.h"
#include "store/schema/RecordSchema.h"
#include "store/registers/Register.h"
#include "platform/base/Codepage.h"
#include "platform/base/PlainLetters.h"
#include "tests/interchange/import/ImportFixture.h"
#include "tests/interchange/import/gedcom/GedcomFixtures.h"
#include "tests/support/NeededTools.h"
#include "tests/support/ShellQuoted.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <tuple>

namespace {

using namespace animal_fields;

class CGedcomTestImporter : public CImportSession
{
public:
    CGedcomTestImporter(CImportDatabase& db, std::string bytes)
        : CImportSession(db.Document(), m_options, kHerdAnimals), m_bytes(std::move(bytes)),
          m_source(db.Animals())
    {
        m_bAutomaticMode = TRUE;
        m_options.m_strFileName = "family.ged";
    }
    void CopyOptions(CImportOptions& destination, const CImportOptions& source) override
    {
        static_cast<CImportGedcomOptions&>(destination)
            .CopyFrom(static_cast<const CImportGedcomOptions&>(source));
    }
    CString OpenSource(LPCTSTR) override { return m_source.OpenBytes(m_options, m_bytes); }
    void CloseSource(LPCTSTR) override { m_source.Close(); }
    BOOL ReadNextRecord(BOOL& error) override { return m_source.ReadRecord(*this, error); }

    CImportGedcomOptions m_options;
    std::string m_bytes;
    CGedcomSource m_source;
};

// The stored text of a chosen import field: the tag path, then the field.
CString ChosenField(LPCTSTR tag, int fieldId)
{
    CString text;
    text.Format("+%s;%d;0;1;1;", tag, fieldId);
    return text;
}

std::string Join(std::initializer_list<const char*> lines, const char* end = "\n")
{
    std::string text;
    for (const char* line : lines)
        text += std::string(line) + end;
    return text;
}

// Two families: Fudge and Toffee are the children of Major and Duchess; Toffee is also listed in a
// later family under Baron, and a still later one without a husband.
std::string TwoFamilies(const char* end = "\n")
{
    return Join({"0 HEAD",
                 "1 SOUR TEST",
                 "1 GEDC",
                 "2 VERS 5.5",
                 "2 FORM LINEAGE-LINKED",
                 "1 CHAR ANSI",
                 "0 @I1@ INDI",
                 "1 NAME Major /Oakley/",
                 "1 SEX M",
                 "0 @I2@ INDI",
                 "1 NAME /Duchess/",
                 "1 SEX F",
                 "0 @I3@ INDI",
                 "1 NAME Fudge",
                 "1 SEX F",
                 "1 NOTE first line",
                 "2 CONT second line",
                 "2 CONC  and more",
                 "0 @I4@ INDI",
                 "1 NAME Toffee",
                 "1 SEX m",
                 "0 @I5@ INDI",
                 "1 NAME Baron",
                 "1 SEX M",
                 "0 @F1@ FAM",
                 "1 HUSB @I1@",
                 "1 WIFE @I2@",
                 "1 CHIL @I3@",
                 "1 CHIL @I4@",
                 "0 @F2@ FAM",
                 "1 HUSB @I5@",
                 "1 CHIL @I4@",
                 "0 @F3@ FAM",
                 "1 WIFE @I2@",
                 "1 CHIL @I4@",
                 "0 TRLR",
                 "0 @I9@ INDI",
                 "1 NAME After The Trailer"},
                end);
}

// The animal's sex, or -1 when it has none.
int Sex(CImportDatabase& db, int r)
{
    const auto* sex = static_cast<const CBoolFieldType*>(
        db.Animals().GetRecord(r)->PeekFieldValue(kSex, CFieldType::kCurrentValues));
    return sex && !db.Animals().GetRecord(r)->IsFieldEmpty(kSex, CFieldType::kCurrentValues) ? sex->m_nValue
                                                                                             : -1;
}

struct CRun
{
    CImportResult m_result;
    std::vector<std::string> m_warnings;
    std::vector<std::string> m_notices;
};

CRun Import(CImportDatabase& db, std::string bytes, const std::vector<CString>& fields = {},
            int namesIncludeTitles = 0)
{
    CScriptedImportQuestions questions;
    CGedcomTestImporter importer(db, std::move(bytes));
    for (const CString& field : fields)
        importer.m_options.AddField(field);
    importer.m_options.m_bNamesIncludeTitles = namesIncludeTitles;
    const CImportResult result = RunImport(importer);
    return {result, questions.m_warnings, questions.m_notices};
}

TEST(GedcomImport, IndividualsBecomeAnimalsWithSexAndParentsWhateverTheLineEnds)
{
    for (const char* end : {"\n", "\r\n", "\r"}) {
        CImportDatabase db;
        const int before = db.Count(db.Animals());
        const CRun run = Import(db, TwoFamilies(end), {ChosenField("NOTE", kNotes)});
        ASSERT_EQ(run.m_result.m_nOutcome, kImportCommitted) << int(end[0]);
        EXPECT_EQ(db.Count(db.Animals()), before + 5);
        EXPECT_EQ(db.Find(db.Animals(), kName, "After The Trailer"), -1);
        const int major = db.Find(db.Animals(), kName, "Major Oakley");
        const int duchess = db.Find(db.Animals(), kName, "Duchess");
        const int fudge = db.Find(db.Animals(), kName, "Fudge");
        const int toffee = db.Find(db.Animals(), kName, "Toffee");
        const int baron = db.Find(db.Animals(), kName, "Baron");
        ASSERT_GE(major, 0);
        ASSERT_GE(duchess, 0);
        ASSERT_GE(fudge, 0);
        ASSERT_GE(toffee, 0);
        EXPECT_EQ(db.Link(db.Animals(), fudge, kFather), major);
        EXPECT_EQ(db.Link(db.Animals(), fudge, kMother), duchess);
        // The later family's husband; the last family, without one, leaves him in place.
        EXPECT_EQ(db.Link(db.Animals(), toffee, kFather), baron);
        EXPECT_EQ(db.Link(db.Animals(), toffee, kMother), duchess);
        EXPECT_EQ(Sex(db, major), kSexMale);
        EXPECT_EQ(Sex(db, fudge), kSexFemale);
        // "m" is no sex code.
        EXPECT_EQ(Sex(db, toffee), -1);
        EXPECT_EQ(db.Text(db.Animals(), fudge, kNotes), "first line\nsecond line and more");
    }
}

TEST(GedcomImport, ChosenTagPathsMatchIgnoringCaseAndTheFirstChosenWins)
{
    CImportDatabase db;
    const std::string file = Join({"0 HEAD", "0 @I1@ INDI", "1 NAME Clover", "1 BIRT", "2 PLAC Leeds",
                                   "1 DEAT", "2 PLAC York", "0 TRLR"});
    const CRun run = Import(db, file,
                            {ChosenField("birt|plac", kTattoo), ChosenField("BIRT|PLAC", kCage),
                             ChosenField("DEAT|PLAC", kBrandMark)});
    ASSERT_EQ(run.m_result.m_nOutcome, kImportCommitted);
    const int clover = db.Find(db.Animals(), kName, "Clover");
    ASSERT_GE(clover, 0);
    EXPECT_EQ(db.Text(db.Animals(), clover, kTattoo), "Leeds");
    EXPECT_EQ(db.Text(db.Animals(), clover, kCage), "");
    EXPECT_EQ(db.Text(db.Animals(), clover, kBrandMark), "York");

    // A chosen NAME takes the name lines, so the record has no name of its own.
    CImportDatabase other;
    const CRun named = Import(other, file, {ChosenField("NAME", kPetName)});
    EXPECT_EQ(named.m_result.m_nOutcome, kImportRolledBack);
    ASSERT_EQ(named.m_warnings.size(), 1u);
    EXPECT_EQ(named.m_warnings[0], "NAME tag not found (line 2)");
}

// A date field tied to a tag reads every date form GEDCOM writes, whatever date format its options
// name; what names no date is left empty and told in the summary beside the counts.
TEST(GedcomImport, DatesAreReadInGedcomsOwnFormsAndTheUnreadOnesTold)
{
    const struct
    {
        const char* name;
        const char* date;
        std::tuple<int, int, int> born;
    } animals[] = {
        {"Ada", "21 OCT 2026", {2026, 10, 21}},
        {"Bea", "oct 2025", {2025, 10, 0}},
        {"Cal", "2024", {2024, 0, 0}},
        {"Dot", "ABT 2023", {2023, 0, 0}},
        {"Eve", "BET 3 MAR 2022 AND 5 APR 2022", {2022, 3, 3}},
        {"Fay", "INT 9 NOV 2021 (the show day)", {2021, 11, 9}},
        {"Gus", "(unknown)", {0, 0, 0}},
        {"Hal", "Tuesday, 9th November 1841", {0, 0, 0}},
        {"Ivy", "21/10/2020", {2020, 10, 21}},
    };
    std::string file = "0 HEAD\n";
    for (const auto& animal : animals)
        file += std::string("0 @") + animal.name + "@ INDI\n1 NAME " + animal.name + "\n1 BIRT\n2 DATE " +
                animal.date + "\n";
    file += "0 TRLR\n";
    CString field;
    field.Format("+BIRT|DATE;%d;0;1;1;A:dd/mm/yyyy", kDateOfBirth);
    CImportDatabase db;
    const CRun run = Import(db, file, {field});
    ASSERT_EQ(run.m_result.m_nOutcome, kImportCommitted);
    for (const auto& animal : animals) {
        const int r = db.Find(db.Animals(), kName, animal.name);
        ASSERT_GE(r, 0) << animal.name;
        EXPECT_EQ(db.Date(db.Animals(), r, kDateOfBirth), animal.born) << animal.name;
    }
    // Told under no prompt's name: shown even where the breeder turned the summary off.
    EXPECT_EQ(run.m_notices, (std::vector<std::string>{
                                 ": 9 import record(s): 0 record(s) were updated, 9 record(s) were added\n\n"
                                 "2 values of DateOfBirth could not be read and were left empty:\n"
                                 "  record 7 '(unknown)'\n  record 8 'Tuesday, 9th November 1841'"}));
}

TEST(GedcomImport, ADateFieldIsOfferedWithTheFormatOfGedcomsDates)
{
    CImportDatabase db;
    const CRecordSchema& schema = *db.Animals().GetSchema();
    const std::unique_ptr<CFieldType> date(schema.CreateFieldItem(kDateOfBirth));
    const std::unique_ptr<CFieldType> notes(schema.CreateFieldItem(kNotes));
    EXPECT_EQ(GetGedcomDefaultOptions(*date, schema), "A:dd mmm yyyy");
    CString own;
    notes->GetDefaultFormat(own, schema);
    EXPECT_EQ(GetGedcomDefaultOptions(*notes, schema), own);
}

// Each faulty file ends in its one message, and the database stays as it was.
TEST(GedcomImport, FaultyFilesEndInOneMessageAndNothingImported)
{
    const struct
    {
        const char* name;
        std::string file;
        const char* message;
    } cases[] = {
        {"empty name", Join({"0 @I1@ INDI", "1 NAME Ann", "0 @I2@ INDI", "1 NAME //", "0 TRLR"}),
         "NAME tag not found (line 3)"},
        {"level jump", Join({"0 HEAD", "0 @I1@ INDI", "2 NAME Ann", "0 TRLR"}),
         "Error in GEDCOM input: a level 2 line followed a level 0 line (line 3)"},
        {"level 100", Join({"0 @I1@ INDI", "1 NAME Ann", "100 NAME Bo", "0 TRLR"}),
         "Error in GEDCOM input: a level 100 line followed a level 1 line (line 3)"},
        {"5 MB line", "0 @I1@ INDI\n1 NAME Ann\n1 NOTE " + std::string(5 << 20, 'x') + "\n0 TRLR\n",
         "Error in GEDCOM input: line 3 is longer than 1 MB"},
        {"empty file", "", "appears to be empty"},
    };
    for (const auto& c : cases) {
        CImportDatabase db;
        const std::vector<char> before = db.SavedBytes();
        CScriptedImportQuestions questions;
        CGedcomTestImporter importer(db, c.file);
        const CImportResult result = RunImport(importer);
        EXPECT_NE(result.m_nOutcome, kImportCommitted) << c.name;
        std::vector<std::string> said = questions.m_warnings;
        for (const std::string& notice : questions.m_notices)
            said.push_back(notice);
        ASSERT_EQ(said.size(), 1u) << c.name;
        EXPECT_NE(said[0].find(c.message), std::string::npos) << c.name << ": " << said[0];
        EXPECT_EQ(db.SavedBytes(), before) << c.name;
    }
}

// Blank and unreadable lines are passed over however many there are, NUL bytes dropped, and a missing
// trailer is the end of the file.
TEST(GedcomImport, BlankRunsAndStrayBytesDoNotEndTheReading)
{
    CImportDatabase db;
    std::string file = Join({"0 @I1@ INDI", "1 NAME Ann", "", "", "", "", "", "   ", "not a line", "1"});
    file += std::string("1 SEX F\n0 @I2@ INDI\n1 NAME B\0o\n", 30);
    const CRun run = Import(db, file);
    ASSERT_EQ(run.m_result.m_nOutcome, kImportCommitted);
    const int ann = db.Find(db.Animals(), kName, "Ann");
    ASSERT_GE(ann, 0);
    EXPECT_EQ(Sex(db, ann), kSexFemale);
    EXPECT_GE(db.Find(db.Animals(), kName, "Bo"), 0);
}

// A GEDCOM file is text as every text file is: a field's line break in a note is a line break and in a
// name a blank, a stray escape takes the stand-in and is listed, the end mark a DOS program wrote is
// passed over; a file that is no text is refused, the message saying so.
TEST(GedcomImport, StrayCharactersAreReadAsInEveryTextFile)
{
    const std::string file =
        Join({"0 HEAD", "1 CHAR ANSI", "0 @I1@ INDI", "1 NAME Ann\vMarie", "1 NOTE first\vsecond",
              "0 @I2@ INDI", "1 NAME Bo", "1 NOTE sh\x1By", "0 TRLR", "\x1A"});
    CImportDatabase db;
    const CRun run = Import(db, file, {ChosenField("NOTE", kNotes)});
    ASSERT_EQ(run.m_result.m_nOutcome, kImportCommitted);
    CRegister& animals = db.Animals();
    const int ann = db.Find(animals, kName, "Ann Marie");
    ASSERT_GE(ann, 0);
    EXPECT_EQ(db.Text(animals, ann, kNotes), "first\r\nsecond");
    const int bo = db.Find(animals, kName, "Bo");
    ASSERT_GE(bo, 0);
    EXPECT_EQ(db.Text(animals, bo, kNotes), "sh?y");
    ASSERT_EQ(run.m_notices.size(), 1u);
    EXPECT_NE(run.m_notices[0].find("1 value of Notes held letters the program cannot keep"),
              std::string::npos)
        << run.m_notices[0];
    EXPECT_NE(run.m_notices[0].find("record 2 'sh\xEF\xBF\xBDy' stored as 'sh?y'"), std::string::npos)
        << run.m_notices[0];

    std::string picture = "\x89PNG\r\n\x1A\n";
    for (int n = 0; n < 1000; ++n)
        picture += char(n * 7919 % 251);
    CImportDatabase other;
    const CRun refused = Import(other, picture);
    EXPECT_EQ(refused.m_result.m_nOutcome, kImportSourceFailed);
    ASSERT_EQ(refused.m_warnings.size(), 1u);
    EXPECT_EQ(refused.m_warnings[0], "Failed to read file as text: it is not a text file. ");
}

// A family naming a parent without a named individual: the child comes in without that parent, and
// the parent is reported.
TEST(GedcomImport, AParentWithoutANamedRecordIsLeftOutAndReported)
{
    CImportDatabase db;
    const std::string file =
        Join({"0 I1 INDI", "1 NAME Kit", "0 @I2@ INDI", "1 NAME Queenie", "0 @I3@ INDI", "1 SEX M",
              "0 @F1@ FAM", "1 HUSB @I9@", "1 WIFE @I2@", "1 CHIL I1", "0 TRLR"});
    const CRun run = Import(db, file);
    // The nameless individual stops the import before its end.
    EXPECT_EQ(run.m_result.m_nOutcome, kImportRolledBack);

    CImportDatabase second;
    const std::string named = Join({"0 I1 INDI", "1 NAME Kit", "0 @I2@ INDI", "1 NAME Queenie", "0 @F1@ FAM",
                                    "1 HUSB @I9@", "1 WIFE @I2@", "1 CHIL I1", "0 TRLR"});
    const CRun ok = Import(second, named);
    ASSERT_EQ(ok.m_result.m_nOutcome, kImportCommitted);
    const int kit = second.Find(second.Animals(), kName, "Kit");
    ASSERT_GE(kit, 0);
    EXPECT_EQ(second.Link(second.Animals(), kit, kMother), second.Find(second.Animals(), kName, "Queenie"));
    EXPECT_EQ(second.Link(second.Animals(), kit, kFather), CRecordSet::kNoRecord);
    ASSERT_EQ(ok.m_warnings.size(), 1u);
    EXPECT_EQ(ok.m_warnings[0],
              "These parents have no individual record with a name, so they were left out:\n@I9@");
}

// Families that make animals their own ancestors, through another or directly: the animals come in,
// each link that would close a circle is left out and reported alike.
TEST(GedcomImport, ACycleOfFamiliesLeavesTheClosingLinkOut)
{
    CImportDatabase db;
    const std::string file =
        Join({"0 @I1@ INDI", "1 NAME Loop", "1 SEX M", "0 @I2@ INDI", "1 NAME Knot", "1 SEX M", "0 @I3@ INDI",
              "1 NAME Self", "1 SEX M", "0 @F1@ FAM", "1 HUSB @I1@", "1 CHIL @I2@", "0 @F2@ FAM",
              "1 HUSB @I2@", "1 CHIL @I1@", "0 @F3@ FAM", "1 HUSB @I3@", "1 CHIL @I3@", "0 TRLR"});
    const CRun run = Import(db, file);
    ASSERT_EQ(run.m_result.m_nOutcome, kImportCommitted);
    const int loop = db.Find(db.Animals(), kName, "Loop");
    const int knot = db.Find(db.Animals(), kName, "Knot");
    const int self = db.Find(db.Animals(), kName, "Self");
    EXPECT_EQ(db.Link(db.Animals(), knot, kFather), loop);
    EXPECT_EQ(db.Link(db.Animals(), loop, kFather), CRecordSet::kNoRecord);
    EXPECT_EQ(db.Link(db.Animals(), self, kFather), CRecordSet::kNoRecord);
    // Listed in the summary by the individual's record, with no box for each.
    EXPECT_TRUE(run.m_warnings.empty());
    ASSERT_EQ(run.m_notices.size(), 1u);
    EXPECT_NE(run.m_notices[0].find(
                  "2 links by Father were not made: the records they named cannot be linked there:\n"
                  "  record 1 'Knot' not linked: Knot cannot be the father: it is this animal or one of its "
                  "descendants, and no animal can be its own ancestor.\n"
                  "  record 3 'Self' not linked: Self cannot be the father: it is this animal or one of its "
                  "descendants, and no animal can be its own ancestor."),
              std::string::npos)
        << run.m_notices[0];
}

// The individuals are counted when the file is opened, those after the trailer left out as they are
// when read, so that Add All can tell how many records it is about to import.
TEST(GedcomImport, TheIndividualsAreCountedWhenTheFileIsOpened)
{
    CImportDatabase db;
    CGedcomSource source(db.Animals());
    CImportGedcomOptions options;
    ASSERT_EQ(CString(), source.OpenBytes(options, TwoFamilies()));
    EXPECT_EQ(source.CountRecords(), 5);
    source.Close();
    EXPECT_EQ(source.CountRecords(), 0);
}

// More parents without an individual record than the message names: the message stops at 20, the
// summary lists every child's link left out.
TEST(GedcomImport, EveryParentWithoutARecordIsListedInTheSummary)
{
    constexpr int kChildren = 22;
    std::string file = "0 HEAD\n";
    for (int n = 1; n <= kChildren; ++n)
        file += "0 @I" + std::to_string(n) + "@ INDI\n1 NAME Kit" + std::to_string(n) + "\n";
    for (int n = 1; n <= kChildren; ++n)
        file += "0 @F" + std::to_string(n) + "@ FAM\n1 HUSB @P" + std::to_string(n) + "@\n1 CHIL @I" +
                std::to_string(n) + "@\n";
    file += "0 TRLR\n";
    CImportDatabase db;
    const CRun run = Import(db, file);
    ASSERT_EQ(run.m_result.m_nOutcome, kImportCommitted);
    ASSERT_EQ(run.m_warnings.size(), 1u);
    EXPECT_NE(run.m_warnings[0].find("@P19@, @P20@, ..."), std::string::npos) << run.m_warnings[0];
    ASSERT_EQ(run.m_notices.size(), 1u);
    const std::string& summary = run.m_notices[0];
    EXPECT_NE(summary.find("22 links by Father were not made: the file names the parents by individual "
                           "records with a name that it does not hold:\n  record 1 '@P1@' not linked\n"),
              std::string::npos)
        << summary;
    EXPECT_NE(summary.find("\n  record 21 '@P21@' not linked\n  record 22 '@P22@' not linked"),
              std::string::npos)
        << summary;
}

TEST(GedcomImport, TheHeadersCharacterSetIsHonoured)
{
    static const char kUtf16[] = "\xFF\xFE"
                                 "0\0 \0@\0I\0@\0 \0I\0N\0D\0I\0\n\0"
                                 "1\0 \0N\0A\0M\0E\0 \0Z\0o\0\xEB\0\n\0";
    const struct
    {
        std::string file;
        const char* name;
    } cases[] = {
        {"0 HEAD\n1 CHAR UTF-8\n0 @I1@ INDI\n1 NAME Zo\xC3\xAB \xE2\x82\xAC \xCE\xA9\n0 TRLR\n",
         "Zo\xEB \x80 \xD4"},
        {"0 HEAD\n1 CHAR UNICODE\n0 @I1@ INDI\n1 NAME Zo\xC3\xAB\n0 TRLR\n", "Zo\xEB"},
        {"\xEF\xBB\xBF"
         "0 HEAD\n0 @I1@ INDI\n1 NAME Zo\xC3\xAB\n0 TRLR\n",
         "Zo\xEB"},
        {"0 HEAD\n1 CHAR ANSI\n0 @I1@ INDI\n1 NAME Zo\xEB\n0 TRLR\n", "Zo\xEB"},
        // Without a character set of its own a file is read as every text file the breeder chooses is.
        {"0 HEAD\n0 @I1@ INDI\n1 NAME Zo\xC3\xAB\n0 TRLR\n", "Zo\xEB"},
        {"0 HEAD\n0 @I1@ INDI\n1 NAME Zo\xEB\n0 TRLR\n", "Zo\xEB"},
        {std::string(kUtf16, sizeof kUtf16 - 1), "Zo\xEB"},
        // UTF-16 without its mark, told by its zero bytes.
        {std::string("\0"
                     "0\0 \0@\0I\0@\0 \0I\0N\0D\0I\0\n\0"
                     "1\0 \0N\0A\0M\0E\0 \0Z\0o\0\xEB\0\n",
                     44),
         "Zo\xEB"},
        {"0 HEAD\n1 CHAR ANSEL\n0 @I1@ INDI\n1 NAME Zo\xE8"
         "e\n0 TRLR\n",
         "Zo\xEB"},
        {"0 HEAD\n1 CHAR ansel\n0 @I1@ INDI\n1 NAME Zo\xE8"
         "e\n0 TRLR\n",
         "Zo\xEB"},
        {"0 HEAD\n1 CHAR IBMPC\n0 @I1@ INDI\n1 NAME Zo\x89\n0 TRLR\n", "Zo\xEB"},
        {"0 HEAD\n1 CHAR MACINTOSH\n0 @I1@ INDI\n1 NAME Zo\x91\n0 TRLR\n", "Zo\xEB"},
        // A byte beyond ASCII is no letter of it, nor one Windows-1252 leaves unassigned of ANSI.
        {"0 HEAD\n1 CHAR ASCII\n0 @I1@ INDI\n1 NAME Zo\xEB\n0 TRLR\n", "Zo?"},
        {"0 HEAD\n1 CHAR ANSI\n0 @I1@ INDI\n1 NAME Zo\x81\n0 TRLR\n", "Zo?"},
        // Bytes that are UTF-8 are read as such whatever the header names, and a set the program does
        // not know is read as Windows-1252.
        {"0 HEAD\n1 CHAR ANSEL\n0 @I1@ INDI\n1 NAME Zo\xC3\xAB\n0 TRLR\n", "Zo\xEB"},
        {"0 HEAD\n1 CHAR MSDOS\n0 @I1@ INDI\n1 NAME Zo\xEB\n0 TRLR\n", "Zo\xEB"},
    };
    for (const auto& c : cases) {
        CImportDatabase db;
        const CRun run = Import(db, c.file);
        ASSERT_EQ(run.m_result.m_nOutcome, kImportCommitted) << c.name;
        EXPECT_GE(db.Find(db.Animals(), kName, c.name), 0) << c.name;
    }
}

// Letters the program cannot keep land in their Latin spellings, and the summary counts the
// values that held them by field, with the record and the file's text beside the stored one. A letter
// that a CONC line splits is read whole; a parent's name is told of at the parent's own record, not again
// at the child's link. A parent named by a name that lost letters (an emoji has no spelling) is linked to
// the record of that very text, which the file gives after the child, and to no other.
TEST(GedcomImport, LettersTheProgramCannotKeepAreCountedByField)
{
    const std::string file =
        Join({"0 HEAD", "1 CHAR UTF-8", "0 @I1@ INDI", "1 NAME Z\xC3\xBCrich /Bramble/", "1 NOTE caf\xC3\xA9",
              "0 @I2@ INDI", "1 NAME \xC5\x81ucja /Wi\xC5\x9Bniewska/", "1 NOTE \xD0\x93\xD1\x80\xD0",
              "2 CONC \xB8\xD1\x88\xD0\xB0", "0 @I3@ INDI",
              "1 NAME \xD0\x91\xD0\xBE\xD1\x80\xD0\xB8\xD1\x81 \xF0\x9F\x90\xB9", "0 @F1@ FAM", "1 HUSB @I3@",
              "1 WIFE @I2@", "1 CHIL @I1@", "0 TRLR"});
    CImportDatabase db;
    const CRun run = Import(db, file, {ChosenField("NOTE", kNotes)});
    ASSERT_EQ(run.m_result.m_nOutcome, kImportCommitted);
    EXPECT_EQ(run.m_notices,
              std::vector<std::string>{
                  ": 3 import record(s): 0 record(s) were updated, 3 record(s) were added\n\n"
                  "1 value of Notes held letters the program cannot keep and was stored with them in their "
                  "Latin spelling or plain letters, a stand-in taking the place of any that have neither:\n"
                  "  record 2 '\xD0\x93\xD1\x80\xD0\xB8\xD1\x88\xD0\xB0' stored as 'Grisha'\n\n"
                  "2 values of Name held letters the program cannot keep and were stored with them in their "
                  "Latin spelling or plain letters, a stand-in taking the place of any that have neither:\n"
                  "  record 2 '\xC5\x81ucja /Wi\xC5\x9Bniewska/' stored as 'Lucja Wisniewska'\n  record 3 "
                  "'\xD0\x91\xD0\xBE\xD1\x80\xD0\xB8\xD1\x81 \xF0\x9F\x90\xB9' stored as 'Boris ?'"});
    CRegister& animals = db.Animals();
    const int zurich = db.Find(animals, kName, "Z\xFCrich Bramble");
    ASSERT_GE(zurich, 0);
    EXPECT_EQ(db.Text(animals, zurich, kNotes), "caf\xE9");
    const int lucja = db.Find(animals, kName, "Lucja Wisniewska");
    ASSERT_GE(lucja, 0);
    EXPECT_EQ(db.Text(animals, lucja, kNotes), "Grisha");
    EXPECT_EQ(db.Link(animals, zurich, kMother), lucja);
    const int boris = db.Find(animals, kName, "Boris ?");
    EXPECT_GE(boris, 0);
    EXPECT_EQ(db.Link(animals, zurich, kFather), boris);
}

// Two sires whose names the program may spell alike, each with a note and a child of his own family:
// never one animal with the other's note or child.
TEST(GedcomImport, SiresTheSpellingJoinsNeverBecomeOneAnimal)
{
    for (const auto& [first, second] : kSiresSpelledAlike) {
        SCOPED_TRACE(first);
        CImportDatabase db;
        const CRun run =
            Import(db, Join({"0 HEAD",      "1 CHAR UTF-8",     "0 @I1@ INDI", ("1 NAME " + first).c_str(),
                             "1 SEX M",     "1 NOTE Calm",      "0 @I2@ INDI", ("1 NAME " + second).c_str(),
                             "1 SEX M",     "1 NOTE Wild",      "0 @I3@ INDI", "1 NAME Kit /One/",
                             "0 @I4@ INDI", "1 NAME Kit /Two/", "0 @F1@ FAM",  "1 HUSB @I1@",
                             "1 CHIL @I3@", "0 @F2@ FAM",       "1 HUSB @I2@", "1 CHIL @I4@",
                             "0 TRLR"}),
                   {ChosenField("NOTE", kNotes)});
        ASSERT_EQ(run.m_result.m_nOutcome, kImportCommitted);
        ASSERT_EQ(run.m_notices.size(), 1u);
        ExpectSiresApartOrSetAside(db, first, second, run.m_notices[0], 2, 4);
    }
}

// A file in another character set is told of in its own letters too: ANSEL's "Ł" and its mark before the
// "u" are the summary's "Łucja /Müller/", beside the stored "Lucja Müller".
TEST(GedcomImport, AValueOfAnotherCharacterSetIsToldAsTheFileWroteIt)
{
    CImportDatabase db;
    const CRun run =
        Import(db, Join({"0 HEAD", "1 CHAR ANSEL", "0 @I1@ INDI", "1 NAME \xA1ucja /M\xE8uller/", "0 TRLR"}));
    ASSERT_EQ(run.m_result.m_nOutcome, kImportCommitted);
    EXPECT_GE(db.Find(db.Animals(), kName, "Lucja M\xFCller"), 0);
    ASSERT_EQ(run.m_notices.size(), 1u);
    EXPECT_NE(
        run.m_notices[0].find("record 1 '\xC5\x81ucja /M\xC3\xBCller/' stored as 'Lucja M\xC3\xBCller'"),
        std::string::npos)
        << run.m_notices[0];
}

// "Иван", "Борис" and "Гриша" (two of one length), each with parents, a colour and notes of their own,
// and offspring whose families name them: three animals in their Latin spelling, each offspring's
// parents the ones its family names.
TEST(GedcomImport, NamesInAnotherScriptLandApartInTheirLatinSpelling)
{
    const std::string file = Join({"0 HEAD",
                                   "1 CHAR UTF-8",
                                   "0 @I1@ INDI",
                                   "1 NAME \xD0\x98\xD0\xB2\xD0\xB0\xD0\xBD",
                                   "1 SEX M",
                                   "1 _COLR Red",
                                   "1 NOTE \xD1\x82\xD0\xB8\xD1\x85\xD0\xB8\xD0\xB9",
                                   "0 @I2@ INDI",
                                   "1 NAME \xD0\x91\xD0\xBE\xD1\x80\xD0\xB8\xD1\x81",
                                   "1 SEX M",
                                   "1 _COLR Black",
                                   "1 NOTE \xD1\x81\xD0\xBC\xD0\xB5\xD0\xBB\xD1\x8B\xD0\xB9",
                                   "0 @I3@ INDI",
                                   "1 NAME \xD0\x93\xD1\x80\xD0\xB8\xD1\x88\xD0\xB0",
                                   "1 SEX F",
                                   "1 _COLR Cream",
                                   "1 NOTE \xD1\x80\xD0\xBE\xD0\xB1\xD0\xBA\xD0\xB8\xD0\xB9",
                                   "0 @I4@ INDI",
                                   "1 NAME \xD0\x9F\xD0\xB0\xD0\xB2\xD0\xB5\xD0\xBB",
                                   "1 SEX M",
                                   "0 @I5@ INDI",
                                   "1 NAME \xD0\x9D\xD0\xB8\xD0\xBD\xD0\xB0",
                                   "1 SEX F",
                                   "0 @I6@ INDI",
                                   "1 NAME \xD0\xA1\xD0\xB5\xD0\xBC\xD0\xB5\xD0\xBD",
                                   "1 SEX M",
                                   "0 @I7@ INDI",
                                   "1 NAME \xD0\x92\xD0\xB5\xD1\x80\xD0\xB0",
                                   "1 SEX F",
                                   "0 @I8@ INDI",
                                   "1 NAME Pup /One/",
                                   "1 SEX M",
                                   "0 @I9@ INDI",
                                   "1 NAME Pup /Two/",
                                   "1 SEX F",
                                   "0 @F1@ FAM",
                                   "1 HUSB @I4@",
                                   "1 WIFE @I5@",
                                   "1 CHIL @I1@",
                                   "0 @F2@ FAM",
                                   "1 HUSB @I6@",
                                   "1 WIFE @I7@",
                                   "1 CHIL @I2@",
                                   "0 @F3@ FAM",
                                   "1 HUSB @I2@",
                                   "1 WIFE @I3@",
                                   "1 CHIL @I8@",
                                   "0 @F4@ FAM",
                                   "1 HUSB @I1@",
                                   "1 WIFE @I3@",
                                   "1 CHIL @I9@",
                                   "0 TRLR"});
    CImportDatabase db;
    const int before = db.Count(db.Animals());
    const CRun run = Import(db, file, {ChosenField("NOTE", kNotes), ChosenField("_COLR", kCoatColour)});
    ASSERT_EQ(run.m_result.m_nOutcome, kImportCommitted);
    EXPECT_EQ(db.Count(db.Animals()), before + 9);
    ExpectAnimals(db, {
                          {"Ivan", "Pavel", "Nina", "Red", "tikhiy"},
                          {"Boris", "Semen", "Vera", "Black", "smelyy"},
                          {"Grisha", "", "", "Cream", "robkiy"},
                          {"Pup One", "Boris", "Grisha", "", ""},
                          {"Pup Two", "Ivan", "Grisha", "", ""},
                      });
}

TEST(GedcomImport, TitledNamesForTheAnimalAndItsParents)
{
    CImportDatabase db;
    CTitlesInMemory titles;
    titles.m_titles["Champion"] = {"CH", "Bold"};
    const std::string file = Join({"0 @I1@ INDI", "1 NAME CH Sultan", "0 @I2@ INDI", "1 NAME Pearl",
                                   "0 @F1@ FAM", "1 HUSB @I1@", "1 CHIL @I2@", "0 TRLR"});
    const CRun run = Import(db, file, {}, 1);
    ASSERT_EQ(run.m_result.m_nOutcome, kImportCommitted);
    const int sultan = db.Find(db.Animals(), kName, "Sultan");
    ASSERT_GE(sultan, 0);
    EXPECT_EQ(db.Text(db.Animals(), sultan, kShortTitle), "CH");
    EXPECT_EQ(db.Link(db.Animals(), db.Find(db.Animals(), kName, "Pearl"), kFather), sultan);
}

// Each line: the animal's name, its sex ("M", "F" or empty), its father's and its mother's names, in
// UTF-8, sorted.
std::vector<std::string> DescribeAnimals(CImportDatabase& db)
{
    CRegister& animals = db.Animals();
    const auto name = [&](int r) {
        return r < 0 || r >= CRecordSet::kNoRecord ? std::string()
                                                   : Cp1252ToUtf8(LPCTSTR(db.Text(animals, r, kName)));
    };
    std::vector<std::string> lines;
    for (int r = animals.m_allocated.NextMember(0); r != CRecordSet::kNoRecord;
         r = animals.m_allocated.NextMember(r + 1)) {
        const int sex = Sex(db, r);
        lines.push_back(name(r) + "|" +
                        (sex == kSexMale     ? "M"
                         : sex == kSexFemale ? "F"
                                             : "") +
                        "|" + name(db.Link(animals, r, kFather)) + "|" + name(db.Link(animals, r, kMother)));
    }
    std::sort(lines.begin(), lines.end());
    return lines;
}

// The lines the GEDCOM reader of another make (the Perl module Gedcom, through gedcom-summary.pl)
// reads from the file, its names in UTF-8.
std::vector<std::string> ReadByAnotherReader(const std::filesystem::path& path)
{
    const char* data = std::getenv("PELLIDOR_TEST_DATA");
    EXPECT_NE(data, nullptr);
    const std::string script = std::string(data ? data : ".") + "/gedcom-summary.pl";
    std::vector<std::string> lines;
    FILE* pipe = ::popen(("perl " + ShellQuoted(script) + " " + ShellQuoted(path.string())).c_str(), "r");
    EXPECT_NE(pipe, nullptr);
    if (!pipe) return lines;
    char line[4096];
    while (std::fgets(line, sizeof line, pipe)) {
        std::string text(line);
        if (!text.empty() && text.back() == '\n') text.pop_back();
        lines.push_back(text);
    }
    EXPECT_EQ(::pclose(pipe), 0) << path;
    return lines;
}

// The sample file of the Perl module's package (scripts/setup.sh installs it): 93 individuals, many
// named as given names and a surname.
std::filesystem::path RoyalGed()
{
    FILE* pipe = ::popen("dpkg -L libgedcom-perl 2>/dev/null", "r");
    std::string found;
    char line[4096];
    while (pipe && std::fgets(line, sizeof line, pipe)) {
        std::string text(line);
        if (!text.empty() && text.back() == '\n') text.pop_back();
        if (text.size() >= 10 && text.compare(text.size() - 10, 10, "/royal.ged") == 0) found = text;
    }
    if (pipe) ::pclose(pipe);
    return found;
}

std::string FileBytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A GEDCOM reader of another make reads the same individuals, names, sexes and parents from each
// fixture as the import brings in, its names in the program's letters.
TEST(GedcomImport, EachFixtureReadsAsAnotherGedcomReaderReadsIt)
{
    REQUIRE_TOOL("perl");
    if (std::system("perl -MGedcom -MMARC::Charset -e 1 2>/dev/null") != 0)
        SKIP_OR_FAIL_IN_CI("the Perl GEDCOM or MARC-8 module is not installed (libgedcom-perl, "
                           "libmarc-charset-perl)");
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("pellidor-gedcom-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    for (const CGedcomFixture& fixture : GedcomFixtures()) {
        const std::filesystem::path path = folder / fixture.m_name;
        std::ofstream(path, std::ios::binary) << fixture.m_text;
        std::vector<std::string> theirs = ReadByAnotherReader(path);
        for (std::string& line : theirs)
            line = Cp1252ToUtf8(Utf8ToCp1252Plain(line));
        std::sort(theirs.begin(), theirs.end());

        CImportDatabase db(false);
        const CRun run = Import(db, fixture.m_text);
        ASSERT_EQ(run.m_result.m_nOutcome, kImportCommitted) << fixture.m_name;
        EXPECT_EQ(DescribeAnimals(db), theirs) << fixture.m_name;
        EXPECT_FALSE(theirs.empty()) << fixture.m_name;
    }
    std::filesystem::remove_all(folder);
}

// A file of another program's making, with names written "Arthur/Windsor/" and "Mary  /Windsor/": each
// animal is named as the other reader names the individual.
TEST(GedcomImport, TheRoyalSampleReadsAsAnotherGedcomReaderReadsIt)
{
    const std::filesystem::path royal = RoyalGed();
    if (royal.empty()) SKIP_OR_FAIL_IN_CI("royal.ged is not installed (libgedcom-perl)");
    std::vector<std::string> theirs = ReadByAnotherReader(royal);
    ASSERT_EQ(theirs.size(), 93u);
    // Two individuals are named as two before them but in small letters ("a3b3 c3d3"): a name is a
    // record's key, compared without regard to case, so each comes in as the record named first.
    std::set<std::string> names;
    std::erase_if(theirs, [&](const std::string& line) {
        std::string name = line.substr(0, line.find('|'));
        std::transform(name.begin(), name.end(), name.begin(),
                       [](unsigned char c) { return std::tolower(c); });
        return !names.insert(name).second;
    });
    ASSERT_EQ(theirs.size(), 91u);

    CImportDatabase db(false);
    const CDatabaseSnapshot before(db.Document());
    const CRun run = Import(db, FileBytes(royal));
    ASSERT_EQ(run.m_result.m_nOutcome, kImportCommitted);
    EXPECT_EQ(DescribeAnimals(db), theirs);
    // The counts agree with the database: 91 animals added, and the two individuals read as animals
    // already there are told as changing nothing, so that all 93 are accounted for.
    const CDatabaseChanges changes = CDatabaseSnapshot(db.Document()).ChangesSince(before);
    EXPECT_EQ(changes.m_nAdded, 91);
    EXPECT_EQ(run.m_result.m_nAdded, changes.m_nAdded);
    EXPECT_EQ(run.m_result.m_nUpdated, changes.m_nUpdated);
    EXPECT_EQ(run.m_result.m_tally.m_nUnchanged, 2);
}

// The sample's births with "BIRT|DATE" tied to the date of birth and its format as it starts: each date
// lands on its animal or is counted in the summary. Most are written as "Tuesday, 9th November 1841",
// which is no GEDCOM date; the others are years, some "ABT".
TEST(GedcomImport, TheRoyalSampleBirthDatesLandOrAreCounted)
{
    const std::filesystem::path royal = RoyalGed();
    if (royal.empty()) SKIP_OR_FAIL_IN_CI("royal.ged is not installed (libgedcom-perl)");
    CImportDatabase db(false);
    const CRecordSchema& schema = *db.Animals().GetSchema();
    const std::unique_ptr<CFieldType> date(schema.CreateFieldItem(kDateOfBirth));
    CString field;
    field.Format("+BIRT|DATE;%d;0;1;1;%s", kDateOfBirth, LPCTSTR(GetGedcomDefaultOptions(*date, schema)));
    const CRun run = Import(db, FileBytes(royal), {field});
    ASSERT_EQ(run.m_result.m_nOutcome, kImportCommitted);
    int dated = 0;
    for (int r = db.Animals().m_allocated.NextMember(0); r != CRecordSet::kNoRecord;
         r = db.Animals().m_allocated.NextMember(r + 1))
        if (std::get<0>(db.Date(db.Animals(), r, kDateOfBirth)) != 0) ++dated;
    // 78 individuals have a birth date: 27 land, 51 are told.
    EXPECT_EQ(dated, 27);
    ASSERT_EQ(run.m_notices.size(), 1u);
    const std::string& told = run.m_notices[0];
    EXPECT_EQ(
        told.rfind(": 93 import record(s): 0 record(s) were updated, 91 record(s) were added; 2 import "
                   "record(s) matched a record already in the database and changed nothing\n\n51 values "
                   "of DateOfBirth could not be read and were left empty:\n  record 1 'Tuesday, 9th "
                   "November 1841'\n  record 2 'Sunday, 1st December 1844'\n  record 3 'Saturday, 3rd "
                   "June 1865'\n",
                   0),
        0u)
        << told;
    // Every one of the 51 is named, on a line of its own.
    size_t listed = 0;
    for (size_t at = told.find("\n  record "); at != std::string::npos; at = told.find("\n  record ", at + 1))
        ++listed;
    EXPECT_EQ(listed, 51u);
}

TEST(GedcomImportOptions, StoredTextIsFourItemsFromA)
{
    CImportGedcomOptions options;
    options.AddField("+BIRT|PLAC;50;0;1;1;");
    options.AddField("+NOTE;5;0;1;1;");
    options.m_bNamesIncludeTitles = 1;
    options.m_bRemoveAccents = 1;
    CStringArray items;
    ASSERT_TRUE(DecodeStringList(options.ToText(), items));
    ASSERT_EQ(items.GetSize(), 4);
    EXPECT_EQ(items[0], "a");
    EXPECT_EQ(items[3], "t");

    CImportGedcomOptions read;
    read.FromText(options.ToText());
    ASSERT_EQ(read.m_importFields.GetSize(), 2);
    EXPECT_EQ(read.m_importFields[1], "+NOTE;5;0;1;1;");
    EXPECT_EQ(read.m_bNamesIncludeTitles, 1);
    EXPECT_EQ(read.m_bRemoveAccents, 1);

    // Three or five items, or another version, give the defaults.
    for (INT_PTR drop : {-1, 1}) {
        CStringArray changed;
        changed.Copy(items);
        if (drop < 0)
            changed.RemoveAt(3);
        else
            changed.Add("t");
        CImportGedcomOptions reset;
        reset.FromText(EncodeStringList(changed));
        EXPECT_EQ(reset.m_importFields.GetSize(), 0);
        EXPECT_EQ(reset.m_bNamesIncludeTitles, 0);
    }
    items[0] = "b";
    read.FromText(EncodeStringList(items));
    EXPECT_EQ(read.m_importFields.GetSize(), 0);
}

} // namespace
