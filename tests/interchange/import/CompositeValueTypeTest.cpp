// The composite import fields: a titled name spread over full title, short title and name through the
// titles database (and a lookup table), a contact's whole name over title, forenames and surname, a
// sex-and-status code over the two flags; always as many values as stored fields, so that a column of
// them never fails to decode, and a record written from them.

#include "interchange/import/CompositeValueType.h"

#include "interchange/import/ImportFieldDecoding.h"
#include "interchange/import/ImportPass.h"
#include "persist/LookupTableCache.h"
#include "persist/ObjectOwnerArray.h"
#include "records/contacts/ContactFields.h"
#include "store/records/Record.h"
#include "store/registers/Register.h"
#include "store/schema/BoolField.h"
#include "tests/interchange/import/ImportFixture.h"
#include "tests/interchange/import/ImportPassRun.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace animal_fields;

// "field=text" for each text value, "field=empty" for an empty one, "field=0"/"field=1" for a flag.
std::vector<std::string> Decode(const CRecordSchema& schema, int fieldId, const char* text,
                                const char* format = "")
{
    // The new value belongs to the caller, so the pointer frees it once the parts have been turned
    // into text.
    std::unique_ptr<CFieldType> type(CreateImportFieldValue(schema, fieldId));
    CObjectOwnerArray values;
    const int count = type->ParseText(schema, text, format, values);
    // A wrong count does not stop the helper, so the caller's comparison still shows which values
    // came out.
    EXPECT_EQ(count, values.GetSize());
    std::vector<std::string> out;
    for (INT_PTR i = 0; i < values.GetSize(); ++i) {
        const auto* value = static_cast<const CFieldType*>(values.GetAt(i));
        std::string shown = std::to_string(value->m_nFieldId) + "=";
        // Emptiness is looked at before the kind of value, so an empty flag shows as "empty" and
        // not as the number it happens to hold. Whatever is neither empty nor a flag is taken as a
        // text value without a check, so a composite with another kind of part would need its own
        // branch here.
        if (value->m_bEmpty)
            shown += "empty";
        else if (const auto* flag = dynamic_cast<const CBoolFieldType*>(value))
            shown += std::to_string(flag->m_nValue);
        else
            shown += LPCTSTR(static_cast<const CTextFieldType*>(value)->m_strText);
        out.push_back(shown);
    }
    return out;
}

// Builds the expected list in the order in which ParseText gives the parts, since the vectors are
// compared element by element. An empty argument becomes "empty", the same word Decode uses, so
// Titled("", "", "Fluffy") stands for two empty titles and a name.
std::vector<std::string> Titled(const char* full, const char* brief, const char* name)
{
    const auto shown = [](int id, const char* text) {
        return std::to_string(id) + "=" + (*text ? text : "empty");
    };
    return {shown(kFullTitle, full), shown(kShortTitle, brief), shown(kName, name)};
}

// m_animals refers into the schema held by m_db, so m_db has to stay declared ahead of it. The
// titles are not passed to Decode; the composite value finds them by itself while the fixture's
// m_titles lives.
class CompositeValueTypeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Each entry maps a full title to its short title and its highlight style. The last words
        // are seen only when a record is written, where "Bold" turns up in kTitleHighlightStyle.
        m_titles.m_titles = {{"Grand Champion", {"GR CH", "Bold"}},
                             {"Challenge Winner", {"Ch.", "Default"}},
                             {"Imported Champion", {"(Imp Ch)", "Default"}}};
    }
    // A table named by a format is cached outside the fixture, so it is dropped here and no later
    // test can meet it.
    void TearDown() override { FreeLookupTables(); }

    CImportDatabase m_db;
    CTitlesInMemory m_titles;
    const CRecordSchema& m_animals = *m_db.Animals().GetSchema();
};

