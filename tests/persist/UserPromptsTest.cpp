// The questions of the lower layers without a user interface, and the default each carries to one.

#include "persist/UserPrompts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<EAnswer> g_defaults;

BOOL RecordYesNo(LPCTSTR, LPCTSTR, EAnswer defaultAnswer)
{
    g_defaults.push_back(defaultAnswer);
    return TRUE;
}

std::vector<std::string> g_shown;

void RecordShown(LPCTSTR promptName, LPCTSTR text)
{
    g_shown.push_back(std::string(promptName) + ": " + text);
}

void RecordShownUtf8(LPCTSTR promptName, const std::string& text)
{
    g_shown.push_back(std::string(promptName) + " (UTF-8): " + text);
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

// A notice in UTF-8 reaches a hook of its own whole; without one, the notice hook in the program's letters.
TEST(UserPrompts, AUtf8NoticeFallsBackToTheWindows1252Hook)
{
    const std::string text = "'Z\xC3\xBCrich', '\xF0\x9F\x90\xB9'";
    g_shown.clear();
    SetShowPromptedInfoHook(RecordShown);
    UserShowPromptedInfoUtf8("FinalImportStats", text);
    SetShowPromptedInfoUtf8Hook(RecordShownUtf8);
    UserShowPromptedInfoUtf8("FinalImportStats", text);
    SetShowPromptedInfoUtf8Hook(nullptr);
    SetShowPromptedInfoHook(nullptr);
    EXPECT_EQ(g_shown, (std::vector<std::string>{"FinalImportStats: 'Z\xFCrich', '?'",
                                                 "FinalImportStats (UTF-8): " + text}));
}
