// Text pedigrees decoded and imported as animals with their ancestors: the remembered choices, the
// automatic definitions, the decoding's rules and messages, and the importable text pedigree this
// program prints for a generated animal read back into the same animals and links.

#include "interchange/textimport/AutomaticPedigreeFormats.h"
#include "interchange/textimport/TextPedigreeImportOptions.h"
#include "interchange/textimport/TextPedigreeSource.h"

#include "forms/text/TextFormOutput.h"
#include "interchange/import/ImportDriver.h"
#include "interchange/import/ImportLinkTargets.h"
#include "pedigree/forms/PedigreeColumnStyles.h"
#include "pedigree/forms/TextPedigree.h"
#include "pedigree/forms/TextPedigreeFormats.h"
#include "persist/CommaText.h"
#include "persist/PreferenceValues.h"
#include "persist/TextStream.h"
#include "platform/base/PlainLetters.h"
#include "records/animals/AnimalFields.h"
#include "store/namedlists/DataFormat.h"
#include "store/namedlists/DataFormatLanguage.h"
#include "store/records/Record.h"
#include "store/records/RecordSet.h"
#include "store/schema/BoolField.h"
#include "store/registers/Register.h"
#include "tests/interchange/import/ImportFixture.h"
#include "text/DefaultTerms.h"
#include "text/TermTable.h"
#include "tools/dbgen/HerdGenerator.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace animal_fields;

constexpr int kSexFemale = 0;
constexpr int kSexMale = 1;

// The sex letters of the tree definition and of the ancestors are the program's terms, as they are
// when the program starts: before any database, and so before the sex field's choices are made.
const bool kDefaultTermsInstalled = [] {
    for (const CDefaultTerm& term : DefaultTermTable())
        AddTerm(term.m_pszName, SubstitutedTerms(term.m_pszValue), 1);
    return true;
}();

// The titled name as the program shows it: titles and name.
CString TitledName(CRegister& animals, int r)
{
    return ExpandTextFormMarkup(animals, r, "<ShortTitledName>");
}

int FindTitled(CImportDatabase& db, LPCTSTR titledName)
{
    CRegister& animals = db.Animals();
    for (int r = animals.m_allocated.NextMember(0); r != CRecordSet::kNoRecord;
         r = animals.m_allocated.NextMember(r + 1))
        if (TitledName(animals, r) == titledName) return r;
    return -1;
}

// An importer that decodes the given text through the text pedigree source, without the user's
// verification.
class CTextPedigreeTestImporter : public CImportSession
{
public:
    explicit CTextPedigreeTestImporter(CRegistersDocument& document)
        : CImportSession(document, m_options, kHerdAnimals), m_source(*GetRegister())
    {
        m_bAutomaticMode = TRUE;
    }
    void CopyOptions(CImportOptions& destination, const CImportOptions& source) override
    {
        destination.CopyFrom(source);
    }
    CString OpenSource(LPCTSTR fileName) override
    {
        return m_source.Open(m_options, m_strDefinition, fileName, m_strClipboard);
    }
    void CloseSource(LPCTSTR) override {}
    BOOL ReadNextRecord(BOOL& error) override
    {
        int cancel = 0;
        if (m_source.ReadRecord(*this, cancel)) return TRUE;
        error = cancel != 0;
        return FALSE;
    }

    CTextPedigreeImportOptions m_options;
    CString m_strClipboard;
    CString m_strDefinition;
    CTextPedigreeSource m_source;
};

class TextPedigreeImportTest : public ::testing::Test
{
protected:
    TextPedigreeImportTest() : m_db(false) { InstallTextPedigreeFormats(); }
    ~TextPedigreeImportTest() override { SetTextPedigreeFormatMaker(nullptr); }

    CImportResult Import(const CString& text, int generations = 4)
    {
        CTextPedigreeTestImporter importer(m_db.Document());
        importer.m_options.m_nGenerations = generations;
        importer.m_strClipboard = text;
        return RunImport(importer);
    }
    // The message of decoding the text with the options, "" when it decoded.
    CString DecodeMessage(const CString& text, const CTextPedigreeImportOptions& options,
                          LPCTSTR definition = "")
    {
        CTextPedigreeSource source(m_db.Animals());
        CTextStream stream(text);
        return source.Decode(stream, options, definition);
    }
    int Find(LPCTSTR titledName) { return FindTitled(m_db, titledName); }
    CString TitledNameOf(int r) { return r < 0 ? CString("(none)") : TitledName(m_db.Animals(), r); }
    int Sex(int r)
    {
        const CRecord& record = *m_db.Animals().GetRecord(r);
        const auto* sex =
            static_cast<const CBoolFieldType*>(record.PeekFieldValue(kSex, CFieldType::kCurrentValues));
        return sex && !record.IsFieldEmpty(kSex, CFieldType::kCurrentValues) ? sex->m_nValue : -1;
    }
    CString SireOf(LPCTSTR titledName)
    {
        const int r = Find(titledName);
        return r < 0 ? CString("(missing)") : TitledNameOf(Link(r, kFather));
    }
    CString DamOf(LPCTSTR titledName)
    {
        const int r = Find(titledName);
        return r < 0 ? CString("(missing)") : TitledNameOf(Link(r, kMother));
    }
    int Link(int r, int field)
    {
        const int linked = m_db.Link(m_db.Animals(), r, field);
        return linked == CRegister::kNoRecord ? -1 : linked;
    }

    CImportDatabase m_db;
    CScriptedImportQuestions m_questions;
    CTitlesInMemory m_titles;
};

// A pedigree in the tree layout: the subject's lines, then a "--G" line before each generation's
// ancestors, each as its sex letter, "-" and its titled name.
const char kTwoGenerationTree[] = "Sunrise Pearl - a fine sow\n"
                                  "bred by Ann\n"
                                  "\n"
                                  "F - from the show\n"
                                  "--Generation 1\n"
                                  "M-Copper Prince - sire\n"
                                  "F-Misty Dawn - dam\n"
                                  "--Generation 2\n"
                                  "M-Amber King -\n"
                                  "F-Velvet Rose -\n"
                                  "M-Brindle Boy -\n"
                                  "F-Old Grey -\n";

