/*
 * Pins down the codes, names and default option bits of pedigree column styles by comparing whole
 * results. SetBits turns an option set into a list of bit numbers, so a stray bit fails a test
 * just as a missing one does. The ancestor test varies style and generation, while the subject
 * test varies the layout and reuses one option set from call to call.
 */
#include "pedigree/forms/PedigreeColumnStyles.h"

#include "text/TermTable.h"
#include "values/StyleValue.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Scans upward from 0 to 255, so the result is ascending and an expected list must be written the
// same way. A bit numbered 256 or more would go unnoticed.
std::vector<int> SetBits(const CStyleValue& options)
{
    std::vector<int> bits;
    for (int bit = 0; bit < 256; ++bit)
        if (options.IsBitSet(bit)) bits.push_back(bit);
    return bits;
}

TEST(PedigreeColumnStyles, NamesAndTheStylesOffered)
{
    EXPECT_EQ(GetColumnStyleName(0x62), SubstitutedTerms("~Variety~") + " + Reg. No.s & Inbreeding");
    EXPECT_EQ(GetColumnStyleName(0x71),
              SubstitutedTerms("~FullBreed~") + " + Reg. No.s & Inbreeding & Predicted Phenotypes");
    EXPECT_EQ(GetColumnStyleName(4), "Importable");

    CArray<int, int> codes, flags;
    CStringArray names;
    // With 0 as the last argument 8 codes come back, with 3 there are 17: the same 8, another 8
    // with 0x10 added (0x61 gives 0x71), and 4 at the end. The second call reuses filled arrays,
    // so its size check also proves that the old entries are dropped.
    ListColumnStyles(codes, names, flags, 0);
    const std::vector<int> plainCodes = {2, 0x61, 0x21, 0x41, 1, 0x62, 0x22, 0x42};
    const std::vector<int> plainFlags = {1, 0, 0, 0, 0, 1, 1, 1};
    ASSERT_EQ(codes.GetSize(), INT_PTR(plainCodes.size()));
    for (size_t i = 0; i < plainCodes.size(); ++i) {
        EXPECT_EQ(codes[INT_PTR(i)], plainCodes[i]) << i;
        EXPECT_EQ(flags[INT_PTR(i)], plainFlags[i]) << i;
        EXPECT_EQ(names[INT_PTR(i)], GetColumnStyleName(plainCodes[i]));
    }
    ListColumnStyles(codes, names, flags, 3);
    const std::vector<int> allCodes = {2,    0x71, 0x31, 0x51, 0x11, 0x61, 0x21, 0x41, 1,
                                       0x72, 0x32, 0x52, 0x12, 0x62, 0x22, 0x42, 4};
    ASSERT_EQ(codes.GetSize(), INT_PTR(allCodes.size()));
    for (size_t i = 0; i < allCodes.size(); ++i)
        EXPECT_EQ(codes[INT_PTR(i)], allCodes[i]) << i;
    EXPECT_EQ(flags[16], 1);
}

TEST(PedigreeColumnStyles, AncestorDefaultsByGeneration)
{
    struct SCase
    {
        int style, generation;
        std::vector<int> bits;
    } cases[] = {
        {2, 6, {}},
        {2, 3, {68}},
        {2, 0, {68, 231, 232}},
        {0x21, 2, {0, 8, 231}},
        {0x21, 5, {1}},
        {4, 0, {0, 7, 8, 231, 232}},
        {4, 2, {0, 7, 8, 231}},
        {4, 3, {0, 7, 8}},
    };
    for (const SCase& c : cases) {
        CStyleValue options;
        options.SetBit(100, TRUE); // cleared first
        // Set beforehand to show that the defaults reset the bits but leave the alignment as the
        // caller had it.
        options.m_nAlign = 3;
        SetDefaultAncestorOptions(c.style, c.generation, 4, options);
        EXPECT_EQ(SetBits(options), c.bits) << c.style << " " << c.generation;
        EXPECT_EQ(options.m_nAlign, 3);
    }
}

TEST(PedigreeColumnStyles, SubjectDefaultsByLayout)
{
    CStyleValue options;
    SetDefaultSubjectOptions(1, 2, options);
    EXPECT_EQ(SetBits(options), (std::vector<int>{2, 5, 6, 31, 64, 67, 68, 206, 223, 224, 230}));
    EXPECT_EQ(options.m_nAlign, 8);
    ASSERT_EQ(options.m_params.GetSize(), 2);
    CStyleOptionParam first, second;
    ASSERT_TRUE(first.FromText(options.m_params[0]));
    ASSERT_TRUE(second.FromText(options.m_params[1]));
    EXPECT_EQ(first.m_nBit, 68);
    EXPECT_EQ(second.m_nBit, 67);
    EXPECT_EQ(first.m_nAlign, 7);
    EXPECT_EQ(second.m_nAlign, 7);

    // The trial-mating routine sets the fourth word whatever the layout row put there.
    SetDefaultSubjectOptions(12, 0x21, options);
    EXPECT_EQ(SetBits(options), (std::vector<int>{0, 6, 31, 68, 69, 206, 223, 224, 230}));
    EXPECT_EQ(options.m_nAlign, 6);
    EXPECT_EQ(options.m_params.GetSize(), 0);

    SetDefaultSubjectOptions(4, 4, options);
    EXPECT_EQ(SetBits(options), (std::vector<int>{5, 6, 31, 67, 68, 206, 223, 224}));
    // The set still holds the bits of the call before, so an empty result means they were cleared
    // even though this layout turns none on.
    SetDefaultSubjectOptions(14, 2, options);
    EXPECT_TRUE(SetBits(options).empty());
}

} // namespace
