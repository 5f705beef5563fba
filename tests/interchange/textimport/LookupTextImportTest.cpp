// A text file imported into a lookup database's own record type (register 0 of the breeds database), as
// the breeds and titles list editors import one: the records added, a second run filling a field of one.

#include "interchange/import/ImportDriver.h"
#include "store/document/LookupDatabaseFiles.h"
#include "store/records/Record.h"
#include "store/registers/Register.h"
#include "tests/interchange/import/ImportFixture.h"
#include "tests/interchange/textimport/TextFileTestImporter.h"
#include "tests/lookupfiles/TestBreedDatabase.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

TEST(LookupTextImport, BreedsComeInAndAreFoundAgainByTheirFullName)
{
    InstallLookupTestServices();
    CScratchFolder folder;
    SetLookupDataFolderForTests(folder.Path());
    CTestBreedDatabase db;
    db.Load();
    CScriptedImportQuestions questions;
    CRegister& breeds = db.GetLookupRegister();
    CImportLayout layout;
    layout.AddFieldText("+;64;0;1;1;0,,");
    layout.AddFieldText("+;65;0;1;1;0,,");
    layout.AddFieldText("+;66;0;1;1;0,,");
    breeds.GetConfigList(CRegister::kImportLayouts)
        .SetItem("Breeds", layout.ToText(), CImportLayout::kItemId);
    const CString path = folder.Path("breeds.csv");
    std::ofstream(path.ToUtf8(), std::ios::binary)
        << "Full,Short,Group\r\nAbyssinian,ABY,\r\n\"Rex, Texel\",REX,\r\n";

    const int before = breeds.m_allocated.GetCount();
    CTextFileTestImporter first(db, 0, "Breeds", path);
    const CImportResult added = RunImport(first);
    EXPECT_EQ(kImportCommitted, added.m_nOutcome);
    EXPECT_EQ(2, added.m_nAdded);
    EXPECT_EQ(before + 2, breeds.m_allocated.GetCount());
    EXPECT_NE(CLookupDatabase::kNoRecord, db.FindRecordByKey(kBreedFull, "Rex, Texel"));

    // The breed found by its full name gains the group it lacked.
    std::ofstream(path.ToUtf8(), std::ios::binary) << "Full,Short,Group\r\nAbyssinian,ABY,Rough\r\n";
    CTextFileTestImporter second(db, 0, "Breeds", path);
    const CImportResult updated = RunImport(second);

    EXPECT_EQ(kImportCommitted, updated.m_nOutcome);
    EXPECT_EQ(1, updated.m_nUpdated);
    EXPECT_EQ(before + 2, breeds.m_allocated.GetCount());
    const auto abyssinian = db.FindRecordByKey(kBreedFull, "Abyssinian");
    ASSERT_NE(CLookupDatabase::kNoRecord, abyssinian);
    EXPECT_EQ("Rough", breeds.GetRecord(abyssinian)->GetFieldText(kBreedGroup, CFieldType::kCurrentValues));
    SetLookupDataFolderForTests(nullptr);
}

} // namespace