TEST(TextPedigreeImportOptions, SevenStoredTextsAndTheirDefaults)
{
    const CString preference = ImportTextDateFormat;
    ImportTextDateFormat = "yyyy-mm-dd";
    CTextPedigreeImportOptions options;
    EXPECT_EQ(1, options.m_bFromClipboard);
    EXPECT_EQ(1, options.m_bAutomatic);
    EXPECT_EQ(4, options.m_nGenerations);
    ASSERT_EQ(6, options.m_ignoreWords.GetSize());
    const char* words[] = {"deadend", "ignore", "missing", "unknown", "not known", "no info on"};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(words[i], options.m_ignoreWords[i]);
    EXPECT_EQ("yyyy-mm-dd", options.m_strDateFormat);

    options.m_strFormatName = "Club, format";
    options.m_bAutomatic = 0;
    options.m_nGenerations = 7;
    options.m_ignoreWords.RemoveAll();
    options.m_ignoreWords.Add("n/a");
    options.m_strDateFormat = "dd/mm/yyyy";
    options.m_bTagInserted = 1;
    CStringArray texts;
    ASSERT_TRUE(DecodeStringList(options.ToText(), texts));
    ASSERT_EQ(7, texts.GetSize());
    EXPECT_EQ("d", texts[0]);
    EXPECT_EQ(options.WriteText(), texts[1]);
    EXPECT_EQ("Club, format", texts[2]);
    EXPECT_EQ("0", texts[3]);
    EXPECT_EQ("7", texts[4]);
    EXPECT_EQ(EncodeStringList(options.m_ignoreWords), texts[5]);
    EXPECT_EQ("dd/mm/yyyy", texts[6]);

    CTextPedigreeImportOptions back;
    back.FromText(options.ToText());
    EXPECT_EQ(options.ToText(), back.ToText());

    // Every text of another shape reads as the defaults.
    CStringArray six;
    six.Copy(texts);
    six.RemoveAt(6);
    CStringArray version = texts, flag = texts, count = texts;
    version[0] = "c";
    flag[3] = "yes";
    count[4] = "four";
    for (const CString& text : {EncodeStringList(six), EncodeStringList(version), EncodeStringList(flag),
                                EncodeStringList(count), CString("")}) {
        back.FromText(options.ToText());
        back.FromText(text);
        EXPECT_EQ(CTextPedigreeImportOptions().ToText(), back.ToText()) << LPCTSTR(text);
    }
    ImportTextDateFormat = preference;
}

TEST_F(TextPedigreeImportTest, AutomaticDefinitionsAreTheImportableAndTheTreeCachedPerCount)
{
    EXPECT_EQ(0, BuildAutomaticFormats(0));
    EXPECT_EQ(0, BuildAutomaticFormats(17));
    EXPECT_EQ(0, BuildAutomaticFormats(-1));
    ASSERT_EQ(2, BuildAutomaticFormats(2));
    EXPECT_EQ(BuildImportableDecodingFormat(2), GetAutomaticFormat(0));
    const CString female = SubstitutedTerms("~FemaleLetter~"), male = SubstitutedTerms("~MaleLetter~");
    const CString tree =
        "_TitledName-*-1-0 - Ignore-*-0-0\nIgnore-*-0-0\n\n_Sex-*-1-0-#" + female + ":" + male +
        "# - Ignore-*-0-0\n--\\GIgnore-*-0-0\n \\" + male + "-S_TitledName-*-0-0 -Ignore-*-0-0\n \\" +
        female + "-D_TitledName-*-0-0 -Ignore-*-0-0\n--\\GIgnore-*-0-0\n \\" + male +
        "-SS_TitledName-*-0-0 -Ignore-*-0-0\n \\" + female + "-SD_TitledName-*-0-0 -Ignore-*-0-0\n \\" +
        male + "-DS_TitledName-*-0-0 -Ignore-*-0-0\n \\" + female + "-DD_TitledName-*-0-0 -Ignore-*-0-0\n";
    EXPECT_EQ(tree, GetAutomaticFormat(1));
    EXPECT_EQ("", GetAutomaticFormat(2));
    // 2^(N+1) - 2 ancestor lines, a "--G" line per generation and the subject's four.
    ASSERT_EQ(2, BuildAutomaticFormats(5));
    EXPECT_EQ(62 + 5 + 4, GetAutomaticFormat(1).Replace("\n", "\n"));
    for (int i = 0; i < 2; ++i) {
        CFormatParser parser;
        EXPECT_EQ("", parser.Parse(GetAutomaticFormat(i))) << i;
    }
}

TEST_F(TextPedigreeImportTest, TreeLayoutImportsAsLinkedAnimalsWithSexesFromTheirPlaces)
{
    ASSERT_EQ(kImportCommitted, Import(kTwoGenerationTree, 2).m_nOutcome);
    EXPECT_EQ(7, m_db.Count(m_db.Animals()));
    EXPECT_EQ("Copper Prince", SireOf("Sunrise Pearl"));
    EXPECT_EQ("Misty Dawn", DamOf("Sunrise Pearl"));
    EXPECT_EQ("Amber King", SireOf("Copper Prince"));
    EXPECT_EQ("Velvet Rose", DamOf("Copper Prince"));
    EXPECT_EQ("Brindle Boy", SireOf("Misty Dawn"));
    EXPECT_EQ("Old Grey", DamOf("Misty Dawn"));
    EXPECT_EQ(kSexMale, Sex(Find("Amber King")));
    EXPECT_EQ(kSexFemale, Sex(Find("Misty Dawn")));
    // The subject's sex is the "_Sex" item's, read with the two sex letters.
    EXPECT_EQ(kSexFemale, Sex(Find("Sunrise Pearl")));
}

