// Deleting many animals of a generated herd with every standard index: the batch road must leave the
// database a one-by-one deletion leaves, to the byte, whatever it saves on the way.

#include "store/indexes/ScopeDeletion.h"
#include "store/registers/Register.h"
#include "store/registers/RegisterLinks.h"
#include "store/schema/LinkedRecords.h"
#include "tests/support/ScratchFolder.h"
#include "tools/dbgen/HerdDatabase.h"
#include "tools/dbgen/HerdGenerator.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

constexpr int kDeletionHerdAnimals = 1500;

// The herd's animals to delete: some parents of many (the herd's first sires), then random ones, each
// once, in no particular order.
std::vector<int> ChooseAnimals(CRegister& animals, size_t count)
{
    std::vector<int> chosen;
    std::vector<bool> taken(kDeletionHerdAnimals);
    const auto take = [&](int r) {
        if (chosen.size() < count && animals.HasRecord(r) && !taken[size_t(r)]) {
            taken[size_t(r)] = true;
            chosen.push_back(r);
        }
    };
    for (int r = 0; r < 4; ++r)
        take(r);
    std::mt19937 random(11);
    while (chosen.size() < count)
        take(int(random() % kDeletionHerdAnimals));
    return chosen;
}

// An opened herd whose link keys read the linked records, as the program's own database document has
// them while it is open: the indexes by parent, breeder and owner are in the order of those names.
struct COpenedHerd
{
    explicit COpenedHerd(LPCTSTR path) : links(database.GetDocument().GetRegisterTable())
    {
        database.Open(path);
        SetLinkedRecords(&links);
    }
    ~COpenedHerd() { SetLinkedRecords(nullptr); }
    CRegister& Animals() { return database.GetRegister(kHerdAnimals); }

    CHerdDatabase database;
    CRegisterLinks links;
};

TEST(HerdDeletion, ABatchLeavesTheFileThatDeletingOneByOneLeaves)
{
    CScratchFolder folder;
    const CString herdPath = folder.Path("herd.cav");
    {
        CHerdDatabase herd;
        GenerateHerd(herd, {kDeletionHerdAnimals, 5});
        herd.CreateStandardIndexes();
        // Tagged animals keep their tag bits in every index the batch passes over.
        for (int r = 0; r < kDeletionHerdAnimals; r += 9)
            herd.GetRegister(kHerdAnimals).SetTag(r, TRUE);
        herd.Save(herdPath);
    }
    // A few records are placed one by one, many in passes over the entries.
    for (const size_t count : {size_t(5), size_t(400)}) {
        const std::string tag = std::to_string(count);
        std::vector<int> chosen;
        {
            COpenedHerd batch(herdPath);
            CRegister& animals = batch.Animals();
            chosen = ChooseAnimals(animals, count);
            chosen.push_back(kDeletionHerdAnimals + 7);
            EXPECT_EQ(RemoveRecords(animals, chosen, nullptr), int(count))
                << "a number without a record is passed over";
            batch.database.Save(folder.Path("batch" + tag + ".cav"));
        }
        {
            COpenedHerd single(herdPath);
            CRegister& animals = single.Animals();
            for (const int r : chosen)
                if (animals.HasRecord(r)) animals.RemoveRecordByNumber(r, CRegister::kNoRecord);
            single.database.Save(folder.Path("single" + tag + ".cav"));
        }
        const std::string batchBytes = ReadBytes(folder.Path("batch" + tag + ".cav"));
        EXPECT_NE(batchBytes, ReadBytes(herdPath)) << count;
        EXPECT_TRUE(batchBytes == ReadBytes(folder.Path("single" + tag + ".cav"))) << count;
    }
}

} // namespace
