/*
 * Checks which other accounting records an entry finds through its animal or contact, and which
 * commands it puts into menus. A fixture attaches three registers to one table, installs the links
 * between them through a global pointer and adds each record in its own transaction. A search
 * yields an index and a list of conditions; the fixture walks the index and keeps the entries that
 * meet them. The menu test hands the record menus that only collect texts and compares what they
 * hold.
 */
#include "persist/PreferenceValues.h"
#include "records/accounting/AccountingFields.h"
#include "records/accounting/AccountingIndexes.h"
#include "records/accounting/AccountingRecord.h"
#include "records/accounting/AccountingSchema.h"
#include "records/animals/AnimalFields.h"
#include "records/animals/AnimalSchema.h"
#include "records/contacts/ContactFields.h"
#include "records/contacts/ContactSchema.h"
#include "store/indexes/RecordIndex.h"
#include "store/records/RecordCommandTable.h"
#include "store/records/RecordMenu.h"
#include "store/registers/IndexConditionList.h"
#include "store/registers/Register.h"
#include "store/registers/RegisterLinks.h"
#include "store/registers/RegisterTable.h"
#include "store/registers/TableTransaction.h"
#include "store/schema/LinkedRecords.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace af = accounting_fields;

// Contacts and animals in their registers' places, then the accounting register with its indexes.
struct AccountingRelated : ::testing::Test
{
    // links can take table here because table is declared before it and so is constructed first.
    AccountingRelated() : links(table)
    {
        contacts.Attach(table, ContactSchema());
        animals.Attach(table, AnimalSchema());
        accounts.Attach(table, AccountingSchema());
        SetLinkedRecords(&links);
        CreateAccountingIndexes(accounts);
    }
    // The pointer is cleared in the destructor's body, which runs before the members are
    // destroyed, so the global does not outlive links.
    ~AccountingRelated() override { SetLinkedRecords(nullptr); }

    // Creates and commits one record within a transaction of its own. fill runs before
    // CommitNewRecord, so the record already has its fields when it is committed. The returned
    // number is what later entries store as a link.
    int Add(CRegister& reg, const std::function<void(CRecord&)>& fill)
    {
        BeginTableTransaction(table, 0);
        CRecord* record = reg.CreateRecord(nullptr, nullptr, 0, nullptr);
        fill(*record);
        const int r = record->m_nRecordNumber;
        reg.CommitNewRecord(record);
        EndTableTransaction(table, TRUE, 0, FALSE);
        return r;
    }
    int AddAnimal(LPCTSTR name)
    {
        return Add(animals, [&](CRecord& r) { r.SetFieldText(animal_fields::kName, name); });
    }
    int AddContact(LPCTSTR surname)
    {
        return Add(contacts, [&](CRecord& r) { r.SetFieldText(contact_fields::kSurname, surname); });
    }
    // A negative number leaves that link unset: AddEntry(-1, smith) gives an entry with a contact
    // and no animal.
    int AddEntry(int animal, int contact)
    {
        return Add(accounts, [&](CRecord& r) {
            if (animal >= 0) r.SetFieldLink(af::kAnimal, animal);
            if (contact >= 0) r.SetFieldLink(af::kContact, contact);
            r.SetFieldText(af::kCategory, "Vet Fee");
        });
    }
    // Whether the selection finds its index, with the entries it then selects and its caption.
    bool Related(int r, int selection, std::vector<int>* found = nullptr, CString* caption = nullptr)
    {
        // criteria, index and name are all outputs of the search; index is used below only when
        // the search returned true.
        CIndexConditionList criteria(FALSE);
        CRecordIndex* index = nullptr;
        CString name;
        const BOOL ok = accounts.GetRecord(r)->SearchRelatedRecords(selection, criteria, index, name);
        if (caption) *caption = name;
        if (ok && found) {
            found->clear();
            // Being in the index is not enough: an entry counts only if it also meets the
            // conditions the search filled in. The numbers come out in index order.
            for (int i = 0; i < index->GetCount(); ++i)
                if (accounts.GetRecord(index->GetAt(i))->MatchesConditions(criteria.m_conditions, FALSE, 0))
                    found->push_back(index->GetAt(i));
        }
        return ok;
    }

    // table comes first so that it is destroyed last, after the registers attached to it and the
    // links built on it.
    CRegisterTable table;
    CRegister contacts, animals, accounts;
    CRegisterLinks links;
};