TEST_F(TextPedigreeImportTest, PathsInByteOrderAndAbsentAncestorsDroppedWithTheirValues)
{
    CTextPedigreeImportOptions options;
    options.m_nGenerations = 2;
    CString text = kTwoGenerationTree;
    text.Replace("F-Misty Dawn - dam", "F-UNKNOWN dam - dam");
    text.Replace("M-Amber King -", "M-Not known -");
    CTextPedigreeSource source(m_db.Animals());
    CTextStream stream(text);
    ASSERT_EQ("", source.Decode(stream, options, ""));
    const CStringArray& paths = source.GetPaths();
    std::vector<std::string> got;
    for (INT_PTR i = 0; i < paths.GetSize(); ++i)
        got.push_back(LPCTSTR(paths[i]));
    EXPECT_EQ((std::vector<std::string>{"", "DD", "DS", "S", "SD"}), got);
    EXPECT_EQ(0u, source.GetValues().count("D_TitledName"));

    ASSERT_EQ(kImportCommitted, Import(text, 2).m_nOutcome);
    EXPECT_EQ(5, m_db.Count(m_db.Animals()));
    EXPECT_EQ("(none)", DamOf("Sunrise Pearl"));
    EXPECT_EQ("(none)", SireOf("Copper Prince"));
    EXPECT_EQ("Velvet Rose", DamOf("Copper Prince"));
    EXPECT_GE(Find("Brindle Boy"), 0);
    EXPECT_GE(Find("Old Grey"), 0);
}

// The importable definition holds more items than the tree; either wins when only it fits, and the
// importable one on equal scores.
TEST_F(TextPedigreeImportTest, AutomaticDecodingTakesTheBestScoreTheImportableOnTies)
{
    CTextPedigreeImportOptions options;
    options.m_nGenerations = 1;
    ASSERT_EQ(2, BuildAutomaticFormats(1));
    const char importable[] = "+-- Copper Prince, 2021-05-02\n"
                              "+-- Sunrise Pearl, Sow, 2023-01-07\n"
                              "+-- Misty Dawn\n";
    CTextPedigreeSource source(m_db.Animals());
    CTextStream first(importable);
    ASSERT_EQ("", source.Decode(first, options, ""));
    EXPECT_EQ(1u, source.GetValues().count("S_DateOfBirth"));

    // Both fit with three named items each: the importable one is taken.
    CFormatParser importableParser, treeParser;
    ASSERT_EQ("", importableParser.Parse("_TitledName-*-1-0\nS_TitledName-*-0-0\nD_TitledName-*-0-0"));
    const CString tie = "Sunrise Pearl\nCopper Prince\nMisty Dawn\n";
    EXPECT_EQ("Unable to decode pedigree", DecodeMessage("nothing like a pedigree at all", options));
    CTextStream tree("Sunrise Pearl - x\nbred\n\nF - y\n--G\nM-Copper Prince -\nF-Misty Dawn -\n");
    ASSERT_EQ("", source.Decode(tree, options, ""));
    EXPECT_EQ("Copper Prince", source.GetValues().at("S_TitledName"));
    EXPECT_EQ(0u, source.GetValues().count("S_DateOfBirth"));
}

TEST_F(TextPedigreeImportTest, MessagesOfTheDecoding)
{
    CTextPedigreeImportOptions options;
    options.m_nGenerations = 2;
    EXPECT_EQ("The imported text appears to be empty", DecodeMessage("\r\n   \n\t\r", options));
    options.m_nGenerations = 0;
    EXPECT_EQ("No known formats for 0 generations", DecodeMessage("Pearl", options));
    options.m_nGenerations = 2;
    EXPECT_EQ("Insufficient ancestors located in this text pedigree",
              DecodeMessage("Sunrise Pearl - x\nbred\n\nF - y\n", options));

    options.m_bAutomatic = 0;
    EXPECT_EQ("'S_Colour' was seen in the import format, but is not a valid import field",
              DecodeMessage("Pearl\nPrince, Red\n", options,
                            "_TitledName-*-1-0\nS_TitledName-*-1-0, S_Colour-*-1-0"));
    // A name with another letter before its underscore is no animal's item and is dropped.
    EXPECT_EQ("", DecodeMessage("Pearl\nPrince, Red\n", options,
                                "_TitledName-*-1-0\nS_TitledName-*-1-0, SX_Colour-*-1-0"));
    // The chosen format's own fault is the message as it stands.
    EXPECT_EQ("duplicate element seen (S_Name)",
              DecodeMessage("Pearl\nPrince\n", options, "_TitledName-*-1-0\nS_Name-*-1-0, S_Name-*-1-0"));

    // Nothing of a failed decoding can be read.
    CTextPedigreeSource source(m_db.Animals());
    CTextStream stream("Pearl\nPrince, Red\n");
    EXPECT_NE("", source.Decode(stream, options, "_TitledName-*-1-0\nS_TitledName-*-1-0, S_Colour-*-1-0"));
    int cancel = 0;
    CTextPedigreeTestImporter importer(m_db.Document());
    EXPECT_FALSE(source.ReadRecord(importer, cancel));
}

// A sire whose titled name begins with an ignore word but whose name is ordinary is imported by his
// name, and his child is linked to him by that name.
TEST_F(TextPedigreeImportTest, SireWithAnIgnoredTitledNameIsLinkedByHisName)
{
    CTextPedigreeTestImporter importer(m_db.Document());
    importer.m_options.m_bAutomatic = 0;
    importer.m_strDefinition = "_TitledName-*-1-0\nS_TitledName-*-1-0, S_Name-*-1-0\nD_TitledName-*-1-0";
    importer.m_strClipboard = "Sunrise Pearl\nnot known, Biscuit\nMisty Dawn\n";
    ASSERT_EQ(kImportCommitted, RunImport(importer).m_nOutcome)
        << (m_questions.m_warnings.empty() ? "" : m_questions.m_warnings[0]);
    const int biscuit = Find("Biscuit");
    ASSERT_GE(biscuit, 0);
    EXPECT_EQ(biscuit, Link(Find("Sunrise Pearl"), kFather));
    EXPECT_EQ("Misty Dawn", DamOf("Sunrise Pearl"));
}

