// The cattery questions through the program's message box: every question but the last offers the
// "to all" answers as buttons of their own.

#include "records/animals/AnimalFields.h"
#include "records/animals/AnimalRegistration.h"
#include "records/contacts/ContactFields.h"
#include "records/contacts/ContactSchema.h"
#include "platform/gui/Dialog.h"
#include "resources/dialogs_framework.h"
#include "store/records/Record.h"
#include "store/registers/Register.h"
#include "store/registers/RegisterLinks.h"
#include "store/registers/RegisterTable.h"
#include "store/registers/TableTransaction.h"
#include "store/schema/LinkedRecords.h"
#include "tests/platform/base/TempSettingsFolder.h"
#include "tests/support/ModalDialogs.h"
#include "text/TermTable.h"
#include "ui/drawing/SystemColours.h"
#include "ui/dialogs/DialogPrompts.h"
#include "ui/dialogs/DialogUiServices.h"

#include <gtest/gtest.h>

namespace {

// Two animals carry the cattery names of two contacts that are then stored in one transaction.
// With two questions due, the first is not the last and so must offer the "to all" buttons;
// answering it with No to all must suppress the second.
TEST(CatteryQuestion, TheFirstOfTwoQuestionsOffersYesAndNoToAllAndNoToAllEndsTheBreederPass)
{
    CTempSettingsFolder settings;
    InstallTermSubstitution();
    InstallDialogPrompts();
    RefreshSystemColours();
    CDialogUiServices services;
    // The services and the links below are locals reached through shared pointers, so both
    // pointers are set back to null before the test ends.
    SetUiServices(&services);
    CRegisterTable table;
    CRegister contacts, animals;
    contacts.Attach(table, ContactSchema());
    animals.Attach(table, RegisterAnimalRecordType());
    CreateAnimalDefaultIndexes(animals);
    CRegisterLinks links{table};
    SetLinkedRecords(&links);
    // The animals are stored before the contacts, so that their names are there to be found when
    // the cattery names arrive.
    for (LPCTSTR name : {"Sunrise Amber", "Moonlight Opal"}) {
        BeginTableTransaction(table, 1);
        CRecord* animal = animals.CreateRecord(nullptr, nullptr, 0, nullptr);
        animal->SetFieldText(animal_fields::kName, name);
        animals.CommitNewRecord(animal);
        EndTableTransaction(table, TRUE, 1, FALSE);
    }

    int questions = 0;
    bool offeredToAll = false;
    // The handler is in place before the contacts are stored, and it answers each box itself, so
    // the test does not wait for a user.
    WhileDialogsShow([&](CDialog* box) {
        ++questions;
        // GetDlgItem gives null for a missing control, so both buttons must exist for this to be
        // true.
        offeredToAll = box->GetDlgItem(IDC_MB_YES_TO_ALL) && box->GetDlgItem(IDC_MB_NO_TO_ALL);
        SaveShot(box, "cattery_question");
        ClickButton(box, IDC_MB_NO_TO_ALL);
        return false;
    });
    // Both contacts share this transaction; stored separately, each would raise a single question
    // of its own.
    BeginTableTransaction(table, 0);
    for (auto [surname, cattery] : {std::pair{"Smith", "Sunrise"}, std::pair{"Jones", "Moonlight"}}) {
        CRecord* contact = contacts.CreateRecord(nullptr, nullptr, 0, nullptr);
        contact->SetFieldText(contact_fields::kSurname, surname);
        contact->SetFieldText(contact_fields::kPrefixes, cattery);
        contacts.CommitNewRecord(contact);
    }
    EndTableTransaction(table, TRUE, 0, FALSE);
    SetLinkedRecords(nullptr);
    SetUiServices(nullptr);

    EXPECT_EQ(questions, 1) << "No to all asks nothing more";
    EXPECT_TRUE(offeredToAll);
    // The refused question must leave the animal as it was, without a breeder.
    EXPECT_TRUE(animals.GetRecord(0)->IsFieldEmpty(animal_fields::kBreeder, 0));
}

} // namespace
