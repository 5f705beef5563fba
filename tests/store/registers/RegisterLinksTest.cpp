/*
 * Checks how link fields sort and match by a field of the record they point to. The fixture fills
 * one register, links some of its records to others in it, and registers the links object through
 * SetLinkedRecords, so that comparisons and conditions can get from a record number to the linked
 * record. One test compares two ways of sorting, the other matches links while the linked records
 * are packed.
 */
#include "RegisterFixtures.h"

#include "store/registers/Cluster.h"
#include "store/registers/Register.h"
#include "store/registers/RegisterLinks.h"
#include "store/registers/RegisterTable.h"
#include "store/schema/ReferenceField.h"
#include "store/schema/TextField.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

// Records 0 to 5 named "R0" to "R5"; sires: 3 -> 1, 4 -> 0, 2 -> a number without a record, 5 -> 2.
class RegisterLinksTest : public ::testing::Test
{
protected:
    RegisterLinksTest() : links(table)
    {
        reg.Attach(table, TestRegisterSchema());
        FillTestRegister(reg, 6);
        reg.GetRecord(3)->SetFieldLink(kTestSireLink, 1);
        reg.GetRecord(4)->SetFieldLink(kTestSireLink, 0);
        reg.GetRecord(2)->SetFieldLink(kTestSireLink, 70000);
        reg.GetRecord(5)->SetFieldLink(kTestSireLink, 2);
        SetLinkedRecords(&links);
    }
    // The links object is a member, so its address is withdrawn here, before the members are
    // destroyed.
    ~RegisterLinksTest() override { SetLinkedRecords(nullptr); }

    const CReferenceFieldType& Sire(int r)
    {
        return *static_cast<CReferenceFieldType*>(reg.GetRecord(r)->GetTypedFieldValue(kTestSireLink, 0));
    }

    CRegisterTable table;
    CRegister reg;
    // Constructed from the table, so it must be declared after it.
    CRegisterLinks links;
};

TEST_F(RegisterLinksTest, LinksIntoTheSameRegisterOrderByTheLinkedName)
{
    const CRecordSchema& schema = TestRegisterSchema();
    ASSERT_EQ(links.GetLinkedSchema(schema, kTestSireLink), &schema);
    EXPECT_EQ(links.GetLinkedSchema(schema, kTestText), nullptr) << "no link";
    EXPECT_EQ(links.GetLinkedRegister(schema, kTestSireLink), &reg);
    EXPECT_EQ(links.GetLinkedRegister(schema, kTestText), nullptr);
    std::unique_ptr<CFieldItem> made(CreateReferenceItem(schema, kTestSireLink, kTestText));
    auto* byName = dynamic_cast<CReferenceFieldItem*>(made.get());
    ASSERT_NE(byName, nullptr);
    // A number without a record names nothing and sorts after every linked name, before no sire.
    for (int ascending : {1, 0}) {
        // Set before the keys are allocated and loaded, so each direction sorts with keys of its
        // own.
        byName->SetAscending(ascending);
        std::vector<int> byCompare = {0, 1, 2, 3, 4, 5};
        std::stable_sort(byCompare.begin(), byCompare.end(),
                         [&](int i, int j) { return Sire(i).Compare(Sire(j), schema, *byName, 0) < 0; });
        CSortKeyBuffer* keys = byName->AllocKeys(6);
        // Key r belongs to record r, which lets the sort below pass record numbers straight to
        // CompareKeys.
        for (int r = 0; r < 6; ++r)
            byName->LoadKey(*keys, r, *reg.GetRecord(r), 0);
        std::vector<int> byKeys = {0, 1, 2, 3, 4, 5};
        std::stable_sort(byKeys.begin(), byKeys.end(),
                         [&](int i, int j) { return byName->CompareKeys(*keys, i, j) < 0; });
        CFieldItem::FreeKeys(keys);
        // Ascending, the sires R0, R1 and R2 put records 4, 3 and 5 first. Descending reverses
        // just those three: record 2, whose sire does not exist, and then 0 and 1, which have
        // none, stay at the end. The stable sort keeps 0 before 1.
        EXPECT_EQ(byCompare,
                  ascending ? std::vector<int>({4, 3, 5, 2, 0, 1}) : std::vector<int>({5, 3, 4, 2, 0, 1}));
        EXPECT_EQ(byKeys, byCompare) << "ascending " << ascending;
    }
    CString text;
    Sire(3).GetText(text, schema);
    EXPECT_EQ(text, reg.GetRecordName(1));
    Sire(2).GetText(text, schema);
    EXPECT_EQ(text, "");
}

TEST_F(RegisterLinksTest, ConditionsReadLinkedRecordsThatAreOnlyStored)
{
    const CRecordSchema& schema = TestRegisterSchema();
    std::unique_ptr<CFieldCondition> made(CreateReferenceCondition(schema, kTestSireLink, kTestText));
    auto* named = dynamic_cast<CReferenceFieldCondition*>(made.get());
    ASSERT_NE(named, nullptr);
    auto& text = static_cast<CTextFieldCondition&>(*named->m_pSubCondition);
    // Record 3's sire is named "R1", so this pattern matches only because case is ignored.
    text.m_strPattern = "r1";
    text.m_nOptions = kTextMatchExact | kTextMatchIgnoreCase;
    // The sires' own records are packed away; their names are decoded from the stored entries.
    const std::unique_ptr<CReferenceFieldType> three(static_cast<CReferenceFieldType*>(Sire(3).Clone()));
    const std::unique_ptr<CReferenceFieldType> two(static_cast<CReferenceFieldType*>(Sire(2).Clone()));
    // Cluster 0 covers record numbers 0 to 31, so packing it alone leaves none of the six records
    // loaded.
    reg.GetCluster(0)->Pack(reg.m_allocated.GetWord(0));
    EXPECT_TRUE(three->Matches(schema, *named, 0));
    EXPECT_FALSE(two->Matches(schema, *named, 0)) << "a link to a number without a record";
    EXPECT_EQ(reg.GetLoadedCount(), 0) << "nothing was unpacked";
}

} // namespace