TEST_F(AccountingRelated, TheSameAnimalOrContactIsFoundByItsName)
{
    const int zoe = AddAnimal("Zoe");
    const int smith = AddContact("Smith");
    const int jones = AddContact("Jones");
    const int first = AddEntry(zoe, smith);
    const int second = AddEntry(zoe, jones);
    const int noAnimal = AddEntry(-1, smith);
    // A second contact of the same name counts as the same contact.
    const int otherSmith = AddEntry(-1, AddContact("Smith"));

    std::vector<int> found;
    CString caption;
    // first and second both link to Zoe. The list is compared unsorted, so the index order is part
    // of the check.
    ASSERT_TRUE(Related(first, CAccountingRecord::kSameAnimal, &found, &caption));
    EXPECT_EQ(found, (std::vector<int>{first, second}));
    EXPECT_STREQ(caption, "Accounting records concerning Zoe");
    ASSERT_TRUE(Related(first, CAccountingRecord::kSameContact, &found, &caption));
    // Sorted because only the set of entries matters here. second drops out, as its contact is
    // Jones.
    std::sort(found.begin(), found.end());
    EXPECT_EQ(found, (std::vector<int>{first, noAnimal, otherSmith}));
    EXPECT_EQ(caption.Find("Accounting records concerning "), 0);

    // This entry has no animal link, so there is nothing to search by and the call reports
    // failure.
    EXPECT_FALSE(Related(noAnimal, CAccountingRecord::kSameAnimal));
    EXPECT_FALSE(Related(first, 2));
    // The same contact search succeeded above; without this index it has to return false.
    ASSERT_TRUE(accounts.RemoveIndex("s-ac-all-bypayee", FALSE));
    EXPECT_FALSE(Related(first, CAccountingRecord::kSameContact));
}

// A menu that keeps its items as texts: "-" for a separator, a popup's caption, a command's id.
class CTextMenu : public CRecordMenu
{
public:
    int GetItemCount() const override { return int(items.size()); }
    void AppendSeparator() override { items.push_back("-"); }
    void AppendCommand(UINT nId, UINT baseCommand, LPCTSTR text) override
    {
        // A non-zero baseCommand is recorded in place of nId, so the lists can be compared with
        // fixed numbers such as 35000.
        items.push_back(std::to_string(baseCommand ? baseCommand : nId));
    }
    std::unique_ptr<CRecordMenu> CreatePopup() override { return std::make_unique<CTextMenu>(); }
    void AppendPopup(std::unique_ptr<CRecordMenu> popup, LPCTSTR caption, int imageCommand) override
    {
        // A null caption becomes an empty text, since a std::string must not be built from a null
        // pointer.
        items.push_back(std::string(caption ? caption : ""));
        // The popup is destroyed when this call ends, so its items are copied now; anything added
        // to it must be there before it is appended. The cast holds because CreatePopup makes no
        // other kind of menu.
        popups.push_back(static_cast<CTextMenu&>(*popup).items);
    }
    std::vector<std::string> items;
    std::vector<std::vector<std::string>> popups;
};

TEST_F(AccountingRelated, TheMenusHoldTheFourCommandsAndTheLinkedRecords)
{
    const int entry = AddEntry(AddAnimal("Zoe"), AddContact("Smith"));
    const std::vector<std::string> search = {"35000", "35001"}, tag = {"35002", "35003"};
    // The preference is a global, so its starting value is kept here to be written back after the
    // loop.
    const BOOL kept = UseSimplifiedAnimalEntSheet;
    // Only the Linked Records popup depends on the preference: 5 items with the simplified sheet,
    // 9 without it.
    for (auto [simplified, entries] : {std::pair{TRUE, size_t(5)}, std::pair{FALSE, size_t(9)}}) {
        UseSimplifiedAnimalEntSheet = simplified;
        CTextMenu menu;
        // This separator is items[0], so the "-" expected at items[1] has to come from the record
        // itself.
        menu.AppendSeparator();
        CRecordCommandTable commands;
        accounts.GetRecord(entry)->AddRelatedRecordCommands(menu, commands);
        ASSERT_EQ(menu.popups.size(), 3u);
        EXPECT_EQ(menu.items[1], "-");
        EXPECT_EQ(menu.popups[0], search);
        EXPECT_EQ(menu.popups[1], tag);
        EXPECT_EQ(menu.items.back(), "Linked Records");
        EXPECT_EQ(menu.popups[2].size(), entries) << simplified;
    }
    UseSimplifiedAnimalEntSheet = kept;
    CTextMenu link, dataEntry, advanced, tagMenu;
    CRecordCommandTable commands;
    accounts.GetRecord(entry)->AddLinkMenuCommands(link, dataEntry, advanced, commands);
    // Here the search commands come first and a separator closes the menu; the tag commands are
    // asked for separately below.
    ASSERT_EQ(link.popups.size(), 2u);
    EXPECT_EQ(link.popups[0], search);
    EXPECT_EQ(link.items.back(), "-");
    accounts.GetRecord(entry)->AddTagMenuCommands(tagMenu, advanced, commands);
    ASSERT_EQ(tagMenu.popups.size(), 1u);
    EXPECT_EQ(tagMenu.popups[0], tag);
}

} // namespace