// A second pedigree names the stored "GRCH Copper Prince" as "CH Copper Prince". In automatic mode his
// own line keeps his title, and so does the title the subject's line gives its sire: the summary names
// each title not written as the pedigree wrote it.
TEST_F(TextPedigreeImportTest, ASiresTitleFromAnotherPedigreeKeepsWhatIsStored)
{
    m_titles.m_titles = {{"Grand Champion", {"GRCH", "Bold"}}, {"Champion", {"CH", "Default"}}};
    auto import = [&](const char* text) {
        CTextPedigreeTestImporter importer(m_db.Document());
        importer.m_options.m_bAutomatic = 0;
        importer.m_strDefinition = "_TitledName-*-1-0\nS_TitledName-*-1-0\nD_TitledName-*-1-0";
        importer.m_strClipboard = text;
        m_questions.m_notices.clear();
        return RunImport(importer).m_nOutcome;
    };
    ASSERT_EQ(kImportCommitted, import("Sunrise Pearl\nGRCH Copper Prince\nMisty Dawn\n"));
    ASSERT_GE(Find("GRCH Copper Prince"), 0);
    ASSERT_EQ(kImportCommitted, import("Golden Girl\nCH Copper Prince\nMisty Dawn\n"));
    const int sire = Find("GRCH Copper Prince");
    ASSERT_GE(sire, 0) << TitledNameOf(Link(Find("Golden Girl"), kFather));
    EXPECT_EQ(sire, Link(Find("Golden Girl"), kFather));
    ASSERT_EQ(1u, m_questions.m_notices.size());
    const std::string& summary = m_questions.m_notices[0];
    for (const char* listed : {"'CH', meant for 'Copper Prince', which keeps 'Grand Champion'",
                               "'CH', meant for 'Copper Prince', which keeps 'GRCH'"})
        EXPECT_NE(summary.find(listed), std::string::npos) << listed << "\n" << summary;
}

TEST_F(TextPedigreeImportTest, SubjectNamedAsItsOwnAncestorIsRefusedWithNothingImported)
{
    CString text = kTwoGenerationTree;
    text.Replace("F-Old Grey -", "F-sunrise pearl -");
    CTextPedigreeTestImporter importer(m_db.Document());
    importer.m_options.m_nGenerations = 2;
    importer.m_strClipboard = text;
    EXPECT_EQ(kImportSourceFailed, RunImport(importer).m_nOutcome);
    EXPECT_EQ(0, m_db.Count(m_db.Animals()));
    ASSERT_EQ(1u, m_questions.m_warnings.size());
    EXPECT_NE(std::string::npos,
              m_questions.m_warnings[0].find("'sunrise pearl' is named among its own ancestors"))
        << m_questions.m_warnings[0];

    // The same animal on both sides of a pedigree is inbreeding, not a loop.
    text = kTwoGenerationTree;
    text.Replace("F-Old Grey -", "F-Velvet Rose -");
    EXPECT_EQ(kImportCommitted, Import(text, 2).m_nOutcome);
    EXPECT_EQ(Find("Velvet Rose"), Link(Find("Misty Dawn"), kMother));
    EXPECT_EQ(Find("Velvet Rose"), Link(Find("Copper Prince"), kMother));
}

// Two names that read alike once stored ("Bella 🐹" and "Bella 🐭" as "Bella ?") on one line are no
// animal named as its own ancestor: a name that lost letters links nothing. The subject comes in; her
// dam's dam, whose name reads as hers, is set aside, and the link to her is told of as not made.
TEST_F(TextPedigreeImportTest, NamesThatReadAlikeOnceStoredAreNoOwnAncestor)
{
    CString text = kTwoGenerationTree;
    text.Replace("Sunrise Pearl", "Bella \xF0\x9F\x90\xB9");
    text.Replace("F-Old Grey -", "F-Bella \xF0\x9F\x90\xAD -");
    CTextPedigreeTestImporter importer(m_db.Document());
    importer.m_options.m_nGenerations = 2;
    importer.m_strClipboard = text;
    ASSERT_EQ(kImportCommitted, RunImport(importer).m_nOutcome);
    EXPECT_TRUE(m_questions.m_warnings.empty());
    EXPECT_EQ(6, m_db.Count(m_db.Animals()));
    EXPECT_EQ("Copper Prince", SireOf("Bella ?"));
    EXPECT_EQ("Misty Dawn", DamOf("Bella ?"));
    EXPECT_EQ("Brindle Boy", SireOf("Misty Dawn"));
    EXPECT_EQ("(none)", DamOf("Misty Dawn"));
    ASSERT_EQ(1u, m_questions.m_notices.size());
    for (const char* told :
         {"; 1 import record(s) were set aside",
          "it would match a record already in the database, which may be another:\n  record 3 "
          "'Bella \xF0\x9F\x90\xAD'",
          "1 link by Dam, Name was not made and nothing was written through it: the text held characters the "
          "program cannot keep, and as stored it could name another record:\n  record 2 'Bella "
          "\xF0\x9F\x90\xAD'"})
        EXPECT_NE(std::string::npos, m_questions.m_notices[0].find(told)) << m_questions.m_notices[0];
}

