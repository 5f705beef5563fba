/*
 * Checks how sort items and lists of them are stored, and how an item names and compares its
 * direction. Lists are written, compared with expected hex, read back and written again, while
 * damaged bytes must raise a format exception whose message id and sub-code LoadError returns as a
 * pair. The nesting test builds real recursion depth, because the limit is counted across all live
 * nesting objects and must be given back after a failure.
 */
#include "store/schema/SortItemList.h"

#include "persist/FileFormatException.h"
#include "store/schema/BoolField.h"
#include "store/schema/IntField.h"
#include "tests/persist/ArchiveHex.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using archive_hex::Loaded;
using archive_hex::Stored;
using archive_hex::WithoutSpaces;

// Returns a raw pointer that needs an owner: the tests pass it to a list or wrap it in a
// unique_ptr.
template <class Item> Item* NewItem(int fieldId, int ascending)
{
    auto* item = new Item;
    item->m_nFieldId = fieldId;
    item->SetAscending(ascending);
    return item;
}

// The message id and sub-code that loading `hex` into `body` raises; 0 and -1 when nothing is raised.
std::pair<int, int> LoadError(const char* hex, const archive_hex::Body& body)
{
    try {
        Loaded(hex, body);
    } catch (CFileFormatException& e) {
        return {e.m_nMessageId, e.m_nSubCode};
    }
    return {0, -1};
}

TEST(SortItemList, StoresItemsBehindTheirClassCodes)
{
    CSortItemList empty;
    EXPECT_EQ(Stored([&](CArchive& ar) { empty.Serialize(ar); }), WithoutSpaces("87 00 00 00"));

    CSortItemList list;
    list.Add(NewItem<CBoolFieldItem>(383, 0));
    const std::string flagList = WithoutSpaces("87 00 01 00  90 00 02  83 00 7f01 00  86 00");
    EXPECT_EQ(Stored([&](CArchive& ar) { list.Serialize(ar); }), flagList);

    list.Add(NewItem<CIntFieldItem>(393, 1));
    const std::string both = Stored([&](CArchive& ar) { list.Serialize(ar); });
    EXPECT_EQ(both,
              WithoutSpaces("87 00 02 00  90 00 02  83 00 7f01 00  86 00  90 00 08  83 00 8901 01  a2 00"));

    CSortItemList loaded;
    Loaded(both, [&](CArchive& ar) { loaded.Serialize(ar); });
    ASSERT_EQ(loaded.GetSize(), 2);
    EXPECT_TRUE(loaded.GetItem(0)->IsSame(*list.GetItem(0)));
    EXPECT_TRUE(loaded.GetItem(1)->IsSame(*list.GetItem(1)));
    // Writing the loaded list again must give identical bytes, which also catches a loss that
    // IsSame would not notice.
    EXPECT_EQ(Stored([&](CArchive& ar) { loaded.Serialize(ar); }), both);
}

TEST(SortItemList, DamagedDataIsRefusedAndLeavesTheListEmpty)
{
    const struct
    {
        const char* hex;
        int message;
        int subCode;
    } cases[] = {
        {"88 00 00 00", 8043, 1},
        {"87 01 00 00", 8086, 2},
        {"87 00 02 00  90 00 02 83 00 7F01 00 86 00  90 00 02 83 00 7F01 00 87 00", 8030, 1},
        {"87 00 01 00  90 00 02 83 00 7F01 00 86 01", 8071, 2},
        {"87 00 01 00  91 00 02", 8044, 1},
        {"87 00 01 00  90 01 02", 8087, 2},
        {"87 00 01 00  90 00 00", 8010, 1},
        {"87 00 01 00  90 00 09", 8010, 2},
        {"87 00 01 00  90 00 02 84 00 7F01 00 86 00", 8042, 1},
        {"87 00 01 00  90 00 02 83 01 7F01 00 86 00", 8085, 2},
        {"87 00 01 00  90 00 08 83 00 8901 00 A2 01", 8092, 2},
    };
    for (const auto& c : cases) {
        CSortItemList list;
        // The list starts with an item, so a size of 0 shows that a failed load drops the old
        // contents too. The third row breaks in its second item, so items already read must go as
        // well.
        list.Add(NewItem<CBoolFieldItem>(1, 1));
        const auto error = LoadError(c.hex, [&](CArchive& ar) { list.Serialize(ar); });
        EXPECT_EQ(error, std::make_pair(c.message, c.subCode)) << c.hex;
        EXPECT_EQ(list.GetSize(), 0) << c.hex;
    }
}

TEST(SortItemList, AnItemWhoseBasePartFailsIsReset)
{
    CBoolFieldItem item;
    // Both values differ from those of a fresh item, so the checks below can tell a reset from
    // fields that were left untouched.
    item.m_nFieldId = 7;
    item.SetAscending(0);
    EXPECT_EQ(LoadError("83 01 7F01 00", [&](CArchive& ar) { item.Serialize(ar); }), std::make_pair(8085, 2));
    EXPECT_EQ(item.m_nFieldId, 0);
    EXPECT_TRUE(item.m_bAscending);
}

TEST(SortItemList, EmptyItemsOnlyWhereAllowed)
{
    CFieldItem* item = NewItem<CBoolFieldItem>(1, 1);
    // The load sets `item` to null, so this second pointer is what still frees the object.
    std::unique_ptr<CFieldItem> owner(item);
    Loaded("90 00 00", [&](CArchive& ar) { SerializeSortItem(ar, item, TRUE); });
    EXPECT_EQ(item, nullptr);
    CFieldItem* none = nullptr;
    EXPECT_EQ(Stored([&](CArchive& ar) { SerializeSortItem(ar, none, TRUE); }), WithoutSpaces("90 00 00"));
}

// Each call keeps its nesting object alive while it recurses, so Nest(3) has three at once. They
// are destroyed on return and also when an exception unwinds the stack.
void Nest(int levels)
{
    CSortItemNesting nesting;
    if (levels > 1) Nest(levels - 1);
}

TEST(SortItemList, NestingDeeperThanAnySortOrderIsDamagedData)
{
    EXPECT_NO_THROW(Nest(CSortItemNesting::kMaxDepth));
    try {
        Nest(CSortItemNesting::kMaxDepth + 1);
        ADD_FAILURE() << "no error";
    } catch (CFileFormatException& e) {
        EXPECT_EQ(e.m_nMessageId, 8044);
    }
    EXPECT_NO_THROW(Nest(CSortItemNesting::kMaxDepth)) << "the depth is given back on the way out";
}

TEST(SortItemList, SortOrderNames)
{
    CBoolFieldItem a, b;
    // Any nonzero value tried here means ascending: 2 gives the same name and the same order as 1.
    a.SetAscending(2);
    b.SetAscending(1);
    CString name;
    a.GetSortOrderName(name);
    EXPECT_EQ(name, "ascending");
    EXPECT_TRUE(a.SameSortOrder(b));
    b.SetAscending(0);
    b.GetSortOrderName(name);
    EXPECT_EQ(name, "descending");
    EXPECT_FALSE(a.SameSortOrder(b));
}

} // namespace
