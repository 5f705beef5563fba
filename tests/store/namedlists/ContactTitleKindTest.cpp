#include "store/namedlists/NameListItem.h"
#include "store/namedlists/NameListKinds.h"
#include "tests/persist/ArchiveHex.h"

#include <gtest/gtest.h>

using namespace archive_hex;

namespace {

TEST(ContactTitleKind, ANewListHoldsTheDefaultTitlesWithLadyOnce)
{
    CContactTitleKind kind;
    kind.AddDefaults(0);
    EXPECT_EQ(kind.GetCount(), 21);
    for (const char* title : {"Mr", "Mr.", "Mr & Mrs", "Mr. and Mrs.", "Lady", "Lord", "Captain", "Prof."})
        EXPECT_TRUE(kind.m_items.PLookup(title) != nullptr) << title;
    EXPECT_EQ(kind.GetConfigurationKind(), 21);
}

TEST(ContactTitleKind, AListEmptiedAndSavedIsRefilledAtTheNextOpen)
{
    CContactTitleKind saved;
    const std::string hex = Stored([&](CArchive& ar) { saved.Serialize(ar); });
    CContactTitleKind opened;
    Loaded(hex, [&](CArchive& ar) { opened.Serialize(ar); });
    EXPECT_EQ(opened.GetCount(), 0);
    opened.AddDefaults(0);
    EXPECT_EQ(opened.GetCount(), 21);

    // A list the user changed keeps what the user left.
    CContactTitleKind own;
    own.SetItem("Dame", "a1,1,a", -1);
    own.AddDefaults(0);
    EXPECT_EQ(own.GetCount(), 1);
}

TEST(ContactTitleItem, AcceptsOnlyTheVersionLetterAlone)
{
    CContactTitleItem item;
    EXPECT_STREQ(item.ToText(), "a1,1,a");
    EXPECT_TRUE(item.FromText("a1,1,a"));
    for (const char* text : {"", "b1,1,b", "a2,1,a,1,x", "a1,1,b"})
        EXPECT_FALSE(item.FromText(text)) << text;
}

} // namespace