// "Иван", "Борис" and "Гриша" (two of one length) as the sire, the dam and the dam's sire: each its own
// animal in its Latin spelling, linked where the pedigree places it, the subject of unrelated parents
// not inbred.
TEST_F(TextPedigreeImportTest, NamesInAnotherScriptLandApartInTheirLatinSpelling)
{
    CString text = kTwoGenerationTree;
    text.Replace("Copper Prince", "\xD0\x98\xD0\xB2\xD0\xB0\xD0\xBD");
    text.Replace("Misty Dawn", "\xD0\x91\xD0\xBE\xD1\x80\xD0\xB8\xD1\x81");
    text.Replace("Brindle Boy", "\xD0\x93\xD1\x80\xD0\xB8\xD1\x88\xD0\xB0");
    ASSERT_EQ(kImportCommitted, Import(text, 2).m_nOutcome);
    EXPECT_EQ(7, m_db.Count(m_db.Animals()));
    EXPECT_EQ("Ivan", SireOf("Sunrise Pearl"));
    EXPECT_EQ("Boris", DamOf("Sunrise Pearl"));
    EXPECT_EQ("Amber King", SireOf("Ivan"));
    EXPECT_EQ("Grisha", SireOf("Boris"));
    EXPECT_EQ("Old Grey", DamOf("Boris"));
    EXPECT_EQ("0.0%",
              ExpandTextFormMarkup(m_db.Animals(), Find("Sunrise Pearl"), "<InbreedingCoefficient,0>"));
}

// Quoted e-mail text, indents, blank lines before the pedigree and every kind of line end read alike.
TEST_F(TextPedigreeImportTest, QuotedIndentedAndAnyLineEndsDecodeAlike)
{
    CTextPedigreeImportOptions options;
    options.m_nGenerations = 2;
    auto decoded = [&](const CString& text) {
        CTextPedigreeSource source(m_db.Animals());
        CTextStream stream(text);
        const CString message = source.Decode(stream, options, "");
        std::string values = LPCTSTR(message);
        for (const auto& [name, value] : source.GetValues())
            values += std::string(LPCTSTR(name)) + "=" + LPCTSTR(value) + ";";
        return values;
    };
    const std::string plain = decoded(kTwoGenerationTree);
    ASSERT_NE(std::string::npos, plain.find("DD_TitledName=Old Grey;")) << plain;
    CString quoted, indented, crlf = kTwoGenerationTree, cr = kTwoGenerationTree;
    crlf.Replace("\n", "\r\n");
    cr.Replace("\n", "\r");
    for (const CString& line : {CString(kTwoGenerationTree)}) {
        CString rest = line;
        while (!rest.IsEmpty()) {
            const int end = rest.Find('\n');
            quoted += "> " + rest.Left(end) + "\r\n";
            indented += "    " + rest.Left(end) + "  \n";
            rest = rest.Mid(end + 1);
        }
    }
    EXPECT_EQ(plain, decoded("\n\n\n" + CString(kTwoGenerationTree)));
    EXPECT_EQ(plain, decoded(quoted));
    EXPECT_EQ(plain, decoded(indented));
    EXPECT_EQ(plain, decoded(crlf));
    EXPECT_EQ(plain, decoded(cr));
}

// The importable layout as a reply quotes it: dates read in the options' date format, a dam's dam
// named "unknown" left out.
TEST_F(TextPedigreeImportTest, QuotedImportableLayoutWithDatesAndAnUnknownAncestor)
{
    const char text[] = "> +-- CH Amber King, 01/03/2019\n"
                        "> +-- Copper Prince, 02/05/2021\n"
                        "> |      +-- Velvet Rose\n"
                        "> +-- Sunrise Pearl, Sow, 07/01/2023\n"
                        "> |      +-- Brindle Boy, 03/02/2018\n"
                        "> +-- Misty Dawn, 04/06/2020\n"
                        "> +-- unknown\n";
    CTextPedigreeTestImporter importer(m_db.Document());
    importer.m_options.m_nGenerations = 2;
    importer.m_options.m_strDateFormat = "dd/mm/yyyy";
    importer.m_strClipboard = text;
    ASSERT_EQ(kImportCommitted, RunImport(importer).m_nOutcome);
    EXPECT_EQ(6, m_db.Count(m_db.Animals()));
    EXPECT_EQ("CH Amber King", SireOf("Copper Prince"));
    EXPECT_EQ("Brindle Boy", SireOf("Misty Dawn"));
    EXPECT_EQ("(none)", DamOf("Misty Dawn"));
    EXPECT_EQ("02/05/2021", ExpandTextFormMarkup(m_db.Animals(), Find("Copper Prince"), "<DateOfBirth>"));
    EXPECT_EQ(kSexFemale, Sex(Find("Sunrise Pearl")));
}

// A date of an ancestor that does not read in the options' format is imported empty and counted in the
// summary under the ancestor's record number (the dam's line is read before the sire's).
TEST_F(TextPedigreeImportTest, DatesThatDoNotReadAreCountedInTheSummary)
{
    const char text[] = "+-- CH Amber King, 01/03/2019\n"
                        "+-- Copper Prince, 31/02/2021\n"
                        "|      +-- Velvet Rose\n"
                        "+-- Sunrise Pearl, Sow, 07/01/2023\n"
                        "|      +-- Brindle Boy, 03/02/2018\n"
                        "+-- Misty Dawn, 04/06/2020\n"
                        "+-- Old Grey, 05/05/2017\n";
    CTextPedigreeTestImporter importer(m_db.Document());
    importer.m_options.m_nGenerations = 2;
    importer.m_options.m_strDateFormat = "dd/mm/yyyy";
    importer.m_strClipboard = text;
    ASSERT_EQ(kImportCommitted, RunImport(importer).m_nOutcome);
    EXPECT_EQ((std::vector<std::string>{
                  ": 7 import record(s): 0 record(s) were updated, 7 record(s) were added\n\n"
                  "1 value of Date Of Birth could not be read and was left empty:\n  record 5 "
                  "'31/02/2021'"}),
              m_questions.m_notices);
    EXPECT_EQ("", ExpandTextFormMarkup(m_db.Animals(), Find("Copper Prince"), "<DateOfBirth>"));
    EXPECT_EQ("04/06/2020", ExpandTextFormMarkup(m_db.Animals(), Find("Misty Dawn"), "<DateOfBirth>"));
}

