/*
 * Checks the commands that search for or tag the health records sharing an animal or a vet. The
 * fixture installs the record types and commands, builds a program database on them, and asks
 * about a command by routing an update notification for a chosen visit and reading the recorded
 * state. A separate test without the fixture compares the menu texts after the word for an animal
 * has been replaced.
 */
#include "records/health/gui/HealthCommands.h"

#include "app/ProgramDatabase.h"
#include "app/RecordTypes.h"
#include "persist/CmdUIRecorder.h"
#include "platform/base/MessageMap.h"
#include "records/animals/AnimalFields.h"
#include "records/animals/AnimalRegistration.h"
#include "records/contacts/ContactFields.h"
#include "records/contacts/ContactRegistration.h"
#include "records/health/HealthRegistration.h"
#include "records/health/VetFields.h"
#include "resources/health.h"
#include "store/indexes/RecordIndex.h"
#include "store/records/Record.h"
#include "store/registers/Register.h"
#include "store/registers/TableTransaction.h"
#include "tests/persist/RecordingUi.h"
#include "tests/platform/base/TempSettingsFolder.h"
#include "text/TermTable.h"
#include "ui/controls/gui/MenuCommandRegistry.h"
#include "ui/recordview/RecordTypeCommands.h"
#include "ui/recordview/RecordViewBar.h"
#include "ui/recordview/RecordViewPlaces.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>

namespace {

// Does the installation in a constructor, so that a fixture can have it done at a fixed point
// among its members: indexes first, then record types, then the health commands.
struct CHealthTypesReady
{
    CHealthTypesReady()
    {
        InstallRecordIndexes();
        RegisterRecordTypes();
        InstallHealthCommands();
    }
};

class HealthCommandsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CreateContactDefaultIndexes(Register(kContactRecords));
        CreateAnimalDefaultIndexes(Register(kAnimalRecords));
        CreateVetDefaultIndexes(Register(kVetRecords));
    }

    CRegister& Register(int type) { return *m_doc.GetRegister(type); }
    // Makes a record inside a transaction of its own and returns its number. The number is read
    // before CommitNewRecord takes the record, so the pointer is not used after that call.
    int Add(int type, const std::function<void(CRecord&)>& fill)
    {
        BeginTableTransaction(m_doc.GetRegisterTable(), 1);
        CRecord* record = Register(type).CreateRecord(nullptr, nullptr, 0, nullptr);
        fill(*record);
        const int r = record->m_nRecordNumber;
        Register(type).CommitNewRecord(record);
        EndTableTransaction(m_doc.GetRegisterTable(), TRUE, 1, FALSE);
        return r;
    }
    // All visits carry the same date, so only the animal and the vet tell them apart.
    int AddVisit(int animal, int vet)
    {
        return Add(kVetRecords, [&](CRecord& visit) {
            visit.SetFieldLink(vet_fields::kAnimal, animal);
            visit.SetFieldLink(vet_fields::kVet, vet);
            visit.SetFieldDate(vet_fields::kVisitDate, CPartialDate(2026, 12, 1));
        });
    }

    CRecordCommandContext Context(int r) { return {m_doc, Register(kVetRecords), r, &m_places, nullptr}; }
    // Tells whether the command is enabled when visit r is current. Routing must succeed as well:
    // a command nobody handles is reported as a failure and is not mistaken for a disabled one.
    bool Enabled(int r, UINT id)
    {
        CCmdUIRecorder state;
        state.m_nID = id;
        EXPECT_TRUE(RouteRecordTypeCommand(Context(r), id, int(CN_UPDATE_COMMAND_UI), &state)) << id;
        return state.m_bEnabled != FALSE;
    }

    // Members are built in the order they are declared, and the tests depend on it. The settings
    // folder, the recording interface and the installed types come before the document, and the
    // places come last because they refer to the document and the bar.
    CTempSettingsFolder m_settings;
    CRecordingUi m_ui;
    CHealthTypesReady m_ready;
    CProgramDatabaseDocument m_doc;
    CRecordViewBar m_bar;
    CRecordViewPlaces m_places{m_doc, m_bar};
};

