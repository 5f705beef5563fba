/*
 * Checks how settings move between variables, dialogs and the profile, and how remembered prompt
 * answers are kept among them. Registered group callbacks run in order with direction 1 to load
 * and 0 to save; the callbacks here just record their calls in g_calls, and the question hook
 * records in g_questions. SettingsChanged, PromptAnswers, the group table and the hook are shared
 * by the whole process, so the fixture resets the table, the hook and the answers around each
 * test.
 */
#include "persist/SettingsGroups.h"

#include "persist/PromptAnswers.h"
#include "persist/UserPrompts.h"
#include "platform/base/AppProfile.h"
#include "tests/platform/base/TempSettingsFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// One text per callback run: the group's letter, the direction, and "+" if a context was passed.
// "A1" is group A loading without one.
std::vector<std::string> g_calls;

int GroupA(CObject* context, int direction)
{
    g_calls.push_back("A" + std::to_string(direction) + (context ? "+" : ""));
    return 0;
}

// Returns 1 where GroupA returns 0, so a test can tell that the callback's result is handed back.
int GroupB(CObject* context, int direction)
{
    g_calls.push_back("B" + std::to_string(direction) + (context ? "+" : ""));
    return 1;
}

std::vector<std::string> g_questions;
// SetUp() leaves this as it is, so a test that expects a question sets it first.
int g_answer = kAnswerYes;

// Stands in for the message box. The suggested default answer is ignored, so g_answer alone
// decides.
int Answer(LPCTSTR promptName, LPCTSTR text, EAnswer)
{
    g_questions.push_back(std::string(promptName) + "|" + text);
    return g_answer;
}

class SettingsGroups : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ResetSettingsGroupsForTests();
        g_calls.clear();
        g_questions.clear();
        // Without the hook a question is answered yes unseen, and g_questions would stay empty.
        SetAskYesNoCancelHook(Answer);
        AfxGetAppProfile().SetRegistryKey("Quilbo Ltd");
        AfxGetAppProfile().SetProfileName("Test");
        PromptAnswers.RemoveAll();
    }
    void TearDown() override
    {
        SetAskYesNoCancelHook(nullptr);
        ResetSettingsGroupsForTests();
        PromptAnswers.RemoveAll();
    }

    // As a member it is built before SetUp() and destroyed after TearDown(), so it is in place
    // whenever the fixture touches the profile.
    CTempSettingsFolder m_folder;
};

TEST_F(SettingsGroups, LoadingTwiceLoadsOnlyGroupsRegisteredSince)
{
    RegisterSettingsGroup(GroupA);
    ExchangeAllSettings(1);
    ExchangeAllSettings(1);
    RegisterSettingsGroup(GroupB);
    ExchangeAllSettings(1);
    ExchangeAllSettings(0);
    // The second load adds nothing and the third runs B alone, as A was already loaded. Saving has
    // no such memory and runs both.
    EXPECT_EQ((std::vector<std::string>{"A1", "B1", "A0", "B0"}), g_calls);
}

TEST_F(SettingsGroups, TheTableHoldsThirtyOneGroups)
{
    // The same callback may be registered repeatedly and takes a new slot each time.
    for (int i = 0; i < kMaxSettingsGroups; ++i)
        EXPECT_TRUE(RegisterSettingsGroup(GroupA));
    EXPECT_FALSE(RegisterSettingsGroup(GroupB));
    ExchangeAllSettings(0);
    // The refused GroupB would show here as one call too many.
    EXPECT_EQ(size_t(kMaxSettingsGroups), g_calls.size());
}

TEST_F(SettingsGroups, NothingChangedMeansNoQuestionAndNoSave)
{
    RegisterSettingsGroup(GroupA);
    // TRUE means the caller may go on, which holds with and without asking when nothing has
    // changed.
    for (BOOL ask : {TRUE, FALSE})
        EXPECT_TRUE(ConfirmSaveSettings(ask));
    EXPECT_TRUE(g_questions.empty());
    EXPECT_TRUE(g_calls.empty());
}

