/*
 * Compares the contact's menus with the ids expected in them, using a menu that only keeps its
 * items as text. The record's own commands get new ids, which the command table leads back to the
 * command and the record; the related records' commands keep their own ids.
 */
#include "persist/PreferenceValues.h"
#include "records/contacts/ContactRecord.h"
#include "records/contacts/ContactSchema.h"
#include "resources/contacts.h"
#include "store/records/RecordCommandTable.h"
#include "store/records/RecordMenu.h"
#include "store/registers/Register.h"
#include "store/registers/RegisterTable.h"
#include "store/registers/TableTransaction.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// The items as "id/base", popups as "caption {items}".
class CListedMenu : public CRecordMenu
{
public:
    int GetItemCount() const override { return int(items.size()); }
    void AppendSeparator() override { items.push_back("-"); }
    void AppendCommand(UINT nId, UINT baseCommand, LPCTSTR text) override
    {
        // A base command of 0 means the item's own id, so AppendCommand(1, 0, nullptr) is kept as
        // "1/1".
        items.push_back(std::to_string(nId) + "/" + std::to_string(baseCommand ? baseCommand : nId));
    }
    std::unique_ptr<CRecordMenu> CreatePopup() override { return std::make_unique<CListedMenu>(); }
    void AppendPopup(std::unique_ptr<CRecordMenu> popup, LPCTSTR caption, int imageCommand) override
    {
        // The cast holds as long as popups come from CreatePopup, which makes the same class.
        const auto& listed = static_cast<const CListedMenu&>(*popup);
        std::string text = "{";
        for (size_t n = 0; n < listed.items.size(); ++n)
            text += (n ? " " : "") + listed.items[n];
        items.push_back(text + "}");
    }
    std::vector<std::string> items;
};

TEST(ContactMenus, TheRecordsItemsAreMailAndWebSiteOnThisContact)
{
    CRegisterTable table;
    CRegister contacts;
    contacts.Attach(table, ContactSchema());
    BeginTableTransaction(table, 0);
    CRecord* added = contacts.CreateRecord(nullptr, nullptr, 0, nullptr);
    const int r = added->m_nRecordNumber;
    contacts.CommitNewRecord(added);
    EndTableTransaction(table, TRUE, 0, FALSE);

    CListedMenu menu;
    // Something has to be in the menu already to show that the record's items are set off from it
    // by a separator.
    menu.AppendCommand(1, 0, nullptr);
    CRecordCommandTable commands;
    contacts.GetRecord(r)->AddRecordCommands(menu, commands);
    EXPECT_EQ(menu.items, (std::vector<std::string>{"1/1", "-", "55000/33135", "55001/33132"}));
    // Choosing item 55000 yields only that id, so the table must give back both the command and
    // the record it was made for.
    const CRecordCommandTable::SEntry* web = commands.Find(55000);
    ASSERT_NE(web, nullptr);
    EXPECT_EQ(web->command, UINT(ID_CONTACT_VISIT_WEBSITE));
    EXPECT_EQ(web->record, r);
}

TEST(ContactMenus, RelatedRecordsComeAsAddSearchAndTagSubmenus)
{
    CContactRecord contact;
    CListedMenu menu;
    CRecordCommandTable commands;
    contact.AddRelatedRecordCommands(menu, commands);
    ASSERT_EQ(menu.items.size(), 3u);
    EXPECT_EQ(menu.items[0], "{33129/33129 35203/35203 35204/35204 33128/33128}");
    EXPECT_EQ(menu.items[1], "{33130/33130 35206/35206 35207/35207 35208/35208 - 35209/35209 35212/35212 "
                             "33131/33131 35205/35205 35211/35211}");

    // The preference is global, so its value is kept and put back for the tests that follow.
    const BOOL kept = UseSimplifiedContactEntSheet;
    for (BOOL simplified : {FALSE, TRUE}) {
        UseSimplifiedContactEntSheet = simplified;
        CListedMenu links, dataEntry, advanced;
        contact.AddLinkMenuCommands(links, dataEntry, advanced, commands);
        EXPECT_EQ(links.items.size(), 3u);
        // The simplified sheet adds four data entry items where the other has none; the three link
        // submenus come either way.
        EXPECT_EQ(dataEntry.items.size(), simplified ? 4u : 0u);
    }
    UseSimplifiedContactEntSheet = kept;
}

} // namespace
