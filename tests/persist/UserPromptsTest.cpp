// The questions of the lower layers without a user interface, and the default each carries to one.

#include "persist/UserPrompts.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<EAnswer> g_defaults;

BOOL RecordYesNo(LPCTSTR, LPCTSTR, EAnswer defaultAnswer)
{
    g_defaults.push_back(defaultAnswer);
    return TRUE;
}

} // namespace

TEST(UserPrompts, WithoutAUserInterfaceYesNoAnswersNoAndYesNoCancelItsDefault)
{
    SetAskYesNoHook(nullptr);
    SetAskYesNoCancelHook(nullptr);
    for (const EAnswer start : {EAnswer::yes, EAnswer::no}) {
        EXPECT_FALSE(UserAskYesNo("Overwrite the backup?", start)) << "nothing is done that nobody agreed to";
        EXPECT_FALSE(UserAskPromptedYesNo("WarnOnLengthySearch", "Search every record?", start));
    }
    for (const EAnswer start : {EAnswer::yes, EAnswer::no, EAnswer::cancel})
        EXPECT_EQ(UserAskYesNoCancel(nullptr, "Reset your own templates too?", start), int(start));
}

TEST(UserPrompts, AYesNoQuestionReachesItsHookWithYesOrNo)
{
    SetAskYesNoHook(RecordYesNo);
    g_defaults.clear();
    UserAskYesNo("Overwrite?", EAnswer::no);
    UserAskYesNo("Accept?", EAnswer::yes);
    UserAskPromptedYesNo("WarnOnLengthySearch", "Search?", EAnswer::cancel); // no Cancel to start on
    SetAskYesNoHook(nullptr);
    EXPECT_EQ(g_defaults, (std::vector<EAnswer>{EAnswer::no, EAnswer::yes, EAnswer::no}));
}
