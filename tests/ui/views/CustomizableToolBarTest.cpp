// The customisable toolbar: tidying separators, Reset, the dialog's answers and the saved arrangement.

#include "ui/views/CustomizableToolBar.h"

#include "platform/base/Resource.h"
#include "resources/controls.h"
#include "tests/support/GuiTestSupport.h"
#include "tests/support/ModalDialogs.h"
#include "tests/support/ScriptBlob.h"
#include "tests/ui/views/ViewTestFrame.h"
#include "ui/controls/gui/MenuCommandRegistry.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

constexpr UINT kToolOpen = 41001;
constexpr UINT kToolSave = 41002;
constexpr UINT kToolPrint = 41003;
constexpr UINT kToolFind = 41004;
// No menu script in these tests gives this id a text, so it stands for a button whose name comes
// out empty.
constexpr UINT kToolNoText = 41005;
const char kToolStateKey[] = "Software\\Pellidor Tests\\Toolbar";

// Positions matter to the tests: 0 Open, 1 Save, 3 Print, 4 Find and 6 the button without text,
// with separators at 2 and 5. The third value is the button's own data, which is 7 for the
// drop-down and 0 elsewhere.
const ToolbarButtonDef kToolDefs[] = {
    {kToolOpen, TBSTYLE_BUTTON, 0},    {kToolSave, TBSTYLE_BUTTON, 0}, {0, TBSTYLE_SEP, 0},
    {kToolPrint, TBSTYLE_DROPDOWN, 7}, {kToolFind, TBSTYLE_BUTTON, 0}, {0, TBSTYLE_SEP, 0},
    {kToolNoText, TBSTYLE_BUTTON, 0},
};

// Reads the bar from left to right into a list of command ids, in which a separator appears as 0,
// so that a whole arrangement can be compared at once.
std::vector<int> Commands(const CToolBar& bar)
{
    std::vector<int> ids;
    for (int i = 0; i < bar.GetButtonCount(); ++i) {
        TBBUTTON button;
        bar.GetButton(i, button);
        ids.push_back(button.idCommand);
    }
    return ids;
}

// Empties the bar from the front, then appends one button for each id. Just idCommand is filled
// in, so a separator made here is known by its id 0 and not by TBSTYLE_SEP. It also works on a bar
// that has no window.
void SetCommands(CToolBar& bar, const std::vector<int>& ids)
{
    while (bar.GetButtonCount() > 0)
        bar.DeleteButton(0);
    for (int id : ids) {
        TBBUTTON button;
        button.idCommand = id;
        bar.InsertButton(bar.GetButtonCount(), button);
    }
}

TEST(CustomizableToolBar, RemoveExtraSeparatorsKeepsOneBetweenButtonsAndATrailingOne)
{
    struct Case
    {
        std::vector<int> before;
        std::vector<int> after;
    };
    // Leading separators go, a run between buttons shrinks to one and a trailing run keeps one:
    // {0, 0, 1} becomes {1}, while {1, 0, 0} becomes {1, 0}. An empty bar stays empty.
    const Case cases[] = {
        {{0, 1, 2}, {1, 2}}, {{1, 0, 0, 2}, {1, 0, 2}}, {{1, 2, 0}, {1, 2, 0}},
        {{0, 0, 1}, {1}},    {{1, 0, 0}, {1, 0}},       {{}, {}},
    };
    for (const Case& c : cases) {
        CCustomizableToolBar bar;
        SetCommands(bar, c.before);
        bar.RemoveExtraSeparators();
        EXPECT_EQ(c.after, Commands(bar));
    }
}

TEST(CustomizableToolBar, ButtonsNumberTheirImagesAndResetRestoresAllButTheHidden)
{
    CViewTestFrame frame;
    CCustomizableToolBar bar;
    ASSERT_TRUE(bar.Create(frame.Get()));
    bar.SetButtons(kToolDefs, int(std::size(kToolDefs)));
    // Images are numbered over the real buttons, skipping separators. Print is entry 3 but the
    // third button, so it gets image 2; entry 6 has two separators before it and gets image 4.
    EXPECT_EQ(2, bar.m_pButtons[3].iBitmap);
    EXPECT_EQ(0, bar.m_pButtons[2].iBitmap);
    EXPECT_EQ(4, bar.m_pButtons[6].iBitmap);
    EXPECT_EQ(7u, bar.m_pButtons[3].dwData);
    EXPECT_EQ(0u, bar.m_pButtons[4].dwData);

    // The 0 in the middle is a separator's id and is dropped, so three ids go in and two are kept.
    const UINT hidden[] = {kToolFind, 0, kToolOpen};
    bar.SetHiddenCommands(hidden, 3);
    EXPECT_EQ(2, bar.m_hiddenCommands.GetSize());
    // Cut down to one button first, so that the list after Reset can come from nothing but the
    // definitions.
    SetCommands(bar, {int(kToolNoText)});
    bar.Reset();
    // Open and Find are left out as hidden. Both separators survive because each still has a
    // button on either side.
    EXPECT_EQ((std::vector<int>{int(kToolSave), 0, int(kToolPrint), 0, int(kToolNoText)}), Commands(bar));

    // A drop-down button already shown takes its style and data when the buttons are given again.
    bar.SetButtons(kToolDefs, int(std::size(kToolDefs)));
    TBBUTTON print;
    ASSERT_TRUE(bar.GetButton(bar.CommandToIndex(kToolPrint), print));
    EXPECT_TRUE(print.fsStyle & TBSTYLE_DROPDOWN);
    EXPECT_EQ(7u, print.dwData);
    // The program's button pictures stand in for a toolbar bitmap, for eyes: the calendar, the
    // calculator and the colour picker, as the strip's first images are blank.
    EXPECT_TRUE(bar.LoadBitmap(IDB_BUTTON_IMAGES));
    const int standIns[] = {7, 25, 26};
    for (int i = 0, shown = 0; i < bar.GetButtonCount(); ++i) {
        TBBUTTON button;
        if (!bar.GetButton(i, button) || (button.fsStyle & TBSTYLE_SEP)) continue;
        button.iBitmap = standIns[shown++ % std::size(standIns)];
        bar.SetButton(i, button);
    }
    SaveShot(&bar, "customizable_toolbar");
}

