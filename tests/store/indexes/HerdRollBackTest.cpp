// Rolled-back transactions over a generated herd that mix edits (renames, new parents, emptied
// mothers), additions and deletions with links among them: a sire that an edited animal points to is
// deleted, an animal added in the transaction is edited or deleted, an edited animal is deleted. A
// deletion is final even inside a transaction, so the roll-back must leave the database that the same
// deletions alone leave: every index as its rebuild, every back-reference naming a link that is
// there, and the saved file the same to the byte.

#include "store/indexes/RecordIndex.h"
#include "store/records/Record.h"
#include "store/registers/BackReferences.h"
#include "store/registers/Register.h"
#include "store/registers/RegisterLinks.h"
#include "store/registers/TableTransaction.h"
#include "store/schema/LinkedRecords.h"
#include "store/schema/RecordSchema.h"
#include "store/schema/ReferenceField.h"
#include "tests/support/ScratchFolder.h"
#include "tools/dbgen/HerdDatabase.h"
#include "tools/dbgen/HerdGenerator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

// An opened herd whose link keys read its own records, as the program's database has them.
struct CRollBackHerd
{
    explicit CRollBackHerd(LPCTSTR path) : links(database.GetDocument().GetRegisterTable())
    {
        database.Open(path);
        SetLinkedRecords(&links);
    }
    ~CRollBackHerd() { SetLinkedRecords(nullptr); }
    CRegister& Animals() { return database.GetRegister(kHerdAnimals); }
    CRegisterTable& Table() { return database.GetDocument().GetRegisterTable(); }

    CHerdDatabase database;
    CRegisterLinks links;
};

struct CRollBackMix
{
    int edits;
    int additions;
    int deletions;
    // Small enough, the pre-update objects beyond it go to the paging file; 0 leaves the default.
    int cacheLimit;
};

// One deletion of the transaction: the animal and the one its links go to (kNoRecord to empty them).
using CHerdDeletion = std::pair<int, int>;

class CMixedTransaction
{
public:
    CMixedTransaction(CRegister& animals, int herdAnimals, std::uint32_t seed)
        : m_animals(animals), m_nHerd(herdAnimals), m_random(seed)
    {
    }

    // Runs the operations in a shuffled order; the deletions made, in order.
    std::vector<CHerdDeletion> Run(const CRollBackMix& mix)
    {
        std::vector<int> kinds;
        kinds.insert(kinds.end(), size_t(mix.edits), 0);
        kinds.insert(kinds.end(), size_t(mix.additions), 1);
        kinds.insert(kinds.end(), size_t(mix.deletions), 2);
        std::shuffle(kinds.begin(), kinds.end(), m_random);
        for (const int kind : kinds) {
            if (kind == 0)
                Edit();
            else if (kind == 1)
                Add();
            else
                Delete();
        }
        return m_deleted;
    }

private:
    int Below(int n) { return int(m_random() % std::uint32_t(n)); }
    // An animal of the herd as generated that is still there, or kNoRecord.
    int HerdAnimal()
    {
        const int r = Below(m_nHerd);
        return m_animals.HasRecord(r) && !IsAdded(r) ? r : CRegister::kNoRecord;
    }
    bool IsAdded(int r) const { return std::find(m_added.begin(), m_added.end(), r) != m_added.end(); }
    CString NewName(const char* prefix) { return CString((prefix + std::to_string(++m_nNames)).c_str()); }

    void Edit()
    {
        int r = HerdAnimal();
        if (!m_added.empty() && Below(5) == 0) r = m_added[size_t(Below(int(m_added.size())))];
        if (!m_edited.empty() && Below(5) == 0) r = m_edited[size_t(Below(int(m_edited.size())))];
        if (r == CRegister::kNoRecord || !m_animals.HasRecord(r)) return;
        CRecord* pCopy = m_animals.BeginUpdate(r);
        const int parent = HerdAnimal();
        switch (Below(5)) {
        case 0:
            pCopy->SetFieldText(kHerdAnimalName, NewName("Renamed "));
            break;
        case 1:
            if (parent != CRegister::kNoRecord && parent != r) pCopy->SetFieldLink(kHerdAnimalFather, parent);
            break;
        case 2:
            if (parent != CRegister::kNoRecord && parent != r) pCopy->SetFieldLink(kHerdAnimalMother, parent);
            break;
        case 3:
            pCopy->ClearField(kHerdAnimalMother);
            break;
        default:
            // Emptied first, then renamed: every index by parent and by name moves.
            pCopy->ClearField(kHerdAnimalMother);
            pCopy->SetFieldText(kHerdAnimalName, NewName("Aa "));
            break;
        }
        m_animals.CommitUpdate(pCopy);
        m_edited.push_back(r);
        if (Below(4) == 0) m_animals.SetTag(r, !m_animals.m_tagged.Contains(r));
    }

