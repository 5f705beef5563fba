/*
 * Checks helpers that sort, search, compare, thin out and fill arrays of strings and DWORDs. The
 * FindSorted functions and the subset check need input already in the order they compare by, so
 * the tests pass such arrays; the plain Find functions take any order. Strings are compared either
 * plainly or folded, which ignores accents, and a flag says whether letter case counts. The
 * helpers at the top build arrays from lists and copy them into vectors for checking.
 */
#include "text/SortedArrays.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

namespace {

CStringArray Strings(std::initializer_list<LPCTSTR> texts)
{
    CStringArray array;
    for (LPCTSTR text : texts)
        array.Add(text);
    return array;
}

// As a vector of strings, one EXPECT_EQ compares count, order and text, and prints both lists when
// they differ.
std::vector<std::string> Texts(const CStringArray& array)
{
    std::vector<std::string> texts;
    for (const CString& text : array)
        texts.push_back(text.Str());
    return texts;
}

CDWordArray Values(std::initializer_list<DWORD> values)
{
    CDWordArray array;
    for (DWORD value : values)
        array.Add(value);
    return array;
}

std::vector<DWORD> Contents(const CDWordArray& array)
{
    return std::vector<DWORD>(array.begin(), array.end());
}

using Texts_ = std::vector<std::string>;

} // namespace

TEST(SortStringArray, CaseSensitiveSortsByBytesOtherwiseIgnoresCase)
{
    CStringArray array = Strings({"apple", "Zebra", "mango"});
    // "Z" is 0x5A and "a" is 0x61, so byte order puts "Zebra" first. The second sort starts from
    // this result and has to move it to the end.
    SortStringArray(&array, TRUE);
    EXPECT_EQ(Texts(array), (Texts_{"Zebra", "apple", "mango"}));
    SortStringArray(&array, FALSE);
    EXPECT_EQ(Texts(array), (Texts_{"apple", "mango", "Zebra"}));

    // Letter case of the code page, not only A to Z: "\xC9" (É) sorts with "\xE9" (é).
    CStringArray accented = Strings({"\xC9"
                                     "b",
                                     "\xE9"
                                     "a"});
    // As bytes, 0xC9 is below 0xE9 and would put the "b" entry first. Once the two letters count
    // as equal, the second letters decide.
    SortStringArray(&accented, FALSE);
    EXPECT_EQ(Texts(accented), (Texts_{"\xE9"
                                       "a",
                                       "\xC9"
                                       "b"}));

    // A null array is accepted; the call only has to return.
    SortStringArray(nullptr, TRUE);
}

TEST(SortStringArray, FoldedSortIgnoresAccents)
{
    // The literal is split after \xE9 because a hex escape takes in all hex digits that follow,
    // here the "c" of "clair".
    CStringArray array = Strings({"Zulu",
                                  "\xE9"
                                  "clair",
                                  "apple"});
    // Folded, é sorts as e, between "a" and "z"; as the byte 0xE9 it would come after "Zulu".
    SortStringArrayFolded(&array, FALSE);
    EXPECT_EQ(Texts(array), (Texts_{"apple",
                                    "\xE9"
                                    "clair",
                                    "Zulu"}));
    SortStringArrayFolded(&array, TRUE);
    EXPECT_EQ(Texts(array), (Texts_{"Zulu", "apple",
                                    "\xE9"
                                    "clair"}));
}

TEST(SortStringArray, ByLengthBothWaysAndEqualStringsStayEqual)
{
    CStringArray array = Strings({"ccc", "a", "bb"});
    SortStringArrayByLength(&array);
    EXPECT_EQ(Texts(array), (Texts_{"a", "bb", "ccc"}));
    SortStringArrayByLengthDesc(&array);
    EXPECT_EQ(Texts(array), (Texts_{"ccc", "bb", "a"}));

    // With all keys equal, no compare can tell two elements apart, so the sort must end without
    // relying on a difference.
    CStringArray same;
    for (int i = 0; i < 25; ++i)
        same.Add("x");
    SortStringArray(&same, TRUE);
    EXPECT_EQ(Texts(same), Texts_(25, "x"));
}

TEST(SortDWordArray, SortsAsUnsignedValues)
{
    // Read as signed numbers, 0x80000000 and 0xFFFFFFFF would be negative and come before 0.
    CDWordArray array = Values({0xFFFFFFFF, 1, 0x80000000, 0});
    SortDWordArray(&array);
    EXPECT_EQ(Contents(array), (std::vector<DWORD>{0, 1, 0x80000000, 0xFFFFFFFF}));
    EXPECT_EQ(FindSortedDWord(&array, 0x80000000), 2);
    // 2 belongs at index 2, so the miss is reported as -2 - 1 = -3.
    EXPECT_EQ(FindSortedDWord(&array, 2), -3);
}

TEST(FindSortedString, NullKeySearchesForTheEmptyText)
{
    const CStringArray array = Strings({"", "a", "b"});
    EXPECT_EQ(FindSortedString(&array, nullptr, TRUE), 0);
    // "c" belongs at 3, giving -4. In the case-sensitive search below, "B" belongs between "" and
    // "a" at 1, giving -2; with case ignored it is the "b" at 2.
    EXPECT_EQ(FindSortedString(&array, "c", TRUE), -4);
    EXPECT_EQ(FindSortedString(&array, "B", FALSE), 2);
    EXPECT_EQ(FindSortedString(&array, "B", TRUE), -2);

    const CStringArray folded = Strings({"apple",
                                         "\xE9"
                                         "clair",
                                         "zulu"});
    // Folding lets "E" meet é as long as case is ignored. When case counts, the capitals no longer
    // match, and only the sign of the miss is checked.
    EXPECT_EQ(FindSortedStringFolded(&folded, "ECLAIR", FALSE), 1);
    EXPECT_LT(FindSortedStringFolded(&folded, "ECLAIR", TRUE), 0);
}

