// The progress dialog's counts line: record types in their order, updated before added, a type's
// singular name for one record, and nothing for a count of 0.

#include "interchange/import/ImportPass.h"
#include "tests/interchange/import/ImportFixture.h"
#include "tests/interchange/import/ImportPassRun.h"

#include <gtest/gtest.h>

namespace {

TEST(ImportCounts, TheLineOrdersByRecordTypeAndNamesOneRecordInTheSingular)
{
    CImportDatabase db;
    CPassRun run(db, kHerdAnimals, TRUE);
    CImportPass& pass = run.Pass();
    EXPECT_EQ(pass.GetCountsText(), "");
    pass.CountUpdated(kHerdAnimals);
    pass.CountUpdated(kHerdAnimals);
    pass.CountAdded(kHerdContacts);
    EXPECT_EQ(pass.GetCountsText(), "1 contact added, 2 animals updated");
    pass.CountUpdated(kHerdContacts);
    pass.CountAdded(kHerdAnimals);
    EXPECT_EQ(pass.GetCountsText(), "1 contact updated, 1 contact added, 2 animals updated, 1 animal added");
}

} // namespace
