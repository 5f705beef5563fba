// Text files and clipboard text imported through an import layout: the remembered choices, the
// source's messages, what the delimited export writes read back into the same values, and malformed
// files that end in records imported or one clear message.

#include "interchange/textimport/TextFileImport.h"

#include "forms/text/TextFormOutput.h"
#include "interchange/import/ImportAddAll.h"
#include "interchange/import/ImportDriver.h"
#include "interchange/import/ImportPass.h"
#include "persist/CommaText.h"
#include "platform/base/PlainLetters.h"
#include "records/animals/AnimalFields.h"
#include "records/contacts/ContactFields.h"
#include "store/registers/Register.h"
#include "tests/interchange/import/ImportFixture.h"
#include "tests/interchange/textimport/TextFileTestImporter.h"
#include "tests/persist/RecordingUi.h"
#include "text/TermTable.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <tuple>

namespace {

using namespace animal_fields;
using namespace std::string_literals;

// An importer that reads through the text-file source from a file or the given clipboard text.
class TextFileImportTest : public ::testing::Test
{
protected:
    // Stores a layout of the fields under the name in the animals' import layouts.
    void AddLayout(LPCTSTR name, std::initializer_list<LPCTSTR> fields, BOOL delimited = TRUE,
                   int quote = CImportLayout::kNoQuote)
    {
        AddLayoutTo(m_db, name, fields, delimited, quote);
    }
    static void AddLayoutTo(CImportDatabase& db, LPCTSTR name, std::initializer_list<LPCTSTR> fields,
                            BOOL delimited = TRUE, int quote = CImportLayout::kNoQuote)
    {
        CImportLayout layout;
        layout.m_bDelimited = delimited;
        layout.m_nQuote = quote;
        for (LPCTSTR field : fields)
            layout.AddFieldText(field);
        db.Animals()
            .GetConfigList(CRegister::kImportLayouts)
            .SetItem(name, layout.ToText(), CImportLayout::kItemId);
    }
    std::string WriteFile(const std::string& bytes)
    {
        const std::string path =
            (std::filesystem::temp_directory_path() /
             ("textimport-" + std::to_string(::getpid()) + "-" + std::to_string(m_nFiles++)))
                .string();
        std::ofstream(path, std::ios::binary) << bytes;
        m_files.push_back(path);
        return path;
    }
    ~TextFileImportTest() override
    {
        for (const std::string& path : m_files)
            std::remove(path.c_str());
    }
    CImportResult ImportFile(LPCTSTR layout, const std::string& bytes)
    {
        return ImportFileTo(m_db, layout, bytes);
    }
    CImportResult ImportFileTo(CImportDatabase& db, LPCTSTR layout, const std::string& bytes)
    {
        CTextFileTestImporter importer(db.Document(), kHerdAnimals);
        importer.m_options.m_strLayout = layout;
        importer.m_options.m_strFileName = CString::FromUtf8(WriteFile(bytes));
        return RunImport(importer);
    }
    // The same bytes pasted, as the clipboard's text.
    CImportResult ImportPastedTo(CImportDatabase& db, LPCTSTR layout, const std::string& bytes)
    {
        CTextFileTestImporter importer(db.Document(), kHerdAnimals);
        importer.m_options.m_strLayout = layout;
        importer.m_options.m_bFromClipboard = 1;
        importer.m_strClipboard = CString(bytes);
        return RunImport(importer);
    }

