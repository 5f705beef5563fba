#include "lookupfiles/LookupFieldTable.h"
#include "records/breedstitles/BreedDatabase.h"
#include "records/breedstitles/BreedRecord.h"
#include "records/breedstitles/LookupChanges.h"
#include "records/breedstitles/LookupDatabases.h"
#include "records/breedstitles/TitleDatabase.h"
#include "records/breedstitles/TitleRecord.h"
#include "store/registers/RecordPtr.h"
#include "tests/records/breedstitles/LookupDatabasesFixture.h"

#include <functional>
#include <string>
#include <vector>

namespace {

class StandardRecordsKept : public LookupDatabasesFixture
{
protected:
    StandardRecordsKept() { OpenLookupDatabases(); }

    // The breeder's change of the short name of the record of that name, through the loaded database.
    static void GiveShortName(CLoadedLookupDatabase& loaded, int fullField, int shortField, const char* name,
                              const char* shortName)
    {
        LookupFieldRequest request;
        CLookupDatabase::InitFieldRequest(request, shortField, nullptr);
        request.m_strOwnText = shortName;
        ASSERT_TRUE(ChangeLookupDatabase(
            loaded,
            [&](CLookupDatabase& copy) { return copy.UpdateByKey(fullField, name, 1, &request) == 1; },
            "failed"));
    }

    // The short names of the records of that name, in record order.
    static std::vector<CString> ShortNamesOf(CLookupDatabase& db, int fullField, int shortField,
                                             const CString& name)
    {
        std::vector<CString> shortNames;
        CRegister& reg = db.GetLookupRegister();
        for (int r = reg.m_allocated.NextMember(0); r != CLookupDatabase::kNoRecord;
             r = reg.m_allocated.NextMember(r + 1)) {
            CRecordPtr record(&reg, r);
            if (GetLookupFieldText(*record.Get(), fullField).CompareNoCase(name) == 0)
                shortNames.push_back(GetLookupFieldText(*record.Get(), shortField));
        }
        return shortNames;
    }
};

// The breeder gives a standard record a short name of their own, which is part of the key a standard
// row is matched by; adding the standard records again keeps theirs and adds no second record of that
// name, and says so.
TEST_F(StandardRecordsKept, AStandardNameGivenAShortNameOfTheBreedersIsNotAddedAgain)
{
    const struct
    {
        const char* what;
        std::function<CLookupDatabase*()> database;
        CLoadedLookupDatabase& loaded;
        int fullField;
        int shortField;
        const char* name;
        const char* ownShortName;
    } cases[] = {
        {"titles", GetTitleDatabase, LoadedTitleDatabase(), kTitleFullField, kTitleShortField, "Best in Show",
         "BIS Club"},
        {"breeds", GetBreedDatabase, LoadedBreedDatabase(), kBreedFullField, kBreedShortField, "Dutch",
         "Du Club"},
    };
    for (const auto& c : cases) {
        ASSERT_EQ(ShortNamesOf(*c.database(), c.fullField, c.shortField, c.name).size(), 1u) << c.what;
        GiveShortName(c.loaded, c.fullField, c.shortField, c.name, c.ownShortName);
        CLookupDatabase& db = *c.database();
        const int records = db.GetLookupRegister().GetRecordCount();

        m_ui.m_messages.clear();
        ASSERT_TRUE(db.AddMoreStandardRecords()) << c.what;
        EXPECT_EQ(ShortNamesOf(db, c.fullField, c.shortField, c.name), std::vector<CString>{c.ownShortName})
            << c.what;
        EXPECT_EQ(db.GetLookupRegister().GetRecordCount(), records) << c.what;
        ASSERT_EQ(m_ui.m_messages.size(), 1u) << c.what;
        const std::string kept = "1 of your own " + std::string(LPCTSTR(db.GetPluralName())) +
                                 " matched a standard " + LPCTSTR(db.GetSingularName()) + " and was kept";
        EXPECT_EQ(m_ui.m_messages[0].m_text.rfind(kept, 0), 0u) << m_ui.m_messages[0].m_text;
    }
}

// A new database's sample animals take their titles from the records of the default slots: the
// breeder's Champion serves, and no second one is added.
TEST_F(StandardRecordsKept, SampleTitlesComeFromTheBreedersOwnRecordOfTheName)
{
    GiveShortName(LoadedTitleDatabase(), kTitleFullField, kTitleShortField, "Champion", "Ch Club");
    CTitleDatabase& db = *GetTitleDatabase();
    const int records = db.GetLookupRegister().GetRecordCount();
    CStringArray names, values;
    CString added;
    db.GetSampleValues(names, values, added);
    EXPECT_EQ(values[4], "Champion");
    EXPECT_TRUE(added.IsEmpty()) << added;
    EXPECT_EQ(db.GetLookupRegister().GetRecordCount(), records);
    EXPECT_EQ(ShortNamesOf(db, kTitleFullField, kTitleShortField, "Champion"),
              std::vector<CString>{"Ch Club"});
}

} // namespace
