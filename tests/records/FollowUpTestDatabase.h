#pragma once
// Every record type's register in its database place, for the register hooks' follow-ups, which reach
// the animal, contact, accounting and diary registers of the record they follow. Questions are answered
// from a script (Yes when it runs out) and recorded with their styles; entry sheets are stood in for by
// an opener that records each one and keeps or cancels it as the test says; the table's host counts the
// update locks taken and released.

#include "persist/UiServices.h"
#include "records/accounting/AccountingSchema.h"
#include "records/animals/AnimalFields.h"
#include "records/animals/AnimalSchema.h"
#include "records/contacts/ContactFields.h"
#include "records/contacts/ContactSchema.h"
#include "records/diary/DiarySchema.h"
#include "records/health/HealthDefinitions.h"
#include "records/health/VaccinationSchema.h"
#include "records/health/VetSchema.h"
#include "records/matings/MatingSchema.h"
#include "records/shows/ShowSchema.h"
#include "store/records/Record.h"
#include "store/registers/EntryDialog.h"
#include "store/registers/Register.h"
#include "store/registers/RegisterLinks.h"
#include "store/registers/RegisterTable.h"
#include "store/registers/TableTransaction.h"
#include "store/registers/TransactionHost.h"
#include "store/schema/LinkedRecords.h"
#include "store/schema/RecordSchema.h"
#include "tests/persist/RecordingUi.h"
#include "tests/records/OwnNamesForTests.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace follow_up_test {

constexpr int kYes = 6;
constexpr int kNo = 7;
// The style of a question with No preselected, and of an information message.
constexpr UINT kDefaultNoStyle = 0x124;
constexpr UINT kYesNoStyle = 0x24;
constexpr UINT kInformationStyle = 0x40;

// Answers questions from the script, then Yes.
class CScriptedUi : public CRecordingUi
{
public:
    int ShowMessage(LPCTSTR text, UINT style, UINT helpContext) override
    {
        CRecordingUi::ShowMessage(text, style, helpContext);
        if ((style & 0xF) != 4) return kAnswerOk;
        if (m_answers.empty()) return kYes;
        const int answer = m_answers.front();
        m_answers.pop_front();
        return answer;
    }
    std::vector<std::string> Texts() const
    {
        std::vector<std::string> texts;
        for (const CShownMessage& message : m_messages)
            texts.push_back(message.m_text);
        return texts;
    }

    std::deque<int> m_answers;
};

// One entry sheet that was opened: its record's type, its title and entry flags.
struct COpenedSheet
{
    int typeIndex;
    std::string title;
    int entryFlags;
    int record;
};

// The update locks the table's host saw.
class CCountingHost : public CTransactionHost
{
public:
    CFile* GetPagingFile() override { return nullptr; }
    void DiscardPagingFile() override {}
    void NoteRecordCommitted() override {}
    void SetModified() override {}
    BOOL IsUpdateLocked() const override { return m_nLocks > 0; }
    void ReleaseLoadedClusters(BOOL) override {}
    void LockUpdates() override { ++m_nLocks; }
    void UnlockUpdates() override { --m_nLocks; }

    int m_nLocks = 0;
};

struct CFollowUpDatabase : ::testing::Test
{
    // What the stood-in sheet does with its record; TRUE keeps it.
    using CSheetAction = std::function<BOOL(CRecord&)>;

    // The registers go into `pTable` (a database document's) when one is given, else into a table of
    // the fixture's own.
    explicit CFollowUpDatabase(CRegisterTable* pTable = nullptr)
        : table(pTable ? *pTable : m_ownTable), links(table)
    {
        const CRecordSchema* schemas[] = {&ContactSchema(),     &AnimalSchema(),      &MatingSchema(),
                                          &VaccinationSchema(), &TrialMatingSchema(), &VetSchema(),
                                          &AppointmentSchema(), &AccountingSchema(),  &ShowSchema()};
        for (int t = 0; t < 9; ++t)
            registers[t].Attach(table, *schemas[t]);
        table.SetTransactionHost(&host);
        SetLinkedRecords(&links);
        Current() = this;
        m_previousOpener = SetEntryDialogOpener(&OpenSheet);
    }
    ~CFollowUpDatabase() override
    {
        SetEntryDialogOpener(m_previousOpener);
        SetLinkedRecords(nullptr);
        Current() = nullptr;
    }

