/*
 * Checks how the named values behind the sample data are built and handed out. StartSampleValues
 * empties the map and puts in the years, then the regional contacts go in, and the lookup hook
 * finds both already there; text added later can refer to earlier values as !Name!. The last two
 * tests run the whole sequence through CreateSampleData and watch it from inside, with a record
 * class and a hook that note what they were given. The country setting, the hook and the record
 * class's document pointer outlive a single test, so the tests put them back.
 */
#include "store/document/SampleValues.h"

#include "platform/base/WinIni.h"
#include "store/document/DatabaseDocument.h"
#include "store/document/SampleContacts.h"
#include "store/records/Record.h"
#include "store/registers/Register.h"
#include "store/schema/RecordSchema.h"
#include "tests/persist/RecordingUi.h"
#include "text/RegionalSettings.h"

#include <gtest/gtest.h>

#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace {

CString ValueOf(const CNamedStringMap& values, LPCTSTR name)
{
    // Lookup leaves the text alone when the name is absent, so "(missing)" tells an absent name
    // from one held with an empty value.
    CString value = "(missing)";
    values.Lookup(name, value);
    return value;
}

TEST(SampleValues, TheYearsCountBackFromThisOne)
{
    CNamedStringMap values;
    // An entry from an earlier use: the count of 4 below holds only if the start empties the map
    // first.
    values.SetAt("Stale", "x");
    StartSampleValues(values, 2026);
    EXPECT_STREQ(ValueOf(values, "Y1"), "2025");
    EXPECT_STREQ(ValueOf(values, "Y4"), "2022");
    EXPECT_STREQ(ValueOf(values, "Stale"), "(missing)");
    EXPECT_EQ(values.GetCount(), 4);
}

TEST(SampleValues, ValuesReferToThoseAddedBeforeThem)
{
    CNamedStringMap values;
    StartSampleValues(values, 2026);
    // A reference is resolved when its pair is added, against what the map holds then.
    // Club1Address takes "United Kingdom" from the first pair and keeps it although the last pair
    // changes DomesticCountry to "Wales". !Y4! gives 2022, that is 2026 - 4, and !Club2Name!,
    // which nothing has added, loses only its exclamation marks.
    const CSampleValue pairs[] = {
        {"DomesticCountry", "United Kingdom"},
        {"Club1Name", "^^Southern Cavy Club"},
        {"Club1Address", "1 Hill Lane\n!DomesticCountry!"},
        {"Judge1Name", "Mr^Tom^Reed, judging since !Y4! for !Club2Name!"},
        {"DomesticCountry", "Wales"},
    };
    AddSampleValues(values, pairs, int(std::size(pairs)));
    EXPECT_STREQ(ValueOf(values, "Club1Address"), "1 Hill Lane\nUnited Kingdom");
    EXPECT_STREQ(ValueOf(values, "Judge1Name"), "Mr^Tom^Reed, judging since 2022 for Club2Name")
        << "an unknown reference stands bare";
    EXPECT_STREQ(ValueOf(values, "DomesticCountry"), "Wales") << "a later value replaces an earlier one";
}

TEST(SampleValues, TheAddedEntriesNoteIsSingularForOne)
{
    CStringArray added;
    // With nothing added the note is empty, which lets a caller tell that there is nothing to
    // show.
    EXPECT_STREQ(DescribeAddedLookupEntries(added), "");
    added.Add("Abyssinian");
    // The whole text is compared here, with its ~terms~ still in place: this function doesn't
    // substitute them. The ending follows the number of entries, so the second entry turns breed,
    // animaltitle and "this entry" into plurals.
    const std::string one(DescribeAddedLookupEntries(added));
    EXPECT_EQ(one, "NOTE: ~AppName~ just added the following ~breed~/~animaltitle~ to the standard "
                   "~breed~/~animaltitle~ lists - purely for the purpose of the sample data:\n\nAbyssinian\n"
                   "\nOnce you're finished with the sample data you can remove this entry if you like - use "
                   "the Configure menu.");
    added.Add("Grand Champion");
    const std::string two(DescribeAddedLookupEntries(added));
    EXPECT_NE(two.find("the following ~breeds~/~animaltitles~ to"), std::string::npos);
    EXPECT_NE(two.find(":\n\nAbyssinian\nGrand Champion\n\n"), std::string::npos);
    EXPECT_NE(two.find("remove these entries"), std::string::npos);
}

