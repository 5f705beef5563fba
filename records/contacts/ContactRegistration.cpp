/*
 * Passes the registration and default-index calls on to the contact's schema and index code.
 */
#include "records/contacts/ContactRegistration.h"

#include "records/contacts/ContactIndexes.h"
#include "records/contacts/ContactSchema.h"

const CRecordSchema& RegisterContactRecordType()
{
    return ContactSchema();
}

void CreateContactDefaultIndexes(CRegister& contacts)
{
    CreateContactIndexes(contacts);
}