    CImportDatabase m_db;
    CScriptedImportQuestions m_questions;
    int m_nFiles = 0;
    std::vector<std::string> m_files;
};

TEST(TextFileImportOptions, StoredAsThreeTextsAndResetByAnyOther)
{
    CTextFileImportOptions options;
    options.m_strLayout = "Club, list";
    options.m_bTagInserted = 1;
    CStringArray texts;
    ASSERT_TRUE(DecodeStringList(options.ToText(), texts));
    ASSERT_EQ(3, texts.GetSize());
    EXPECT_EQ("b", texts[0]);
    EXPECT_EQ(options.WriteText(), texts[1]);
    EXPECT_EQ("Club, list", texts[2]);

    CTextFileImportOptions back;
    back.FromText(options.ToText());
    EXPECT_EQ("Club, list", back.m_strLayout);
    EXPECT_EQ(1, back.m_bTagInserted);

    CStringArray two;
    two.Add("b");
    two.Add(options.WriteText());
    CStringArray versionA;
    versionA.Copy(texts);
    versionA[0] = "a";
    for (const CString& text : {EncodeStringList(two), EncodeStringList(versionA), CString("")}) {
        back.FromText(options.ToText());
        back.FromText(text);
        EXPECT_EQ("", back.m_strLayout) << LPCTSTR(text);
        EXPECT_EQ(0, back.m_bTagInserted) << LPCTSTR(text);
    }
}

TEST_F(TextFileImportTest, SourceMessagesNameWhatIsMissing)
{
    AddLayout("Names", {"+;15;0;1;1;"});
    AddLayout("Stale", {"+;15;0;1;1;", "+;463;0;1;1;"}); // the history field is never imported
    CTextFileSource source;
    EXPECT_EQ("Invalid import format 'names'", source.Open(m_db.Animals(), "names", nullptr, "x"));
    EXPECT_EQ("Invalid import format 'Stale'", source.Open(m_db.Animals(), "Stale", nullptr, "x"));
    EXPECT_EQ("Could not find any text on the clipboard to import",
              source.Open(m_db.Animals(), "Names", nullptr, ""));
    EXPECT_EQ("Failed to open file /nonexistent/cavies.csv for read access. ",
              source.Open(m_db.Animals(), "Names", "/nonexistent/cavies.csv", ""));
    EXPECT_EQ("", source.Open(m_db.Animals(), "Names", nullptr, "x"));
}

// The bytes the delimited export writes for a layout without quotes: a heading line, values holding
// the delimiter, a quote or a line break between double quotes with their quotes doubled, CR LF after
// every line and inside values.
TEST_F(TextFileImportTest, WhatTheDelimitedExportWritesReadsBackIntoTheSameValues)
{
    AddLayout("Export", {"+;15;0;1;1;", "+;27;15;1;1;", "+;25;96;1;1;", "+;5;0;1;1;"});
    const std::string csv =
        "Name,Father,Breeder,Notes\r\n"
        "\"Smith, Jr\",Max,\"O\"\"Brien\",\"First line\r\nsecond \"\"quoted\"\" line\"\r\n"
        "Plain,,,\r\n"
        "Pip,Rex,,Shy\r\n";
    const CDatabaseSnapshot before(m_db.Document());
    const CImportResult result = ImportFile("Export", csv);
    ASSERT_EQ(kImportCommitted, result.m_nOutcome);
    CRegister& animals = m_db.Animals();
    const int smith = m_db.Find(animals, kName, "Smith, Jr");
    ASSERT_GE(smith, 0);
    const int max = m_db.Link(animals, smith, kFather);
    EXPECT_EQ("Max", m_db.Text(animals, max, kName));
    const int breeder = m_db.Link(animals, smith, kBreeder);
    EXPECT_EQ("O\"Brien", m_db.Text(m_db.Contacts(), breeder, contact_fields::kSurname));
    EXPECT_EQ("First line\nsecond \"quoted\" line", m_db.Text(animals, smith, kNotes));
    EXPECT_GE(m_db.Find(animals, kName, "Plain"), 0);
    EXPECT_EQ("Shy", m_db.Text(animals, m_db.m_nPip, kNotes));
    // The counts agree with the database: Smith, Jr, Max, Plain and the contact O"Brien added, the
    // stored Pip updated.
    const CDatabaseChanges changes = CDatabaseSnapshot(m_db.Document()).ChangesSince(before);
    EXPECT_EQ(4, changes.m_nAdded);
    EXPECT_EQ(1, changes.m_nUpdated);
    EXPECT_EQ(changes.m_nAdded, result.m_nAdded);
    EXPECT_EQ(changes.m_nUpdated, result.m_nUpdated);
}

// Dates that do not read in the layout's format are imported empty, and the summary counts them beside
// the records, naming the first.
TEST_F(TextFileImportTest, ValuesThatDoNotReadAreCountedInTheSummary)
{
    AddLayout("Born", {"+;15;0;1;1;", "+;30;0;1;1;A:dd/mm/yyyy"});
    const CImportResult result =
        ImportFile("Born", "Name,Born\nAda,01/02/2020\nBea,31/02/2020\nCal,soon\nDee,\nEli,3 MAR 2021\n");
    ASSERT_EQ(kImportCommitted, result.m_nOutcome);
    EXPECT_EQ((std::vector<std::string>{
                  ": 5 import record(s): 0 record(s) were updated, 5 record(s) were added\n\n"
                  "The first line was taken for a header line and was not imported: "
                  "'Name,Born'\n\n"
                  "3 values of Date Of Birth could not be read and were left empty:\n  record 2 "
                  "'31/02/2020'\n  record 3 'soon'\n  record 5 '3 MAR 2021'"}),
              m_questions.m_notices);
    CRegister& animals = m_db.Animals();
    EXPECT_EQ(std::tuple(2020, 2, 1), m_db.Date(animals, m_db.Find(animals, kName, "Ada"), kDateOfBirth));
    for (const char* name : {"Bea", "Cal", "Dee", "Eli"})
        EXPECT_EQ(std::tuple(0, 0, 0), m_db.Date(animals, m_db.Find(animals, kName, name), kDateOfBirth))
            << name;
}

// "Ignore header line" starts ticked: a file without a header line loses its first record to it, and
// the summary names that line (its first 40 characters), so that an animal taken for a header is seen.
TEST_F(TextFileImportTest, TheLineSkippedAsTheHeaderIsNamedInTheSummary)
{
    AddLayout("Delimited", {"+;15;0;1;1;", "+;74;0;1;1;"});
    AddLayout("Columns", {"+;15;0;41;1;", "+;74;0;5;42;"}, FALSE);
    const struct
    {
        const char* layout;
        std::string bytes;
        const char* summary;
    } cases[] = {
        {"Delimited", "Ada,Red\nBea,Pink\nCal,Red\n",
         "FinalImportStats: 2 import record(s): 0 record(s) were updated, 2 record(s) were added\n\n"
         "The first line was taken for a header line and was not imported: 'Ada,Red'"},
        {"Columns", "Meadowsweet Lady Adalbertina of Hohenstaufen Pink\nDot" + std::string(38, ' ') + "Red\n",
         "FinalImportStats: 1 import record(s): 0 record(s) were updated, 1 record(s) were added\n\n"
         "The first line was taken for a header line and was not imported: "
         "'Meadowsweet Lady Adalbertina of Hohensta...'"},
    };
    for (const auto& c : cases) {
        m_questions.m_notices.clear();
        ASSERT_EQ(kImportCommitted, ImportFile(c.layout, c.bytes).m_nOutcome) << c.layout;
        EXPECT_EQ(std::vector<std::string>{c.summary}, m_questions.m_notices) << c.layout;
    }
    EXPECT_LT(m_db.Find(m_db.Animals(), kName, "Ada"), 0);
    EXPECT_GE(m_db.Find(m_db.Animals(), kName, "Bea"), 0);
    EXPECT_GE(m_db.Find(m_db.Animals(), kName, "Dot"), 0);
}

TEST_F(TextFileImportTest, FixedWidthFromTheClipboard)
{
    AddLayout("Columns", {"+;15;0;6;1;", "+;74;0;5;7;"}, FALSE);
    CTextFileTestImporter importer(m_db.Document(), kHerdAnimals);
    importer.m_options.m_strLayout = "Columns";
    importer.m_options.m_bFromClipboard = 1;
    importer.m_strClipboard = "Name  Eyes\r\nSukie Red\rTobyxxPink";
    const CImportResult result = RunImport(importer);
    ASSERT_EQ(kImportCommitted, result.m_nOutcome);
    EXPECT_EQ("Red", m_db.Text(m_db.Animals(), m_db.Find(m_db.Animals(), kName, "Sukie"), kEyeColour));
    EXPECT_EQ("Pink", m_db.Text(m_db.Animals(), m_db.Find(m_db.Animals(), kName, "Tobyxx"), kEyeColour));
}

TEST_F(TextFileImportTest, MalformedFilesEndInRecordsOrOneMessage)
{
    AddLayout("Names", {"+;15;0;1;1;", "+;74;0;1;1;"}, TRUE, CImportLayout::kDoubleQuote);
    struct Case
    {
        const char* name;
        std::string bytes;
        int outcome;
        std::vector<std::string> names;
    } cases[] = {
        {"unterminated quote", "Name,Eyes\nAda,Red\n\"Bea,Pink", kImportCommitted, {"Ada", "Bea,Pink"}},
        {"NUL byte", "Name,Eyes\nC\0al,Red\n\0\nDot,Red"s, kImportCommitted, {"Cal", "Dot"}},
        {"10 MB line", "Name,Eyes\nEve," + std::string(10 << 20, 'x'), kImportCommitted, {"Eve"}},
        {"only a header", "Name,Eyes\r\n", kImportEmpty, {}},
        {"line ends only", "\r\n\n\r\r\n", kImportEmpty, {}},
    };
    for (const Case& c : cases) {
        const int before = m_db.Count(m_db.Animals());
        m_questions.m_notices.clear();
        EXPECT_EQ(c.outcome, ImportFile("Names", c.bytes).m_nOutcome) << c.name;
        EXPECT_EQ(before + int(c.names.size()), m_db.Count(m_db.Animals())) << c.name;
        for (const std::string& name : c.names)
            EXPECT_GE(m_db.Find(m_db.Animals(), kName, name.c_str()), 0) << c.name << ": " << name;
        if (c.outcome == kImportEmpty) {
            ASSERT_EQ(1u, m_questions.m_notices.size()) << c.name;
            EXPECT_EQ(
                "EmptyImportError: The imported data appears to be empty or is not in the expected format.",
                m_questions.m_notices[0]);
        }
    }
}

// Each file is read one way throughout: as UTF-8 when it begins with the byte order mark or is valid
// UTF-8 holding a letter of more than one byte, else as Windows-1252, as the program's own export writes
// it. Western European letters land as written either way, and none of them is told of in the summary.
TEST_F(TextFileImportTest, UTF8AndWindows1252FilesLandAsWritten)
{
    const struct
    {
        const char* name;
        const char* layout;
        std::string bytes;
        const char* stored; // the name, in Windows-1252
        const char* notes;
    } cases[] = {
        {"UTF-8", "Names", "Name,Notes\nZ\xC3\xBCrich Bramble,na\xC3\xAFve\n", "Z\xFCrich Bramble",
         "na\xEFve"},
        {"Windows-1252 as exported", "Names", "Name,Notes\r\nZ\xFCrich Bramble,na\xEFve\r\n",
         "Z\xFCrich Bramble", "na\xEFve"},
        {"UTF-8 with the byte order mark, all its letters ASCII", "Names",
         "\xEF\xBB\xBFName,Notes\nAcorn,shy\n", "Acorn", "shy"},
        {"UTF-8 with the byte order mark", "Names", "\xEF\xBB\xBFName,Notes\nG\xC3\xA9raldine,\n",
         "G\xE9raldine", ""},
        // "Ã©" in Windows-1252 is é in UTF-8: the file is valid UTF-8 with a letter of two bytes.
        {"Windows-1252 that also reads as UTF-8", "Names", "Name,Notes\nCaf\xC3\xA9 Noir,\n", "Caf\xE9 Noir",
         ""},
        // One letter that is no UTF-8 makes the whole file Windows-1252, "Ã©" then as it stands.
        {"Windows-1252 with a letter that is no UTF-8", "Names", "Name,Notes\nCaf\xC3\xA9,\xFC\n",
         "Caf\xC3\xA9", "\xFC"},
        // Columns count letters, not bytes.
        {"UTF-8 columns", "Columns", "Name           Notes\nJ\xC3\xBCrg Bramble   r\xC3\xB6tlich\n",
         "J\xFCrg Bramble", "r\xF6tlic"},
    };
    for (const auto& c : cases) {
        CImportDatabase db;
        AddLayoutTo(db, "Names", {"+;15;0;1;1;", "+;5;0;1;1;"});
        AddLayoutTo(db, "Columns", {"+;15;0;15;1;", "+;5;0;6;16;"}, FALSE);
        m_questions.m_notices.clear();
        ASSERT_EQ(kImportCommitted, ImportFileTo(db, c.layout, c.bytes).m_nOutcome) << c.name;
        const int r = db.Find(db.Animals(), kName, c.stored);
        ASSERT_GE(r, 0) << c.name;
        EXPECT_EQ(c.notes, db.Text(db.Animals(), r, kNotes)) << c.name;
        ASSERT_EQ(1u, m_questions.m_notices.size()) << c.name;
        // The header is named without the byte order mark; nothing else is told.
        EXPECT_NE(std::string::npos, m_questions.m_notices[0].find("not imported: 'Name")) << c.name;
        EXPECT_EQ(std::string::npos, m_questions.m_notices[0].find("letters")) << c.name;
    }
}

// Letters Windows-1252 lacks land in their Latin spellings (Ł as L, Cyrillic in Latin letters), and the
// summary counts the values that held them by field, naming the record, the file's text and the stored
// text; no byte of the file's UTF-8 is stored. The clipboard's text, as the desktop holds it, is read the
// same way.
TEST_F(TextFileImportTest, LettersTheProgramCannotKeepAreCountedByField)
{
    const std::string csv =
        "Name,Notes\n"
        "Z\xC3\xBCrich Bramble,caf\xC3\xA9\n"
        "\xC5\x81ucja Wi\xC5\x9Bniewska,\n"
        "\xD0\x91\xD0\xBE\xD1\x80\xD0\xB8\xD1\x81,\xD0\x93\xD1\x80\xD0\xB8\xD1\x88\xD0\xB0 "
        "\xC5\xBCuje siano\n";
    for (const bool fromClipboard : {false, true}) {
        SCOPED_TRACE(fromClipboard ? "clipboard" : "file");
        CImportDatabase db;
        AddLayoutTo(db, "Names", {"+;15;0;1;1;", "+;5;0;1;1;"});
        m_questions.m_notices.clear();
        ASSERT_EQ(
            kImportCommitted,
            (fromClipboard ? ImportPastedTo(db, "Names", csv) : ImportFileTo(db, "Names", csv)).m_nOutcome);
        EXPECT_EQ(
            (std::vector<std::string>{
                ": 3 import record(s): 0 record(s) were updated, 3 record(s) were added\n\n"
                "The first line was taken for a header line and was not imported: 'Name,Notes'\n\n"
                "2 values of Name held letters the program cannot keep and were stored with them in their "
                "Latin spelling or plain letters, a stand-in taking the place of any that have neither:\n"
                "  record 2 '\xC5\x81ucja Wi\xC5\x9Bniewska' stored as 'Lucja Wisniewska'\n  record 3 "
                "'\xD0\x91\xD0\xBE\xD1\x80\xD0\xB8\xD1\x81' stored as 'Boris'\n\n"
                "1 value of Notes held letters the program cannot keep and was stored with them in their "
                "Latin spelling or plain letters, a stand-in taking the place of any that have neither:\n"
                "  record 3 '\xD0\x93\xD1\x80\xD0\xB8\xD1\x88\xD0\xB0 \xC5\xBCuje siano' stored as "
                "'Grisha zuje siano'"}),
            m_questions.m_notices);
        CRegister& animals = db.Animals();
        EXPECT_GE(db.Find(animals, kName, "Z\xFCrich Bramble"), 0);
        EXPECT_GE(db.Find(animals, kName, "Lucja Wisniewska"), 0);
        const int boris = db.Find(animals, kName, "Boris");
        ASSERT_GE(boris, 0);
        EXPECT_EQ("Grisha zuje siano", db.Text(animals, boris, kNotes));
    }
}

// Two names that read alike once stored, "Bella 🐹" and "Bella 🐭", each with offspring, in automatic
// mode: the first is added, the second set aside and named, and the offspring's links to either are
// left empty and named, nothing written through them onto "Bella ?". The same file again merges nothing.
// A sow named as a sire, a boar as a dam and a boar as his own son's son: each link is left out, and the
// summary lists it by its line with why, with no message stopping the run at each.
TEST_F(TextFileImportTest, LinksTheRecordsRefuseAreListedInTheSummary)
{
    AddLayout("Parents", {"+;15;0;1;1;", "+;27;15;1;1;", "+;28;15;1;1;"});
    ASSERT_EQ(kImportCommitted, ImportFile("Parents", "Name,Sire,Dam\nKit,Bella,Rex\nRex,Pip,\n").m_nOutcome);
    EXPECT_TRUE(m_questions.m_warnings.empty());
    const int kit = m_db.Find(m_db.Animals(), kName, "Kit");
    ASSERT_GE(kit, 0);
    EXPECT_EQ(CRegister::kNoRecord, m_db.Link(m_db.Animals(), kit, kFather));
    EXPECT_EQ(CRegister::kNoRecord, m_db.Link(m_db.Animals(), kit, kMother));
    EXPECT_EQ(CRegister::kNoRecord, m_db.Link(m_db.Animals(), m_db.m_nRex, kFather));
    ASSERT_EQ(1u, m_questions.m_notices.size());
    const std::string& summary = m_questions.m_notices[0];
    for (const char* listed :
         {"2 links by Sire were not made: the records they named cannot be linked there:\n"
          "  record 1 'Bella' not linked: Bella is recorded as female and cannot be the sire.\n"
          "  record 2 'Pip' not linked: Pip cannot be the sire: it is this cavy or one of its descendants, "
          "and no cavy can be its own ancestor.",
          "1 link by Dam was not made: the record it named cannot be linked there:\n"
          "  record 1 'Rex' not linked: Rex is recorded as male and cannot be the dam."})
        EXPECT_NE(summary.find(listed), std::string::npos) << summary;
}

// A two-line file naming a boar as a dam, imported by hand with Add All: its records are counted, so no
// large import is asked about, and the boar stops nothing; the link is listed instead.
TEST_F(TextFileImportTest, AddAllByHandCountsTheFileAndGoesPastABoarNamedAsDam)
{
    class CByHand : public CTextFileTestImporter
    {
    public:
        using CTextFileTestImporter::CTextFileTestImporter;
        void RunPass(CImportPass& pass) override
        {
            m_nCounted = CountRecords();
            RunAddAllCommand(pass, TRUE, TRUE);
            if (!pass.IsEnded()) pass.EndImport(FALSE);
        }
        int CountRecords() override { return m_source.CountRecords(); }
        int m_nCounted = -1;
    };
    AddLayout("Dams", {"+;15;0;1;1;", "+;28;15;1;1;"});
    CByHand importer(m_db.Document(), kHerdAnimals);
    importer.m_bAutomaticMode = FALSE;
    importer.m_options.m_strLayout = "Dams";
    importer.m_options.m_strFileName = CString::FromUtf8(WriteFile("Name,Dam\nKit,Rex\nDot,Bella\n"));
    EXPECT_EQ(kImportCommitted, RunImport(importer).m_nOutcome);
    EXPECT_EQ(2, importer.m_nCounted);
    EXPECT_TRUE(m_questions.m_asked.empty());
    ASSERT_EQ(2u, m_questions.m_notices.size());
    EXPECT_EQ("ImportSummaryMsg: 2 import records processed", m_questions.m_notices[0]);
    EXPECT_NE(
        m_questions.m_notices[1].find("  record 1 'Rex' not linked: Rex is recorded as male and cannot be "
                                      "the dam."),
        std::string::npos)
        << m_questions.m_notices[1];
    EXPECT_EQ(m_db.m_nBella, m_db.Link(m_db.Animals(), m_db.Find(m_db.Animals(), kName, "Dot"), kMother));
}

TEST_F(TextFileImportTest, NamesThatReadAlikeOnceStoredNeverBecomeOneRecord)
{
    AddLayout("Litters", {"+;15;0;1;1;", "+;28;15;1;1;", "+;28;72;1;1;", "+;5;0;1;1;"});
    const std::string csv = "Name,Dam,Dam's colour,Notes\n"
                            "Bella \xF0\x9F\x90\xB9,,,Tame\n"
                            "Bella \xF0\x9F\x90\xAD,,,Shy\n"
                            "Pip Two,Bella \xF0\x9F\x90\xB9,Black,First litter\n"
                            "Dot,Bella \xF0\x9F\x90\xAD,White,Second litter\n";
    // Pip Two's dam is the Bella of the same text; Dot's, another text, is no one.
    const std::string linksTold =
        "2 links by Dam, Name were not made and nothing was written through them: the texts held "
        "characters the program cannot keep, and as stored they could name other records:\n  record 3 "
        "'Bella \xF0\x9F\x90\xB9'\n  record 4 'Bella \xF0\x9F\x90\xAD'\n\n";
    const std::string lettersTold =
        "1 value of Name held letters the program cannot keep and was stored with them in their Latin "
        "spelling or plain letters, a stand-in taking the place of any that have neither:\n  record 1 "
        "'Bella \xF0\x9F\x90\xB9' stored as 'Bella ?'\n\n"
        "1 value of Dam, Name held letters the program cannot keep and was stored with them in their Latin "
        "spelling or plain letters, a stand-in taking the place of any that have neither:\n  record 3 "
        "'Bella \xF0\x9F\x90\xB9' stored as 'Bella ?'\n\n"
        "1 value of Name held letters the program cannot keep, and was not stored, as its import record or "
        "its link was not:\n  record 2 'Bella \xF0\x9F\x90\xAD' set aside\n\n"
        "1 value of Dam, Name held letters the program cannot keep, and was not stored, as its import "
        "record or its link was not:\n  record 4 'Bella \xF0\x9F\x90\xAD' not linked";
    const std::string told =
        "1 import record was set aside, neither added nor merged: its Name held characters the program "
        "cannot keep, and as stored it would match a record already in the database, which may be another:\n"
        "  record 2 'Bella \xF0\x9F\x90\xAD'\n\n"
        "1 link by Dam, Name was not made and nothing was written through it: the text held characters the "
        "program cannot keep, and as stored it could name another record:\n  record 4 "
        "'Bella \xF0\x9F\x90\xAD'\n\n" +
        lettersTold;
    const std::string header = "The first line was taken for a header line and was not imported: "
                               "'Name,Dam,Dam\'s colour,Notes'\n\n";
    ASSERT_EQ(kImportCommitted, ImportFile("Litters", csv).m_nOutcome);
    EXPECT_EQ((std::vector<std::string>{": 4 import record(s): 0 record(s) were updated, 3 record(s) were "
                                        "added; 1 import record(s) were set aside\n\n" +
                                        header + told}),
              m_questions.m_notices);
    CRegister& animals = m_db.Animals();
    const int bella = m_db.Find(animals, kName, "Bella ?");
    ASSERT_GE(bella, 0);
    EXPECT_EQ("Tame", m_db.Text(animals, bella, kNotes));
    EXPECT_EQ("Black", m_db.Text(animals, bella, kCoatColour));
    int named = 0;
    for (int r = animals.m_allocated.NextMember(0); r != CRecordSet::kNoRecord;
         r = animals.m_allocated.NextMember(r + 1))
        if (m_db.Text(animals, r, kName) == "Bella ?") ++named;
    EXPECT_EQ(1, named);
    EXPECT_EQ(bella, m_db.Link(animals, m_db.Find(animals, kName, "Pip Two"), kMother));
    const int dot = m_db.Find(animals, kName, "Dot");
    ASSERT_GE(dot, 0);
    EXPECT_EQ(CRegister::kNoRecord, m_db.Link(animals, dot, kMother));

    const CDatabaseSnapshot before(m_db.Document());
    m_questions.m_notices.clear();
    EXPECT_EQ(kImportEmpty, ImportFile("Litters", csv).m_nOutcome);
    EXPECT_EQ(
        (std::vector<std::string>{
            ": The import changed nothing in the database.\n\n"
            "4 import record(s): 0 record(s) were updated, 0 record(s) were added; 2 import record(s) "
            "matched a record already in the database and changed nothing; 2 import record(s) were set "
            "aside\n\n" +
            header +
            "2 import records were set aside, neither added nor merged: their Name held characters the "
            "program cannot keep, and as stored it would match a record already in the database, which "
            "may be another:\n  record 1 'Bella \xF0\x9F\x90\xB9'\n  record 2 'Bella \xF0\x9F\x90\xAD'\n\n" +
            linksTold +
            "2 values of Name held letters the program cannot keep, and were not stored, as their import "
            "records or their links were not:\n  record 1 'Bella \xF0\x9F\x90\xB9' set aside\n  record 2 "
            "'Bella \xF0\x9F\x90\xAD' set aside\n\n"
            "2 values of Dam, Name held letters the program cannot keep, and were not stored, as their "
            "import records or their links were not:\n  record 3 'Bella \xF0\x9F\x90\xB9' not linked\n"
            "  record 4 'Bella \xF0\x9F\x90\xAD' not linked"}),
        m_questions.m_notices);
    const CDatabaseChanges changes = CDatabaseSnapshot(m_db.Document()).ChangesSince(before);
    EXPECT_EQ(0, changes.m_nAdded);
    EXPECT_EQ(0, changes.m_nUpdated);
}

// "Иван", "Борис" and "Гриша" (two of one length), each with a sire, a dam, a colour and notes of their
// own, and offspring that name them as parents: three animals, every value in its Latin spelling, each
// offspring's parents the ones the file names, and no inbreeding for an offspring of unrelated parents.
TEST_F(TextFileImportTest, NamesInAnotherScriptLandApartInTheirLatinSpelling)
{
    AddLayout("Family",
              {"+;15;0;1;1;", "+;17;0;1;1;", "+;27;15;1;1;", "+;28;15;1;1;", "+;72;0;1;1;", "+;5;0;1;1;"});
    const std::string boar = std::string(SubstitutedTerms("~MaleAnimalLetter~"));
    const std::string sow = std::string(SubstitutedTerms("~FemaleAnimalLetter~"));
    const std::string ivan = "\xD0\x98\xD0\xB2\xD0\xB0\xD0\xBD";
    const std::string boris = "\xD0\x91\xD0\xBE\xD1\x80\xD0\xB8\xD1\x81";
    const std::string grisha = "\xD0\x93\xD1\x80\xD0\xB8\xD1\x88\xD0\xB0";
    const std::string csv =
        "Name,Sex,Sire,Dam,Colour,Notes\n" + ivan + "," + boar +
        ",\xD0\x9F\xD0\xB0\xD0\xB2\xD0\xB5\xD0\xBB,\xD0\x9D\xD0\xB8\xD0\xBD\xD0\xB0,Red,"
        "\xD1\x82\xD0\xB8\xD1\x85\xD0\xB8\xD0\xB9\n" +
        boris + "," + boar +
        ",\xD0\xA1\xD0\xB5\xD0\xBC\xD0\xB5\xD0\xBD,\xD0\x92\xD0\xB5\xD1\x80\xD0\xB0,Black,"
        "\xD1\x81\xD0\xBC\xD0\xB5\xD0\xBB\xD1\x8B\xD0\xB9\n" +
        grisha + "," + sow +
        ",\xD0\x90\xD0\xBD\xD1\x82\xD0\xBE\xD0\xBD,\xD0\x90\xD0\xBD\xD0\xBD\xD0\xB0,Cream,"
        "\xD1\x80\xD0\xBE\xD0\xB1\xD0\xBA\xD0\xB8\xD0\xB9\n"
        "Pup One," +
        boar + "," + boris + "," + grisha +
        ",Agouti,\n"
        "Pup Two," +
        sow + "," + ivan + "," + grisha + ",White,\n";
    ASSERT_EQ(kImportCommitted, ImportFile("Family", csv).m_nOutcome);
    ExpectAnimals(m_db, {
                            {"Ivan", "Pavel", "Nina", "Red", "tikhiy"},
                            {"Boris", "Semen", "Vera", "Black", "smelyy"},
                            {"Grisha", "Anton", "Anna", "Cream", "robkiy"},
                            {"Pup One", "Boris", "Grisha", "Agouti", ""},
                            {"Pup Two", "Ivan", "Grisha", "White", ""},
                        });
    CRegister& animals = m_db.Animals();
    // The herd's three, the file's five and the six parents its links name.
    EXPECT_EQ(3 + 5 + 6, m_db.Count(animals));
    EXPECT_EQ("0.0%", ExpandTextFormMarkup(animals, m_db.Find(animals, kName, "Pup One"),
                                           "<InbreedingCoefficient,0>"));
}

// Files as their writers meant them: "Unicode Text" in UTF-16 of either byte order, with its byte order
// mark or without it; UTF-8 with one stray byte among many letters of two bytes, the stray byte a lost
// letter; a layout's delimiter and quotation character above 127 in UTF-8, never found inside another
// letter; a DOS byte in a Windows-1252 file, and one that holds a few zero bytes. Every letter that
// changed is counted in the summary, the file's text beside the stored one.
TEST_F(TextFileImportTest, TextFilesLandAsTheirWritersMeantThem)
{
    const auto utf16 = [](std::u16string_view text, bool bigEndian, bool mark = true) {
        std::string bytes = !mark ? "" : bigEndian ? "\xFE\xFF" : "\xFF\xFE";
        for (const char16_t unit : text) {
            bytes += char(bigEndian ? unit >> 8 : unit & 0xFF);
            bytes += char(bigEndian ? unit & 0xFF : unit >> 8);
        }
        return bytes;
    };
    std::string zurich = "Name,Notes\n";
    std::vector<std::pair<std::string, std::string>> zurichRows;
    for (int n = 1; n <= 20; ++n) {
        const std::string notes = n == 7 ? "old\xFF"
                                           "file"
                                         : "";
        zurich += "Z\xC3\xBCrich " + std::to_string(n) + "," + notes + "\n";
        zurichRows.emplace_back("Z\xFCrich " + std::to_string(n), n == 7 ? "old?file" : "");
    }
    const std::u16string cyrillic =
        u"Name,Notes\r\n\u0411\u043E\u0440\u0430,\u0421\u043D\u0456\u0436\u043E\u043A\r\n"
        u"\u0421\u043D\u0456\u0436\u043D\u0438\u0439,\u0411\u043E\u0440\u0430\r\n";
    const std::string bora = "\xD0\x91\xD0\xBE\xD1\x80\xD0\xB0";
    const std::string snizhok = "\xD0\xA1\xD0\xBD\xD1\x96\xD0\xB6\xD0\xBE\xD0\xBA";
    const std::string snizhnyy = "\xD0\xA1\xD0\xBD\xD1\x96\xD0\xB6\xD0\xBD\xD0\xB8\xD0\xB9";
    const std::vector<std::pair<std::string, std::string>> cyrillicRows = {
        {Utf8ToCp1252Plain(bora), Utf8ToCp1252Plain(snizhok)},
        {Utf8ToCp1252Plain(snizhnyy), Utf8ToCp1252Plain(bora)}};
    const struct
    {
        const char* name;
        const char* layout;
        std::string bytes;
        std::vector<std::pair<std::string, std::string>> stored; // name and notes, in Windows-1252
        std::vector<std::string> told;                           // in the summary
    } cases[] = {
        {"UTF-16, little endian",
         "Names",
         utf16(u"Name,Notes\r\n\u0141ucja,Z\u00FCrich\r\n", false),
         {{"Lucja", "Z\xFCrich"}},
         {"1 value of Name held letters the program cannot keep",
          "record 1 '\xC5\x81ucja' stored as 'Lucja'"}},
        {"UTF-16, big endian",
         "Names",
         utf16(u"Name,Notes\r\n\u0141ucja,Z\u00FCrich\r\n", true),
         {{"Lucja", "Z\xFCrich"}},
         {"1 value of Name held letters the program cannot keep",
          "record 1 '\xC5\x81ucja' stored as 'Lucja'"}},
        {"UTF-16 without the mark, little endian",
         "Names",
         utf16(u"Name,Notes\r\n\u0141ucja,Z\u00FCrich\r\nAda,\r\n", false, false),
         {{"Lucja", "Z\xFCrich"}, {"Ada", ""}},
         {"1 value of Name held letters the program cannot keep",
          "record 1 '\xC5\x81ucja' stored as 'Lucja'"}},
        {"UTF-16 without the mark, big endian",
         "Names",
         utf16(u"Name,Notes\r\n\u0141ucja,Z\u00FCrich\r\nAda,\r\n", true, false),
         {{"Lucja", "Z\xFCrich"}, {"Ada", ""}},
         {"1 value of Name held letters the program cannot keep",
          "record 1 '\xC5\x81ucja' stored as 'Lucja'"}},
        {"UTF-8 and a stray byte",
         "Names",
         zurich,
         zurichRows,
         {"1 value of Notes held letters the program cannot keep", "record 7 'old\xEF\xBF\xBD"
                                                                   "file' stored as 'old?file'"}},
        {"UTF-8, delimiter and quotation character above 127",
         "Marks",
         "Name\xC2\xACNotes\nRicciard\xC3\xAC\xC2\xACHazel note\n\xC2\xAB"
         "Bell\xC3\xAC\xC2\xAC"
         "a\xC2\xAB\xC2\xAC"
         "\xC3\xACn \xC2\xAB\xC2\xAB\xC2\xAB\xC2\xAB\n",
         {{"Ricciard\xEC", "Hazel note"},
          {"Bell\xEC\xAC"
           "a",
           "\xECn \xAB"}},
         {}},
        {"Windows-1252 with a DOS byte",
         "Names",
         "Name,Notes\r\nM\x81ller,Z\xFCrich\r\n",
         {{"M?ller", "Z\xFCrich"}},
         {"1 value of Name held letters the program cannot keep", "record 1 'M\xEF\xBF\xBD"
                                                                  "ller' stored as 'M?ller'"}},
        {"UTF-8 with a control character Windows-1252 leaves unassigned (a DOS ü carried as Latin-1)",
         "Names",
         "Name,Notes\nM\xC2\x81ller,Z\xC3\xBCrich\n",
         {{"M?ller", "Z\xFCrich"}},
         {"1 value of Name held letters the program cannot keep", "record 1 'M\xEF\xBF\xBD"
                                                                  "ller' stored as 'M?ller'"}},
        {"Windows-1252 with a few zero bytes",
         "Names",
         std::string("Name,Notes\r\nZ\xFCrich,shy\0\r\nAda\0,\r\n", 32),
         {{"Z\xFCrich", "shy"}, {"Ada", ""}},
         {}},
        // Its line ends and delimiters tell UTF-16, whatever the script of its letters.
        {"Cyrillic UTF-16 without the mark, little endian",
         "Names",
         utf16(cyrillic, false, false),
         cyrillicRows,
         {"2 values of Name held letters the program cannot keep", "record 1 '" + bora + "' stored as '"}},
        {"Cyrillic UTF-16 without the mark, big endian",
         "Names",
         utf16(cyrillic, true, false),
         cyrillicRows,
         {"2 values of Name held letters the program cannot keep", "record 1 '" + bora + "' stored as '"}},
        {"Chinese UTF-16 without the mark",
         "Names",
         utf16(u"Name,Notes\r\n\u738B\u4F1F,\u674E\u5A1C\r\n\u5F20\u4E09,\u674E\u56DB\r\n", false, false),
         {{"Wang Wei", "Li Na"}, {"Zhang San", "Li Si"}},
         {"2 values of Name held letters the program cannot keep",
          "record 1 '\xE7\x8E\x8B\xE4\xBC\x9F' stored as 'Wang Wei'"}},
    };
    for (const auto& c : cases) {
        CImportDatabase db;
        AddLayoutTo(db, "Names", {"+;15;0;1;1;", "+;5;0;1;1;"});
        CImportLayout marks;
        marks.m_nDelimiter = CImportLayout::kOtherDelimiter;
        marks.m_strDelimiter = "\xAC";
        marks.m_nQuote = CImportLayout::kOtherQuote;
        marks.m_strQuote = "\xAB";
        marks.AddFieldText("+;15;0;1;1;");
        marks.AddFieldText("+;5;0;1;1;");
        db.Animals()
            .GetConfigList(CRegister::kImportLayouts)
            .SetItem("Marks", marks.ToText(), CImportLayout::kItemId);
        m_questions.m_notices.clear();
        const int before = db.Count(db.Animals());
        ASSERT_EQ(kImportCommitted, ImportFileTo(db, c.layout, c.bytes).m_nOutcome) << c.name;
        EXPECT_EQ(before + int(c.stored.size()), db.Count(db.Animals())) << c.name;
        for (const auto& [name, notes] : c.stored) {
            const int r = db.Find(db.Animals(), kName, name.c_str());
            ASSERT_GE(r, 0) << c.name << ": " << name;
            EXPECT_EQ(notes, db.Text(db.Animals(), r, kNotes).Str()) << c.name << ": " << name;
        }
        ASSERT_EQ(1u, m_questions.m_notices.size()) << c.name;
        const std::string& summary = m_questions.m_notices[0];
        if (c.told.empty())
            EXPECT_EQ(std::string::npos, summary.find("letters")) << c.name << ": " << summary;
        for (const std::string& told : c.told)
            EXPECT_NE(std::string::npos, summary.find(told)) << c.name << ": " << summary;
    }
}

// A file that is no text (a picture, random bytes) is refused with a message that names it and says so;
// nothing is imported. So is a paste of no text, and a lookup table such a file: nothing translates.
TEST_F(TextFileImportTest, AFileThatIsNoTextIsRefused)
{
    AddLayout("Names", {"+;15;0;1;1;", "+;5;0;1;1;"});
    std::mt19937 random(7);
    std::string picture = "\x89PNG\r\n\x1A\n"s;
    for (int n = 0; n < 2000; ++n)
        picture += char(random() % 256);
    const int before = m_db.Count(m_db.Animals());
    EXPECT_EQ(kImportSourceFailed, ImportFile("Names", picture).m_nOutcome);
    EXPECT_EQ(before, m_db.Count(m_db.Animals()));
    ASSERT_EQ(1u, m_questions.m_warnings.size());
    // The message names the file in the program's letters, as it names every path.
    EXPECT_EQ("Failed to read file " + CString::FromUtf8(m_files.back()).Str() +
                  " as text: it is not a text file. ",
              m_questions.m_warnings[0]);

    EXPECT_EQ(kImportSourceFailed,
              ImportPastedTo(m_db, "Names", "Ada\x01\x02\x03\x04,\x05\x06\x07\x08").m_nOutcome);
    EXPECT_EQ(before, m_db.Count(m_db.Animals()));
    ASSERT_EQ(2u, m_questions.m_warnings.size());
    EXPECT_EQ("What the clipboard holds is not text, and cannot be imported", m_questions.m_warnings[1]);

    CRecordingUi ui;
    const std::string table = WriteFile(picture);
    const std::string eyesField = "+;74;0;1;1;0,," + CString::FromUtf8(table).Str();
    AddLayout("Translated", {"+;15;0;1;1;", eyesField.c_str()});
    ASSERT_EQ(kImportCommitted, ImportFile("Translated", "Name,Eyes\nBea,Red\n").m_nOutcome);
    EXPECT_EQ("Red", m_db.Text(m_db.Animals(), m_db.Find(m_db.Animals(), kName, "Bea"), kEyeColour));
    ASSERT_EQ(1u, ui.m_messages.size());
    EXPECT_EQ("Failed to read text file " + CString::FromUtf8(table).Str() +
                  " as text: it is not a text file.",
              ui.m_messages[0].m_text);
}

// Text with a stray character is text, read from a file or pasted: a vertical tab is a line break in a
// field of lines and a blank in any other; an end mark ends the text or, between two files joined, is
// passed over; any other control character, in whatever reading and wherever in the file, is stored as
// the stand-in and listed in the summary by record and field.
TEST_F(TextFileImportTest, TextWithStrayCharactersLands)
{
    const auto utf16 = [](std::u16string_view text, bool mark) {
        std::string bytes = mark ? "\xFF\xFE" : "";
        for (const char16_t unit : text) {
            bytes += char(unit & 0xFF);
            bytes += char(unit >> 8);
        }
        return bytes;
    };
    // A Cyrillic file beyond 64 KiB in UTF-16 without its mark, whose last line holds control characters.
    std::u16string longCyrillic = u"Name,Notes\r\n";
    for (int n = 0; n < 2500; ++n)
        longCyrillic += u"\u0411\u043E\u0440\u0430 " + std::u16string(1, char16_t(u'A' + n % 26)) +
                        std::u16string(1, char16_t(u'a' + n / 26 % 26)) +
                        std::u16string(1, char16_t(u'a' + n / 676)) +
                        u",\u0421\u043D\u0456\u0436\u043E\u043A\r\n";
    longCyrillic += u"Zhora,\u001B[0m\u007F\r\n";
    const struct
    {
        const char* name;
        std::string bytes;
        std::vector<std::pair<std::string, std::string>> stored; // name and notes, in Windows-1252
        std::vector<std::string> told;                           // in the summary
        bool pasted;                                             // the same bytes pasted land alike
    } cases[] = {
        {"a field's line breaks",
         "Name,Notes\r\nMax\vRex,first\vsecond\r\n",
         {{"Max Rex", "first\r\nsecond"}},
         {},
         true},
        {"an end mark and a line end after the text",
         "Name,Notes\r\nAda,caf\xE9\x1A\r\n",
         {{"Ada", "caf\xE9"}},
         {},
         true},
        {"an end mark after the last letter",
         "Name,Notes\r\nAda,caf\xE9\x1A",
         {{"Ada", "caf\xE9"}},
         {},
         true},
        {"an end mark between two files joined",
         "Name,Notes\r\nAda,shy\r\n\x1A"
         "Bea,bold\r\n\x1A",
         {{"Ada", "shy"}, {"Bea", "bold"}},
         {},
         true},
        {"a stray escape",
         "Name,Notes\r\nZeus,\x01"
         "bella\r\nAda,sh\x1By\r\n",
         {{"Zeus", "?bella"}, {"Ada", "sh?y"}},
         {"2 values of Notes held letters the program cannot keep",
          "record 1 '\xEF\xBF\xBD"
          "bella' stored as '?bella'",
          "record 2 'sh\xEF\xBF\xBDy' stored as 'sh?y'"},
         true},
        {"a DEL in UTF-8",
         "Name,Notes\nJ\xC3\xBCrg\x7F,\n",
         {{"J\xFCrg?", ""}},
         {"1 value of Name held letters the program cannot keep",
          "record 1 'J\xC3\xBCrg\xEF\xBF\xBD' stored as 'J\xC3\xBCrg?'"},
         true},
        {"UTF-16 with its mark",
         utf16(u"Name,Notes\r\nRex\u0001,\r\n", true),
         {{"Rex?", ""}},
         {"1 value of Name held letters the program cannot keep",
          "record 1 'Rex\xEF\xBF\xBD' stored as 'Rex?'"},
         false},
        {"past the first 64 KiB",
         utf16(longCyrillic, false),
         {{"Zhora", "?[0m?"}},
         {"2501 values of Notes held letters the program cannot keep",
          "record 2501 '\xEF\xBF\xBD[0m\xEF\xBF\xBD' stored as '?[0m?'"},
         false},
    };
    for (const auto& c : cases) {
        for (const bool paste : {false, true}) {
            if (paste && !c.pasted) continue;
            const std::string road = std::string(c.name) + (paste ? ", pasted" : "");
            CImportDatabase db;
            AddLayoutTo(db, "Names", {"+;15;0;1;1;", "+;5;0;1;1;"});
            m_questions.m_notices.clear();
            ASSERT_EQ(kImportCommitted,
                      (paste ? ImportPastedTo(db, "Names", c.bytes) : ImportFileTo(db, "Names", c.bytes))
                          .m_nOutcome)
                << road;
            for (const auto& [name, notes] : c.stored) {
                const int r = db.Find(db.Animals(), kName, name.c_str());
                ASSERT_GE(r, 0) << road << ": " << name;
                EXPECT_EQ(notes, db.Text(db.Animals(), r, kNotes).Str()) << road << ": " << name;
            }
            ASSERT_EQ(1u, m_questions.m_notices.size()) << road;
            const std::string& summary = m_questions.m_notices[0];
            if (c.told.empty())
                EXPECT_EQ(std::string::npos, summary.find("letters")) << road << ": " << summary;
            for (const std::string& told : c.told)
                EXPECT_NE(std::string::npos, summary.find(told)) << road << ": " << told << " in " << summary;
        }
    }
}

// A file a DOS program wrote ends in its end mark, which ends the text: the file imports whole, and the
// mark makes no record of its own.
TEST_F(TextFileImportTest, ADosFilesEndMarkEndsItsText)
{
    AddLayout("Names", {"+;15;0;1;1;", "+;5;0;1;1;"});
    const int before = m_db.Count(m_db.Animals());
    EXPECT_EQ(kImportCommitted,
              ImportFile("Names", "Name,Notes\r\nAda,Z\xFCrich\r\nBea,shy\r\n\x1A").m_nOutcome);
    EXPECT_EQ(before + 2, m_db.Count(m_db.Animals()));
    EXPECT_EQ("Z\xFCrich", m_db.Text(m_db.Animals(), m_db.Find(m_db.Animals(), kName, "Ada"), kNotes));
    EXPECT_EQ("shy", m_db.Text(m_db.Animals(), m_db.Find(m_db.Animals(), kName, "Bea"), kNotes));
    EXPECT_TRUE(m_questions.m_warnings.empty());
}

// A lookup table read as UTF-8 tells of its lines whose letters changed; the lines whose keys lost
// letters to a stand-in are not used, so that "Bella 🐹" and "Bella 🐭", both read "Bella ?", never
// share a translation, and are told too.
TEST_F(TextFileImportTest, ALookupTablesChangedLinesAreToldAndLostKeysNotUsed)
{
    // The layout names the table in the program's spelling, as every path the program keeps; the
    // summary, in UTF-8, in the system's.
    const std::string table = WriteFile("Bella \xF0\x9F\x90\xB9,Hamster\n"
                                        "Bella \xF0\x9F\x90\xAD,Mouse\n"
                                        "\xC5\x81ucja,Lucy\n"
                                        "Rex,Dog\n");
    const std::string eyesField = "+;74;0;1;1;0,," + CString::FromUtf8(table).Str();
    AddLayout("Translated", {"+;15;0;1;1;", eyesField.c_str()});
    ASSERT_EQ(kImportCommitted,
              ImportFile("Translated", "Name,Eyes\nAda,Bella \xF0\x9F\x90\xAD\nBea,\xC5\x81ucja\n"
                                       "Cal,rex\n")
                  .m_nOutcome);
    CRegister& animals = m_db.Animals();
    EXPECT_EQ("Bella ?", m_db.Text(animals, m_db.Find(animals, kName, "Ada"), kEyeColour));
    EXPECT_EQ("Lucy", m_db.Text(animals, m_db.Find(animals, kName, "Bea"), kEyeColour));
    EXPECT_EQ("Dog", m_db.Text(animals, m_db.Find(animals, kName, "Cal"), kEyeColour));
    ASSERT_EQ(1u, m_questions.m_notices.size());
    const std::string& summary = m_questions.m_notices[0];
    EXPECT_NE(
        std::string::npos,
        summary.find("\n\n1 line of the lookup table " + table +
                     " held letters the program cannot keep and was read with them in their Latin spelling "
                     "or plain letters, a stand-in taking the place of any that have neither:\n  line 3 "
                     "'Lucja,Lucy'\n\n2 lines of the lookup table " +
                     table +
                     " were not used: their keys held letters the program cannot keep, and could not be "
                     "told from other keys:\n  line 1 'Bella ?,Hamster'\n  line 2 'Bella ?,Mouse'"))
        << summary;
}

// A lookup table is text as every text file is: a field's line break is a blank in its one-line keys
// and values, and a stray escape takes the stand-in, the line told.
TEST_F(TextFileImportTest, ALookupTableWithStrayCharactersTranslates)
{
    const std::string table = WriteFile("Red\vwine,Ruby\x1B\nBlue,Navy\n");
    const std::string eyesField = "+;74;0;1;1;0,," + CString::FromUtf8(table).Str();
    AddLayout("Translated", {"+;15;0;1;1;", eyesField.c_str()});
    ASSERT_EQ(kImportCommitted, ImportFile("Translated", "Name,Eyes\nDee,Red wine\nEd,Blue\n").m_nOutcome);
    CRegister& animals = m_db.Animals();
    EXPECT_EQ("Ruby?", m_db.Text(animals, m_db.Find(animals, kName, "Dee"), kEyeColour));
    EXPECT_EQ("Navy", m_db.Text(animals, m_db.Find(animals, kName, "Ed"), kEyeColour));
    ASSERT_EQ(1u, m_questions.m_notices.size());
    EXPECT_NE(std::string::npos, m_questions.m_notices[0].find("1 line of the lookup table " + table +
                                                               " held letters the program cannot keep"))
        << m_questions.m_notices[0];
    EXPECT_NE(std::string::npos, m_questions.m_notices[0].find("line 1 'Red wine,Ruby?'"))
        << m_questions.m_notices[0];
}

// A CSV line gives Pip a sire not in the herd and a note for that sire. In automatic mode Pip keeps his
// stored sire Rex: the note is meant for the sire the file names, so Rex's note stays his own and the
// summary names the note with its line and that sire.
TEST_F(TextFileImportTest, ASiresNoteLandsOnlyOnTheSireTheLineNames)
{
    AddLayout("Sires", {"+;15;0;1;1;", "+;27;15;1;1;", "+;27;5;1;1;"});
    const std::string csv = "Name,Sire,Sire's notes\nPip,Zeus,meant for Zeus\n";
    const int outcome = ImportFile("Sires", csv).m_nOutcome;
    EXPECT_TRUE(outcome == kImportCommitted || outcome == kImportEmpty) << outcome;
    CRegister& animals = m_db.Animals();
    EXPECT_EQ(m_db.m_nRex, m_db.Link(animals, m_db.m_nPip, kFather));
    EXPECT_EQ("", m_db.Text(animals, m_db.m_nRex, kNotes));
    EXPECT_LT(m_db.Find(animals, kName, "Zeus"), 0);
    ASSERT_EQ(1u, m_questions.m_notices.size());
    const std::string& summary = m_questions.m_notices[0];
    EXPECT_NE(summary.find(" was not written: its record's link does not name the record the file named, and "
                           "the value is written onto no other record:\n  record 1, meant for 'Zeus'"),
              std::string::npos)
        << summary;
}

// Rex is stored as "GRCH Rex" with a note, and his breeder Ann with a phone number, through a UTF-8
// CSV. A second file, in automatic mode, gives his own line "CH Rex", then Pip's line naming "CH Rex" as
// his sire with another note, and Ann as his breeder with another number: Rex and Ann keep what they
// hold, as Rex's own line keeps his title, and the summary names each value not written.
TEST_F(TextFileImportTest, ValuesAboutAStoredSireOrBreederFillOnlyEmptyFieldsInAutomaticMode)
{
    CTitlesInMemory titles;
    titles.m_titles = {{"Grand Champion", {"GRCH", "Bold"}}, {"Champion", {"CH", "Default"}}};
    AddLayout("Own", {"+;331;0;1;1;", "+;5;0;1;1;", "+;25;96;1;1;", "+;25;95;1;1;", "+;25;98;1;1;"});
    AddLayout("Sires", {"+;331;0;1;1;", "+;27;331;1;1;", "+;27;5;1;1;", "+;25;96;1;1;", "+;25;95;1;1;",
                        "+;25;98;1;1;"});
    CRegister& animals = m_db.Animals();
    CRegister& contacts = m_db.Contacts();
    ASSERT_EQ(
        kImportCommitted,
        ImportFile("Own", "Name,Notes,Breeder,,Phone\nGRCH Rex,his own,Breeder,Ann,555 0000\n").m_nOutcome);
    ASSERT_EQ("GRCH", m_db.Text(animals, m_db.m_nRex, kShortTitle));
    ASSERT_EQ("555 0000", m_db.Text(contacts, m_db.m_nAnn, contact_fields::kPhone));
    m_questions.m_notices.clear();

    const std::string csv = "Name,Sire,Sire's notes,Breeder,,Phone\n"
                            "CH Rex,,,,,\n"
                            "Pip,CH Rex,from \xC5\x81\xC3\xB3"
                            "d\xC5\xBA,Breeder,Ann,555 9999\n";
    ASSERT_EQ(kImportCommitted, ImportFile("Sires", csv).m_nOutcome);
    EXPECT_EQ(m_db.m_nRex, m_db.Link(animals, m_db.m_nPip, kFather));
    EXPECT_EQ(m_db.m_nAnn, m_db.Link(animals, m_db.m_nPip, kBreeder));
    EXPECT_EQ("Grand Champion", m_db.Text(animals, m_db.m_nRex, kFullTitle));
    EXPECT_EQ("GRCH", m_db.Text(animals, m_db.m_nRex, kShortTitle));
    EXPECT_EQ("his own", m_db.Text(animals, m_db.m_nRex, kNotes));
    EXPECT_EQ("555 0000", m_db.Text(contacts, m_db.m_nAnn, contact_fields::kPhone));
    ASSERT_EQ(1u, m_questions.m_notices.size());
    const std::string& summary = m_questions.m_notices[0];
    // The titles as the file wrote them, "CH", not as the titles database holds the full one.
    for (const char* listed : {"record 2 'CH', meant for 'Rex', which keeps 'Grand Champion'",
                               "record 2 'CH', meant for 'Rex', which keeps 'GRCH'",
                               // Named as the file wrote it.
                               "record 2 'from \xC5\x81\xC3\xB3"
                               "d\xC5\xBA', meant for 'Rex', which keeps 'his own'",
                               "record 2 '555 9999', meant for 'Breeder Ann', which keeps '555 0000'",
                               // The note's letters went nowhere with it.
                               "record 2 'from \xC5\x81\xC3\xB3"
                               "d\xC5\xBA' not written"})
        EXPECT_NE(summary.find(listed), std::string::npos) << listed << "\n" << summary;
    EXPECT_EQ(summary.find("through its record's link"), std::string::npos) << summary;
    EXPECT_EQ(summary.find("stored as"), std::string::npos) << summary;
}

// A lookup table's "Білий" that reads as its earlier "Bilij" translates nothing: the summary names the
// line with both keys as the file wrote them. Where the spelling keeps them apart each translates.
TEST_F(TextFileImportTest, ALookupKeyReadAsAnEarlierKeyIsToldAndNotUsed)
{
    const std::string bilyj = "\xD0\x91\xD1\x96\xD0\xBB\xD0\xB8\xD0\xB9";
    const std::string table = WriteFile("Bilij,White\n" + bilyj + ",Snow\n");
    const std::string eyesField = "+;74;0;1;1;0,," + CString::FromUtf8(table).Str();
    AddLayout("Translated", {"+;15;0;1;1;", eyesField.c_str()});
    ASSERT_EQ(kImportCommitted, ImportFile("Translated", "Name,Eyes\nAda," + bilyj + "\n").m_nOutcome);
    const std::string spelled = Utf8ToCp1252Plain(bilyj);
    const BOOL alike = CString(spelled.c_str()).CompareNoCase("Bilij") == 0;
    CRegister& animals = m_db.Animals();
    EXPECT_EQ(alike ? "White" : "Snow", m_db.Text(animals, m_db.Find(animals, kName, "Ada"), kEyeColour));
    ASSERT_EQ(1u, m_questions.m_notices.size());
    for (const std::string& told :
         {"1 line of the lookup table " + table +
              " was not used: its key reads as that of an earlier line, which the file writes otherwise:",
          "line 2 '" + bilyj + "' beside 'Bilij'"})
        EXPECT_EQ(alike, m_questions.m_notices[0].find(told) != std::string::npos)
            << m_questions.m_notices[0];
}

// A lookup table translates the text the file wrote: "王维", and "Wang Wei" in the file, read as the
// table's "王伟" in the program's letters but translate nothing, each named beside that key; "王伟"
// itself and a key in another case translate.
TEST_F(TextFileImportTest, ALookupLineWhoseKeyOnlyReadsAsTheValueTranslatesNothing)
{
    const std::string wei = "\xE7\x8E\x8B\xE4\xBC\x9F";
    const std::string wei2 = "\xE7\x8E\x8B\xE7\xBB\xB4";
    const std::string spelled = Utf8ToCp1252Plain(wei);
    const std::string table = WriteFile(wei + ",Ruby\nBella,Pink\n");
    const std::string eyesField = "+;74;0;1;1;0,," + CString::FromUtf8(table).Str();
    AddLayout("Translated", {"+;15;0;1;1;", eyesField.c_str()});
    ASSERT_EQ(kImportCommitted, ImportFile("Translated", "Name,Eyes\nAda," + wei + "\nBea," + wei2 +
                                                             "\nCal," + spelled + "\nDot,bella\n")
                                    .m_nOutcome);
    CRegister& animals = m_db.Animals();
    EXPECT_EQ("Ruby", m_db.Text(animals, m_db.Find(animals, kName, "Ada"), kEyeColour));
    EXPECT_EQ(Utf8ToCp1252Plain(wei2),
              m_db.Text(animals, m_db.Find(animals, kName, "Bea"), kEyeColour).Str());
    EXPECT_EQ(spelled, m_db.Text(animals, m_db.Find(animals, kName, "Cal"), kEyeColour).Str());
    EXPECT_EQ("Pink", m_db.Text(animals, m_db.Find(animals, kName, "Dot"), kEyeColour));
    ASSERT_EQ(1u, m_questions.m_notices.size());
    EXPECT_NE(std::string::npos,
              m_questions.m_notices[0].find("2 values were not translated through the lookup table " + table +
                                            ": they read as the keys of lines that the table writes "
                                            "otherwise:\n  record 2 '" +
                                            wei2 + "' beside '" + wei + "'\n  record 3 '" + spelled +
                                            "' beside '" + wei + "'"))
        << m_questions.m_notices[0];
}

// Sires whose names the program may spell alike, each with a note and an offspring that names it, in
// automatic mode. A pair the spelling keeps apart gives two cavies; a pair it joins gives the first, the
// second set aside and its offspring's sire left empty, both named with the file's two texts. Never is
// one cavy given the other's note or offspring. "王伟" and "王维" read alike in any spelling.
TEST_F(TextFileImportTest, SiresTheSpellingJoinsNeverBecomeOneCavy)
{
    for (const auto& [first, second] : kSiresSpelledAlike) {
        SCOPED_TRACE(first);
        CImportDatabase db;
        AddLayoutTo(db, "Sires", {"+;15;0;1;1;", "+;27;15;1;1;", "+;5;0;1;1;"});
        m_questions.m_notices.clear();
        ASSERT_EQ(kImportCommitted,
                  ImportFileTo(db, "Sires",
                               "Name,Sire,Notes\n" + first + ",,Calm\n" + second + ",,Wild\nKit One," +
                                   first + ",\nKit Two," + second + ",\n")
                      .m_nOutcome);
        ASSERT_EQ(1u, m_questions.m_notices.size());
        ExpectSiresApartOrSetAside(db, first, second, m_questions.m_notices[0], 2, 4);
    }
}

// The summary of a homophone pair, word for word: the second sire set aside, the link to it not made.
// The same file again matches the first sire, told of beside its stored name, and adds nothing.
TEST_F(TextFileImportTest, TheSummaryNamesBothTextsOfAPairReadAlike)
{
    AddLayout("Sires", {"+;15;0;1;1;", "+;27;15;1;1;", "+;5;0;1;1;"});
    const std::string wei = "\xE7\x8E\x8B\xE4\xBC\x9F";
    const std::string wei2 = "\xE7\x8E\x8B\xE7\xBB\xB4";
    const std::string csv = "Name,Sire,Notes\n" + wei + ",,Calm\n" + wei2 + ",,Wild\nKit One," + wei +
                            ",\nKit Two," + wei2 + ",\n";
    const std::string header = "The first line was taken for a header line and was not imported: "
                               "'Name,Sire,Notes'\n\n";
    const std::string setAside =
        "1 import record was set aside, neither added nor merged: its Name reads as that of another record "
        "of this import, which the file writes otherwise:\n  record 2 '" +
        wei2 + "' beside '" + wei + "'\n\n";
    const std::string linkNotMade =
        "1 link by Sire, Name was not made and nothing was written through it: the text reads as that of "
        "another record of this import, which the file writes otherwise:\n  record 4 '" +
        wei2 + "' beside '" + wei + "'\n\n";
    const std::string spelled =
        "1 value of Name held letters the program cannot keep and was stored with them in their Latin "
        "spelling or plain letters, a stand-in taking the place of any that have neither:\n  record 1 '" +
        wei +
        "' stored as 'Wang Wei'\n\n"
        "1 value of Sire, Name held letters the program cannot keep and was stored with them in their "
        "Latin spelling or plain letters, a stand-in taking the place of any that have neither:\n  record 3 "
        "'" +
        wei + "' stored as 'Wang Wei'";
    // The record set aside and the link not made stored nothing of their texts.
    const std::string leftOut =
        "\n\n1 value of Name held letters the program cannot keep, and was not stored, as its import record "
        "or its link was not:\n  record 2 '" +
        wei2 +
        "' set aside\n\n1 value of Sire, Name held letters the program cannot keep, and was not stored, as "
        "its import record or its link was not:\n  record 4 '" +
        wei2 + "' not linked";
    ASSERT_EQ(kImportCommitted, ImportFile("Sires", csv).m_nOutcome);
    EXPECT_EQ((std::vector<std::string>{": 4 import record(s): 0 record(s) were updated, 3 record(s) were "
                                        "added; 1 import record(s) were set aside\n\n" +
                                        header + setAside + linkNotMade + spelled + leftOut}),
              m_questions.m_notices);
    CRegister& animals = m_db.Animals();
    const int sire = m_db.Find(animals, kName, "Wang Wei");
    ASSERT_GE(sire, 0);
    EXPECT_EQ("Calm", m_db.Text(animals, sire, kNotes));
    EXPECT_EQ(sire, m_db.Link(animals, m_db.Find(animals, kName, "Kit One"), kFather));
    EXPECT_EQ(CRegister::kNoRecord, m_db.Link(animals, m_db.Find(animals, kName, "Kit Two"), kFather));

    // Again, the first sire and the link to him change nothing: nothing of their texts is stored now.
    const CDatabaseSnapshot before(m_db.Document());
    m_questions.m_notices.clear();
    EXPECT_EQ(kImportEmpty, ImportFile("Sires", csv).m_nOutcome);
    EXPECT_EQ(
        (std::vector<std::string>{
            ": The import changed nothing in the database.\n\n4 import record(s): 0 record(s) were "
            "updated, 0 record(s) were added; 3 import "
            "record(s) matched a record already in the database and changed nothing; 1 import "
            "record(s) were set aside\n\n" +
            header + setAside + linkNotMade +
            "1 value of Name matched a record already in the database by its Latin spelling:\n"
            "  record 1 '" +
            wei +
            "' as 'Wang Wei'\n\n2 values of Name held letters the program cannot keep, and were not "
            "stored, as their import records or their links were not:\n  record 1 '" +
            wei + "' not stored: its import record changed nothing\n  record 2 '" + wei2 +
            "' set aside\n\n2 values of Sire, Name held letters the program cannot keep, and were not "
            "stored, as their import records or their links were not:\n  record 3 '" +
            wei + "' not stored: its import record changed nothing\n  record 4 '" + wei2 + "' not linked"}),
        m_questions.m_notices);
    const CDatabaseChanges changes = CDatabaseSnapshot(m_db.Document()).ChangesSince(before);
    EXPECT_EQ(0, changes.m_nAdded);
    EXPECT_EQ(0, changes.m_nUpdated);
}

// Names that differ only in case and accents are one: "Алёна" and "Алена" in one file are one sow, her
// offspring linked to her; and a stored "Zora" is the file's "Зора", the match named beside her name, as a
// "wang wei" stored in small letters is the file's "王伟", which is spelled "Wang Wei".
TEST_F(TextFileImportTest, NamesThatDifferOnlyInAccentsOrMatchAStoredSpellingAreOne)
{
    AddLayout("Dams", {"+;15;0;1;1;", "+;28;15;1;1;", "+;5;0;1;1;"});
    const std::string alyona = "\xD0\x90\xD0\xBB\xD1\x91\xD0\xBD\xD0\xB0";
    const std::string alena = "\xD0\x90\xD0\xBB\xD0\xB5\xD0\xBD\xD0\xB0";
    ASSERT_EQ(kImportCommitted, ImportFile("Dams", "Name,Dam,Notes\n" + alyona + ",,Calm\nKit," + alena +
                                                       ",\n" + alena + ",,Gentle\nZora,,\nwang wei,,\n")
                                    .m_nOutcome);
    CRegister& animals = m_db.Animals();
    const int dam = m_db.Find(animals, kName, Utf8ToCp1252Plain(alyona).c_str());
    ASSERT_GE(dam, 0);
    EXPECT_EQ("Calm", m_db.Text(animals, dam, kNotes));
    EXPECT_EQ(dam, m_db.Link(animals, m_db.Find(animals, kName, "Kit"), kMother));
    ASSERT_EQ(1u, m_questions.m_notices.size());
    EXPECT_EQ(0u, m_questions.m_notices[0].find(": 5 import record(s): 0 record(s) were updated, 4 record(s) "
                                                "were added; 1 import record(s) matched a record already in "
                                                "the database and changed nothing\n\n"))
        << m_questions.m_notices[0];

    m_questions.m_notices.clear();
    const std::string zora = "\xD0\x97\xD0\xBE\xD1\x80\xD0\xB0";
    const std::string wei = "\xE7\x8E\x8B\xE4\xBC\x9F";
    ASSERT_EQ(kImportCommitted,
              ImportFile("Dams", "Name,Dam,Notes\n" + zora + ",,Quiet\n" + wei + ",,Still\n").m_nOutcome);
    EXPECT_EQ("Quiet", m_db.Text(animals, m_db.Find(animals, kName, "Zora"), kNotes));
    EXPECT_EQ("Still", m_db.Text(animals, m_db.Find(animals, kName, "wang wei"), kNotes));
    ASSERT_EQ(1u, m_questions.m_notices.size());
    EXPECT_NE(std::string::npos,
              m_questions.m_notices[0].find("2 record(s) were updated, 0 record(s) were added\n\n"))
        << m_questions.m_notices[0];
    for (const std::string& told :
         {std::string("2 values of Name matched records already in the database by their Latin spelling:"),
          "record 1 '" + zora + "' as 'Zora'", "record 2 '" + wei + "' as 'wang wei'"})
        EXPECT_NE(std::string::npos, m_questions.m_notices[0].find(told)) << m_questions.m_notices[0];
}

// Across imports the index reads þ as t, æ as a and ß as s, so that "Þór" matches a stored "Tor": the
// breeder would not call them one name, and the summary names each such match beside the stored name.
// A match by case or accents alone is no news.
TEST_F(TextFileImportTest, AStoredRecordMatchedByLettersThatOnlyReadAlikeIsNamed)
{
    AddLayout("Names", {"+;15;0;1;1;", "+;5;0;1;1;"});
    ASSERT_EQ(kImportCommitted, ImportFile("Names", "Name,Notes\nTor,\n\xC3\x86sa,\nStrase,\n").m_nOutcome);
    const int before = m_db.Count(m_db.Animals());
    m_questions.m_notices.clear();
    ASSERT_EQ(kImportCommitted, ImportFile("Names", "Name,Notes\n\xC3\x9E\xC3\xB3r,x\nAsa,y\nStra\xC3\x9F"
                                                    "e,z\nPIP,w\n")
                                    .m_nOutcome);
    EXPECT_EQ(before, m_db.Count(m_db.Animals()));
    EXPECT_EQ("x", m_db.Text(m_db.Animals(), m_db.Find(m_db.Animals(), kName, "Tor"), kNotes));
    ASSERT_EQ(1u, m_questions.m_notices.size());
    const std::string& summary = m_questions.m_notices[0];
    EXPECT_NE(
        std::string::npos,
        summary.find("3 values of Name matched records already in the database whose names they write "
                     "with other letters, which the database reads alike:\n  record 1 '\xC3\x9E\xC3\xB3r' as "
                     "'Tor'\n  record 2 'Asa' as '\xC3\x86sa'\n  record 3 'Stra\xC3\x9F"
                     "e' as 'Strase'"))
        << summary;
    EXPECT_EQ(std::string::npos, summary.find("PIP")) << summary;
}

} // namespace