// No lets the caller go on but leaves the settings marked as changed; Cancel returns FALSE so that
// the caller stops.
TEST_F(SettingsGroups, TheAnswerDecidesWhetherChangedSettingsAreSaved)
{
    RegisterSettingsGroup(GroupA);
    const struct
    {
        BOOL m_bAsk;
        int m_nAnswer;
        BOOL m_bResult;
        bool m_bSaved;
    } cases[] = {
        {TRUE, kAnswerYes, TRUE, true},
        {TRUE, kAnswerNo, TRUE, false},
        {TRUE, kAnswerCancel, FALSE, false},
        {FALSE, kAnswerCancel, TRUE, true}, // closing the main window saves without asking
    };
    for (const auto& c : cases) {
        SettingsChanged = TRUE;
        g_calls.clear();
        g_questions.clear();
        g_answer = c.m_nAnswer;
        EXPECT_EQ(c.m_bResult, ConfirmSaveSettings(c.m_bAsk));
        EXPECT_EQ(c.m_bSaved, g_calls == std::vector<std::string>{"A0"});
        // Saving clears the flag; otherwise it stays set, so the question can come up again later.
        EXPECT_EQ(!c.m_bSaved, SettingsChanged == TRUE);
        // An ASSERT, because g_questions[0] is read below and must exist.
        ASSERT_EQ(c.m_bAsk ? 1u : 0u, g_questions.size());
        if (c.m_bAsk) {
            EXPECT_EQ(
                "PromptSaveSettings|Settings have been changed.\n\nDo you want to save the new settings "
                "permanently?",
                g_questions[0]);
        }
    }
}

TEST_F(SettingsGroups, WithoutAUserInterfaceTheQuestionIsAnsweredYes)
{
    SetAskYesNoCancelHook(nullptr);
    RegisterSettingsGroup(GroupA);
    SettingsChanged = TRUE;
    EXPECT_TRUE(ConfirmSaveSettings(TRUE));
    EXPECT_FALSE(SettingsChanged);
    EXPECT_EQ(std::vector<std::string>{"A0"}, g_calls);
}

TEST_F(SettingsGroups, ProfileSettingsLoadTheirDefaultAndSave)
{
    // 9 is neither the default nor a stored value, so whatever replaces it must have come from the
    // load.
    int flag = 9;
    ExchangeBoolSetting(nullptr, 1, "TipOfTheDay", "ShowAtStartup", 1, flag, nullptr);
    EXPECT_EQ(1, flag);
    // Saves 0, which differs from the default 1; reading 0 back proves that the entry was found.
    flag = 0;
    ExchangeBoolSetting(nullptr, 0, "TipOfTheDay", "ShowAtStartup", 1, flag, nullptr);
    flag = 9;
    ExchangeBoolSetting(nullptr, 1, "TipOfTheDay", "ShowAtStartup", 1, flag, nullptr);
    EXPECT_EQ(0, flag);

    // Larger than the highest int, 2147483647, so it has to be written and read as an unsigned
    // number.
    COLORREF colour = 0xFF000000;
    ProfileColour(nullptr, 0, "Preferences", "Highlight", 0, colour, nullptr);
    EXPECT_EQ("4278190080", AfxGetAppProfile().GetProfileString("Preferences", "Highlight"));
    colour = 0;
    ProfileColour(nullptr, 1, "Preferences", "Highlight", 0, colour, nullptr);
    EXPECT_EQ(0xFF000000u, colour);

    CString text;
    ExchangeTextSetting(nullptr, 1, "Preferences", "Name", "default", text, nullptr);
    EXPECT_EQ("default", text);

    CStringArray list, defaults;
    defaults.Add("d");
    ExchangeStringListSetting(nullptr, 1, "Preferences", "List", &defaults, list, nullptr);
    ASSERT_EQ(1, list.GetSize());
    list.Add("e");
    ExchangeStringListSetting(nullptr, 0, "Preferences", "List", &defaults, list, nullptr);
    // The leading 9 is the length of what follows "b,": the text "a2,2:1,de" has nine characters,
    // with both strings run together at its end.
    EXPECT_EQ("9,b,a2,2:1,de", AfxGetAppProfile().GetProfileString("Preferences", "List"));
    // Exchanging with the profile is no change by the user, so it leaves the flag alone.
    EXPECT_FALSE(SettingsChanged);
}