    CRegister& Contacts() { return registers[kContactTypeIndex]; }
    CRegister& Animals() { return registers[kAnimalTypeIndex]; }
    CRegister& Matings() { return registers[kMatingTypeIndex]; }
    CRegister& Vaccinations() { return registers[kVaccinationTypeIndex]; }
    CRegister& Vets() { return registers[kVetTypeIndex]; }
    CRegister& Diary() { return registers[kAppointmentTypeIndex]; }
    CRegister& Accounts() { return registers[kAccountingTypeIndex]; }
    CRegister& Shows() { return registers[kShowTypeIndex]; }

    // A new record of `reg` filled by `fill`, committed in a transaction of `mode`, as a user's Add does.
    int Add(CRegister& reg, const std::function<void(CRecord&)>& fill, int mode = 0)
    {
        BeginTableTransaction(table, mode);
        CRecord* record = reg.CreateRecord(nullptr, nullptr, 0, nullptr);
        fill(*record);
        const int r = record->m_nRecordNumber;
        reg.CommitNewRecord(record);
        EndTableTransaction(table, TRUE, mode, FALSE);
        return r;
    }
    // Record r of `reg` changed by `change` in a transaction of `mode`.
    void Change(CRegister& reg, int r, const std::function<void(CRecord&)>& change, int mode = 0)
    {
        BeginTableTransaction(table, mode);
        CRecord* copy = reg.BeginUpdate(r);
        change(*copy);
        reg.CommitUpdate(copy);
        EndTableTransaction(table, TRUE, mode, FALSE);
    }
    // A contact of one of the user's own names is the user's own.
    int AddContact(LPCTSTR surname, BOOL ownUser = FALSE)
    {
        if (ownUser) CScopedOwnNames::Add(surname);
        return Add(Contacts(),
                   [&](CRecord& contact) { contact.SetFieldText(contact_fields::kSurname, surname); });
    }
    int AddAnimal(LPCTSTR name, int owner = CRegister::kNoRecord, int usualVet = CRegister::kNoRecord)
    {
        return Add(Animals(), [&](CRecord& animal) {
            animal.SetFieldText(animal_fields::kName, name);
            if (owner != CRegister::kNoRecord) animal.SetFieldLink(animal_fields::kOwner, owner);
            if (usualVet != CRegister::kNoRecord) animal.SetFieldLink(animal_fields::kUsualVet, usualVet);
        });
    }
    // Every record of `reg`, in number order.
    std::vector<int> Records(CRegister& reg)
    {
        std::vector<int> out;
        for (int r = reg.m_allocated.NextMember(0); r != CRecordSet::kNoRecord;
             r = reg.m_allocated.NextMember(r + 1))
            out.push_back(r);
        return out;
    }
    CRecord& Get(CRegister& reg, int r) { return *reg.GetRecord(r); }

private:
    CRegisterTable m_ownTable;

public:
    CRegisterTable& table;
    CRegister registers[9];
    CRegisterLinks links;
    CScopedOwnNames ownNames;
    CCountingHost host;
    CScriptedUi ui;
    std::vector<COpenedSheet> sheets;
    // Each sheet takes the next action; with none left a sheet keeps its record unchanged.
    std::deque<CSheetAction> sheetActions;

private:
    static CFollowUpDatabase*& Current()
    {
        static CFollowUpDatabase* current = nullptr;
        return current;
    }
    static BOOL OpenSheet(CRecord& record, const CEntryDialogRequest& request, CEntryDialogResult& result)
    {
        CFollowUpDatabase& db = *Current();
        db.sheets.push_back({record.m_pSchema->m_nTypeIndex, std::string(request.m_strTitle), request.m_nMode,
                             record.m_nRecordNumber});
        BOOL keep = TRUE;
        if (!db.sheetActions.empty()) {
            const CSheetAction action = db.sheetActions.front();
            db.sheetActions.pop_front();
            keep = action(record);
        }
        result.m_bAccepted = keep;
        result.m_bChanged = keep;
        return TRUE;
    }

    CEntryDialogOpener m_previousOpener = nullptr;
};

} // namespace follow_up_test
