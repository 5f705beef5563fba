/*
 * Runs the contact commands through the program's command routing against a whole document,
 * without showing real windows. Enabled sends the update notification and Run the command itself,
 * while CRecordingUi keeps the addresses opened and the messages shown. RecordEntry takes the
 * place of the entry window, reporting through g_entry what it was given and taking from it
 * whether to accept. Record types and commands must be installed before the document is
 * constructed, which the order of the fixture's members ensures.
 */
#include "records/contacts/gui/ContactCommands.h"

#include "app/ProgramDatabase.h"
#include "app/RecordTypes.h"
#include "persist/CmdUIRecorder.h"
#include "platform/base/MessageMap.h"
#include "records/animals/AnimalFields.h"
#include "records/animals/AnimalRegistration.h"
#include "records/contacts/ContactFields.h"
#include "resources/contacts.h"
#include "store/document/RecentContacts.h"
#include "store/indexes/RecordIndex.h"
#include "store/records/Record.h"
#include "store/registers/EntryDialog.h"
#include "store/registers/Register.h"
#include "store/registers/TableTransaction.h"
#include "tests/persist/RecordingUi.h"
#include "tests/platform/base/TempSettingsFolder.h"
#include "ui/recordview/RecordTypeCommands.h"
#include "ui/recordview/RecordViewBar.h"
#include "ui/recordview/RecordViewPlaces.h"

#include <gtest/gtest.h>

namespace {

// What the entry window was asked, and whether it accepts.
struct CEntryRequestSeen
{
    // In all three numbers -1 means nothing was seen: no window asked for, or a link left empty.
    int mode = -1;
    int owner = -1;
    int breeder = -1;
    bool accept = false;
};
// Shared state is needed because the opener is a plain function with no object of its own; SetUp
// resets it for each test.
CEntryRequestSeen g_entry;

// Returns TRUE whether it accepts or cancels; the user's answer travels in the result instead.
BOOL RecordEntry(CRecord& record, const CEntryDialogRequest& request, CEntryDialogResult& result)
{
    g_entry.mode = request.m_nMode;
    // The empty check comes first, so an unset link is reported as -1 and cannot be mistaken for
    // contact 0.
    auto link = [&record](int fieldId) {
        return record.IsFieldEmpty(fieldId, 0) ? -1 : record.GetFieldInt(fieldId, -1, 0);
    };
    g_entry.owner = link(animal_fields::kOwner);
    g_entry.breeder = link(animal_fields::kBreeder);
    // A name is filled in only on acceptance, as a user would do before confirming.
    if (g_entry.accept) record.SetFieldText(animal_fields::kName, "Newcomer");
    result.m_bAccepted = g_entry.accept;
    result.m_bChanged = g_entry.accept;
    return TRUE;
}

// The record types described and the contact commands installed before the database is made.
struct CContactTypesReady
{
    CContactTypesReady()
    {
        InstallRecordIndexes();
        RegisterRecordTypes();
        InstallContactCommands();
    }
};

class ContactCommandsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CreateAnimalDefaultIndexes(Animals());
        // The previous opener is kept and put back in TearDown, so the replacement does not reach
        // other tests.
        m_savedOpener = SetEntryDialogOpener(RecordEntry);
        g_entry = CEntryRequestSeen();
    }
    void TearDown() override { SetEntryDialogOpener(m_savedOpener); }

    CRegister& Contacts() { return *m_doc.GetRegister(kContactRecords); }
    CRegister& Animals() { return *m_doc.GetRegister(kAnimalRecords); }

    // The forename is always "Ann", so an empty surname gives a contact that has a name but no
    // surname.
    int AddContact(LPCTSTR surname, LPCTSTR website = "", LPCTSTR email = "")
    {
        BeginTableTransaction(m_doc.GetRegisterTable(), 1);
        CRecord* record = Contacts().CreateRecord(nullptr, nullptr, 0, nullptr);
        record->SetFieldText(contact_fields::kForenames, "Ann");
        if (*surname) record->SetFieldText(contact_fields::kSurname, surname);
        if (*website) record->SetFieldText(contact_fields::kWebsite, website);
        if (*email) record->SetFieldText(contact_fields::kEmail, email);
        const int r = record->m_nRecordNumber;
        Contacts().CommitNewRecord(record);
        EndTableTransaction(m_doc.GetRegisterTable(), TRUE, 1, FALSE);
        return r;
    }
    void AddOwnedAnimal(int owner)
    {
        BeginTableTransaction(m_doc.GetRegisterTable(), 1);
        CRecord* record = Animals().CreateRecord(nullptr, nullptr, 0, nullptr);
        record->SetFieldText(animal_fields::kName, "Amber");
        record->SetFieldLink(animal_fields::kOwner, owner);
        Animals().CommitNewRecord(record);
        EndTableTransaction(m_doc.GetRegisterTable(), TRUE, 1, FALSE);
    }

    CRecordCommandContext Context(int r) { return {m_doc, Contacts(), r, &m_places, nullptr}; }
    bool Enabled(int r, UINT id)
    {
        CCmdUIRecorder state;
        state.m_nID = id;
        // A command that nobody handles fails here, so it cannot pass for one that is merely
        // disabled.
        EXPECT_TRUE(RouteRecordTypeCommand(Context(r), id, int(CN_UPDATE_COMMAND_UI), &state)) << id;
        return state.m_bEnabled != FALSE;
    }
    // Sends the command without asking first whether it is enabled, so a command's own refusal can
    // be tested too.
    void Run(int r, UINT id)
    {
        EXPECT_TRUE(RouteRecordTypeCommand(Context(r), id, int(CN_COMMAND), nullptr));
    }

    // The order of these members matters. The settings folder, the recording interface and the
    // installed types come before the document, and the places come after the document and bar
    // they are built from.
    CTempSettingsFolder m_settings;
    CRecordingUi m_ui;
    CContactTypesReady m_ready;
    CProgramDatabaseDocument m_doc;
    CRecordViewBar m_bar;
    CRecordViewPlaces m_places{m_doc, m_bar};
    CEntryDialogOpener m_savedOpener = nullptr;
};

