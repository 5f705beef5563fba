/*
 * Tests how the program recognises contacts that are its own user. ParseOwnName splits an entry
 * into title, forenames and surname, and each commit of a contact compares its name with the
 * entries and sets or clears a flag. The fixture supplies two entries, and its Store method runs
 * either a creation or an update through a full transaction, so every test step passes through
 * that comparison.
 */
#include "records/contacts/OwnContacts.h"

#include "records/contacts/ContactFields.h"
#include "records/contacts/ContactSchema.h"
#include "store/records/Record.h"
#include "store/registers/Register.h"
#include "store/registers/RegisterTable.h"
#include "store/registers/TableTransaction.h"

#include "tests/records/OwnNamesForTests.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

namespace cf = contact_fields;

TEST(OwnNames, AnEntryIsTitleForenamesAndSurnameWithFewerPartsFromTheRight)
{
    // Entries are read from the right: the last part is the surname, the one before it the
    // forenames, and all that is left is the title, commas included. "Sir, Bt., John, Smith"
    // therefore has the title "Sir, Bt.". Parts are trimmed, and an empty part still keeps its
    // place, as in "Mrs, , Self".
    const struct
    {
        const char* entry;
        const char* title;
        const char* forenames;
        const char* surname;
    } cases[] = {
        {"Mrs, Helen, Ashworth", "Mrs", "Helen", "Ashworth"},
        {" Helen ,Ashworth ", "", "Helen", "Ashworth"},
        {"Northshire Cavy Club", "", "", "Northshire Cavy Club"},
        {"Mrs, , Self", "Mrs", "", "Self"},
        {"Sir, Bt., John, Smith", "Sir, Bt.", "John", "Smith"},
        {"", "", "", ""},
    };
    for (const auto& c : cases) {
        const COwnName name = ParseOwnName(c.entry);
        EXPECT_EQ(name.title, c.title) << c.entry;
        EXPECT_EQ(name.forenames, c.forenames) << c.entry;
        EXPECT_EQ(name.surname, c.surname) << c.entry;
    }
}

// A contact register of its own; every store of a contact judges its name.
struct OwnContacts : ::testing::Test
{
    OwnContacts() { contacts.Attach(table, ContactSchema()); }

    // A negative number creates a contact and any other number updates that one; the contact's
    // number is returned in both cases.
    int Store(int r, const std::function<void(CRecord&)>& fill)
    {
        BeginTableTransaction(table, 0);
        CRecord* record =
            r < 0 ? contacts.CreateRecord(nullptr, nullptr, 0, nullptr) : contacts.BeginUpdate(r);
        fill(*record);
        // Read before the commit, after which the record pointer is no longer used.
        const int number = record->m_nRecordNumber;
        if (r < 0)
            contacts.CommitNewRecord(record);
        else
            contacts.CommitUpdate(record);
        EndTableTransaction(table, TRUE, 0, FALSE);
        return number;
    }
    int Add(LPCTSTR title, LPCTSTR forenames, LPCTSTR surname)
    {
        return Store(-1, [&](CRecord& c) {
            if (*title) c.SetFieldText(cf::kTitle, title);
            if (*forenames) c.SetFieldText(cf::kForenames, forenames);
            c.SetFieldText(cf::kSurname, surname);
        });
    }

    // The first entry's letter case differs on purpose from the contact added as "Mrs Helen
    // Ashworth".
    CScopedOwnNames names{"mrs, helen, ASHWORTH", "Northshire Cavy Club"};
    CRegisterTable table;
    CRegister contacts;
};

TEST_F(OwnContacts, StoringAContactSetsOrClearsTheFlagByItsWholeNameIgnoringCase)
{
    const int helen = Add("Mrs", "Helen", "Ashworth");
    const int noTitle = Add("", "Helen", "Ashworth");
    const int club = Add("", "", "northshire cavy club");
    // The entry has no title, so a contact with one is a different name, just as Helen without
    // "Mrs" is.
    const int clubWithTitle = Add("Mr", "", "Northshire Cavy Club");
    EXPECT_TRUE(IsUsersOwnContact(contacts, helen));
    EXPECT_FALSE(IsUsersOwnContact(contacts, noTitle));
    EXPECT_TRUE(IsUsersOwnContact(contacts, club));
    EXPECT_FALSE(IsUsersOwnContact(contacts, clubWithTitle));
    EXPECT_FALSE(IsUsersOwnContact(contacts, CRegister::kNoRecord));

    // A flag set by hand does not stand against the name, and a new name clears it.
    Store(noTitle, [](CRecord& c) { c.SetFieldFlag(cf::kIsOwnUser, TRUE); });
    EXPECT_FALSE(IsUsersOwnContact(contacts, noTitle));
    Store(helen, [](CRecord& c) { c.SetFieldText(cf::kSurname, "Ashworth-Smith"); });
    EXPECT_FALSE(IsUsersOwnContact(contacts, helen));

    // Without names nobody is the user.
    OwnNames.Empty();
    // Nothing in the contact changes here. Storing it again is enough to have its name judged
    // against the emptied list.
    Store(club, [](CRecord&) {});
    EXPECT_FALSE(IsUsersOwnContact(contacts, club));
}

} // namespace
