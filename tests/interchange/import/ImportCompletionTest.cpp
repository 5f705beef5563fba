// The values an import completes: the registering body read out of a registration number, the breed
// fields from the breeds database, the titles filled from the titles database, and the unknown titles
// that reach the titles database only when the import commits.

#include "interchange/import/ImportCompletion.h"

#include "interchange/import/ImportDriver.h"
#include "interchange/import/ImportFileText.h"
#include "interchange/import/ImportOptions.h"
#include "interchange/import/ImportTranslations.h"
#include "interchange/import/ImportValues.h"
#include "persist/LookupTableCache.h"
#include "platform/base/PlainLetters.h"
#include "records/animals/AnimalFields.h"
#include "records/breedstitles/BreedRecord.h"
#include "store/document/NamedListCollection.h"
#include "store/namedlists/DocumentNamedLists.h"
#include "store/namedlists/NamedItemType.h"
#include "store/schema/TextField.h"
#include "tests/interchange/import/ImportFixture.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace {

using namespace animal_fields;

// Puts each text under the one link id, so a test fills either the record itself (0, the default)
// or a linked record such as kFather, not both in one call. Each pair is a field id and its text.
CImportValues ValuesOf(std::initializer_list<std::pair<int, const char*>> texts, int linkId = 0)
{
    CImportValues values;
    for (const auto& [fieldId, text] : texts)
        SetImportText(values, linkId, fieldId, text);
    return values;
}

// One row: the number and body a record arrives with, the two options that steer detection, and
// what both fields have to read afterwards. An empty defaultRegistry sets no default.
struct RegistryCase
{
    const char* name;
    const char* number;
    const char* body; // given with the record
    int autoDetect;
    const char* defaultRegistry;
    const char* wantNumber;
    const char* wantBody;
};

TEST(ImportCompletion, TheRegisteringBodyComesFromTheNumber)
{
    // "BCC" is listed ahead of "BCC North" on purpose: taking the first name that fits would turn
    // "BCC North 77" into body "BCC" and number "North 77", and the row for the longer name would
    // fail.
    CStringArray bodies;
    bodies.Add("BCC");
    bodies.Add("BCC North");
    bodies.Add("ACA");
    // In the first row "bcc" is matched without regard to case, the body takes the list's spelling
    // "BCC", and the blanks on both sides of "1234" go. In the third row the name is not at the
    // front, so the body is filled but the number keeps its text.
    const RegistryCase cases[] = {
        {"a name at the front is cut off and the rest trimmed", "bcc  1234 ", "", 1, "", "1234", "BCC"},
        {"the longer of two names found wins", "BCC North 77", "", 1, "", "77", "BCC North"},
        {"a name in the middle leaves the number alone", "12-ACA-9", "", 1, "", "12-ACA-9", "ACA"},
        {"a body given is kept", "BCC 5", "Own", 1, "", "BCC 5", "Own"},
        {"no name found takes the default", "9911", "", 1, "GCF", "9911", "GCF"},
        {"without detection the default is not applied either", "BCC 5", "", 0, "GCF", "BCC 5", ""},
        {"no number, no body", "", "", 1, "GCF", "", ""},
    };
    for (const RegistryCase& c : cases) {
        SCOPED_TRACE(c.name);
        CImportOptions options;
        options.m_bAutoDetectRegistry = c.autoDetect;
        options.m_strDefaultRegistry = c.defaultRegistry;
        // Each row runs once for the main number and body and once for the alternative pair, so
        // both pairs have to follow the same rules.
        for (const auto& [number, body] : {std::pair{kRegNo, kRegBody}, std::pair{kRegNoAlt, kRegBodyAlt}}) {
            CImportValues values = ValuesOf({{number, c.number}, {body, c.body}}, kFather);
            DetectRegistries(values, kFather, options, bodies);
            EXPECT_EQ(GetImportText(values, kFather, number), c.wantNumber);
            EXPECT_EQ(GetImportText(values, kFather, body), c.wantBody);
            // The values were given for the father alone; a body showing up under link 0 would
            // mean that detection wrote to the wrong record.
            EXPECT_EQ(GetImportText(values, 0, body), "");
        }
    }
}