TEST(IsSortedSubset, NeedsEveryElementAndEnoughElements)
{
    const CDWordArray empty;
    const CDWordArray b = Values({1, 2, 3, 5});
    // The empty set is a subset of each set, itself included.
    EXPECT_TRUE(IsSortedSubset(&empty, &b));
    EXPECT_TRUE(IsSortedSubset(&empty, &empty));
    EXPECT_TRUE(IsSortedSubset(&b, &b));
    const CDWordArray in = Values({2, 5});
    // 4 is absent although its neighbours 3 and 5 are in b, so landing near the value must not
    // count as a hit.
    const CDWordArray out = Values({2, 4});
    EXPECT_TRUE(IsSortedSubset(&in, &b));
    EXPECT_FALSE(IsSortedSubset(&out, &b));
    const CDWordArray three = Values({1, 2, 3});
    // Three different values cannot all be found among two.
    EXPECT_FALSE(IsSortedSubset(&three, &in));
}

TEST(RemoveDuplicates, AdjacentKeepsLaterRepeatsWholeArrayKeepsFirstOfEach)
{
    // Only neighbours are compared, so the last "a" stays because "b" stands before it. On a
    // sorted array equal elements are neighbours, and no repeat would be left.
    CStringArray adjacent = Strings({"a", "a", "b", "a"});
    RemoveAdjacentDuplicates(&adjacent, TRUE);
    EXPECT_EQ(Texts(adjacent), (Texts_{"a", "b", "a"}));

    CStringArray all = Strings({"a", "a", "b", "a"});
    RemoveDuplicateStrings(&all, TRUE);
    EXPECT_EQ(Texts(all), (Texts_{"a", "b"}));

    // The same array goes through twice: nothing is removed while case counts, then the first
    // spelling is the one kept.
    CStringArray cats = Strings({"Cat", "cat"});
    RemoveAdjacentDuplicates(&cats, TRUE);
    EXPECT_EQ(cats.GetSize(), 2);
    RemoveAdjacentDuplicates(&cats, FALSE);
    EXPECT_EQ(Texts(cats), (Texts_{"Cat"}));

    CStringArray folded = Strings({"\xC9"
                                   "clair",
                                   "x", "eclair", "ECLAIR"});
    // With accents and case ignored, the two later entries equal the first, although "x" stands
    // between; the accented spelling stays because it came first.
    RemoveDuplicateStringsFolded(&folded, FALSE);
    EXPECT_EQ(Texts(folded), (Texts_{"\xC9"
                                     "clair",
                                     "x"}));
    CStringArray foldedAdjacent = Strings({"\xC9"
                                           "clair",
                                           "Eclair", "eclair"});
    // É folds to E, so "Eclair" equals the entry before it and goes, while "eclair" differs in
    // case and stays.
    RemoveAdjacentDuplicatesFolded(&foldedAdjacent, TRUE);
    EXPECT_EQ(Texts(foldedAdjacent), (Texts_{"\xC9"
                                             "clair",
                                             "eclair"}));

    CDWordArray values = Values({1, 1, 2, 1});
    RemoveAdjacentDuplicates(&values);
    EXPECT_EQ(Contents(values), (std::vector<DWORD>{1, 2, 1}));
    // The input need not be sorted, and the survivors keep the order in which they first appeared:
    // 3, 1, 2.
    CDWordArray repeated = Values({3, 1, 3, 2, 1});
    RemoveDuplicateDWords(&repeated);
    EXPECT_EQ(Contents(repeated), (std::vector<DWORD>{3, 1, 2}));
}

TEST(FillSequence, FillsExistingElementsAndReturnsTheirCount)
{
    CDWordArray array;
    // FillSequence adds no elements, so the size has to be set first.
    array.SetSize(4);
    // The step may be negative although the elements are unsigned: 10, 7, 4, 1.
    EXPECT_EQ(FillSequence(&array, 10, -3), 4);
    EXPECT_EQ(Contents(array), (std::vector<DWORD>{10, 7, 4, 1}));
    CDWordArray empty;
    EXPECT_EQ(FillSequence(&empty, 10, -3), 0);
    EXPECT_EQ(empty.GetSize(), 0);
}

TEST(FindInArrays, GiveTheFirstIndexOrMinusOne)
{
    // 7 stands on both sides of 3, so this array is in no sorted order, and the search still gives
    // the first 7.
    const CDWordArray values = Values({7, 3, 7});
    EXPECT_EQ(FindInDWordArray(&values, 7), 0);
    EXPECT_EQ(FindInDWordArray(&values, 3), 1);
    EXPECT_EQ(FindInDWordArray(&values, 9), -1);
    const int ints[] = {4, -2, -2};
    EXPECT_EQ(FindInIntList(ints, 3, -2), 1);
    EXPECT_EQ(FindInIntList(ints, 3, 5), -1);
    // With a count of 0 the list is not consulted: 4 is its first element and is still not found.
    EXPECT_EQ(FindInIntList(ints, 0, 4), -1);

    const CStringArray texts = Strings({"ab", "abcd", ""});
    EXPECT_EQ(MaxStringLength(&texts), 4);
    const CStringArray none;
    EXPECT_EQ(MaxStringLength(&none), 0);
}
