// The forms menu: forms grouped under their form types, the help entries on making new forms and
// what a chosen command id stands for.

#include "ui/entry/FormsMenuList.h"

#include "platform/gui/Menu.h"
#include "store/schema/FormType.h"
#include "store/schema/RecordSchema.h"
#include "ui/controls/gui/MenuItemListView.h"
#include "ui/controls/gui/MyMenu.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Ids are handed out from here in the order entries are added, so the ids the tests expect depend
// on the order of the calls in SetUp.
constexpr int kFirstCommand = 40000;
constexpr int kNoHelpMode = -1;

class CTestFormType : public CFormType
{
public:
    CTestFormType(int kind, LPCTSTR name, LPCTSTR singular, LPCTSTR plural, LPCTSTR help) : m_nKind(kind)
    {
        m_strName = name;
        m_strSingularName = singular;
        m_strPluralName = plural;
        m_strNewFormHelp = help;
    }
    int GetKind() const override { return m_nKind; }
    CConfigItem* CreateForm() const override { return nullptr; } // the menu never makes a form
    int m_nKind;
};

// Forms of two form types (one of them without a singular name) and of a category, help added.
class FormsMenuListTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The empty singular name keeps this form type from getting a help entry: four forms and
        // two help entries make six items, not seven.
        m_schema.RegisterItemByKind(new CTestFormType(kFormKindText, "Cards", "", "Cards", ""));
        m_schema.RegisterItemByKind(
            new CTestFormType(kFormKindDocument, "Pedigree", "Pedigree", "Pedigrees", "Shows ancestors."));
        m_schema.AddFormCategory("Label", "Labels", "Labels help.", kNoHelpMode);
        m_list.AddForm("Pedigree - 5 Generations", 7, 1); // 40000
        m_list.AddForm("Pedigree - 3 Generations", 7, 1); // 40001
        m_list.AddForm("Labels", 8, 2);                   // 40002
        m_list.AddForm("Cards - Hutch", 9, 3);            // 40003
        // The help entries take their ids after the four forms, which is why this call comes last.
        // Pedigree was registered before Labels and still gets the later id, so registration order
        // does not decide it.
        m_list.AddNewFormHelp(m_schema);                  // Labels 40004, Pedigree 40005
    }

    CRecordSchema m_schema;
    CFormsMenuList m_list{kFirstCommand};
};

} // namespace

TEST_F(FormsMenuListTest, FormTypesWithASingularNameAndCategoriesGetHelpOnce)
{
    ASSERT_EQ(m_list.GetItemCount(), 6);
    // A second call on a filled list must add nothing; without that rule the count would grow to
    // eight.
    m_list.AddNewFormHelp(m_schema);
    EXPECT_EQ(m_list.GetItemCount(), 6);

    CString name, menuText, help;
    DWORD_PTR value = 0;
    ASSERT_TRUE(m_list.Lookup(40005, name, value, menuText, help));
    // A help entry answers with an empty name and with its menu text and help filled in; a form
    // answers the other way round. That is how one lookup serves both kinds of id.
    EXPECT_EQ(name, CString(""));
    EXPECT_EQ(menuText, CString("New Pedigrees"));
    // Position 0 means the help starts with the form type's own sentence; the general text follows
    // after a blank line, with the plural name put in in lower case.
    EXPECT_EQ(help.Find("Shows ancestors.\n\nThe pedigrees that are listed initially"), 0);
    EXPECT_GT(help.Find("To add new pedigrees, select New Form"), 0);
    EXPECT_LT(help.Find("~"), 0); // terms substituted

    ASSERT_TRUE(m_list.Lookup(40004, name, value, menuText, help));
    EXPECT_EQ(menuText, CString("New Labels"));
    EXPECT_EQ(help, CString("Labels help."));
}

TEST_F(FormsMenuListTest, LookupGivesTheFormsFullNameAndValueAndRefusesOtherIds)
{
    // The old texts are there to show that looking up a form empties both strings instead of
    // leaving what an earlier lookup put in.
    CString name, menuText = "old", help = "old";
    DWORD_PTR value = 0;
    ASSERT_TRUE(m_list.Lookup(40000, name, value, menuText, help));
    EXPECT_EQ(name, CString("Pedigree - 5 Generations"));
    EXPECT_EQ(value, DWORD_PTR(7));
    EXPECT_TRUE(menuText.IsEmpty());
    EXPECT_TRUE(help.IsEmpty());
    EXPECT_FALSE(m_list.Lookup(kFirstCommand - 1, name, value, menuText, help));
    EXPECT_FALSE(m_list.Lookup(40006, name, value, menuText, help));

    m_list.Clear();
    EXPECT_FALSE(m_list.Lookup(40000, name, value, menuText, help));
    m_list.AddForm("Pedigree - 5 Generations", 7, 1);
    m_list.AddNewFormHelp(m_schema); // help again after Clear
    // One form and one help entry. Labels is still in the schema but has no form in the list now,
    // so it brings no help.
    EXPECT_EQ(m_list.GetItemCount(), 2);
}