// A file is read as the clipboard's text is, lone carriage returns included; the source's own messages.
TEST_F(TextPedigreeImportTest, FilesAndTheClipboardReadAlike)
{
    CTextPedigreeImportOptions options;
    options.m_nGenerations = 2;
    CString tree = kTwoGenerationTree;
    tree.Replace("\n", "\r");
    const std::string path = testing::TempDir() + "pedigree-" + std::to_string(::getpid()) + ".txt";
    std::ofstream(path, std::ios::binary) << LPCTSTR(tree);
    CTextPedigreeSource source(m_db.Animals());
    EXPECT_EQ("", source.Open(options, "", CString::FromUtf8(path), ""));
    EXPECT_EQ("Old Grey", source.GetValues().at("DD_TitledName"));
    std::remove(path.c_str());
    EXPECT_EQ("Could not find any text on the clipboard to import", source.Open(options, "", nullptr, ""));
    EXPECT_TRUE(source.GetPaths().IsEmpty());
    EXPECT_EQ("Failed to open file /nonexistent/pedigree.txt for read access. ",
              source.Open(options, "", "/nonexistent/pedigree.txt", tree));
}

// A pedigree saved as UTF-8 is read as UTF-8: its Western European letters land as written, the verify
// text shows what will be stored, and the values that held letters the program cannot keep are counted.
TEST_F(TextPedigreeImportTest, AUTF8FileLandsInTheProgramsLettersAndTheRestIsCounted)
{
    const std::string tree = "Z\xC3\xBCrich Bramble - a fine sow\n"
                             "bred by Ann\n"
                             "\n"
                             "F - from the show\n"
                             "--Generation 1\n"
                             "M-\xC5\x81ucek Wi\xC5\x9Bniewski - sire\n"
                             "F-\xD0\x91\xD0\xBE\xD1\x80\xD0\xB8\xD1\x81\xD0\xBA\xD0\xB0 - dam\n"
                             "--Generation 2\n"
                             "M-Amber King -\n"
                             "F-Velvet Rose -\n"
                             "M-Brindle Boy -\n"
                             "F-Old Grey -\n";
    const std::string path = testing::TempDir() + "pedigree-utf8-" + std::to_string(::getpid()) + ".txt";
    std::ofstream(path, std::ios::binary) << tree;
    CTextPedigreeTestImporter importer(m_db.Document());
    importer.m_options.m_nGenerations = 2;
    importer.m_options.m_bFromClipboard = 0;
    importer.m_options.m_strFileName = CString::FromUtf8(path);
    ASSERT_EQ(kImportCommitted, RunImport(importer).m_nOutcome);
    EXPECT_EQ("Lucek Wisniewski", importer.m_source.GetValues().at("S_TitledName"));
    EXPECT_NE(-1, importer.m_source.GetVerifyText().Find("Z\xFCrich Bramble"));
    std::remove(path.c_str());
    EXPECT_EQ((std::vector<std::string>{
                  ": 7 import record(s): 0 record(s) were updated, 7 record(s) were added\n\n"
                  "2 values of Titled Name held letters the program cannot keep and were stored with them in "
                  "their Latin spelling or plain letters, a stand-in taking the place of any that have "
                  "neither:\n  record 2 '\xD0\x91\xD0\xBE\xD1\x80\xD0\xB8\xD1\x81\xD0\xBA\xD0\xB0' stored as "
                  "'Boriska'\n  record 5 '\xC5\x81ucek Wi\xC5\x9Bniewski' stored as 'Lucek Wisniewski'"}),
              m_questions.m_notices);
    EXPECT_EQ(kSexFemale, Sex(Find("Z\xFCrich Bramble")));
    EXPECT_EQ("Lucek Wisniewski", SireOf("Z\xFCrich Bramble"));
    EXPECT_EQ("Boriska", DamOf("Z\xFCrich Bramble"));
}

// A sire "Сніжний" and a dam's sire "Сніжнии", whose й and и the program may spell alike, are never one
// cavy: the mark that makes й a letter keeps them apart. Where both spell alike the sire, read after the
// dam's sire, is set aside and named.
TEST_F(TextPedigreeImportTest, ASireAndADamsSireThatDifferByALetterOfAMarkAreNeverOne)
{
    const std::string snizhnyy = "\xD0\xA1\xD0\xBD\xD1\x96\xD0\xB6\xD0\xBD\xD0\xB8\xD0\xB9";
    const std::string snizhnyi = "\xD0\xA1\xD0\xBD\xD1\x96\xD0\xB6\xD0\xBD\xD0\xB8\xD0\xB8";
    CString text = kTwoGenerationTree;
    text.Replace("M-Copper Prince - sire", ("M-" + snizhnyy + " - sire").c_str());
    text.Replace("M-Brindle Boy -", ("M-" + snizhnyi + " -").c_str());
    ASSERT_EQ(kImportCommitted, Import(text, 2).m_nOutcome);
    const int damsSire = Link(Find("Misty Dawn"), kFather);
    ASSERT_GE(damsSire, 0);
    EXPECT_EQ(Utf8ToCp1252Plain(snizhnyi), TitledNameOf(damsSire).Str());
    const int sire = Link(Find("Sunrise Pearl"), kFather);
    EXPECT_NE(damsSire, sire);
    ASSERT_EQ(1u, m_questions.m_notices.size());
    if (sire < 0)
        EXPECT_NE(std::string::npos,
                  m_questions.m_notices[0].find("'" + snizhnyy + "' beside '" + snizhnyi + "'"))
            << m_questions.m_notices[0];
}

