/*
 * Checks the program's own database document: the order and tags of its nine registers, the life
 * of the record links, and saving and reopening. The indexes and record types are installed before
 * a test creates a document. Errors that documents report are collected in m_errors, so a test can
 * require that a file opened without complaint.
 */
#include "app/ProgramDatabase.h"

#include "app/RecordTypes.h"
#include "store/indexes/RecordIndex.h"
#include "store/records/Record.h"
#include "store/schema/LinkedRecords.h"
#include "store/schema/RecordSchema.h"
#include "tests/platform/base/TempSettingsFolder.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

namespace {

class ProgramDatabaseTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        InstallRecordIndexes();
        RegisterRecordTypes();
        // The reporter holds a pointer to this fixture, so TearDown must put the old one back
        // before the fixture is gone.
        m_savedReporter =
            CDocument::SetErrorReporter([this](const CString& text) { m_errors.push_back(text); });
    }
    void TearDown() override { CDocument::SetErrorReporter(m_savedReporter); }

    CTempSettingsFolder m_settings;
    CScratchFolder m_files;
    std::vector<CString> m_errors;

private:
    CDocument::Reporter m_savedReporter;
};

TEST_F(ProgramDatabaseTest, NineRecordTypesInTheRegisterOrderWithTheirTags)
{
    CProgramDatabaseDocument doc;
    EXPECT_NE(GetLinkedRecords(), nullptr) << "link fields read the database's records";
    ASSERT_EQ(doc.GetRegisterCount(), kRecordTypeCount);
    const struct
    {
        const char* name;
        BYTE tag;
    } expected[] = {{"Contact", 0x82}, {"Animal", 0x81},      {"Mating", 0x95},
                    {"JabRec", 0xA1},  {"TrialMating", 0x9C}, {"VetRec", 0x97},
                    {"Appt", 0x9F},    {"Acct", 0xA0},        {"Showing", 0x96}};
    // The position in the table is the record type's number, so swapping two types fails here even
    // when both are still present.
    for (int type = 0; type < kRecordTypeCount; ++type) {
        const CRecordSchema* schema = doc.GetRegister(type)->GetSchema();
        EXPECT_EQ(schema->m_strTypeName, CString(expected[type].name)) << type;
        EXPECT_EQ(schema->m_nRecordTag, expected[type].tag) << type;
    }
}

TEST_F(ProgramDatabaseTest, TheLinksGoWithTheDatabase)
{
    {
        // The inner block ends the document's life before the links are looked at again.
        CProgramDatabaseDocument doc;
        ASSERT_NE(GetLinkedRecords(), nullptr);
    }
    EXPECT_EQ(GetLinkedRecords(), nullptr);
}

TEST_F(ProgramDatabaseTest, SavedRecordsOfEveryTypeOpenAgain)
{
    const CString path = m_files.Path("Herd.vdb");
    {
        CProgramDatabaseDocument doc;
        ASSERT_TRUE(doc.DoSave(path));
    }
    // First a database without records, to keep a failure of the file itself apart from a failure
    // of some record type.
    CProgramDatabaseDocument reader;
    ASSERT_TRUE(reader.OnOpenDocument(path));
    EXPECT_TRUE(m_errors.empty());

    const CString withRecords = m_files.Path("Full.vdb");
    {
        CProgramDatabaseDocument doc;
        for (int type = 0; type < kRecordTypeCount; ++type) {
            CRegister& reg = *doc.GetRegister(type);
            // Number 0 is entered as allocated before a record is placed under it, so that
            // register and number list agree when the file is written.
            reg.m_allocated.Add(0);
            reg.PlaceRecord(CRegister::kAddRecord, 0, reg.CreateRecordObject());
        }
        ASSERT_TRUE(doc.DoSave(withRecords));
    }
    // The same reader opens a second file, so the count of one per type also shows that the new
    // contents took the place of the empty ones.
    ASSERT_TRUE(reader.OnOpenDocument(withRecords));
    EXPECT_TRUE(m_errors.empty());
    for (int type = 0; type < kRecordTypeCount; ++type)
        EXPECT_EQ(reader.GetRegister(type)->GetRecordCount(), 1) << type;
}

} // namespace
