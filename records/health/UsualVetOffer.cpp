/*
 * Asks the user whether an animal should get the vet who saw it as its usual vet, and on Yes
 * writes that link to the animal's record. The checks come before the question, so nothing is
 * asked when a register or the animal is missing or a usual vet is already set.
 */
#include "records/health/UsualVetOffer.h"

#include "records/animals/AnimalFields.h"
#include "records/animals/AnimalSchema.h"
#include "records/contacts/ContactSchema.h"
#include "resources/follow_ups.h"
#include "store/records/Record.h"
#include "store/registers/FieldValueRef.h"
#include "store/registers/Register.h"
#include "store/registers/RegisterHook.h"
#include "store/schema/FieldType.h"

void OfferUsualVet(CRegister& health, int animal, int vet)
{
    CRegister* animals = health.GetSiblingRegister(kAnimalTypeIndex);
    CRegister* contacts = health.GetSiblingRegister(kContactTypeIndex);
    if (!animals || !contacts || !animals->HasRecord(animal)) return;
    if (!CFieldValueRef(*animals, animal, animal_fields::kUsualVet, CFieldType::kCurrentValues).IsEmpty())
        return;
    // Formatted before the terms go in: a term may hold "%".
    CString question;
    question.Format(LoadedString(IDS_FOLLOWUP_USUAL_VET), LPCTSTR(animals->GetRecordName(animal)),
                    LPCTSTR(contacts->GetRecordName(vet)));
    if (!CRegisterHook::AskFollowUpYesNo(question)) return;
    CRecord* copy = CRegisterHook::BeginFollowUpUpdate(*animals, animal);
    // Without a copy the update cannot go on, and the user, who has just said Yes, is told so.
    if (!copy) {
        CRegisterHook::ReportCannotUpdate(*animals, animal);
        return;
    }
    copy->SetFieldLink(animal_fields::kUsualVet, vet);
    copy->StampUpdated();
    animals->CommitUpdate(copy);
}