// Runs the detection through a whole import, where the names come from the document's own list of
// registering bodies instead of an array handed in, and the record and its linked father are both
// completed.
TEST(ImportCompletion, AnImportedAnimalAndItsFatherGetTheDatabasesRegisteringBodies)
{
    CImportDatabase db;
    CScriptedImportQuestions questions;
    auto* bodies = dynamic_cast<CNamedListCollection*>(db.Document().GetItemType(kRegisteringBodiesList));
    // The list is dereferenced right below, so a missing or differently typed list has to end the
    // test here.
    ASSERT_NE(bodies, nullptr);
    // "CBA" is contained in "ACBA", and "acba 12" therefore holds both names. The longer one has
    // to win, giving number "12" and body "ACBA", although the shorter one is put into the list
    // first.
    for (LPCTSTR body : {"CBA", "ACBA"})
        bodies->GetList().SetItem(body, "", 0);
    CStandInImporter importer(db.Document(), kHerdAnimals);
    importer.m_bAutomaticMode = TRUE;
    importer.m_options.m_bAutoDetectRegistry = 1;
    importer.m_records = {
        {{0, kName, "Tom"}, {0, kRegNo, "acba 12"}, {kFather, kName, "Max"}, {kFather, kRegNo, "CBA-7"}}};
    ASSERT_EQ(RunImport(importer).m_nOutcome, kImportCommitted);
    const int tom = db.Find(db.Animals(), kName, "Tom");
    // Max is named only as Tom's father, yet is looked up as an animal of its own.
    const int max = db.Find(db.Animals(), kName, "Max");
    EXPECT_EQ(db.Text(db.Animals(), tom, kRegNo), "12");
    EXPECT_EQ(db.Text(db.Animals(), tom, kRegBody), "ACBA");
    // Cutting "CBA" off the front of "CBA-7" leaves "-7": blanks around the rest are trimmed, but
    // a hyphen stays.
    EXPECT_EQ(db.Text(db.Animals(), max, kRegNo), "-7");
    EXPECT_EQ(db.Text(db.Animals(), max, kRegBody), "CBA");
}

TEST(ImportCompletion, AKnownTitleFillsTheOtherTitleAndTheStyle)
{
    CTitlesInMemory titles;
    std::vector<CImportNewTitle> unknown;
    // The title is found without regard to case, and the text given is replaced by the titles
    // database's spelling: "gr ch" becomes "GR CH", while the full title and the style are filled
    // from the same entry.
    CImportValues byShort = ValuesOf({{kShortTitle, "gr ch"}});
    CompleteTitles(byShort, 0, titles, &unknown);
    EXPECT_EQ(GetImportText(byShort, 0, kFullTitle), "Grand Champion");
    EXPECT_EQ(GetImportText(byShort, 0, kShortTitle), "GR CH");
    EXPECT_EQ(GetImportText(byShort, 0, kTitleHighlightStyle), "Bold");

    // A title text is rewritten to the stored spelling, but a style that came with the record is
    // kept: "Mine" is not replaced by "Bold".
    CImportValues byFull = ValuesOf({{kFullTitle, "grand champion"}, {kTitleHighlightStyle, "Mine"}});
    CompleteTitles(byFull, 0, titles, &unknown);
    EXPECT_EQ(GetImportText(byFull, 0, kFullTitle), "Grand Champion");
    EXPECT_EQ(GetImportText(byFull, 0, kShortTitle), "GR CH");
    EXPECT_EQ(GetImportText(byFull, 0, kTitleHighlightStyle), "Mine");
    EXPECT_TRUE(unknown.empty());

    // Without any title value nothing is added to the record.
    CImportValues none = ValuesOf({{kName, "Pip"}});
    CompleteTitles(none, 0, titles, &unknown);
    EXPECT_EQ(none.GetCount(), 1);
}

TEST(ImportCompletion, AnUnknownTitleIsNotedOnceWithTheOtherTitleTakenFromIt)
{
    CTitlesInMemory titles;
    std::vector<CImportNewTitle> unknown;
    // The same unknown title is completed twice, as if two records carried it; the list has to end
    // up with one entry, not two.
    for (int i = 0; i < 2; ++i) {
        CImportValues values = ValuesOf({{kFullTitle, "Best In Show"}});
        CompleteTitles(values, 0, titles, &unknown);
        // The record's own short title stays empty. Only the noted title uses "Best In Show" for
        // both of its texts, so the animal is not given a short title the file never had.
        EXPECT_EQ(GetImportText(values, 0, kShortTitle), "");
        EXPECT_EQ(GetImportText(values, 0, kTitleHighlightStyle), "Default");
    }
    ASSERT_EQ(unknown.size(), 1u);
    EXPECT_EQ(unknown[0], (CImportNewTitle{"Best In Show", "Best In Show"}));
    // Completing a title merely collects it in the list. Adding to the titles database is a later
    // step, which is what lets a cancelled import leave that database alone.
    EXPECT_TRUE(titles.m_added.empty());

    // Not noted at all without a list to note it in (AddNewTitles off, or the titles database itself).
    CImportValues values = ValuesOf({{kShortTitle, "BIS"}});
    // With no list the style stays empty as well; the "Default" seen above goes with a title that
    // was noted.
    CompleteTitles(values, 0, titles, nullptr);
    EXPECT_EQ(GetImportText(values, 0, kTitleHighlightStyle), "");
}