// Covers the different kinds of command: opening an address, adding a record, searching and
// tagging.
const UINT kEveryCommand[] = {ID_CONTACT_VISIT_WEBSITE,        ID_CONTACT_SEND_MAIL,
                              ID_CONTACT_ADD_APPOINTMENT,      ID_CONTACT_ADD_ACCOUNTING,
                              ID_CONTACT_ADD_ANIMAL_BRED,      ID_CONTACT_ADD_ANIMAL_OWNED,
                              ID_CONTACT_SEARCH_ANIMALS_OWNED, ID_CONTACT_TAG_ANIMALS_OWNED,
                              ID_CONTACT_SEARCH_ACCOUNTING,    ID_CONTACT_TAG_SHOW_RECORDS};

TEST_F(ContactCommandsTest, NoCurrentContactDisablesEveryCommand)
{
    for (UINT id : kEveryCommand)
        EXPECT_FALSE(Enabled(CRegister::kNoRecord, id)) << id;
}

TEST_F(ContactCommandsTest, RelatedCommandsNeedASurnameAndARecordThatPointsAtTheContact)
{
    const int nameless = AddContact("");
    // An animal does point at this contact, so the missing surname is the only thing that disables
    // the search.
    AddOwnedAnimal(nameless);
    EXPECT_FALSE(Enabled(nameless, ID_CONTACT_SEARCH_ANIMALS_OWNED));
    EXPECT_TRUE(Enabled(nameless, ID_CONTACT_ADD_ANIMAL_OWNED)) << "a real record";

    const int smith = AddContact("Smith");
    // Here the surname is present but no animal points at the contact yet.
    EXPECT_FALSE(Enabled(smith, ID_CONTACT_SEARCH_ANIMALS_OWNED));
    AddOwnedAnimal(smith);
    EXPECT_TRUE(Enabled(smith, ID_CONTACT_SEARCH_ANIMALS_OWNED));
    EXPECT_TRUE(Enabled(smith, ID_CONTACT_TAG_ANIMALS_OWNED));
    // The link just added is to the owner, so it does not enable the search for animals bred.
    EXPECT_FALSE(Enabled(smith, ID_CONTACT_SEARCH_ANIMALS_BRED));
}

TEST_F(ContactCommandsTest, AddAssociatedRecordOpensTheEntryWindowWithTheLinkSetAndCancelAddsNothing)
{
    const int smith = AddContact("Smith");
    // Counted beforehand, so the same figure serves for the cancelled and the accepted entry.
    const int before = Animals().GetRecordCount();
    Run(smith, ID_CONTACT_ADD_ANIMAL_OWNED);
    EXPECT_EQ(g_entry.mode, 16);
    EXPECT_EQ(g_entry.owner, smith);
    EXPECT_EQ(Animals().GetRecordCount(), before) << "cancelled";

    // The second run accepts and uses the other link, so the window is opened in another mode, the
    // breeder is set and one animal is added.
    g_entry.accept = true;
    Run(smith, ID_CONTACT_ADD_ANIMAL_BRED);
    EXPECT_EQ(g_entry.mode, 160);
    EXPECT_EQ(g_entry.breeder, smith);
    EXPECT_EQ(Animals().GetRecordCount(), before + 1);
}

TEST_F(ContactCommandsTest, WebSiteAndMailOpenOnlyWebAndMailAddressesAndNoteTheContact)
{
    const int plain = AddContact("Smith", "www.example.org", "a@b.c?cc=x");
    EXPECT_TRUE(Enabled(plain, ID_CONTACT_VISIT_WEBSITE));
    Run(plain, ID_CONTACT_VISIT_WEBSITE);
    Run(plain, ID_CONTACT_SEND_MAIL);
    // Asserted, not just expected, because the next two lines index the list.
    ASSERT_EQ(m_ui.m_opened.size(), 2u);
    EXPECT_EQ(m_ui.m_opened[0], "http://www.example.org");
    EXPECT_EQ(m_ui.m_opened[1], "mailto:a@b.c%3fcc%3dx") << "the address cannot add fields";
    CRecentContact noted;
    ASSERT_TRUE(noted.Unpack(m_doc.GetRecentWebSites().m_items[0]));
    EXPECT_EQ(noted.m_strSurname, CString("Smith"));
    // The contact is noted with the address as it was entered, not in the form that was opened;
    // the mail address below likewise keeps its "?" and "=".
    EXPECT_EQ(noted.m_strAddress, CString("www.example.org"));
    ASSERT_TRUE(noted.Unpack(m_doc.GetRecentEmailAddresses().m_items[0]));
    EXPECT_EQ(noted.m_strAddress, CString("a@b.c?cc=x"));

    const int local = AddContact("Jones", "file:///etc");
    Run(local, ID_CONTACT_VISIT_WEBSITE);
    EXPECT_EQ(m_ui.m_opened.size(), 2u) << "a file address is refused";
    // A refused address is reported to the user instead of being dropped silently.
    EXPECT_FALSE(m_ui.m_messages.empty());
    EXPECT_FALSE(Enabled(local, ID_CONTACT_SEND_MAIL)) << "no address";
}

} // namespace
