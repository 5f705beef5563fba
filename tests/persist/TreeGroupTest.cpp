/*
 * Builds trees of groups and leaves, stores them as hex text through an archive, loads them back
 * and compares the text. Hand-written hex supplies input that storing would not give, such as an
 * unusual kind, a broken child or nesting past the limit. A load that fails has to throw
 * CArchiveException and leave the group without children. Nodes are made with new and handed over
 * to a group's child array; none is deleted here.
 */
#include "persist/TreeGroup.h"

#include "tests/persist/ArchiveHex.h"

#include <gtest/gtest.h>

using namespace archive_hex;

namespace {

// The negative second number is stored as ffffffff, and the two data bytes as a four-byte length,
// 02000000, followed by abcd.
CTreeLeaf* MakeLeaf(LONG first, LPCTSTR text)
{
    auto* leaf = new CTreeLeaf;
    leaf->m_nFirst = first;
    leaf->m_nSecond = -1;
    leaf->m_strText = text;
    leaf->m_data.SetSize(2);
    leaf->m_data.GetData()[0] = 0xAB;
    leaf->m_data.GetData()[1] = 0xCD;
    return leaf;
}

std::string Group(const std::string& children, int count) // version, name "g", count
{
    char prefix[16];
    // The count is two bytes, low byte first: 3 becomes 0300. With a count that fits them the text
    // has 12 characters, so the buffer has room.
    std::snprintf(prefix, sizeof prefix, "01 0167 %02x%02x", count & 0xFF, count >> 8);
    return prefix + children;
}

} // namespace

TEST(TreeGroup, StoresGroupsAndLeavesRecursively)
{
    CTreeGroup root;
    root.m_strName = "root";
    root.m_children.Add(MakeLeaf(5, "a"));
    auto* inner = new CTreeGroup;
    inner->m_strName = "in";
    root.m_children.Add(inner);
    const std::string stored = Stored([&](CArchive& ar) { root.Serialize(ar); });
    // A two-byte kind precedes each child: 0000 for the leaf, 0100 for the inner group, whose own
    // version, name and count of zero follow.
    EXPECT_EQ(stored, WithoutSpaces("01 04726f6f74 0200"
                                    " 0000 01 05000000 ffffffff 0161 01 02000000 abcd"
                                    " 0100 01 02696e 0000"));

    CTreeGroup loaded;
    Loaded(stored, [&](CArchive& ar) { loaded.Serialize(ar); });
    ASSERT_EQ(loaded.m_children.GetSize(), 2);
    EXPECT_EQ(loaded.m_strName, "root");
    EXPECT_EQ(static_cast<CTreeLeaf*>(loaded.m_children[0])->m_strText, "a");
    // Storing the loaded tree again compares the fields that are not looked at one by one.
    EXPECT_EQ(Stored([&](CArchive& ar) { loaded.Serialize(ar); }), stored);

    // Any kind but 0 is a group.
    CTreeGroup seven;
    Loaded(Group("0700 01 00 0000", 1), [&](CArchive& ar) { seven.Serialize(ar); });
    ASSERT_EQ(seven.m_children.GetSize(), 1);
    EXPECT_NE(DynamicDowncast<CTreeGroup>(seven.m_children[0]), nullptr);
}

TEST(TreeGroup, AChildThatFailsLeavesNoChildren)
{
    const std::string leaf = "0000 01 00000000 00000000 00 01 00000000";
    // The third child ends right after a version byte of 2, so the failure comes when two leaves
    // have already been read.
    const std::string badLeaf = "0000 02";
    CTreeGroup group;
    EXPECT_THROW(Loaded(Group(leaf + leaf + badLeaf, 3), [&](CArchive& ar) { group.Serialize(ar); }),
                 CArchiveException);
    EXPECT_EQ(group.m_children.GetSize(), 0);
    // Here the last leaf claims five bytes of data and holds one.
    EXPECT_THROW(Loaded(Group(leaf + "0000 01 00000000 00000000 00 01 05000000 ab", 2),
                        [&](CArchive& ar) { group.Serialize(ar); }),
                 CArchiveException);
    EXPECT_EQ(group.m_children.GetSize(), 0);
}

TEST(TreeGroup, NestingIsBounded)
{
    // Groups nested one inside the other, each with one child, down to the given depth.
    const auto nested = [](int depth) {
        std::string hex;
        // Each pass adds a group with an empty name, a count of one and its child's kind; the last
        // group has no child. Depth 2 gives 01 00 0100 0100 and then 01 00 0000.
        for (int i = 1; i < depth; ++i)
            hex += "01 00 0100 0100";
        return hex + "01 00 0000";
    };
    CTreeGroup deepest;
    Loaded(nested(CTreeGroup::maxDepth), [&](CArchive& ar) { deepest.Serialize(ar); });
    CTreeGroup tooDeep;
    EXPECT_THROW(Loaded(nested(CTreeGroup::maxDepth + 1), [&](CArchive& ar) { tooDeep.Serialize(ar); }),
                 CArchiveException);
    EXPECT_EQ(tooDeep.m_children.GetSize(), 0);

    // What cannot be read back is not written.
    CTreeGroup root;
    CTreeGroup* at = &root;
    // With the root counted, the chain has maxDepth + 1 levels, the same depth that the load above
    // refuses.
    for (int i = 1; i <= CTreeGroup::maxDepth; ++i) {
        auto* child = new CTreeGroup;
        at->m_children.Add(child);
        at = child;
    }
    EXPECT_THROW(Stored([&](CArchive& ar) { root.Serialize(ar); }), CArchiveException);
}

TEST(TreeGroup, RefusesToStoreMoreChildrenThanItsCountHolds)
{
    CTreeGroup group;
    for (int i = 0; i < CTreeGroup::maxChildren; ++i)
        group.m_children.Add(new CTreeLeaf);
    const std::string stored = Stored([&](CArchive& ar) { group.Serialize(ar); });
    // The count field is full at ffff. One child more, 65,536, would wrap to 0 in two bytes.
    EXPECT_EQ(stored.substr(0, 8), "0100ffff");
    group.m_children.Add(new CTreeLeaf);
    EXPECT_THROW(Stored([&](CArchive& ar) { group.Serialize(ar); }), CArchiveException);
}