// A name in its own row and with a title in front in a sire column is one cavy, whichever row comes
// first, in letters Windows-1252 lacks as in its own, even one that lost a letter: the name carries the
// file's words of the name, not the whole column.
TEST_F(TextFileImportTest, ATitledNameInAColumnIsTheCavyOfThatName)
{
    const std::string cert = "\xC4\x8C"
                             "ert";
    const struct
    {
        const char* name;
        std::string first, second;
        const char* stored;
        const char* offspringRow;
    } cases[] = {
        {"own row first", cert + ",,Calm\n", "Kit,CH " + cert + ",\n", "Cert", "Kit"},
        {"offspring first", "Kit,CH " + cert + ",\n", "CH " + cert + ",,Calm\n", "Cert", "Kit"},
        {"Latin letters", "Max,,Calm\n", "Kit,CH Max,\n", "Max", "Kit"},
        // A name that lost a letter is the cavy of its very text alone.
        {"a lost letter, offspring first", "Kit,CH Bella \xF0\x9F\x90\xB9,\n",
         "Bella \xF0\x9F\x90\xB9,,Calm\n", "Bella ?", "Kit"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CImportDatabase db;
        CTitlesInMemory titles;
        titles.m_titles["Champion"] = {"CH", "Default"};
        CString titled;
        titled.Format("+;%d;0;1;1;", kTitledName);
        CString sire;
        sire.Format("+;%d;%d;1;1;", kFather, kTitledName);
        AddLayoutTo(db, "Titled", {titled, sire, "+;5;0;1;1;"});
        m_questions.m_notices.clear();
        const int before = db.Count(db.Animals());
        ASSERT_EQ(kImportCommitted,
                  ImportFileTo(db, "Titled", "Name,Sire,Notes\n" + c.first + c.second).m_nOutcome);
        CRegister& animals = db.Animals();
        const int sireRecord = db.Find(animals, kName, c.stored);
        ASSERT_GE(sireRecord, 0);
        EXPECT_EQ(before + 2, db.Count(animals));
        EXPECT_EQ("Calm", db.Text(animals, sireRecord, kNotes));
        EXPECT_EQ(sireRecord, db.Link(animals, db.Find(animals, kName, c.offspringRow), kFather));
        ASSERT_EQ(1u, m_questions.m_notices.size());
        EXPECT_EQ(std::string::npos, m_questions.m_notices[0].find("was not made"))
            << m_questions.m_notices[0];
        EXPECT_EQ(std::string::npos, m_questions.m_notices[0].find("set aside")) << m_questions.m_notices[0];
    }
}

// A breeder's whole name and an owner's surname and forenames in columns of their own name one contact:
// each part of the whole name carries its own words of the file.
TEST_F(TextFileImportTest, AContactsWholeNameAndItsPartsAreOneContact)
{
    CString breeder;
    breeder.Format("+;%d;%d;1;1;", kBreeder, contact_fields::kFullName);
    CString surname;
    surname.Format("+;%d;%d;1;1;", kOwner, contact_fields::kSurname);
    CString forenames;
    forenames.Format("+;%d;%d;1;1;", kOwner, contact_fields::kForenames);
    AddLayout("Contacts", {"+;15;0;1;1;", breeder, surname, forenames});
    const int contacts = m_db.Count(m_db.Contacts());
    ASSERT_EQ(kImportCommitted, ImportFile("Contacts", "Name,Breeder,Owner,Owner's forenames\n"
                                                       "Kit,Mr Ji\xC5\x99\xC3\xAD \xC4\x8C"
                                                       "erm\xC3\xA1k,\xC4\x8C"
                                                       "erm\xC3\xA1k,"
                                                       "Ji\xC5\x99\xC3\xAD\n")
                                    .m_nOutcome);
    EXPECT_EQ(contacts + 1, m_db.Count(m_db.Contacts()));
    CRegister& animals = m_db.Animals();
    const int kit = m_db.Find(animals, kName, "Kit");
    const int contact = m_db.Link(animals, kit, kBreeder);
    ASSERT_NE(CRegister::kNoRecord, contact);
    EXPECT_EQ("Mr", m_db.Text(m_db.Contacts(), contact, contact_fields::kTitle));
    EXPECT_EQ("Jir\xED", m_db.Text(m_db.Contacts(), contact, contact_fields::kForenames));
    EXPECT_EQ(contact, m_db.Link(animals, kit, kOwner));
}