    void Add()
    {
        CRecord* pRecord = m_animals.CreateRecord(nullptr, nullptr, 0, nullptr);
        ASSERT_NE(pRecord, nullptr);
        pRecord->SetFieldText(kHerdAnimalName, NewName("Newborn "));
        if (const int father = HerdAnimal(); father != CRegister::kNoRecord)
            pRecord->SetFieldLink(kHerdAnimalFather, father);
        if (const int mother = HerdAnimal(); mother != CRegister::kNoRecord)
            pRecord->SetFieldLink(kHerdAnimalMother, mother);
        const int r = pRecord->m_nRecordNumber;
        m_animals.CommitNewRecord(pRecord);
        m_added.push_back(r);
    }

    void Delete()
    {
        // An animal added in the transaction, the sire of an edited animal, an edited animal, or any.
        int r = HerdAnimal();
        const int choice = Below(4);
        if (choice == 0 && !m_added.empty()) {
            const size_t i = size_t(Below(int(m_added.size())));
            const int added = m_added[i];
            m_added.erase(m_added.begin() + std::ptrdiff_t(i));
            if (m_animals.HasRecord(added)) m_animals.RemoveRecordByNumber(added, CRegister::kNoRecord);
            return;
        }
        if (choice >= 1 && !m_edited.empty()) {
            const int edited = m_edited[size_t(Below(int(m_edited.size())))];
            r = edited;
            if (choice == 1 && m_animals.HasRecord(edited)) {
                const int sire = m_animals.GetRecord(edited)->GetFieldInt(
                    kHerdAnimalFather, CRegister::kNoRecord, CFieldType::kCurrentValues);
                r = sire;
            }
        }
        if (r == CRegister::kNoRecord || !m_animals.HasRecord(r) || IsAdded(r)) return;
        // Now and then the links go to another animal of the herd.
        int replacement = Below(3) == 0 ? HerdAnimal() : CRegister::kNoRecord;
        if (replacement == r) replacement = CRegister::kNoRecord;
        m_animals.RemoveRecordByNumber(r, replacement);
        m_deleted.emplace_back(r, replacement);
    }

    CRegister& m_animals;
    int m_nHerd;
    std::mt19937 m_random;
    int m_nNames = 0;
    std::vector<int> m_added;
    std::vector<int> m_edited;
    std::vector<CHerdDeletion> m_deleted;
};

// Every index of every register against its rebuild: the entries in order and, where the index keeps
// tag bits, the tagged count.
void ExpectIndexesAsRebuilt(CHerdDatabase& database, const std::string& label)
{
    for (int t = 0; t < kHerdRegisterCount; ++t) {
        CRegister& reg = database.GetRegister(t);
        for (int i = 0; i < reg.GetIndexCount(); ++i) {
            auto* pIndex = dynamic_cast<CRecordIndex*>(reg.GetIndex(i));
            if (!pIndex) continue;
            const auto entries = [pIndex] {
                std::vector<int> list;
                for (int p = 0; p < pIndex->GetCount(); ++p)
                    list.push_back(pIndex->GetAt(p));
                return list;
            };
            const std::vector<int> held = entries();
            const int tagged = pIndex->GetTaggedCount();
            pIndex->Build();
            EXPECT_TRUE(held == entries())
                << label << ": type " << t << " index " << pIndex->GetName().GetString();
            if (pIndex->TracksTags())
                EXPECT_EQ(tagged, pIndex->GetTaggedCount()) << label << ": type " << t << " index " << i;
        }
    }
}

