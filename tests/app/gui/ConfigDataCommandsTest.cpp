// The configuration-data commands: their ids by kind, their menus and prompts, and which are enabled.

#include "app/gui/ConfigDataCommands.h"

#include "platform/base/CmdUI.h"
#include "platform/gui/Menu.h"
#include "resources/main_window.h"
#include "store/document/ConfigCategories.h"
#include "store/document/DatabaseDocument.h"
#include "tests/support/GuiTestSupport.h"
#include "tests/support/MessageRecorder.h"
#include "text/TermTable.h"
#include "ui/dialogs/MessageHelpers.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

// The prompts as the resources hold them, whatever an earlier case of the program installed.
class CUnsubstitutedStrings
{
public:
    // With no substituter in force, loaded texts keep their marks, such as ~Animal~, and can be
    // compared word for word. The destructor restores the saved one, also when a failed assertion
    // leaves the test early.
    CUnsubstitutedStrings() : m_saved(GetLoadedTextSubstituter()) { SetLoadedTextSubstituter(nullptr); }
    ~CUnsubstitutedStrings() { SetLoadedTextSubstituter(m_saved); }

private:
    LoadedTextSubstituter m_saved;
};

TEST(ConfigDataCommands, EachKindHasItsResetAndImportCommandsWithTheirPrompts)
{
    CUnsubstitutedStrings unsubstituted;
    struct Case
    {
        int nKind;
        UINT nReset;
        UINT nImport;
        const char* tooltip;
    };
    // The ids follow no simple rule: the import id is 51 below the reset id in the first four
    // rows, but 76 below in the last.
    const Case cases[] = {
        {0, 33055, 33004, "Reset All Configuration Data..."},
        {12, 33101, 33050, "Reset Label Sheet Types..."},
        {53, 33073, 33022, "Reset ~Animal~ Report Layouts..."},
        {40, 33078, 33027, "Reset Appointment/Task Record Text File Export Layouts..."},
        {86, 35183, 35107, "Reset Vet Record Report Layouts..."},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GetResetConfigDataCommand(c.nKind), c.nReset) << c.nKind;
        EXPECT_EQ(GetImportConfigDataCommand(c.nKind), c.nImport) << c.nKind;
        const CString prompt = LoadedString(c.nReset);
        // A prompt is the status bar's sentence, a line feed and the tooltip; the tooltip is what
        // follows the line feed.
        EXPECT_EQ(prompt.Mid(prompt.Find('\n') + 1), c.tooltip) << c.nKind;
    }
    EXPECT_EQ(LoadedString(33050),
              "Import label sheet types from another ~AppName~ database file\nImport Label "
              "Sheet Types...");

    // Shared by all kinds, so an id used twice is caught even between a reset and an import.
    std::set<UINT> ids;
    for (int kind = 0; kind < kConfigCategoryCount; ++kind) {
        for (const UINT id : {GetResetConfigDataCommand(kind), GetImportConfigDataCommand(kind)}) {
            BOOL isImport = FALSE;
            // The way back: each id must lead to the kind it was made from, and isImport must tell
            // which of the two commands it is.
            EXPECT_EQ(FindConfigDataKind(id, isImport), kind) << id;
            EXPECT_EQ(isImport, id == GetImportConfigDataCommand(kind));
            EXPECT_TRUE(ids.insert(id).second) << id << " twice";
            const CString prompt = LoadedString(id);
            // Both positions agree only when the first line feed is directly followed by the
            // command's word.
            EXPECT_EQ(prompt.Find(isImport ? "\nImport " : "\nReset "), prompt.Find('\n')) << id;
        }
    }
    BOOL isImport = FALSE;
    EXPECT_EQ(FindConfigDataKind(ID_FILE_NEW, isImport), -1);
}

// Every command of the menu tree under `menu`, with how often it is there; FALSE in `tidy` when a
// separator stands first, last or beside another.
void CollectCommands(CMenu& menu, std::map<UINT, int>& commands, bool& tidy)
{
    const int count = menu.GetMenuItemCount();
    // Starting as if a separator had gone before makes one in first place count as doubled.
    bool lastWasSeparator = true;
    for (int i = 0; i < count; ++i) {
        // A submenu is gone through with the same map, so a command is counted over the whole
        // tree. It also stands between separators as an ordinary item does.
        if (CMenu* sub = menu.GetSubMenu(i)) {
            CollectCommands(*sub, commands, tidy);
            lastWasSeparator = false;
            continue;
        }
        const UINT id = menu.GetMenuItemID(i);
        const bool separator = id == 0;
        if (separator && lastWasSeparator) tidy = false;
        lastWasSeparator = separator;
        if (!separator) ++commands[id];
    }
    // An empty menu is excepted, as the flag still has its starting value there.
    if (count > 0 && lastWasSeparator) tidy = false;
}