TEST(SampleValues, TheRegionalSettingsChooseTheContactsTable)
{
    // The contacts and the formats are chosen separately: 33 and 389 share the United Kingdom
    // contacts with 44 but take the international address and phone formats. 61 gets the same
    // contacts and formats as 1.
    const struct
    {
        LPCTSTR country;
        LPCTSTR domesticCountry;
        LPCTSTR addressFormat;
        LPCTSTR phoneFormat;
        LPCTSTR foreignCountry;
    } cases[] = {
        {"44", "United Kingdom", "UK-4line", "Area Num", "Netherlands"},
        {"33", "United Kingdom", "International-4line", "Country Area Num", "Netherlands"},
        {"389", "United Kingdom", "International-4line", "Country Area Num", "Netherlands"},
        {"1", "United States", "USA-3line", "Area-Exchg-Num", "United Kingdom"},
        {"61", "United States", "USA-3line", "Area-Exchg-Num", "United Kingdom"},
    };
    for (const auto& c : cases) {
        // AddRegionalSampleContacts takes no country, so the setting is the only way to steer it;
        // it has to be in place, and the regional settings reset, before the contacts are added.
        SetWinIniValueForTests("intl", "iCountry", c.country);
        ResetRegionalSettingsForTests();
        CNamedStringMap values;
        StartSampleValues(values, 2026);
        AddRegionalSampleContacts(values);
        // The same total for each country shows that the tables fill the same number of names and
        // that none of them replaces one of the four year values.
        EXPECT_EQ(values.GetCount(), 4 + kSampleContactValueCount) << c.country;
        EXPECT_STREQ(ValueOf(values, "DomesticCountry"), c.domesticCountry) << c.country;
        EXPECT_STREQ(ValueOf(values, "DomesticBreeder1AddrMask"), c.addressFormat) << c.country;
        EXPECT_STREQ(ValueOf(values, "Vet1PhoneMask"), c.phoneFormat) << c.country;
        EXPECT_STREQ(ValueOf(values, "ForeignBreeder1Country"), c.foreignCountry) << c.country;
        // The second breeder's home is the first one's, through references.
        EXPECT_STREQ(ValueOf(values, "DomesticBreeder2Address"), ValueOf(values, "DomesticBreeder1Address"));
        EXPECT_STREQ(ValueOf(values, "DomesticBreeder2PhoneMask"), c.phoneFormat) << c.country;
        // Every name holds title, forenames and surname, and a club its name as the surname.
        for (LPCTSTR key : {"ForeignBreeder2", "DomesticBreeder5", "Judge1", "ShowManager2", "Club3"})
            EXPECT_EQ(ValueOf(values, CString(key) + "Name").Remove('^'), 2) << key;
        // A club has no title or forenames, so both carets come before its name.
        EXPECT_STREQ(ValueOf(values, "Club1Name").Left(2), "^^");
        // The value is held as empty text; a name left out would give "(missing)" instead.
        EXPECT_STREQ(ValueOf(values, "ForeignBreeder2WebSite"), "") << "about half the values are empty";
    }
    // The last pass leaves country 61 set, which later tests in the same process would otherwise
    // read.
    SetWinIniValueForTests("intl", "iCountry", nullptr);
    ResetRegionalSettingsForTests();
}

// Notes what the sample data of its type was given.
class CSampleRecord : public CRecord
{
    // Lets the class be created through its runtime class, which SampleSchema names; the tests
    // make no CSampleRecord themselves, so what it sees is kept in static members.
    DECLARE_DYNCREATE(CSampleRecord)
public:
    CRecord* Clone() const override { return nullptr; }
    void AddSampleData(CRegister& reg, const CNamedStringMap& terms) override
    {
        s_year = ValueOf(terms, "Y1");
        // Must be read during the call, as the bulk update is over once CreateSampleData returns.
        // The lookup test leaves s_pDocument null, and the flag is then false.
        s_bInBulkUpdate = s_pDocument && s_pDocument->IsInBulkUpdate();
    }
    static CString s_year;
    static bool s_bInBulkUpdate;
    static CDatabaseDocument* s_pDocument;
};
IMPLEMENT_DYNCREATE(CSampleRecord, CRecord)
CString CSampleRecord::s_year;
bool CSampleRecord::s_bInBulkUpdate = false;
CDatabaseDocument* CSampleRecord::s_pDocument = nullptr;