// Runs an import of animals with titles, the third record's Cancel after `cancelAfter` (-1: none).
CImportResult RunTitledImport(CTitlesInMemory& titles, int addNewTitles, int cancelAfter)
{
    // The database lives only as long as this call, so what the animals hold has to be checked in
    // here, while the titles object belongs to the caller and can be examined afterwards.
    CImportDatabase db;
    CScriptedImportQuestions questions;
    CStandInImporter importer(db.Document(), kHerdAnimals);
    importer.m_bAutomaticMode = TRUE;
    importer.m_options.m_bAddNewTitles = addNewTitles;
    importer.m_nCancelAfter = cancelAfter;
    // Two titles are unknown, "Best In Show" on a record and "PW" on a linked father; "gr ch" is
    // known and must not be added again.
    importer.m_records = {
        {{0, kName, "Tom"}, {0, kFullTitle, "Best In Show"}},
        {{0, kName, "Tim"}, {0, kShortTitle, "gr ch"}, {kFather, kName, "Max"}, {kFather, kShortTitle, "PW"}},
    };
    const CImportResult result = RunImport(importer);
    // A rolled back import leaves no Tim to look up, so the fields are compared after a commit
    // only. The check also runs with addNewTitles at 0, which shows that known titles are
    // completed whether or not new ones are added.
    if (result.m_nOutcome == kImportCommitted) {
        const int tim = db.Find(db.Animals(), kName, "Tim");
        EXPECT_EQ(db.Text(db.Animals(), tim, kFullTitle), "Grand Champion");
        EXPECT_EQ(db.Text(db.Animals(), tim, kTitleHighlightStyle), "Bold");
    }
    return result;
}

TEST(ImportCompletion, UnknownTitlesReachTheTitlesDatabaseOnlyWhenTheImportCommits)
{
    {
        CTitlesInMemory titles;
        EXPECT_EQ(RunTitledImport(titles, 1, -1).m_nOutcome, kImportCommitted);
        EXPECT_EQ(titles.m_added,
                  (std::vector<std::string>{"Best In Show|Best In Show|Default", "PW|PW|Default"}));
    }
    {
        CTitlesInMemory titles;
        // The cancel comes after the first record, whose title is unknown; the titles database
        // still has to stay without it.
        EXPECT_EQ(RunTitledImport(titles, 1, 1).m_nOutcome, kImportRolledBack);
        EXPECT_TRUE(titles.m_added.empty());
    }
    {
        CTitlesInMemory titles;
        EXPECT_EQ(RunTitledImport(titles, 0, -1).m_nOutcome, kImportCommitted);
        EXPECT_TRUE(titles.m_added.empty());
    }
}

// "Ch 🏆" and "Ch 🥇" never become one new title "Ch ?": a new title whose text lost letters is not
// added. Two texts of the file read alike ("王伟" and "王维") give one new title, the first; the second is
// told.
TEST(ImportCompletion, ANewTitleThatLostLettersOrReadsAsAnotherIsNotAdded)
{
    CImportDatabase db;
    CScriptedImportQuestions questions;
    CTitlesInMemory titles;
    CStandInImporter importer(db.Document(), kHerdAnimals);
    importer.m_bAutomaticMode = TRUE;
    importer.m_options.m_bAddNewTitles = 1;
    // Where a value has more than a text, the text as the file wrote it follows, then a mark that
    // letters were lost. "Ch ?" is thus the stored form of two different titles, and "Wang Wei"
    // that of two names which lost nothing but read alike.
    importer.m_records = {
        {{0, kName, "Tom"}, {0, kFullTitle, "Ch ?", "Ch \xF0\x9F\x8F\x86", true}},
        {{0, kName, "Tim"}, {0, kFullTitle, "Ch ?", "Ch \xF0\x9F\xA5\x87", true}},
        {{0, kName, "Ted"}, {0, kFullTitle, "Wang Wei", "\xE7\x8E\x8B\xE4\xBC\x9F"}},
        {{0, kName, "Tad"}, {0, kFullTitle, "Wang Wei", "\xE7\x8E\x8B\xE7\xBB\xB4"}},
        {{0, kName, "Tod"}, {0, kFullTitle, "wang wei"}},
    };
    ASSERT_EQ(RunImport(importer).m_nOutcome, kImportCommitted);
    // Of the five records only Ted's title is added. Tom's and Tim's lost letters, and Tad's and
    // Tod's read as Ted's, without regard to case, while the file writes them otherwise.
    EXPECT_EQ(titles.m_added, (std::vector<std::string>{"Wang Wei|Wang Wei|Default"}));
    // The animals keep the titles as stored.
    EXPECT_EQ(db.Text(db.Animals(), db.Find(db.Animals(), kName, "Tim"), kFullTitle), "Ch ?");
    ASSERT_EQ(questions.m_notices.size(), 1u);
    // The pieces are looked for one by one, and the two sentences start after their opening words,
    // so the test does not depend on the whole wording of the notice.
    for (const char* told :
         {" were not added to the titles database: their texts held characters the program cannot keep, and "
          "as "
          "stored they could be other titles:",
          "record 1 'Ch \xF0\x9F\x8F\x86' stored as 'Ch ?'",
          "record 2 'Ch \xF0\x9F\xA5\x87' stored as 'Ch ?'",
          " were not added to the titles database: their texts read as those of other new titles of this "
          "import, which the file writes otherwise:",
          "record 4 '\xE7\x8E\x8B\xE7\xBB\xB4' beside '\xE7\x8E\x8B\xE4\xBC\x9F'",
          "record 5 'wang wei' beside '\xE7\x8E\x8B\xE4\xBC\x9F'"})
        EXPECT_NE(questions.m_notices[0].find(told), std::string::npos) << questions.m_notices[0];
}

