/*
 * Checks how the questions of a new installation turn into preferences. The first test applies
 * each combination of the two answers directly; the second runs the whole dialogue with hooks in
 * place of the message boxes. The hooks are plain functions, so answers and notes pass through the
 * two global lists, which must be filled or cleared before the run.
 */
#include "app/InstallationRun.h"

#include "persist/PreferenceValues.h"
#include "persist/SettingsGroups.h"
#include "persist/UserPrompts.h"
#include "platform/base/String.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<BOOL> g_answers;
std::vector<CString> g_told;

BOOL Answer(LPCTSTR, LPCTSTR, EAnswer)
{
    // Each question takes the next answer, so the list must hold one for every question asked.
    const BOOL answer = g_answers.front();
    g_answers.erase(g_answers.begin());
    return answer;
}

void Tell(LPCTSTR text)
{
    g_told.emplace_back(text);
}

TEST(InstallationRun, TheTwoAnswersChooseTheEntryWindows)
{
    struct Case
    {
        BOOL contacts, entry;
        BOOL mask, simpleContact, simpleAnimal;
    };
    // The field masks follow the first answer and the simple animal and showing windows the
    // second; the simple contact window needs No to both.
    for (const Case& c : {Case{FALSE, FALSE, FALSE, TRUE, TRUE}, Case{TRUE, FALSE, TRUE, FALSE, TRUE},
                          Case{FALSE, TRUE, FALSE, FALSE, FALSE}, Case{TRUE, TRUE, TRUE, FALSE, FALSE}}) {
        // Cleared on each pass, so that a TRUE left by the previous case cannot pass for this one.
        SettingsChanged = FALSE;
        ApplyInstallationAnswers(c.contacts, c.entry);
        EXPECT_EQ(MaskFieldsEnabled, c.mask) << c.contacts << c.entry;
        EXPECT_EQ(UseSimplifiedContactEntSheet, c.simpleContact) << c.contacts << c.entry;
        EXPECT_EQ(UseSimplifiedAnimalEntSheet, c.simpleAnimal) << c.contacts << c.entry;
        EXPECT_EQ(UseSimplifiedShowingEntSheet, c.simpleAnimal) << c.contacts << c.entry;
        EXPECT_TRUE(SettingsChanged);
    }
}

TEST(InstallationRun, AsksTwiceTellsAfterEachYesAndEndsWithTheSettingsSaved)
{
    g_answers = {TRUE, FALSE};
    g_told.clear();
    SetAskYesNoHook(Answer);
    SetShowInfoHook(Tell);
    RunInstallation();
    SetAskYesNoHook(nullptr);
    SetShowInfoHook(nullptr);
    EXPECT_TRUE(g_answers.empty());
    ASSERT_GE(g_told.size(), 2u) << "the note after the first Yes and the closing note";
    EXPECT_GE(g_told.front().Find("addresses"), 0);
    EXPECT_GE(g_told.back().Find("is set up"), 0);
    EXPECT_FALSE(SettingsChanged);
    EXPECT_TRUE(MaskFieldsEnabled);
    EXPECT_TRUE(UseSimplifiedAnimalEntSheet);
}

} // namespace
