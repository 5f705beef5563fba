/*
 * Checks the list commands without opening a dialog. CheckListItem can add a name the list lacks
 * and EditListItem runs an item's editor; both return true only for a real change. A subclass
 * counts the reported changes, and a plain function stands in for the VAT editor.
 */
#include "ui/config/gui/NamedListCommands.h"

#include "tests/support/MessageRecorder.h"
#include "store/namedlists/NameListKinds.h"
#include "store/namedlists/VatCodeItem.h"
#include "store/namedlists/VatCodeKind.h"

#include <gtest/gtest.h>

namespace {

// Counts the changes the commands report.
class CCountedStatuses : public CShowStatusKind
{
public:
    void SetModified(LPARAM context) override
    {
        // Does not call the base, so a change is only noted here, with the context the command
        // passed on.
        ++m_nModified;
        m_lastContext = context;
    }
    int m_nModified = 0;
    LPARAM m_lastContext = 0;
};

TEST(NamedListCommands, ChangesMarkTheListsHolderAndUnchangedItemsDoNot)
{
    // Answers Yes, which lets the unknown 'Open Show' below be added.
    CMessageRecorder messages(IDYES);
    CCountedStatuses list;
    list.AddDefaults(0);
    EXPECT_EQ(list.m_nModified, 0) << "defaults are no change";

    EXPECT_FALSE(EditListItem(list, "Exempt", nullptr, 7, 0)) << "a name has nothing to edit";
    EXPECT_FALSE(CheckListItem(list, "Exempt", nullptr, 7, 0));
    EXPECT_EQ(list.m_nModified, 0);

    EXPECT_TRUE(CheckListItem(list, "Open Show", nullptr, 7, 0));
    EXPECT_EQ(list.m_nModified, 1);
    EXPECT_EQ(list.m_lastContext, 7);
    CString text;
    ASSERT_TRUE(list.m_items.Lookup("Open Show", text));
    EXPECT_STREQ(text, "a1,1,a");
    ASSERT_EQ(messages.Texts().size(), 1u);
    EXPECT_EQ(messages.Texts()[0].rfind("The show status 'Open Show' is not known.", 0), 0u);
}

int g_vatEdits = 0;

BOOL RaiseRate(CVatCodeItem& item, CWnd*, LPCTSTR)
{
    ++g_vatEdits;
    item.m_rate.Parse("20");
    return TRUE;
}

TEST(NamedListCommands, EditingAVatCodeStoresItsNewRate)
{
    CVatCodeKind list;
    list.AddDefaults(0);
    SetVatCodeEditor(&RaiseRate);
    EXPECT_TRUE(EditListItem(list, "Standard", nullptr, 0, 0));
    // The editor runs again and returns TRUE, but the stored text comes out the same.
    EXPECT_FALSE(EditListItem(list, "Standard", nullptr, 0, 0)) << "the same rate again is no change";
    // The editor is set for the whole program, so it is removed before other tests run.
    SetVatCodeEditor(nullptr);
    EXPECT_EQ(g_vatEdits, 2);
    CVatCodeItem item;
    ASSERT_TRUE(item.FromText(list.m_items["Standard"]));
    EXPECT_STREQ(item.GetDescription(), "S (20%)");
}

} // namespace
