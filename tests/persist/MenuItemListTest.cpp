#include "persist/MenuItemList.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The list with one command item per name, ids from 40000, grouped.
struct GroupedList
{
    explicit GroupedList(std::initializer_list<const char*> names, std::initializer_list<int> kinds = {})
    {
        auto kind = kinds.begin();
        for (const char* name : names) {
            const int itemKind = kind != kinds.end() ? *kind++ : -1;
            list.Add(std::make_unique<CMenuCommandItem>(name, itemKind, 40000 + list.GetItemCount()));
        }
        list.BuildGroups();
    }

    CMenuItemGroup& Child(CMenuItemGroup& group, size_t i)
    {
        return *dynamic_cast<CMenuItemGroup*>(group.m_children.at(i).get());
    }
    CMenuItemGroup& Root() { return *list.GetRoot(); }

    CMenuItemList list{40000};
};

// The tree as "name{children}" texts, for comparing whole shapes at once.
std::string Shape(const CMenuItemGroup& group)
{
    std::string shape;
    for (const auto& child : group.m_children) {
        const auto& node = dynamic_cast<const CMenuItemGroup&>(*child);
        if (!shape.empty()) shape += ",";
        shape += std::string(node.m_strName);
        if (!node.IsCommand()) shape += "{" + Shape(node) + "}";
    }
    return shape;
}

} // namespace

TEST(CompareNumericPrefix, LeadingNumbersCompareByValueThenTheRestIgnoringCase)
{
    struct Case
    {
        const char* a;
        const char* b;
        int sign;
    };
    const Case cases[] = {
        {"9 Cards", "10 Cards", -1},
        {"07 Cards", "7 Cards", 0},
        {"7 cards", "7 CARDS", 0},
        {"2 b", "2 a", 1},
        {nullptr, "", 0},
        {"Labels", "pedigree", -1},
        {"10", "Labels", -1}, // only one number: compared as texts
        // Runs too long for 32 or 64 bits compare by their digits, leading zeros dropped.
        {"99999999999999999999999 x", "100000000000000000000000 x", -1},
        {"000000000000000000000000000042 x", "42 x", 0},
        {"18446744073709551617 x", "1 x", 1},
    };
    for (const Case& c : cases) {
        const int order = CompareNumericPrefix(c.a, c.b);
        EXPECT_EQ((order > 0) - (order < 0), c.sign) << (c.a ? c.a : "null") << " / " << c.b;
        EXPECT_EQ(CompareNumericPrefix(c.b, c.a) > 0, c.sign < 0);
    }
}

TEST(MenuItemList, NamesSharingALeadingPartGatherIntoASubmenuNamedByTheFirstSorted)
{
    GroupedList list{{"Pedigree - 5 Generations", "pedigree - 3 Generations", "Labels"}};
    EXPECT_EQ(Shape(list.Root()), "Labels,pedigree{3 Generations,5 Generations}");
    // Grouping keeps each item's command id: the third item added still answers 40002.
    EXPECT_EQ(list.list.GetItemByCommand(40002)->GetText(), CString("Labels"));
    EXPECT_EQ(list.list.GetItemByCommand(40000)->GetText(), CString("5 Generations"));
    EXPECT_EQ(list.list.GetItemByCommand(39999), nullptr);
    EXPECT_EQ(list.list.GetItemByCommand(40003), nullptr);
}

TEST(MenuItemList, GroupsNestAsDeepAsTheNamesAndNumbersSortByValue)
{
    EXPECT_EQ(Shape(GroupedList({"A - B - C"}).Root()), "A{B{C}}");
    EXPECT_EQ(
        Shape(GroupedList{{"10 Cards", "9 Cards", "Cards - 10 up", "Cards - 9 up", "Solo - One"}}.Root()),
        "9 Cards,10 Cards,Cards{9 up,10 up},Solo{One}");
    // A name that only starts like a group stays where it is.
    EXPECT_EQ(Shape(GroupedList{{"A-B", "A - C", "A"}}.Root()), "A,A{C},A-B");
}

TEST(MenuItemList, AGroupShowsTheCombinedKindOfItsMembers)
{
    GroupedList mixed{{"G - One", "G - Two", "L - One", "L - Two", "X - One", "X - Two"},
                      {100, 102, 104, 105, 9, 17}};
    EXPECT_EQ(mixed.Child(mixed.Root(), 0).m_nKind, 81);
    EXPECT_EQ(mixed.Child(mixed.Root(), 1).m_nKind, 41);
    EXPECT_EQ(mixed.Child(mixed.Root(), 2).m_nKind, -1);
}

TEST(MenuItemList, FindsNodesByTextAndCommandDepthFirst)
{
    GroupedList list{{"Forms - Hutch Card", "Forms - Cover & Sheet", "Labels"}};
    CMenuItemGroup& root = list.Root();
    EXPECT_EQ(root.FirstCommand()->GetText(), CString("Cover & Sheet"));
    EXPECT_EQ(root.FindByCommand(40000)->GetText(), CString("Hutch Card"));
    EXPECT_EQ(root.FindByText("Hutch Card")->GetCommandId(), 40000);
    EXPECT_EQ(root.FindByText("hutch card"), nullptr);
    EXPECT_EQ(root.FindByCommand(12345), nullptr);
    EXPECT_EQ(dynamic_cast<CMenuItemGroup*>(root.FindByText("Cover & Sheet"))->GetMenuText(),
              CString("Cover && Sheet"));
}

TEST(MenuItemList, GroupsOnceUntilCleared)
{
    CMenuItemList list(100);
    list.Add(std::make_unique<CMenuCommandItem>("A - One", -1, 100));
    list.BuildGroups();
    list.Add(std::make_unique<CMenuCommandItem>("A - Two", -1, 101));
    list.BuildGroups();
    EXPECT_EQ(Shape(*list.GetRoot()), "A{One},A - Two");
    list.Clear();
    EXPECT_EQ(list.GetRoot(), nullptr);
    EXPECT_EQ(list.GetItemByCommand(100), nullptr);
}