// Every link names a record, and every record's back-references are exactly the links to it.
void ExpectBackReferencesFollowLinks(CHerdDatabase& database, const std::string& label)
{
    std::map<std::pair<int, int>, std::vector<DWORD>> linksTo;
    for (int t = 0; t < kHerdRegisterCount; ++t) {
        CRegister& reg = database.GetRegister(t);
        const CRecordSchema& schema = *reg.GetSchema();
        for (int r = reg.m_allocated.NextMember(0); r != CRegister::kNoRecord;
             r = reg.m_allocated.NextMember(r + 1)) {
            const CRecord& record = *reg.GetRecord(r);
            for (INT_PTR i = 0; i < schema.m_linkOrder.GetSize(); ++i) {
                const int linkId = int(schema.m_linkOrder[i]);
                const int target = LinkedRecordOf(record, schema.m_fieldByLinkId[linkId]);
                if (target == kNoLinkedRecord) continue;
                const int targetType = schema.m_targetByLinkId[linkId];
                EXPECT_TRUE(database.GetRegister(targetType).HasRecord(target))
                    << label << ": type " << t << " record " << r << " links to gone " << target;
                linksTo[{targetType, target}].push_back(MakeBackReference(r, t, linkId));
            }
        }
    }
    int wrong = 0;
    for (int t = 0; t < kHerdRegisterCount; ++t) {
        CRegister& reg = database.GetRegister(t);
        for (int r = reg.m_allocated.NextMember(0); r != CRegister::kNoRecord;
             r = reg.m_allocated.NextMember(r + 1)) {
            const CRecord& record = *reg.GetRecord(r);
            std::vector<DWORD> held;
            for (INT_PTR i = 0; i < record.m_backReferences.GetSize(); ++i)
                if (record.m_backReferences[i] != 0) held.push_back(record.m_backReferences[i]);
            std::vector<DWORD> links = linksTo[{t, r}];
            std::sort(held.begin(), held.end());
            std::sort(links.begin(), links.end());
            if (held != links || int(record.m_nBackReferenceCount) != int(links.size())) ++wrong;
        }
    }
    EXPECT_EQ(wrong, 0) << label << ": records whose back-references differ from the links to them";
}

// Generates the herd once, then for each seed rolls a mixed transaction back in one copy and makes
// only its deletions in another, and compares the two.
void RollBackMixedTransactions(int herdAnimals, const CRollBackMix& mix,
                               std::initializer_list<std::uint32_t> seeds)
{
    CScratchFolder folder;
    const CString herdPath = folder.Path("herd.cav");
    {
        CHerdDatabase herd;
        GenerateHerd(herd, {herdAnimals, 3});
        herd.CreateStandardIndexes();
        herd.Save(herdPath);
    }
    {
        // Tagged while the links are readable, so that the indexes by parent find their entries.
        CRollBackHerd herd(herdPath);
        for (int r = 0; r < herdAnimals; r += 7)
            herd.Animals().SetTag(r, TRUE);
        herd.database.Save(herdPath);
    }
    for (const std::uint32_t seed : seeds) {
        const std::string label = std::to_string(herdAnimals) + " animals, seed " + std::to_string(seed);
        std::vector<CHerdDeletion> deleted;
        {
            CRollBackHerd herd(herdPath);
            if (mix.cacheLimit > 0)
                for (int t = 0; t < kHerdRegisterCount; ++t)
                    herd.database.GetRegister(t).SetCacheLimit(mix.cacheLimit);
            BeginDocumentTransaction(herd.Table(), 0);
            deleted = CMixedTransaction(herd.Animals(), herdAnimals, seed).Run(mix);
            if (mix.cacheLimit > 0) EXPECT_GT(herd.Animals().GetPagedPreUpdateCount(), 0) << label;
            EndDocumentTransaction(herd.Table(), FALSE, 0);
            herd.database.Save(folder.Path("rolled.cav"));
            ExpectBackReferencesFollowLinks(herd.database, label);
            ExpectIndexesAsRebuilt(herd.database, label);
        }
        ASSERT_FALSE(deleted.empty()) << label;
        {
            CRollBackHerd herd(herdPath);
            for (const auto& [r, replacement] : deleted)
                herd.Animals().RemoveRecordByNumber(r, replacement);
            herd.database.Save(folder.Path("deleted.cav"));
        }
        EXPECT_TRUE(ReadBytes(folder.Path("rolled.cav")) == ReadBytes(folder.Path("deleted.cav"))) << label;
    }
}

TEST(HerdRollBack, ASmallHerdRollsBackToItsDeletionsAlone)
{
    RollBackMixedTransactions(300, {60, 10, 10, 0}, {1, 2, 3, 4});
}

TEST(HerdRollBack, PagedPreUpdateObjectsRollBackToTheDeletionsAlone)
{
    RollBackMixedTransactions(300, {60, 10, 10, 8}, {5, 6});
}

TEST(HerdRollBack, TenThousandAnimalsRollBackToTheirDeletionsAlone)
{
    RollBackMixedTransactions(10000, {400, 60, 40, 0}, {1});
}

} // namespace
