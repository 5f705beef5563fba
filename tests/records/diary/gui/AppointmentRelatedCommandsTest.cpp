/*
 * Checks when the commands that search for or tag appointments of the same animal or contact are
 * enabled. The state is asked through RouteRecordTypeCommand with a recorder in place of a menu
 * item, so no command is carried out. The fixture builds a program database, commits animals,
 * contacts and appointments in transactions of their own, and then queries one appointment at a
 * time. The global installs have to come before the document is constructed, which the order of
 * the fixture's members ensures.
 */
#include "records/diary/gui/AppointmentRelatedCommands.h"

#include "app/ProgramDatabase.h"
#include "app/RecordTypes.h"
#include "persist/CmdUIRecorder.h"
#include "platform/base/MessageMap.h"
#include "records/animals/AnimalFields.h"
#include "records/contacts/ContactFields.h"
#include "records/diary/AppointmentIndexes.h"
#include "records/diary/DiaryFields.h"
#include "resources/diary.h"
#include "store/indexes/RecordIndex.h"
#include "store/records/Record.h"
#include "store/registers/Register.h"
#include "store/registers/TableTransaction.h"
#include "tests/persist/RecordingUi.h"
#include "tests/platform/base/TempSettingsFolder.h"
#include "ui/recordview/RecordTypeCommands.h"
#include "ui/recordview/RecordViewBar.h"
#include "ui/recordview/RecordViewPlaces.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// The record types described and the appointment commands installed before the database is made.
struct CAppointmentTypesReady
{
    CAppointmentTypesReady()
    {
        InstallRecordIndexes();
        RegisterRecordTypes();
        InstallAppointmentCommands();
    }
};

class AppointmentRelatedCommands : public ::testing::Test
{
protected:
    void SetUp() override { CreateAppointmentIndexes(Appointments()); }

    CRegister& Register(int index) { return *m_doc.GetRegister(index); }
    CRegister& Appointments() { return Register(kAppointmentRecords); }

    // Creates a record, lets `fill` set its fields and commits it in a single transaction. The
    // number is read before the pointer goes to CommitNewRecord and is what the tests use as a
    // link or as the queried record.
    int Add(int index, const std::function<void(CRecord&)>& fill)
    {
        BeginTableTransaction(m_doc.GetRegisterTable(), 1);
        CRecord* record = Register(index).CreateRecord(nullptr, nullptr, 0, nullptr);
        fill(*record);
        const int r = record->m_nRecordNumber;
        Register(index).CommitNewRecord(record);
        EndTableTransaction(m_doc.GetRegisterTable(), TRUE, 1, FALSE);
        return r;
    }
    // A negative animal or contact leaves that link field untouched, so AddAppointment(-1, -1)
    // shares nothing with other appointments. The date and time are the same for all, 9 * 60 = 540
    // minutes being 09:00, so they cannot tell two appointments apart.
    int AddAppointment(int animal, int contact)
    {
        return Add(kAppointmentRecords, [&](CRecord& record) {
            record.SetFieldDate(diary_fields::kDate, CPartialDate(2026, 3, 12));
            record.SetFieldTime(diary_fields::kTime, 9 * 60);
            if (animal >= 0) record.SetFieldLink(diary_fields::kAnimal, animal);
            if (contact >= 0) record.SetFieldLink(diary_fields::kContact, contact);
        });
    }

    // The command's state; -1 when the router did not answer it.
    int Enabled(int r, UINT id)
    {
        CCmdUIRecorder state;
        state.m_nID = id;
        const CRecordCommandContext context{m_doc, Appointments(), r, &m_places, nullptr};
        // CN_UPDATE_COMMAND_UI asks for the state instead of running the command; the handler
        // writes its answer into `state`.
        if (!RouteRecordTypeCommand(context, id, int(CN_UPDATE_COMMAND_UI), &state)) return -1;
        return state.m_bEnabled ? 1 : 0;
    }

    CTempSettingsFolder m_settings;
    CRecordingUi m_ui;
    // Members are constructed in this order: m_ready has to stand before m_doc, and m_places after
    // the document and the bar it is given.
    CAppointmentTypesReady m_ready;
    CProgramDatabaseDocument m_doc;
    CRecordViewBar m_bar;
    CRecordViewPlaces m_places{m_doc, m_bar};
};

TEST_F(AppointmentRelatedCommands, AreEnabledWhenAnotherAppointmentSharesTheAnimalOrTheContact)
{
    const int zoe =
        Add(kAnimalRecords, [](CRecord& record) { record.SetFieldText(animal_fields::kName, "Zoe"); });
    const int smith =
        Add(kContactRecords, [](CRecord& record) { record.SetFieldText(contact_fields::kSurname, "Smith"); });
    const int first = AddAppointment(zoe, smith);
    const int alone = AddAppointment(-1, -1);

    for (UINT id : {ID_APPOINTMENT_SEARCH_SAME_ANIMAL, ID_APPOINTMENT_TAG_SAME_ANIMAL,
                    ID_APPOINTMENT_SEARCH_SAME_CONTACT, ID_APPOINTMENT_TAG_SAME_CONTACT}) {
        EXPECT_EQ(Enabled(CRegister::kNoRecord, id), 0) << id;
        EXPECT_EQ(Enabled(alone, id), 0) << id;
        EXPECT_EQ(Enabled(first, id), 0) << id << ": the appointment itself does not count";
    }
    // The second appointment shares Zoe but has no contact, so the animal commands turn on while
    // the contact ones stay off.
    AddAppointment(zoe, -1);
    EXPECT_EQ(Enabled(first, ID_APPOINTMENT_SEARCH_SAME_ANIMAL), 1);
    EXPECT_EQ(Enabled(first, ID_APPOINTMENT_TAG_SAME_ANIMAL), 1);
    EXPECT_EQ(Enabled(first, ID_APPOINTMENT_SEARCH_SAME_CONTACT), 0);
    // This one shares Smith and no animal, which is enough for the contact command.
    AddAppointment(-1, smith);
    EXPECT_EQ(Enabled(first, ID_APPOINTMENT_TAG_SAME_CONTACT), 1);

    EXPECT_EQ(Enabled(first, ID_APPOINTMENT_MARK_COMPLETE), -1) << "left to the record's message map";
}

} // namespace