TEST(CustomizableToolBar, DialogAnswersNamesAndRefusesChangesWhileFloating)
{
    // The ids in the script have to equal kToolOpen and kToolSave, since the bar finds a button's
    // name through the registered menu text of its command.
    const std::string script = "3300 MENU\nBEGIN\n    POPUP \"&File\"\n    BEGIN\n"
                               "        MENUITEM \"&Open...\\tCtrl+O\", 41001\n"
                               "        MENUITEM \"Sa&ve\", 41002\n"
                               "    END\nEND\n";
    const std::vector<unsigned char> blob = CompileScriptToBlob(script);
    const CResourceModule module(blob.data(), blob.size());
    ASSERT_TRUE(RegisterMenuTexts(3300, module.GetHandle()));

    CCustomizableToolBar bar;
    bar.SetButtons(kToolDefs, int(std::size(kToolDefs)));
    TBBUTTON button;
    CString name;
    ASSERT_TRUE(bar.GetButtonInfo(0, button, name));
    // The name is the menu text without its ampersand and without the tab and shortcut after it;
    // the dots stay. "&Open...\tCtrl+O" gives "Open...".
    EXPECT_STREQ("Open...", name);
    ASSERT_TRUE(bar.GetButtonInfo(1, button, name));
    EXPECT_STREQ("Save", name);
    // The index counts through the definitions, separators included. A command without a menu text
    // is still a valid entry and succeeds with an empty name; 7 and -1 lie outside the seven
    // entries and fail.
    ASSERT_TRUE(bar.GetButtonInfo(6, button, name));
    EXPECT_EQ(int(kToolNoText), button.idCommand);
    EXPECT_STREQ("", name);
    EXPECT_FALSE(bar.GetButtonInfo(7, button, name));
    EXPECT_FALSE(bar.GetButtonInfo(-1, button, name));

    EXPECT_TRUE(bar.QueryInsert());
    EXPECT_TRUE(bar.QueryDelete());
    bar.m_bFloating = TRUE;
    EXPECT_FALSE(bar.QueryInsert());
    EXPECT_FALSE(bar.QueryDelete());
}

TEST(CustomizableToolBar, CustomisingNoticesAreAnsweredByTheBar)
{
    const std::string script = "3301 MENU\nBEGIN\n    POPUP \"&File\"\n    BEGIN\n"
                               "        MENUITEM \"&Open...\\tCtrl+O\", 41001\n"
                               "    END\nEND\n";
    const std::vector<unsigned char> blob = CompileScriptToBlob(script);
    const CResourceModule module(blob.data(), blob.size());
    ASSERT_TRUE(RegisterMenuTexts(3301, module.GetHandle()));
    CViewTestFrame frame;
    CCustomizableToolBar bar;
    ASSERT_TRUE(bar.Create(frame.Get()));
    bar.SetButtons(kToolDefs, int(std::size(kToolDefs)));

    // The name is cut to the caller's buffer, its last byte the terminating zero.
    char text[5] = "xxxx";
    NMTOOLBAR notify{};
    notify.iItem = 0;
    notify.pszText = text;
    notify.cchText = int(sizeof(text));
    EXPECT_TRUE(bar.NotifyCustomize(TBN_GETBUTTONINFO, notify));
    EXPECT_EQ(int(kToolOpen), notify.tbButton.idCommand);
    // Five bytes hold four characters and the zero, so "Open..." is cut to "Open".
    EXPECT_STREQ("Open", text);
    notify.iItem = int(std::size(kToolDefs));
    EXPECT_FALSE(bar.NotifyCustomize(TBN_GETBUTTONINFO, notify));

    // The notice still carries the index 7, past the last definition, yet inserting is allowed:
    // the answer turns on whether the bar floats.
    EXPECT_TRUE(bar.NotifyCustomize(TBN_QUERYINSERT, notify));
    bar.m_bFloating = TRUE;
    EXPECT_FALSE(bar.NotifyCustomize(TBN_QUERYINSERT, notify));
    EXPECT_FALSE(bar.NotifyCustomize(TBN_QUERYDELETE, notify));

    // The end of customising tidies the bar as RemoveExtraSeparators does: the leading separator
    // goes and the two at the end become one.
    SetCommands(bar, {0, int(kToolSave), 0, 0});
    bar.NotifyCustomize(TBN_ENDADJUST, notify);
    EXPECT_EQ((std::vector<int>{int(kToolSave), 0}), Commands(bar));
    bar.NotifyCustomize(TBN_RESET, notify);
    // No commands are hidden here, so all seven definitions come back. The bar is still marked as
    // floating, which does not stop a reset.
    EXPECT_EQ(int(std::size(kToolDefs)), bar.GetButtonCount());
}

