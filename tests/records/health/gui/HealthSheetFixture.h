#pragma once
// The registers of the health records with the contacts' and animals' default indexes, so that the
// entry sheets' selectors find their pickers, and the dates in the day/month/year form.

#include "persist/PreferenceValues.h"
#include "records/animals/AnimalRegistration.h"
#include "records/contacts/ContactRegistration.h"
#include "tests/records/health/HealthTestRegisters.h"
#include "ui/drawing/ButtonImages.h"
#include "ui/drawing/SystemColours.h"

struct CHealthSheetFixture : CHealthRegisters
{
    CHealthSheetFixture()
    {
        m_savedFormat = DataEntryDateFormat;
        DataEntryDateFormat = "dd/mm/yyyy";
        CreateButtonImages();
        RefreshSystemColours();
        CreateContactDefaultIndexes(contacts);
        CreateAnimalDefaultIndexes(animals);
    }
    ~CHealthSheetFixture() override { DataEntryDateFormat = m_savedFormat; }

    // A contact with the vet role, so that the vets' picker offers it.
    int AddContactVet(LPCTSTR surname)
    {
        return Add(contacts, [&](CRecord& vet) {
            vet.SetFieldText(contact_fields::kSurname, surname);
            vet.SetFieldFlag(contact_fields::kIsVet, TRUE);
        });
    }

    CString m_savedFormat;
};