TEST_F(FormsMenuListTest, MarksEveryFormOfTheNameAndExtraAndOnlyThose)
{
    m_list.AddForm("Twin", 1, 5);
    m_list.AddForm("Twin", 2, 5);
    m_list.AddForm("Twin", 3, 6);
    // The form Labels was added with 2 as its last argument, so the 1 here does not match it and
    // 40002 stays unmarked. For Twin the 5 matches the first two forms and not the third; their
    // values 1 and 2 play no part.
    m_list.MarkCurrent(1, "Labels");
    m_list.MarkCurrent(5, "Twin");
    auto checked = [&](int id) {
        return dynamic_cast<CMenuItemGroup*>(m_list.GetItemByCommand(id))->m_bChecked;
    };
    EXPECT_TRUE(checked(40006));
    EXPECT_TRUE(checked(40007));
    EXPECT_FALSE(checked(40008));
    EXPECT_FALSE(checked(40002));
}

TEST_F(FormsMenuListTest, HelpEntriesFollowASeparatorInTheirFormTypesSubmenu)
{
    CMyMenu menu;
    ASSERT_TRUE(menu.CreatePopupMenu());
    ASSERT_EQ(AppendMenuItems(menu, m_list), 3); // Cards, Labels, Pedigree
    auto* pedigree = dynamic_cast<CMyMenu*>(menu.GetSubMenu(2));
    ASSERT_NE(pedigree, nullptr);
    ASSERT_EQ(pedigree->GetItemCount(), 4);
    CString text;
    pedigree->GetItemText(0, text, MF_BYPOSITION);
    // The part before the dash has become the submenu's name and is left out here. The forms are
    // sorted by text: the 3 stands first although the 5 was added first.
    EXPECT_EQ(text, CString("3 Generations"));
    EXPECT_NE(pedigree->GetItemRecord(2)->nFlags & MF_SEPARATOR, 0u);
    pedigree->GetItemText(3, text, MF_BYPOSITION);
    EXPECT_EQ(text, CString("How To Add New Pedigrees..."));
    EXPECT_EQ(pedigree->GetItemRecord(3)->nId, UINT_PTR(40005));
    auto* cards = dynamic_cast<CMyMenu*>(menu.GetSubMenu(0));
    ASSERT_NE(cards, nullptr);
    EXPECT_EQ(cards->GetItemCount(), 1); // a form type without a singular name: no help
}

TEST(FormsMenuList, FormsOfTwoKindsSharingATextInOneSubmenuSayTheirKinds)
{
    CRecordSchema schema;
    CFormsMenuList list(kFirstCommand);
    list.AddForm("Details - Admin", 1, kFormKindDocument);
    list.AddForm("Details - Admin", 2, kFormKindText);
    list.AddForm("Details - Notes", 3, kFormKindDocument);
    list.AddForm("Notes", 4, kFormKindHtml); // not in the same submenu as "Details - Notes"
    list.AddForm("Copy", 5, kFormKindText);
    list.AddForm("Copy", 6, kFormKindText); // one kind: nothing to tell apart
    // The schema is empty, so this adds no help and the counts below are of forms alone: two Copy
    // entries, Notes, and one submenu for the three Details forms.
    list.AddNewFormHelp(schema);
    CMyMenu menu;
    ASSERT_TRUE(menu.CreatePopupMenu());
    ASSERT_EQ(AppendMenuItems(menu, list), 4);
    auto texts = [](CMyMenu& shown) {
        std::vector<CString> all(size_t(shown.GetItemCount()));
        for (int i = 0; i < shown.GetItemCount(); ++i)
            shown.GetItemText(UINT(i), all[size_t(i)], MF_BYPOSITION);
        return all;
    };
    EXPECT_EQ(texts(menu), (std::vector<CString>{"Copy", "Copy", "Details", "Notes"}));
    auto* details = dynamic_cast<CMyMenu*>(menu.GetSubMenu(2));
    ASSERT_NE(details, nullptr);
    EXPECT_EQ(texts(*details), (std::vector<CString>{"Admin (Document Form)", "Admin (Text Form)", "Notes"}));
    // The form's own name is kept for choosing it.
    CString name, menuText, help;
    DWORD_PTR value = 0;
    // The second form added, the text one; its menu entry reads Admin (Text Form), yet the lookup
    // must give the name without the kind.
    ASSERT_TRUE(list.Lookup(kFirstCommand + 1, name, value, menuText, help));
    EXPECT_EQ(name, CString("Details - Admin"));
}