TEST(CustomizableToolBar, SavedArrangementIsOurTextAndNeverTrusted)
{
    CCustomizableToolBar bar;
    bar.SetButtons(kToolDefs, int(std::size(kToolDefs)));
    SetCommands(bar, {int(kToolSave), 0, int(kToolPrint)});
    EXPECT_STREQ("41002,0,41003", bar.FormatState());

    std::vector<TBBUTTON> buttons;
    // Entries that match no definition are skipped without failing the rest: the unknown 99999,
    // the word abc and the negative id. In particular abc does not turn into a separator, and the
    // comma at the end adds no entry.
    ASSERT_TRUE(bar.ParseState("41004,0,99999,abc,-41001,41001,", buttons));
    ASSERT_EQ(3u, buttons.size());
    EXPECT_EQ(int(kToolFind), buttons[0].idCommand);
    // The text holds ids alone, so the image comes from the definitions: Find is the fourth real
    // button and has image 3.
    EXPECT_EQ(3, buttons[0].iBitmap);
    EXPECT_EQ(0, buttons[1].idCommand);
    EXPECT_EQ(int(kToolOpen), buttons[2].idCommand);

    // A list longer than any we write is not ours.
    CString overLong;
    for (int i = 0; i < 100; ++i)
        overLong += "0,";
    EXPECT_FALSE(bar.ParseState(overLong, buttons));
    // The vector still held three buttons from the call before; a refused text must leave none of
    // them behind.
    EXPECT_TRUE(buttons.empty());
}

TEST(CustomizableToolBar, ArrangementIsSavedWithTheToolbarAndRestored)
{
    // A settings store of this test's own, empty at the start.
    QTemporaryDir settings;
    ASSERT_TRUE(settings.isValid());
    SetSettingsFolderForTests(CString::FromUtf8(settings.path().toStdString()));
    CViewTestFrame frame;
    HKEY key = nullptr;
    {
        // Without a storage key nothing is written.
        CCustomizableToolBar bar;
        ASSERT_TRUE(bar.Create(frame.Get()));
        bar.SetButtons(kToolDefs, int(std::size(kToolDefs)));
        SetCommands(bar, {int(kToolSave)});
        // Destroying the window is the moment of saving, so this would write the arrangement if a
        // storage key had been set.
        bar.DestroyWindow();
        // Opening the key has to fail, as even an empty key would show that something was written.
        EXPECT_NE(ERROR_SUCCESS, RegOpenKeyEx(HKEY_CURRENT_USER, kToolStateKey, 0, KEY_QUERY_VALUE, &key));
    }
    {
        CCustomizableToolBar bar;
        ASSERT_TRUE(bar.Create(frame.Get()));
        bar.SetButtons(kToolDefs, int(std::size(kToolDefs)));
        bar.SetStateStorage(kToolStateKey, "Toolbar");
        SetCommands(bar, {int(kToolPrint), 0, int(kToolOpen)});
        bar.DestroyWindow();
    }
    CCustomizableToolBar restored;
    // The definitions and the storage place are set before RestoreState, which needs both: one to
    // turn ids into buttons, the other to find the text. This bar has no window.
    restored.SetButtons(kToolDefs, int(std::size(kToolDefs)));
    restored.SetStateStorage(kToolStateKey, "Toolbar");
    ASSERT_TRUE(restored.RestoreState());
    EXPECT_EQ((std::vector<int>{int(kToolPrint), 0, int(kToolOpen)}), Commands(restored));

    // Nothing was saved under this name. The failed restore must leave the three buttons already
    // on the bar alone.
    restored.SetStateStorage(kToolStateKey, "Toolbar2");
    EXPECT_FALSE(restored.RestoreState());
    EXPECT_EQ(3, restored.GetButtonCount());
    // Called before the QTemporaryDir goes out of scope and deletes its folder.
    SetSettingsFolderForTests(nullptr);
}

} // namespace