TEST_F(SettingsGroups, DialogValuesChangeSettingsOnlyWhenTheyDiffer)
{
    int setting = 3;
    int dialog = 0;
    int changed = 0;
    // With a dialog value given, direction 1 copies the setting to the dialog and 0 copies it
    // back. The first argument receives the mark for a change.
    ExchangeBoolSetting(&changed, 1, "S", "E", 0, setting, &dialog);
    EXPECT_EQ(3, dialog);
    ExchangeBoolSetting(&changed, 0, "S", "E", 0, setting, &dialog);
    EXPECT_EQ(0, changed);
    EXPECT_FALSE(SettingsChanged);

    dialog = 4;
    ExchangeBoolSetting(&changed, 0, "S", "E", 0, setting, &dialog);
    EXPECT_EQ(4, setting);
    EXPECT_EQ(1, changed);
    EXPECT_TRUE(SettingsChanged);
    // The changed flag is never cleared.
    ExchangeBoolSetting(&changed, 0, "S", "E", 0, setting, &dialog);
    EXPECT_EQ(1, changed);
    // Nothing reaches the profile from a dialog.
    EXPECT_EQ(-1, AfxGetAppProfile().GetProfileInt("S", "E", -1));
}

TEST_F(SettingsGroups, ASettingWithoutAnEntryChangesButIsNotPersisted)
{
    CString setting("old");
    CString dialog("new");
    int changed = 0;
    // A null entry name means there is no place in the profile, so the caller's mark is set but
    // SettingsChanged is not.
    ExchangeTextSetting(&changed, 0, "S", nullptr, "", setting, &dialog);
    EXPECT_EQ("new", setting);
    EXPECT_EQ(1, changed);
    EXPECT_FALSE(SettingsChanged);
}

TEST_F(SettingsGroups, SetHelpersCompareWholeValues)
{
    CStringArray setting, list;
    setting.Add("a");
    list.Add("A");
    // The comparison respects case, so "a" to "A" counts as a change. The last argument says
    // whether a change also sets SettingsChanged; here it doesn't.
    EXPECT_TRUE(SetStringListSetting(setting, list, FALSE));
    EXPECT_EQ("A", setting[0]);
    // The lists are equal by now, so even TRUE leaves SettingsChanged alone.
    EXPECT_FALSE(SetStringListSetting(setting, list, TRUE));
    EXPECT_FALSE(SettingsChanged);

    CNameValueMap map, other;
    map["a"] = 1;
    other["a"] = 1;
    EXPECT_FALSE(SetMapSetting(map, other, TRUE));
    other["a"] = 2;
    EXPECT_TRUE(SetMapSetting(map, other, TRUE));
    EXPECT_EQ(2, map["a"]);
    EXPECT_TRUE(SettingsChanged);
    other.RemoveAll();
    other["b"] = 2;
    // The map is replaced rather than merged: "a" goes and "b" is the one entry left.
    EXPECT_TRUE(SetMapSetting(map, other, FALSE));
    EXPECT_EQ(1, map.GetCount());

    DWORD word = 5;
    EXPECT_FALSE(SetIntSetting(word, DWORD(5), TRUE));
    CString text("Abc");
    EXPECT_TRUE(SetTextSetting(text, "abc", FALSE));
    // A null text is taken as the empty string.
    EXPECT_TRUE(SetTextSetting(text, nullptr, FALSE));
    EXPECT_EQ("", text);
}

TEST_F(SettingsGroups, PromptAnswersEncodeShownAndTheAnswer)
{
    RegisteredPrompt prompt{"BackupReminder", 0x124, 0}; // Yes/No, question icon, No the default
    // The stored number is the answer plus one, negative when the prompt is no longer shown: 6
    // becomes 7 or -7. The added one keeps the sign usable for an answer of 0.
    EXPECT_EQ(7, SetPromptAnswer(PromptAnswers, prompt, TRUE, 6));
    EXPECT_EQ(-7, SetPromptAnswer(PromptAnswers, prompt, FALSE, 6));
    BOOL shown = TRUE;
    int answer = 0;
    GetPromptAnswer(PromptAnswers, prompt, &shown, &answer);
    EXPECT_FALSE(shown);
    EXPECT_EQ(6, answer);
    // Either result may be left out by passing null.
    GetPromptAnswer(PromptAnswers, prompt, nullptr, nullptr);

    const RegisteredPrompt absent{"Other", 0x124, 0};
    // An absent entry reads as shown, with the prompt's default button as the answer: No (7) here,
    // Yes (6) for the next prompt.
    GetPromptAnswer(PromptAnswers, absent, &shown, &answer);
    EXPECT_TRUE(shown);
    EXPECT_EQ(7, answer);
    const RegisteredPrompt yesNoCancel{"Third", 0x23, 0};
    GetPromptAnswer(PromptAnswers, yesNoCancel, &shown, &answer);
    EXPECT_EQ(6, answer);

    // A value from the settings file at the edge of the range decodes without overflow.
    PromptAnswers["BackupReminder"] = int(0x80000000u);
    GetPromptAnswer(PromptAnswers, prompt, &shown, &answer);
    EXPECT_FALSE(shown);
    EXPECT_EQ(0x7FFFFFFF, answer);
}