TEST_F(CompositeValueTypeTest, ATitledNameGivesTheLongestLeadingTitleAndTheWordsAfterIt)
{
    // The rows also fix how the text is split: case does not matter when a title is looked for,
    // and runs of spaces count as one, so "gr ch  Fluffy   Tail" gives the name "Fluffy Tail". The
    // titles come out as the database spells them, not as typed. Without a title the whole text is
    // the name, and an empty text still gives three values.
    const struct
    {
        const char* text;
        std::vector<std::string> want;
    } cases[] = {
        {"GR CH Fluffy", Titled("Grand Champion", "GR CH", "Fluffy")},
        {"gr ch  Fluffy   Tail", Titled("Grand Champion", "GR CH", "Fluffy Tail")},
        // The second round toggles the words' final full stops.
        {"Ch Fluffy", Titled("Challenge Winner", "Ch.", "Fluffy")},
        {"(Imp Ch) Fluffy", Titled("Imported Champion", "(Imp Ch)", "Fluffy")},
        {"Little Fluffy", Titled("", "", "Little Fluffy")},
        {"Fluffy", Titled("", "", "Fluffy")},
        {"", Titled("", "", "")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Decode(m_animals, kTitledName, c.text), c.want) << c.text;
}

TEST_F(CompositeValueTypeTest, TheLeadingWordsAreTriedLongestFirstAndASingleWordIsNeverATitle)
{
    m_titles.m_titles = {{"Champion", {"CH", "Bold"}}};
    // Four words allow at most three for the title, since one must remain as the name. The search
    // goes down from "CH GR CH" to "CH GR" to "CH", asking for a full title before a short one at
    // each length. "CH" is found as a short title, so the other three words become the name,
    // although they start with something that looks like a title too.
    EXPECT_EQ(Decode(m_animals, kTitledName, "CH GR CH Fluffy"), Titled("Champion", "CH", "GR CH Fluffy"));
    EXPECT_EQ(m_titles.m_searched, (std::vector<std::string>{"full:CH GR CH", "short:CH GR CH", "full:CH GR",
                                                             "short:CH GR", "full:CH", "short:CH"}));
    // The searches add up over calls, so the list is emptied before the next text. "Champion" is a
    // full title in the map, yet nothing is searched for, because taking it would leave no word
    // for the name.
    m_titles.m_searched.clear();
    Decode(m_animals, kTitledName, "Champion");
    EXPECT_TRUE(m_titles.m_searched.empty());
}

TEST_F(CompositeValueTypeTest, ALookupTableTranslatesTheLeadingWordsToATitle)
{
    // The process number keeps test runs going on at the same time from writing to one another's
    // table.
    const std::string path =
        (std::filesystem::temp_directory_path() / ("pellidor-titles-" + std::to_string(::getpid()) + ".txt"))
            .string();
    // The stream is a temporary that is closed at the end of this statement, so the whole table is
    // on disk before Decode asks for it.
    std::ofstream(path) << "Grand Ch,Grand Champion\nBest,Nothing known\n";
    const CString format = CString::FromUtf8("0,," + path);
    // Two steps lead to the result: the table turns "Grand Ch" into "Grand Champion", and the
    // titles database then supplies the short title "GR CH". The words "Grand Ch" are no title in
    // the database themselves, so without the table they would stay in the name.
    EXPECT_EQ(Decode(m_animals, kTitledName, "Grand Ch Fluffy", format),
              Titled("Grand Champion", "GR CH", "Fluffy"));
    // A translation the titles database does not know leaves the words to the plain rounds.
    EXPECT_EQ(Decode(m_animals, kTitledName, "Best Fluffy", format), Titled("", "", "Best Fluffy"));
    std::filesystem::remove(path);
}

TEST_F(CompositeValueTypeTest, AFullNameAndASexAndStatusCodeGiveTheirStoredFields)
{
    const CRecordSchema& contacts = *m_db.Contacts().GetSchema();
    using namespace contact_fields;
    const auto text = [](int id, const char* value) { return std::to_string(id) + "=" + value; };
    EXPECT_EQ(
        Decode(contacts, kFullName, "Mr John Smith"),
        (std::vector<std::string>{text(kTitle, "Mr"), text(kForenames, "John"), text(kSurname, "Smith")}));
    // Blanks alone count as no name, and all three parts are still given, so the number of values
    // does not depend on the text.
    for (const char* nameless : {"", "   "})
        EXPECT_EQ(Decode(contacts, kFullName, nameless),
                  (std::vector<std::string>{text(kTitle, "empty"), text(kForenames, "empty"),
                                            text(kSurname, "empty")}))
            << nameless;

    // The two letters are read apart and in either case: m gives sex 1 and f gives 0, while an n
    // gives status 0 and its absence 1. A code without a known sex, such as "x" or "", leaves the
    // sex empty but still sets the status to 1.
    const struct
    {
        const char* code;
        const char* sex;
        const char* status;
    } codes[] = {{"m", "1", "1"}, {"fn", "0", "0"},    {"MN", "1", "0"},
                 {"F", "0", "1"}, {"x", "empty", "1"}, {"", "empty", "1"}};
    for (const auto& c : codes)
        EXPECT_EQ(Decode(m_animals, kSexAndStatus, c.code),
                  (std::vector<std::string>{text(kSex, c.sex), text(kStatus, c.status)}))
            << c.code;
}

TEST_F(CompositeValueTypeTest, TheComponentsAreTheStoredFieldsAndAColumnOfThemWritesThem)
{
    // The field descriptions passed to DecodeImportField below hold plain pointers to these
    // values, so they must live until the pass is over.
    const std::unique_ptr<CFieldType> titled(CreateImportFieldValue(m_animals, kTitledName));
    const std::unique_ptr<CFieldType> sexAndStatus(CreateImportFieldValue(m_animals, kSexAndStatus));
    const std::unique_ptr<CFieldType> name(CreateImportFieldValue(m_animals, kName));
    ASSERT_TRUE(dynamic_cast<CCompositeValueType*>(titled.get()));
    EXPECT_FALSE(dynamic_cast<CCompositeValueType*>(name.get()));
    CIdArray ids;
    GetImportComponentFields(*titled, ids);
    EXPECT_EQ(ids.GetSize(), 3);
    EXPECT_EQ(int(ids[2]), kName);
    // The same array is used again without clearing it: the call replaces what it held, which the
    // size of 1 confirms after the earlier 3. A plain field is its own single component.
    GetImportComponentFields(*name, ids);
    ASSERT_EQ(ids.GetSize(), 1);
    EXPECT_EQ(int(ids[0]), kName);

    CPassRun run(m_db, kHerdAnimals, FALSE);
    int cancel = 0;
    // Both columns are decoded into the same current record before it is imported. The first
    // supplies the two titles and the name, the second the sex and the status.
    EXPECT_TRUE(DecodeImportField(run.Importer(), {kTitledName, 0, "", titled.get()}, "GR CH Nova", cancel));
    EXPECT_TRUE(DecodeImportField(run.Importer(), {kSexAndStatus, 0, "", sexAndStatus.get()}, "mn", cancel));
    ASSERT_TRUE(run.Pass().ImportCurrentRecord());
    // The run is ended before anything is looked up, so the checks read what the database holds
    // after the import.
    run.End();
    const int nova = m_db.Find(m_db.Animals(), kName, "Nova");
    ASSERT_GE(nova, 0);
    EXPECT_EQ(m_db.Text(m_db.Animals(), nova, kFullTitle), "Grand Champion");
    EXPECT_EQ(m_db.Text(m_db.Animals(), nova, kShortTitle), "GR CH");
    // The style is not among the three components of the titled name, yet it is stored as well,
    // taken from the titles database entry.
    EXPECT_EQ(m_db.Text(m_db.Animals(), nova, kTitleHighlightStyle), "Bold");
    CRecord* record = m_db.Animals().GetRecord(nova);
    EXPECT_EQ(
        static_cast<CBoolFieldType*>(record->PeekFieldValue(kSex, CFieldType::kCurrentValues))->m_nValue,
        kSexMale);
    EXPECT_EQ(
        static_cast<CBoolFieldType*>(record->PeekFieldValue(kStatus, CFieldType::kCurrentValues))->m_nValue,
        kStatusNeuter);
}

// Each value of a composite column carries the file's words it came from ("" where they came through
// whole, but for a titled name's titles, which the titles database spells its own way); where a word of
// the file gives words on both sides of a part, each part has the whole text.
TEST_F(CompositeValueTypeTest, EachPartCarriesTheFilesWordsItCameFrom)
{
    const CRecordSchema& contacts = *m_db.Contacts().GetSchema();
    // The literal is split because a hex escape takes in every hex digit that follows, and the "e"
    // of "ert" would otherwise become part of the last byte. The same reason splits "ap" further
    // down.
    const std::string cert = "\xC4\x8C"
                             "ert";
    const std::string wangWei = "\xE7\x8E\x8B\xE4\xBC\x9F";
    const struct
    {
        const char* name;
        const CRecordSchema& schema;
        int fieldId;
        std::string fileText;
        std::vector<std::string> parts;
    } cases[] = {
        {"a title and a name", m_animals, kTitledName, "gr ch " + cert, {"gr ch", "gr ch", cert}},
        {"a name its spelling writes in two words",
         m_animals,
         kTitledName,
         "GR CH " + wangWei,
         {"GR CH", "GR CH", wangWei}},
        {"a name without a title", m_animals, kTitledName, cert + " Two", {"", "", cert + " Two"}},
        {"a title in parentheses and a name with a lost letter",
         m_animals,
         kTitledName,
         "(Imp Ch) \xF0\x9F\x90\xB9 " + cert,
         {"(Imp Ch)", "(Imp Ch)", "\xF0\x9F\x90\xB9 " + cert}},
        {"a whole name",
         contacts,
         contact_fields::kFullName,
         "Mr Ji\xC5\x99\xC3\xAD \xC4\x8C"
         "ap",
         {"", "Ji\xC5\x99\xC3\xAD",
          "\xC4\x8C"
          "ap"}},
        {"forenames and surname from one word of the file",
         contacts,
         contact_fields::kFullName,
         wangWei,
         {"", wangWei, wangWei}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<CFieldType> type(CreateImportFieldValue(c.schema, c.fieldId));
        CImportFileText file;
        // The text that is parsed is the reading returned here, while file keeps what is needed to
        // get back to the file's own words. GetPartFileTexts needs both, along with the values
        // parsed from that same reading.
        const CString read = ReadFileText(c.fileText, ETextReading::kUtf8, file);
        CObjectOwnerArray values;
        type->ParseText(c.schema, read, "", values);
        std::vector<std::string> parts;
        // The cast is unchecked, so each row has to name a composite field. The parts come in the
        // order of the values: for "gr ch" and a name, both titles carry "gr ch" as the file wrote
        // it.
        for (const CImportFileText& part :
             static_cast<CCompositeValueType&>(*type).GetPartFileTexts(values, read, file))
            parts.push_back(part.m_text);
        EXPECT_EQ(c.parts, parts);
    }
}

} // namespace