// A breeds database in memory: full breed, short breed, variety, coat colour and gestation.
class CBreedsInMemory : public CImportBreedSource
{
public:
    // Makes this object the source for as long as it lives. The destructor sets the source to null
    // instead of restoring an earlier one, so two of these must not be alive at the same time.
    CBreedsInMemory() { SetImportBreedSource(this); }
    ~CBreedsInMemory() override { SetImportBreedSource(nullptr); }

    std::vector<int> GetKeyFields() override { return {kType, kAbbrevType}; }
    // Looks for the first breed whose keyField has the text of key, ignoring case. On a match key
    // takes the stored spelling and others is emptied and filled with the breed's remaining
    // fields: "aby" under kAbbrevType becomes "Aby", and kType, kVariety, kCoatColour and
    // kBreedGestationField follow. Without a match neither argument is changed.
    BOOL Find(int keyField, CString& key, std::vector<std::pair<int, CString>>& others) override
    {
        for (const auto& breed : m_breeds) {
            const auto found = std::find_if(breed.begin(), breed.end(), [&](const auto& field) {
                return field.first == keyField && field.second.CompareNoCase(key) == 0;
            });
            if (found == breed.end()) continue;
            key = found->second;
            others.clear();
            for (const auto& field : breed)
                if (field.first != keyField) others.push_back(field);
            return TRUE;
        }
        return FALSE;
    }

    std::vector<std::vector<std::pair<int, CString>>> m_breeds = {{{kType, "Abyssinian"},
                                                                   {kAbbrevType, "Aby"},
                                                                   {kVariety, "Golden Agouti"},
                                                                   {kCoatColour, "Golden"},
                                                                   {kBreedGestationField, "68"}}};
};