TEST_F(SettingsGroups, OnlyARealChangeOfTheProcessAnswersMarksTheSettings)
{
    const RegisteredPrompt prompt{"P", 0x4, 0};
    CNameValueMap copy;
    // A change to a map other than PromptAnswers, such as a working copy, does not mark the
    // settings.
    SetPromptAnswer(copy, prompt, FALSE, 7);
    EXPECT_FALSE(SettingsChanged);
    // Shown with the default answer is what an absent entry already says.
    SetPromptAnswer(PromptAnswers, prompt, TRUE, 6);
    EXPECT_FALSE(SettingsChanged);
    SetPromptAnswer(PromptAnswers, prompt, TRUE, 7);
    EXPECT_TRUE(SettingsChanged);
}

TEST_F(SettingsGroups, TheAnswersAreOneMapInMessageBoxesSettings)
{
    PromptAnswers["BackupReminder"] = 1;
    ExchangeSettingsMessageBoxes(nullptr, 0);
    // 18 is the length of "1,BackupReminder=1", where the first 1 is the number of entries.
    EXPECT_EQ("18,b,1,BackupReminder=1", AfxGetAppProfile().GetProfileString("MessageBoxes", "Settings"));
    PromptAnswers.RemoveAll();
    ExchangeSettingsMessageBoxes(nullptr, 1);
    EXPECT_EQ(1, PromptAnswers["BackupReminder"]);
    AfxGetAppProfile().WriteProfileString("MessageBoxes", "Settings", "garbage");
    ExchangeSettingsMessageBoxes(nullptr, 1);
    // Text that can't be read empties the map, so the answer held before the load is gone too.
    EXPECT_EQ(0, PromptAnswers.GetCount());
}

// A question asked under a new name keeps what was remembered under its former one, unless the new name
// has a state of its own; the former name goes either way and the settings are written without it.
TEST_F(SettingsGroups, AnAnswerMovesFromAFormerNameOnce)
{
    PromptAnswers["PromptConfirmDelete-breed"] = -7;
    // The title prompt already has 7 under its new name, so this -8 is dropped; the breed prompt
    // has none and takes over -7.
    PromptAnswers["PromptConfirmDelete-cavy title"] = -8;
    PromptAnswers["PromptConfirmDeleteTitle"] = 7;
    SettingsChanged = FALSE;
    MovePromptAnswer("PromptConfirmDelete-breed", "PromptConfirmDeleteBreed");
    MovePromptAnswer("PromptConfirmDelete-cavy title", "PromptConfirmDeleteTitle");
    EXPECT_TRUE(SettingsChanged);
    ExchangeSettingsMessageBoxes(nullptr, 0);
    const CString written = AfxGetAppProfile().GetProfileString("MessageBoxes", "Settings");
    // The order of entries in the map is not fixed, so both orders are accepted; the length 56 is
    // the same either way.
    EXPECT_TRUE(written == "56,b,2,PromptConfirmDeleteTitle=7,PromptConfirmDeleteBreed=-7" ||
                written == "56,b,2,PromptConfirmDeleteBreed=-7,PromptConfirmDeleteTitle=7")
        << written.GetString();

    // Read once: moved again, nothing changes.
    SettingsChanged = FALSE;
    MovePromptAnswer("PromptConfirmDelete-breed", "PromptConfirmDeleteBreed");
    EXPECT_FALSE(SettingsChanged);
    EXPECT_EQ(PromptAnswers.GetCount(), 2);
}

// Runs without the fixture, so it clears g_calls itself. An exchanger without a callback returns
// 0.
TEST(SettingsExchanger, RunsItsCallbackOrNothing)
{
    CSettingsExchanger none;
    EXPECT_EQ(0, none.Exchange(nullptr, 1));
    CSettingsExchanger exchanger(GroupB);
    g_calls.clear();
    CStringArray page; // any object stands for the dialog
    EXPECT_EQ(1, exchanger.Exchange(&page, 0));
    EXPECT_EQ(std::vector<std::string>{"B0+"}, g_calls);
}

} // namespace