// A pedigree file that is no text is refused, the message naming it; so is a paste of no text.
TEST_F(TextPedigreeImportTest, APedigreeFileThatIsNoTextIsRefused)
{
    const std::string path = testing::TempDir() + "pedigree-picture-" + std::to_string(::getpid()) + ".txt";
    std::string picture = "\x89PNG\r\n\x1A\n";
    for (int n = 0; n < 1000; ++n)
        picture += char(n * 7919 % 251);
    std::ofstream(path, std::ios::binary) << picture;
    CTextPedigreeTestImporter importer(m_db.Document());
    importer.m_options.m_nGenerations = 2;
    importer.m_options.m_bFromClipboard = 0;
    importer.m_options.m_strFileName = CString::FromUtf8(path);
    EXPECT_EQ(kImportSourceFailed, RunImport(importer).m_nOutcome);
    std::remove(path.c_str());
    EXPECT_EQ(0, m_db.Count(m_db.Animals()));
    ASSERT_EQ(1u, m_questions.m_warnings.size());
    EXPECT_EQ("Failed to read file " + CString::FromUtf8(path).Str() + " as text: it is not a text file. ",
              m_questions.m_warnings[0]);
    EXPECT_EQ(kImportSourceFailed, Import(CString(picture.substr(16)), 2).m_nOutcome);
    ASSERT_EQ(2u, m_questions.m_warnings.size());
    EXPECT_EQ("What the clipboard holds is not text, and cannot be imported", m_questions.m_warnings[1]);
}

// A pedigree with a stray character is text: a field's line break in a name is a blank, an end mark is
// passed over, and a stray escape takes the stand-in and is listed.
TEST_F(TextPedigreeImportTest, APedigreeWithAStrayCharacterLands)
{
    CString text = kTwoGenerationTree;
    text.Replace("F-Misty Dawn", "F-Misty\vDawn");
    text.Replace("F-Old Grey", "F-Old\x1BGrey");
    ASSERT_EQ(kImportCommitted, Import(text + "\x1A", 2).m_nOutcome);
    EXPECT_EQ("Misty Dawn", DamOf("Sunrise Pearl"));
    EXPECT_EQ("Old?Grey", DamOf("Misty Dawn"));
    ASSERT_EQ(1u, m_questions.m_notices.size());
    EXPECT_NE(std::string::npos, m_questions.m_notices[0].find("'Old\xEF\xBF\xBDGrey' stored as 'Old?Grey'"))
        << m_questions.m_notices[0];
}

// A pedigree saved as UTF-16 is decoded as the same text in UTF-8 would be; a DOS byte of a Windows-1252
// file stands for no letter and takes the stand-in.
TEST_F(TextPedigreeImportTest, AUTF16FileAndADOSByteLandInTheProgramsLetters)
{
    std::u16string tree(std::begin(kTwoGenerationTree), std::end(kTwoGenerationTree) - 1);
    tree.replace(tree.find(u"Old Grey"), 8, u"\u0141ucja");
    std::string utf16 = "\xFE\xFF";
    for (const char16_t unit : tree)
        utf16 += std::string{char(unit >> 8), char(unit & 0xFF)};
    std::string dos = kTwoGenerationTree;
    dos.replace(dos.find("Old Grey"), 8, "M\x81ller");
    const struct
    {
        const char* name;
        std::string bytes;
        const char* stored;
    } cases[] = {{"UTF-16", utf16, "Lucja"}, {"Windows-1252", dos, "M?ller"}};
    CTextPedigreeImportOptions options;
    options.m_nGenerations = 2;
    const std::string path = testing::TempDir() + "pedigree-read-" + std::to_string(::getpid()) + ".txt";
    for (const auto& c : cases) {
        std::ofstream(path, std::ios::binary) << c.bytes;
        CTextPedigreeSource source(m_db.Animals());
        EXPECT_EQ("", source.Open(options, "", CString::FromUtf8(path), "")) << c.name;
        EXPECT_EQ("Misty Dawn", source.GetValues().at("D_TitledName")) << c.name;
        EXPECT_EQ(c.stored, source.GetValues().at("DD_TitledName")) << c.name;
    }
    std::remove(path.c_str());
}

// One clear message and nothing imported for each malformed pedigree.
TEST_F(TextPedigreeImportTest, MalformedPedigreesEndInOneMessage)
{
    std::string blanks;
    for (int i = 0; i < 16; ++i)
        blanks += "--Generation\n" + std::string(size_t(2) << i, '\n');
    const struct
    {
        const char* name;
        std::string text;
        int generations;
        const char* message;
    } cases[] = {
        {"too few lines", "Sunrise Pearl - x\n", 2, "Unable to decode pedigree"},
        {"16 generations of blanks", "Pearl - x\nbred\n\nF - y\n" + blanks, 16,
         "Insufficient ancestors located in this text pedigree"},
        {"a 1 MB line", std::string(1 << 20, 'x'), 4, "Unable to decode pedigree"},
        {"more than 16 MB", std::string(17 << 20, '\n'), 4,
         "The text is too large to be a text pedigree (more than 16 MB)"},
        {"only ignore words", "unknown - x\nbred\n\nF - y\n--G\nM-missing -\nF-Not Known -\n", 1,
         "Insufficient ancestors located in this text pedigree"},
    };
    for (const auto& c : cases) {
        CTextPedigreeTestImporter importer(m_db.Document());
        importer.m_options.m_nGenerations = c.generations;
        importer.m_strClipboard = c.text.c_str();
        m_questions.m_warnings.clear();
        EXPECT_EQ(kImportSourceFailed, RunImport(importer).m_nOutcome) << c.name;
        ASSERT_EQ(1u, m_questions.m_warnings.size()) << c.name;
        EXPECT_EQ(c.message, m_questions.m_warnings[0]) << c.name;
        EXPECT_EQ(0, m_db.Count(m_db.Animals())) << c.name;
    }
}

