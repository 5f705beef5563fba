// The completion word list: prefix look-up under the folded comparison, and learning.

#include "text/CompletionWordList.h"

#include <gtest/gtest.h>

TEST(CompletionWordList, LooksUpTheFirstLongerEntryStartingWithTheWord)
{
    CCompletionWordList list;
    CString completion;
    EXPECT_FALSE(list.Lookup("Abys", completion)); // empty list
    for (const char* word : {"Peruvian", "Abyssinian", "Abyssinian Rex", "Agouti"})
        list.AddWord(word);

    struct Case
    {
        const char* typed;
        BOOL found;
        const char* completion;
    };
    // A word equal to an entry but for case is reported as not found, yet the completion receives
    // that entry's spelling, even with the longer "Abyssinian Rex" in the list. "Aby" finds
    // nothing although entries start with it, while the four letters of "Abys" or "Peru" are
    // enough.
    for (const Case& c : {Case{"Abys", TRUE, "Abyssinian"}, Case{"abys", TRUE, "Abyssinian"},
                          Case{"ABYSSINIAN", FALSE, "Abyssinian"}, Case{"Aby", FALSE, ""},
                          Case{"Peru", TRUE, "Peruvian"}, Case{"Zebra", FALSE, ""}}) {
        // Emptied so that a text left by the case before cannot pass for this one's result.
        completion.Empty();
        EXPECT_EQ(c.found, list.Lookup(c.typed, completion)) << c.typed;
        EXPECT_STREQ(c.completion, completion) << c.typed;
    }
    EXPECT_FALSE(list.Lookup(nullptr, completion));
}

TEST(CompletionWordList, LearnsOnlyNewWordsOfFiveOrMoreCharacters)
{
    CCompletionWordList list;
    EXPECT_TRUE(list.AddWord("Cr\xE8me"));
    EXPECT_FALSE(list.AddWord("creme")); // the same word but for case and accent
    EXPECT_FALSE(list.AddWord("Rex"));
    // Nothing is added, hence FALSE: three words are too short and CREME matches the entry already
    // there.
    EXPECT_FALSE(list.LearnWords("a ram, CREME; Red"));
    // Blank and tab part the words while the hyphen holds "sow-line" together, so four join the
    // first entry.
    EXPECT_TRUE(list.LearnWords("Satin\tTeddy sow-line Texel"));
    ASSERT_EQ(5, list.GetCount());
    // Kept in folded order.
    EXPECT_STREQ("Cr\xE8me", list.GetAt(0));
    EXPECT_STREQ("Satin", list.GetAt(1));
    // Byte order would put the small s after both capital T words.
    EXPECT_STREQ("sow-line", list.GetAt(2));
    EXPECT_STREQ("Teddy", list.GetAt(3));
    EXPECT_STREQ("Texel", list.GetAt(4));
}

TEST(CompletionWordList, WordCharactersAreLettersDigitsHyphenAndUnderscore)
{
    for (const char ch : {'a', 'Z', '7', '-', '_'})
        EXPECT_TRUE(CCompletionWordList::IsWordChar(ch)) << ch;
    for (const int ch : {int(' '), int('.'), int('('), int('\t'), 0xE9, 0})
        EXPECT_FALSE(CCompletionWordList::IsWordChar(ch)) << ch;
}