TEST(ConfigDataCommands, BothMenuTreesHoldEveryCommandOnce)
{
    CMenu menu;
    ASSERT_TRUE(menu.LoadMenu(IDR_MAIN_MENU));
    std::map<UINT, int> commands;
    bool tidy = true;
    CollectCommands(menu, commands, tidy);
    EXPECT_TRUE(tidy) << "no separator first, last or doubled";
    for (int kind = 0; kind < kConfigCategoryCount; ++kind) {
        // Looking up an id the menus lack yields 0, so a missing command fails here just as a
        // doubled one does.
        EXPECT_EQ(commands[GetResetConfigDataCommand(kind)], 1) << kind;
        EXPECT_EQ(commands[GetImportConfigDataCommand(kind)], 1) << kind;
    }
    CString text;
    menu.GetMenuString(33101, text, MF_BYCOMMAND);
    EXPECT_EQ(text, "Label Sheet Types...");
}

// Remembers whether the update enabled the item.
class CEnableState : public CCmdUI
{
public:
    void Enable(BOOL bOn) override { m_bEnabled = bOn; }
    // Starts as neither TRUE nor FALSE, so an update that never calls Enable fails the comparison
    // with either.
    BOOL m_bEnabled = -1;
};

TEST(ConfigDataCommands, HtmlKindsOfRecordTypesWithoutHtmlFormsAreDisabledInBothTrees)
{
    CDatabaseDocument document;
    // The HTML form templates and forms (offsets 6 and 10) of each block, in block order.
    const bool hasHtml[9] = {false, false, true, false, true, false, false, true, false};
    for (int block = 0; block < 9; ++block) {
        for (const int offset : {6, 10}) {
            // Each block has the same layout, so a kind is found from the block's start plus the
            // offset: block 2 with offset 6 gives the form templates of the third block, which has
            // HTML.
            const int kind = kFirstBlockCategory + block * kCategoryBlockSize + offset;
            for (const UINT id : {GetResetConfigDataCommand(kind), GetImportConfigDataCommand(kind)}) {
                CEnableState state;
                state.m_nID = id;
                // Asserted, since the state means something only if the command was routed.
                ASSERT_TRUE(RouteConfigDataCommand(document, id, int(CN_UPDATE_COMMAND_UI), &state));
                EXPECT_EQ(state.m_bEnabled, hasHtml[block] ? TRUE : FALSE) << kind << " " << id;
            }
        }
    }
    CEnableState state;
    state.m_nID = 33101;
    ASSERT_TRUE(RouteConfigDataCommand(document, 33101, int(CN_UPDATE_COMMAND_UI), &state));
    EXPECT_TRUE(state.m_bEnabled);
    // A command that belongs to no configuration kind is reported as not handled.
    EXPECT_FALSE(RouteConfigDataCommand(document, ID_FILE_NEW, int(CN_UPDATE_COMMAND_UI), &state));
}

TEST(ConfigDataCommands, AskingWhetherACommandHasAHandlerRunsNothing)
{
    CDatabaseDocument document;
    CMessageRecorder messages(IDNO);
    for (const UINT id : {GetResetConfigDataCommand(12), GetImportConfigDataCommand(12)}) {
        AFX_CMDHANDLERINFO info{nullptr};
        // Given a handler info, routing only answers whether there is a handler, as in MFC, and
        // must not carry the command out.
        EXPECT_TRUE(RouteConfigDataCommand(document, id, int(CN_COMMAND), nullptr, &info)) << id;
    }
    EXPECT_TRUE(messages.Messages().empty()) << "no question of a reset, no file chooser of an import";
    EXPECT_FALSE(document.IsModified());
    // Run, the reset asks first.
    EXPECT_TRUE(RouteConfigDataCommand(document, GetResetConfigDataCommand(12), int(CN_COMMAND), nullptr));
    // The list was empty before, so this one message is the reset's question.
    EXPECT_EQ(messages.Messages().size(), 1u);
}

} // namespace
