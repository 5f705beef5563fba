/*
 * Exercises the expansion of "?Name" references to other items in a prompt box, and of "?$" words
 * for the output mode. A plain run takes the text from the item's source, while the resolve phase
 * takes only the stored value of resolved items and fails if one is still open.
 */
#include "merge/MergeDataSource.h"

#include "tests/merge/MergeSourceFixtures.h"

#include <gtest/gtest.h>

namespace {
CString Expanded(const char* text, CPromptBox& box, DWORD flags)
{
    SMergeEvaluation eval;
    eval.pBox = &box;
    eval.flags = flags;
    CString result;
    EXPECT_TRUE(CMergeDataSource::ExpandItemReferences(text, eval, result)) << text;
    return result;
}
} // namespace

TEST(ItemReferences, ItemsAndTheOutputModeAreReplacedAndOtherQuestionMarksStay)
{
    CPromptBox box;
    box.Add("Price", "12.50");
    const struct
    {
        const char* text;
        DWORD flags;
        const char* expanded;
    } cases[] = {
        {"?Price?$print", kEvalPrint, "12.501"},
        {"?Price?$print", kEvalDisplay, "12.500"},
        {"?$PRINT/?$Display", kEvalDisplay, "0/1"},
        {"?$other", 0, "?other"},
        {"? x", 0, "? x"},
        {"?7x", 0, "?7x"},
        {"?Nobody here", 0, "?Nobody here"},
        {"(?Price)", 0, "(12.50)"},
        {"?", 0, "?"},
        {"", 0, ""},
        {"no references", 0, "no references"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.expanded, Expanded(c.text, box, c.flags)) << c.text;
}

TEST(ItemReferences, FlagGraphicItemsGiveZeroOnlyForFalse)
{
    CPromptBox box;
    CPromptItem& flag = box.Add("Paid", "");
    flag.m_nRendition = kRenditionFlagGraphic;
    // State 2, not given, expands to "1" just as true does.
    for (const auto& [state, text] : {std::pair{0, "0"}, {1, "1"}, {2, "1"}}) {
        flag.m_source.m_nFlagValue = state;
        EXPECT_EQ(text, Expanded("?Paid", box, 0)) << state;
    }
}

TEST(ItemReferences, ResolvePhaseUsesResolvedValuesAndFailsOnOthers)
{
    CPromptBox box;
    CPromptItem& price = box.Add("Price", "from its kind");
    price.m_strValue = "resolved";
    SMergeEvaluation eval;
    eval.pBox = &box;
    eval.flags = kEvalResolve;
    CString result = "untouched";
    EXPECT_FALSE(CMergeDataSource::ExpandItemReferences("Cost ?Price", eval, result));
    price.m_bResolved = TRUE;
    ASSERT_TRUE(CMergeDataSource::ExpandItemReferences("Cost ?Price", eval, result));
    EXPECT_EQ("Cost resolved", result);
    // The evaluation count stays 0 because the stored value was used and the source was not run.
    EXPECT_EQ(0, price.m_source.m_nEvaluated);
}

TEST(ItemReferences, ACircleOfReferencesStopsAtTheSecondLevel)
{
    CPromptBox box;
    CPromptItem& a = box.Add("A", "A[?B]");
    box.Add("B", "B(?A)");
    SMergeEvaluation eval;
    eval.pBox = &box;
    eval.strItemId = "A";
    int flagValue = kMergeFlagNotGiven;
    CString text;
    a.m_source.Evaluate(eval, flagValue, text);
    // A expands ?B, B expands ?A, and A is busy by then, so the inner reference is empty and the
    // result is "A[B()]". The refused second entry is not counted, and the busy count returns to
    // 0.
    EXPECT_EQ("A[B()]", text);
    EXPECT_EQ(1, a.m_source.m_nEvaluated);
    EXPECT_EQ(0, a.m_source.m_nBusy);
}
