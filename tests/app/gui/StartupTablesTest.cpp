/*
 * Checks two sets of tables that start-up fills: the filter that turns commands off in design
 * mode, and the pictures that menu commands borrow from others. Both are looked up by plain
 * command number.
 */
#include "app/gui/StartupTables.h"

#include "forms/designer/gui/DocFormDesignMode.h"
#include "ui/controls/gui/MenuCommandRegistry.h"
#include "ui/dialogs/CommandFilter.h"
#include "ui/lists/gui/RecordListWnd.h"

#include <gtest/gtest.h>

namespace {

BOOL g_tablesDesigning = FALSE;

TEST(StartupTables, DesignModeDisablesItsCommandsOnlyWhileAFormIsDesigned)
{
    InstallDesignModeFilter();
    InstallDesignModeFilter();
    int listed = 0;
    // Counts command ids rather than filters, so an id counts once although the filter was
    // installed twice.
    for (UINT id = 1; id < 65536; ++id) {
        const CCommandFilter* filter = FindCommandFilter(id);
        if (filter && filter->HasId(id)) ++listed;
    }
    EXPECT_EQ(listed, 440);
    CCommandFilter* filter = FindCommandFilter(33211);
    ASSERT_NE(filter, nullptr);
    EXPECT_EQ(FindCommandFilter(33011), nullptr);
    EXPECT_NE(FindCommandFilter(57665), nullptr);
    // The query reads the variable at each call, so changing it alters the filter's answer without
    // another installation.
    SetFormDesignModeQuery([]() -> BOOL { return g_tablesDesigning; });
    EXPECT_TRUE(filter->IsEnabled(33211));
    g_tablesDesigning = TRUE;
    EXPECT_FALSE(filter->IsEnabled(33211));
    g_tablesDesigning = FALSE;
    // The designer's own query back: the program's start-up installs it once for the whole process, and
    // the cases that follow run on it.
    InstallDocFormDesignModeQuery();
}

TEST(StartupTables, MenuCommandsBorrowTheirImages)
{
    RegisterMenuImageTables();
    UINT image = 0;
    ASSERT_TRUE(LookupImageAlias(35188, image));
    EXPECT_EQ(image, 35224u);
    ASSERT_TRUE(LookupImageAlias(35284, image));
    EXPECT_EQ(image, 35280u) << "the last of the first table";
    ASSERT_TRUE(LookupSubmenuImage(35292, image));
    EXPECT_EQ(image, 33270u) << "the last of the second table";
    // A command that design mode filters still has no borrowed picture.
    EXPECT_FALSE(LookupImageAlias(33211, image));
}

} // namespace
