// The small utilities beside the views: text cutting, brush colours, bit vector reset, module names.

#include "ui/views/BitVectorReset.h"
#include "ui/views/BrushColour.h"
#include "ui/views/ModuleNames.h"
#include "ui/views/TextCuts.h"

#include "store/records/BitVector.h"

#include <cerrno>
#include <cstdio>
#include <dlfcn.h>
#include <gtest/gtest.h>

namespace {

// One text with the character inside it, one beginning with it and one without it: a cut treats
// these three differently.
CStringArray ThreeTexts()
{
    CStringArray texts;
    texts.Add("Agouti|gene A");
    texts.Add("|comment");
    texts.Add("Self");
    return texts;
}

TEST(CutTextsAtChar, WithParallelListDropsTextsBeginningWithTheCharacter)
{
    CStringArray texts = ThreeTexts();
    CStringArray parallel;
    parallel.Add("1");
    parallel.Add("2");
    parallel.Add("3");
    // Cutting "|comment" leaves nothing, so its entry goes from both lists. "2" leaves with it,
    // and "3" still belongs to "Self".
    CutTextsAtChar(texts, '|', &parallel);
    ASSERT_EQ(2, texts.GetSize());
    EXPECT_STREQ("Agouti", texts[0]);
    EXPECT_STREQ("Self", texts[1]);
    ASSERT_EQ(2, parallel.GetSize());
    EXPECT_STREQ("1", parallel[0]);
    EXPECT_STREQ("3", parallel[1]);
}

TEST(CutTextsAtChar, WithoutParallelListEmptiesTextsBeginningWithTheCharacter)
{
    CStringArray texts = ThreeTexts();
    // A text that was empty beforehand stays as well: without a parallel list the count remains 4
    // and the indexes do not move.
    texts.Add("");
    CutTextsAtChar(texts, '|');
    ASSERT_EQ(4, texts.GetSize());
    EXPECT_STREQ("Agouti", texts[0]);
    EXPECT_STREQ("", texts[1]);
    EXPECT_STREQ("Self", texts[2]);
    EXPECT_STREQ("", texts[3]);
}

TEST(SetBrushColour, MinusOneIsHollowAndZeroIsBlackSolid)
{
    CBrush brush(RGB(10, 20, 30));
    LOGBRUSH logBrush{};
    SetBrushColour(brush, kHollowBrushColour);
    ASSERT_NE(0, brush.GetLogBrush(&logBrush));
    EXPECT_EQ(BS_NULL, logBrush.lbStyle);

    // 0 is a real colour, black, and must not be taken for "no brush". Setting it after the hollow
    // one also shows that the same brush can become solid again.
    SetBrushColour(brush, 0);
    ASSERT_NE(0, brush.GetLogBrush(&logBrush));
    EXPECT_EQ(BS_SOLID, logBrush.lbStyle);
    EXPECT_EQ(RGB(0, 0, 0), logBrush.lbColor);
}

TEST(ResetBitVector, EmptiesTheVectorWhichThenGrowsByItsOwnStep)
{
    CBitVector bits;
    bits.Create(5000, TRUE);
    bits.SetAll();
    ResetBitVector(bits);
    EXPECT_EQ(0u, bits.GetBitCount());
    EXPECT_EQ(0u, bits.GetWordCount());
    EXPECT_EQ(0u, bits.GetCapacity());
    EXPECT_EQ(nullptr, bits.GetWords());

    // 40 bits need 2 words, and the capacity is those 2 plus the vector's own slack. The first
    // word reads 0, so bits set before the reset do not come back.
    bits.SetSize(40);
    EXPECT_EQ(2u + CBitVector::kGrowthSlack, bits.GetCapacity());
    EXPECT_EQ(0u, bits.GetWords()[0]);
}

TEST(GetModuleBaseNameSafe, NamesTheProgramAndALoadedLibrary)
{
    char name[256] = {};
    ASSERT_GT(GetModuleBaseNameSafe(nullptr, name, sizeof name), 0u);
    EXPECT_STREQ("test_ui_views", name);

    Dl_info info{};
    // dladdr gives the load address of the library that holds fopen, which serves as its module
    // handle here.
    ASSERT_NE(0, dladdr(reinterpret_cast<void*>(&std::fopen), &info));
    const DWORD length = GetModuleBaseNameSafe(static_cast<HMODULE>(info.dli_fbase), name, sizeof name);
    ASSERT_GT(length, 0u);
    EXPECT_EQ(0, CString(name).Find("libc"));
    EXPECT_EQ(-1, CString(name).Find('/'));

    // A short buffer takes what fits and stays ended.
    EXPECT_EQ(3u, GetModuleBaseNameSafe(static_cast<HMODULE>(info.dli_fbase), name, 4));
    // Four bytes hold three characters and the ending zero, so the name is cut to "lib" and the
    // returned length is 3.
    EXPECT_STREQ("lib", name);
}

TEST(GetModuleBaseNameSafe, FailsCleanlyWithoutAnAnswer)
{
    char name[16] = "unchanged";
    errno = 0;
    // No module is loaded at address 16. The call returns 0 and must leave the caller's buffer as
    // it was.
    EXPECT_EQ(0u, GetModuleBaseNameSafe(reinterpret_cast<HMODULE>(std::uintptr_t(16)), name, sizeof name));
    EXPECT_EQ(ENOENT, errno);
    EXPECT_STREQ("unchanged", name);

    // Cleared again, so that EINVAL can come only from the call with a buffer of size 0.
    errno = 0;
    EXPECT_EQ(0u, GetModuleBaseNameSafe(nullptr, name, 0));
    EXPECT_EQ(EINVAL, errno);
}

} // namespace