// Follows the count of other visits as records are added. Amber ends with two visits and Pearl
// with one, all three to the same vet.
TEST_F(HealthCommandsTest, AVisitOffersTheOtherVisitsOfItsAnimalAndOfItsVet)
{
    const int vet = Add(kContactRecords, [](CRecord& contact) {
        contact.SetFieldText(contact_fields::kSurname, "Herriot");
        contact.SetFieldFlag(contact_fields::kIsVet, TRUE);
    });
    const int amber =
        Add(kAnimalRecords, [](CRecord& animal) { animal.SetFieldText(animal_fields::kName, "Amber"); });
    const int pearl =
        Add(kAnimalRecords, [](CRecord& animal) { animal.SetFieldText(animal_fields::kName, "Pearl"); });
    const int first = AddVisit(amber, vet);

    EXPECT_FALSE(Enabled(CRegister::kNoRecord, ID_VET_TAG_SAME_ANIMAL)) << "no current visit";
    // Only one visit exists so far, and a command is enabled by visits other than the current one.
    EXPECT_FALSE(Enabled(first, ID_VET_SEARCH_SAME_ANIMAL)) << "the visit itself does not count";
    AddVisit(amber, vet);
    const int other = AddVisit(pearl, vet);
    // The first visit now has one other visit of Amber and two others to the same vet, so both
    // commands have something to find.
    EXPECT_TRUE(Enabled(first, ID_VET_SEARCH_SAME_ANIMAL));
    EXPECT_TRUE(Enabled(first, ID_VET_TAG_SAME_VET));

    EXPECT_FALSE(Enabled(other, ID_VET_SEARCH_SAME_ANIMAL)) << "Pearl has one visit";
    // Pearl's visit has no fellow by animal, but the vet's two visits with Amber count.
    EXPECT_TRUE(Enabled(other, ID_VET_SEARCH_SAME_VET));
    // False here means that no handler took the command for this record type. The state pointer is
    // null because a command being carried out has no menu state to fill in.
    EXPECT_FALSE(
        RouteRecordTypeCommand(Context(first), ID_VACCINATION_TAG_SAME_ANIMAL, int(CN_COMMAND), nullptr))
        << "a vaccination's command is not a visit's";
}

TEST(HealthCommandTexts, TheMenusShowEveryRelatedRecordCommandInTheUsersWords)
{
    AddTerm("Animal", "Cavy", 0);
    // Search and tag commands share their wording, so the eight ids show four different texts.
    // Only the animal's word is replaced; the vet's stays as it is.
    const std::pair<UINT, const char*> expected[] = {
        {ID_VET_SEARCH_SAME_ANIMAL, "Vet Records Concerning The Same Cavy"},
        {ID_VET_SEARCH_SAME_VET, "Vet Records Concerning The Same Vet"},
        {ID_VET_TAG_SAME_ANIMAL, "Vet Records Concerning The Same Cavy"},
        {ID_VET_TAG_SAME_VET, "Vet Records Concerning The Same Vet"},
        {ID_VACCINATION_SEARCH_SAME_ANIMAL, "Vaccination Records Concerning The Same Cavy"},
        {ID_VACCINATION_SEARCH_SAME_VET, "Vaccination Records Concerning The Same Vet"},
        {ID_VACCINATION_TAG_SAME_ANIMAL, "Vaccination Records Concerning The Same Cavy"},
        {ID_VACCINATION_TAG_SAME_VET, "Vaccination Records Concerning The Same Vet"},
    };
    InstallHealthCommands();
    for (const auto& [id, text] : expected) {
        // A fresh string for each id, so that a failed lookup leaves it empty and cannot pass with
        // the text of the id before.
        CString shown;
        EXPECT_TRUE(LookupMenuText(id, shown)) << id;
        EXPECT_STREQ(shown, text) << id;
    }
}

} // namespace
