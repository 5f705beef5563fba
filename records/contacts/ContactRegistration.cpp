#include "records/contacts/ContactRegistration.h"

#include "records/contacts/ContactSchema.h"

const CRecordSchema& RegisterContactRecordType()
{
    return ContactSchema();
}