TEST(ImportCompletion, TheBreedComesFromTheBreedsDatabaseByBreedOrThroughTheLookupTable)
{
    CBreedsInMemory breeds;
    // The process id in the name keeps test processes that run side by side from writing to the
    // same file.
    const std::string table =
        (std::filesystem::temp_directory_path() / ("pellidor-breeds-" + std::to_string(::getpid()) + ".txt"))
            .string();
    // Each line is a colour and the breed it stands for, as a short breed in the first and a full
    // breed in the second. The stream is a temporary, so the file is written out and closed before
    // anything reads it.
    std::ofstream(table) << "Golden Agouti,Aby\nRed,Abyssinian\n";
    // In the third case "golden agouti" leads to "Aby", and that breed supplies kType and the
    // gestation of "68". The coat colour still reads "golden agouti" and not the breed's "Golden",
    // because the variety had already stood in for it.
    const struct
    {
        std::vector<std::pair<int, const char*>> given;
        BOOL lookup;
        // Only the fields listed here are compared; a field left out may hold anything.
        std::vector<std::pair<int, const char*>> want;
    } cases[] = {
        // A breed named in any spelling fills the empty fields and keeps the given ones.
        {{{kType, "abyssinian"}, {kCoatColour, "Red"}},
         FALSE,
         {{kType, "Abyssinian"}, {kAbbrevType, "Aby"}, {kCoatColour, "Red"}, {kVariety, "Golden Agouti"}}},
        // Without a breed the variety and the coat colour stand for each other.
        {{{kVariety, "Golden Agouti"}},
         FALSE,
         {{kType, ""}, {kCoatColour, "Golden Agouti"}, {kVariety, "Golden Agouti"}}},
        // ... and the lookup table translates the variety into a breed field.
        {{{kVariety, "golden agouti"}},
         TRUE,
         {{kType, "Abyssinian"},
          {kAbbrevType, "Aby"},
          {kCoatColour, "golden agouti"},
          {kBreedGestationField, "68"}}},
        // The coat colour is translated when the variety is not.
        {{{kVariety, "Blue"}, {kCoatColour, "Red"}}, TRUE, {{kType, "Abyssinian"}, {kVariety, "Blue"}}},
        // A breed field given, even empty, leaves the colours alone.
        {{{kAbbrevType, ""}, {kCoatColour, "Red"}}, TRUE, {{kType, ""}, {kVariety, ""}}},
    };
    for (const auto& c : cases) {
        CImportValues values;
        for (const auto& [fieldId, text] : c.given) {
            auto* value = new CTextFieldType;
            value->m_nFieldId = fieldId;
            // A field given with an empty text is still added, just without a text. The last case
            // depends on this difference between an empty breed field and none at all.
            if (*text) value->SetText(text);
            values.Add(value, kFather, FALSE);
        }
        CImportOptions options;
        if (c.lookup) options.m_strLookupTableFile = CString::FromUtf8(table);
        CompleteBreed(values, kFather, options, breeds);
        for (const auto& [fieldId, text] : c.want)
            EXPECT_EQ(GetImportText(values, kFather, fieldId), text) << c.given[0].second << " " << fieldId;
        // Completion may add fields to the father, but must not create values under another link.
        EXPECT_EQ(values.GetLinkIds(), std::vector<int>{kFather});
    }
    // Loaded tables are dropped before the file goes, so that nothing read here is left for a
    // later test.
    FreeLookupTables();
    std::filesystem::remove(table);
}

// The lookup table translates the colour the file wrote: "王维", which reads as the table's "王伟" in the
// program's letters, is no breed of that line and is told of; "王伟" is, also as the coat colour that
// stands for the variety.
TEST(ImportCompletion, ALookupLineWhoseKeyOnlyReadsAsTheColourTranslatesNothing)
{
    CBreedsInMemory breeds;
    const std::string wei = "\xE7\x8E\x8B\xE4\xBC\x9F";
    const std::string wei2 = "\xE7\x8E\x8B\xE7\xBB\xB4";
    const std::string table =
        (std::filesystem::temp_directory_path() / ("pellidor-colours-" + std::to_string(::getpid()) + ".txt"))
            .string();
    std::ofstream(table) << wei << ",Aby\n";
    // The first case expects no breed and one pair, the file's colour and the table key it
    // resembles. The second gives only a coat colour, which is looked up in place of the missing
    // variety.
    const struct
    {
        int fieldId;
        std::string fileText;
        const char* type;
        std::vector<CImportUntranslated> untranslated;
    } cases[] = {
        {kVariety, wei2, "", {{wei2, wei}}},
        {kCoatColour, wei, "Abyssinian", {}},
    };
    for (const auto& c : cases) {
        CImportValues values;
        CImportFileText file;
        auto* value = new CTextFieldType;
        value->m_nFieldId = c.fieldId;
        // Reading the bytes also fills file with what the file wrote. This has to come before Add,
        // which is handed file along with the value; the text alone would read the same for both
        // names.
        value->SetText(ReadFileText(c.fileText, ETextReading::kUtf8, file));
        values.Add(value, 0, FALSE, &file);
        CImportOptions options;
        options.m_strLookupTableFile = CString::FromUtf8(table);
        std::vector<CImportUntranslated> untranslated;
        CompleteBreed(values, 0, options, breeds, &untranslated);
        EXPECT_EQ(GetImportText(values, 0, kType), c.type) << c.fileText;
        // The loop below indexes both lists by the same number, so their sizes must agree before
        // it starts.
        ASSERT_EQ(untranslated.size(), c.untranslated.size()) << c.fileText;
        for (size_t n = 0; n < untranslated.size(); ++n) {
            EXPECT_EQ(untranslated[n].m_strFileText, c.untranslated[n].m_strFileText);
            EXPECT_EQ(untranslated[n].m_strTableKey, c.untranslated[n].m_strTableKey);
        }
    }
    FreeLookupTables();
    std::filesystem::remove(table);
}

} // namespace
