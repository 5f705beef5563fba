#include "store/namedlists/NameListKinds.h"

#include "persist/ConfigItem.h"
#include "text/TermTable.h"
#include "store/namedlists/NameListItem.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

CString NamesOf(const CNamedItemType& list, LPCTSTR expectedText)
{
    // The names sorted, each checked for the fresh item's text and no picture.
    CStringArray names;
    for (POSITION pos = list.m_items.GetStartPosition(); pos;) {
        CString name, text;
        list.m_items.GetNextAssoc(pos, name, text);
        EXPECT_STREQ(text, expectedText) << name.GetString();
        EXPECT_EQ(list.GetPicture(name), -1) << name.GetString();
        names.Add(name);
    }
    std::sort(names.GetData(), names.GetData() + names.GetSize());
    CString joined;
    for (INT_PTR i = 0; i < names.GetSize(); ++i)
        joined += (i ? "," : "") + names[i];
    return joined;
}

TEST(NameListKinds, NewDatabaseDefaultsInTheUsersWords)
{
    AddTerm("Child", "Pup", 0);
    AddTerm("Breed", "Breed", 0);
    AddTerm("BreedGroup", "Group", 0);
    struct Case
    {
        std::unique_ptr<CNameListKind> kind;
        const char* names;
        const char* singular;
    };
    Case cases[] = {
        {std::make_unique<CRegisteringBodyKind>(), "ACBA", "Registering Body"},
        {std::make_unique<CPlacingKind>(), "1st,2nd,3rd,4th,5th,6th,7th,8th,9th,res,unplaced,vhc", "Placing"},
        {std::make_unique<CClassTypeKind>(),
         "Club,Debutante,Household Pet,Junior,Limit,Mid Limit,Miscellaneous,Novice,Open,Pup,Veteran",
         "Class Type"},
        {std::make_unique<CKindOfShowKind>(), "All Breed,Group,Limit,National,Regional,Single Breed,Unknown",
         "Kind of Show"},
        {std::make_unique<CShowStatusKind>(), "Championship,Exempt,Limit,Sanction,Unknown", "Show Status"},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.singular);
        c.kind->AddDefaults(0);
        EXPECT_STREQ(NamesOf(*c.kind, "a1,1,a"), c.names);
        EXPECT_STREQ(c.kind->GetSingularName(), c.singular);
    }
}

TEST(NameListKinds, DefaultsFillOnlyAnEmptyListAndAResetRestoresThem)
{
    CShowStatusKind kind;
    kind.SetItem("Mine", "a1,1,a", -1);
    kind.AddDefaults(0);
    EXPECT_STREQ(NamesOf(kind, "a1,1,a"), "Mine");

    kind.RemoveAll();
    kind.AddDefaults(0);
    kind.AddDefaults(0);
    EXPECT_STREQ(NamesOf(kind, "a1,1,a"), "Championship,Exempt,Limit,Sanction,Unknown");
}

TEST(NameListItem, TextIsTheVersionLetterAlone)
{
    CPlacingItem item;
    EXPECT_STREQ(item.ToText(), "a1,1,a");
    EXPECT_TRUE(item.FromText("a1,1,a"));
    for (const char* text : {"", "b1,1,b", "a2,1,a,1,x", "garbage"})
        EXPECT_FALSE(item.FromText(text)) << text;
    EXPECT_TRUE(item.GetDescription().IsEmpty());
    EXPECT_TRUE(item.Edit(nullptr, "", TRUE, 0, 0));
    std::unique_ptr<CConfigObject> copy(item.Clone());
    ASSERT_TRUE(copy);
    EXPECT_TRUE(copy->IsKindOf(RUNTIME_CLASS(CPlacingItem)));
    EXPECT_TRUE(item.IsEqual(copy.get()));
}

TEST(NameListKinds, EachListMakesItemsOfItsOwnClass)
{
    CKindOfShowKind kind;
    EXPECT_TRUE(kind.CreateItem()->IsKindOf(RUNTIME_CLASS(CKindOfShowItem)));
    EXPECT_EQ(kind.GetConfigurationKind(), 24);
}

} // namespace