const CRecordSchema& SampleSchema()
{
    // Made on the first call and kept until the program ends, so it outlasts the registers of both
    // tests that attach to it.
    static const std::unique_ptr<CRecordSchema> schema = [] {
        auto made = std::make_unique<CRecordSchema>();
        made->AddTextField(2, 0, "Name\nName\nName\nNm\n20", "");
        made->Finish();
        made->m_nRecordTag = 0x9F;
        made->m_strTypeName = "cavy";
        made->m_strPluralName = "cavies";
        made->m_pRecordClass = RUNTIME_CLASS(CSampleRecord);
        return made;
    }();
    return *schema;
}

TEST(SampleValues, EveryRecordTypeAddsItsSamplesInOneBulkUpdate)
{
    CDatabaseDocument doc;
    // Declared after the document, so it is destroyed before the document whose register table it
    // is attached to.
    CRegister reg;
    reg.Attach(doc.GetRegisterTable(), SampleSchema());
    CSampleRecord::s_pDocument = &doc;
    doc.CreateSampleData(2026);
    // The document is local to this test; a pointer left behind would dangle when the next test's
    // sample data reaches AddSampleData.
    CSampleRecord::s_pDocument = nullptr;
    EXPECT_STREQ(CSampleRecord::s_year, "2025");
    EXPECT_TRUE(CSampleRecord::s_bInBulkUpdate);
    EXPECT_FALSE(doc.IsInBulkUpdate());
}

TEST(SampleValues, TheLookupDatabasesAddTheirSamplesAndTheNoteNamesWhatTheyAdded)
{
    const struct
    {
        std::vector<const char*> added;
        const char* shown;
    } cases[] = {
        {{}, nullptr},
        {{"Breed: 'Dutch'"}, "the following breed/animaltitle to the standard"},
        {{"Breed: 'Dutch'", "Animal Title: 'Champion'"}, "the following breeds/animaltitles to the standard"},
    };
    for (const auto& c : cases) {
        // A new recorder for each case, so the single message expected below can't be one from an
        // earlier case.
        CRecordingUi ui;
        CString seenYear;
        // The hook is static, shared by all documents, and setting it returns the one before, kept
        // here to be put back.
        const auto previous =
            CDatabaseDocument::SetSampleLookupValues([&](CNamedStringMap& values, CStringArray& added) {
                seenYear = ValueOf(values, "Y1");
                EXPECT_STRNE(ValueOf(values, "DomesticBreeder1Name"), "(missing)")
                    << "the contacts come first";
                const CSampleValue breed[] = {{"animal1breed", "~breed1~"}};
                AddSampleValues(values, breed, 1);
                for (const char* entry : c.added)
                    added.Add(entry);
            });
        CDatabaseDocument doc;
        CRegister reg;
        reg.Attach(doc.GetRegisterTable(), SampleSchema());
        doc.CreateSampleData(2026);
        // Put back before the checks: ASSERT_EQ can leave the test early, and the lambda refers to
        // locals of this pass.
        CDatabaseDocument::SetSampleLookupValues(previous);
        EXPECT_STREQ(seenYear, "2025");
        // With no entries added the description is empty and no message is shown.
        if (!c.shown) {
            EXPECT_TRUE(ui.m_messages.empty());
            continue;
        }
        ASSERT_EQ(ui.m_messages.size(), 1u);
        // One entry reads "breed/animaltitle", two read "breeds/animaltitles", now with the terms
        // filled in.
        EXPECT_NE(ui.m_messages[0].m_text.find(c.shown), std::string::npos) << ui.m_messages[0].m_text;
        EXPECT_EQ(ui.m_messages[0].m_text.find('~'), std::string::npos) << "the terms are substituted";
        for (const char* entry : c.added)
            EXPECT_NE(ui.m_messages[0].m_text.find(std::string(entry) + "\n"), std::string::npos);
    }
}

} // namespace