// The importable text pedigree printed for a generated animal comes back as the same animal and
// ancestors with the same links, as printed, indented or quoted.
TEST_F(TextPedigreeImportTest, PrintedImportablePedigreeImportsAsTheSameAnimalsAndLinks)
{
    CHerdDatabase herd;
    GenerateHerd(herd, {300, 1});
    CRegister& source = herd.GetRegister(kHerdAnimals);
    const int subject = source.GetRecordCount() - 1;
    auto printedName = [&](int r) { return TitledName(source, r); };
    for (int generations = 2; generations <= 5; ++generations) {
        CString options;
        options.Format("ci%d", generations);
        const CString markup =
            BuildTextPedigreeText(CTextPedigreeStyle(), kAnimalPedigree, options, kColumnImportable);
        const CString printed = ExpandTextFormMarkup(source, subject, markup);
        CString quoted = "> " + printed;
        quoted.Replace("\r\n", "\r\n> ");
        CString indented = "\t" + printed;
        indented.Replace("\n", "\n\t");
        for (const CString& text : {printed, quoted, indented}) {
            CImportDatabase target(false);
            CTextPedigreeTestImporter importer(target.Document());
            importer.m_options.m_nGenerations = generations;
            importer.m_strClipboard = text;
            const CImportResult result = RunImport(importer);
            ASSERT_EQ(kImportCommitted, result.m_nOutcome) << LPCTSTR(text);
            CRegister& animals = target.Animals();
            // The database was empty: the counts are of the animals it holds now.
            EXPECT_EQ(result.m_nAdded, target.Count(animals)) << generations;
            EXPECT_EQ(result.m_nUpdated, 0) << generations;
            // Walk the herd's pedigree and the imported one side by side.
            std::vector<std::pair<int, int>> pending{{subject, FindTitled(target, printedName(subject))}};
            std::set<int> compared;
            for (size_t i = 0; i < pending.size(); ++i) {
                const auto [herdAnimal, imported] = pending[i];
                ASSERT_GE(imported, 0) << LPCTSTR(printedName(herdAnimal)) << "\n" << LPCTSTR(text);
                compared.insert(herdAnimal);
                for (const int field : {kFather, kMother}) {
                    const int herdParent = GetLinkedRecord(*source.GetRecord(herdAnimal), field);
                    const int importedParent = target.Link(animals, imported, field);
                    const BOOL shown = herdParent != CRegister::kNoRecord && int(i) < (1 << generations) - 1;
                    if (!shown) continue;
                    ASSERT_NE(CRegister::kNoRecord, importedParent) << LPCTSTR(printedName(herdAnimal));
                    EXPECT_EQ(printedName(herdParent), TitledName(animals, importedParent));
                    pending.push_back({herdParent, importedParent});
                }
            }
            // An inbred herd repeats animals on several lines; each comes in once.
            EXPECT_EQ(int(compared.size()), target.Count(animals)) << generations;
            EXPECT_GE(pending.size(), size_t(2 << generations) - 1) << generations;
        }
    }
}

// "Жора" with the sire "Зора" are two animals, however the program spells them: the pedigree is not
// refused as naming "Жора" among his own ancestors. Where the spelling keeps them apart the sire is
// linked; where it joins them the sire is set aside and the link to him not made. "Алёна" with the dam
// "Алена" is one animal named among her own ancestors, and refused.
TEST_F(TextPedigreeImportTest, NamesTheSpellingJoinsAreNoOwnAncestorButAccentsAre)
{
    const std::string zhora = "\xD0\x96\xD0\xBE\xD1\x80\xD0\xB0";
    const std::string zora = "\xD0\x97\xD0\xBE\xD1\x80\xD0\xB0";
    CString text = kTwoGenerationTree;
    text.Replace("Sunrise Pearl", zhora.c_str());
    text.Replace("Copper Prince", zora.c_str());
    ASSERT_EQ(kImportCommitted, Import(text, 2).m_nOutcome);
    EXPECT_TRUE(m_questions.m_warnings.empty());
    const std::string subject = Utf8ToCp1252Plain(zhora);
    const std::string sire = Utf8ToCp1252Plain(zora);
    EXPECT_EQ("Misty Dawn", DamOf(subject.c_str()));
    ASSERT_EQ(1u, m_questions.m_notices.size());
    if (CString(subject.c_str()).CompareNoCase(sire.c_str()) != 0) {
        EXPECT_EQ(CString(sire.c_str()), SireOf(subject.c_str()));
        EXPECT_EQ("Amber King", SireOf(sire.c_str()));
    } else {
        EXPECT_EQ("(none)", SireOf(subject.c_str()));
        EXPECT_EQ("(none)", DamOf("Amber King"));
        const std::string beside = "'" + zora + "' beside '" + zhora + "'";
        for (const std::string& told : std::vector<std::string>{
                 "; 1 import record(s) were set aside",
                 "its Name reads as that of another record of this import, which the file writes otherwise:",
                 "record 5 " + beside,
                 "1 link by Sire, Name was not made and nothing was written through it: the text reads as "
                 "that "
                 "of another record of this import, which the file writes otherwise:",
                 "record 1 " + beside})
            EXPECT_NE(std::string::npos, m_questions.m_notices[0].find(told)) << m_questions.m_notices[0];
    }

    text = kTwoGenerationTree;
    text.Replace("Sunrise Pearl", "\xD0\x90\xD0\xBB\xD1\x91\xD0\xBD\xD0\xB0");
    text.Replace("Misty Dawn", "\xD0\x90\xD0\xBB\xD0\xB5\xD0\xBD\xD0\xB0");
    m_questions.m_warnings.clear();
    EXPECT_NE(kImportCommitted, Import(text, 2).m_nOutcome);
    ASSERT_EQ(1u, m_questions.m_warnings.size());
    EXPECT_NE(std::string::npos, m_questions.m_warnings[0].find("is named among its own ancestors"))
        << m_questions.m_warnings[0];
}

} // namespace
