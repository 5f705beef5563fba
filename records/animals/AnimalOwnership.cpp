#include "records/animals/AnimalFields.h"
#include "records/animals/AnimalRecord.h"
#include "records/contacts/ContactSchema.h"
#include "records/contacts/OwnContacts.h"
#include "store/registers/Register.h"

int CAnimalRecord::OwnedByUser()
{
    if (!m_pRegister || IsFieldEmpty(animal_fields::kOwner, CFieldType::kCurrentValues)) return -1;
    CRegister* contacts = m_pRegister->GetSiblingRegister(kContactTypeIndex);
    if (!contacts) return -1;
    const int owner = GetFieldInt(animal_fields::kOwner, CRegister::kNoRecord, CFieldType::kCurrentValues);
    return IsUsersOwnContact(*contacts, owner) ? 1 : 0;
}

BOOL CAnimalRecord::CanRecordPurchase()
{
    return OwnedByUser() == 0;
}

BOOL CAnimalRecord::CanRecordSale()
{
    return OwnedByUser() == 1;
}
