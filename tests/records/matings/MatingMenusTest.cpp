/*
 * Checks which commands matings and trial matings add to their menus, and in what order. A
 * recording menu stands in for a real one: the records append to it through the CRecordMenu
 * interface, and the tests then compare the collected texts. Records made on the spot are enough,
 * with no database behind them.
 */
#include "records/matings/MatingRecord.h"
#include "records/matings/TrialMatingRecord.h"
#include "resources/matings.h"
#include "store/records/RecordCommandTable.h"
#include "store/records/RecordMenu.h"
#include "text/TermTable.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// A menu that keeps its items as texts: "-" a separator, a command's id, a popup's caption with its
// image command in brackets; the popups' items beside.
class CMatingMenuRecorder : public CRecordMenu
{
public:
    int GetItemCount() const override { return int(items.size()); }
    void AppendSeparator() override { items.push_back("-"); }
    void AppendCommand(UINT nId, UINT, LPCTSTR) override { items.push_back(std::to_string(nId)); }
    std::unique_ptr<CRecordMenu> CreatePopup() override { return std::make_unique<CMatingMenuRecorder>(); }
    // The cast relies on the popup having come from CreatePopup above. Its items are copied
    // because the popup itself is destroyed when this call returns.
    void AppendPopup(std::unique_ptr<CRecordMenu> popup, LPCTSTR caption, int imageCommand) override
    {
        items.push_back(std::string(caption) + " [" + std::to_string(imageCommand) + "]");
        popups.push_back(static_cast<CMatingMenuRecorder&>(*popup).items);
    }
    std::vector<std::string> items;
    std::vector<std::vector<std::string>> popups;
};

using Items = std::vector<std::string>;

TEST(MatingMenus, TheTrialMatingsMainLinkAndTagItems)
{
    CTrialMatingRecord trial;
    CRecordCommandTable table;
    CMatingMenuRecorder menu, advanced, dataEntry;
    trial.AddMainMenuCommands(menu, advanced, table);
    // A trial mating adds nothing to the main menu itself, only to the advanced one.
    EXPECT_TRUE(menu.items.empty());
    EXPECT_EQ(advanced.items, (Items{"-", "35289"}));

    CMatingMenuRecorder linkMenu, linkAdvanced;
    trial.AddLinkMenuCommands(linkMenu, dataEntry, linkAdvanced, table);
    const std::string father(SubstitutedTerms("~Father~")), mother(SubstitutedTerms("~Mother~"));
    EXPECT_EQ(linkAdvanced.items, (Items{"-", father + " [35248]", mother + " [35247]"}));
    // The popups are numbered apart from the items: popup 0 is the father's although his caption
    // is item 1, after the separator.
    EXPECT_EQ(linkAdvanced.popups[0], (Items{"35318", "35319", "35320"}));
    EXPECT_EQ(linkAdvanced.popups[1], (Items{"35321", "35322", "35323"}));
    // Only the end of this menu is checked: it must close with a separator, whatever comes before.
    EXPECT_EQ(linkMenu.items.back(), "-");

    CMatingMenuRecorder tagMenu, tagAdvanced;
    trial.AddTagMenuCommands(tagMenu, tagAdvanced, table);
    EXPECT_EQ(tagAdvanced.items, (Items{"-", "35261", "35262"}));
    EXPECT_EQ(tagMenu.items.back(), "-");

    CMatingMenuRecorder matingMain, matingAdvanced;
    CMatingRecord().AddMainMenuCommands(matingMain, matingAdvanced, table);
    EXPECT_EQ(matingMain.items, (Items{"35234", "-"}));
    EXPECT_EQ(matingAdvanced.items, (Items{"-", "35289"}));
}

} // namespace
