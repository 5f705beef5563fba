#include "records/accounting/AccountingRegistration.h"

#include "records/accounting/AccountingSchema.h"

const CRecordSchema& RegisterAccountingRecordType()
{
    return AccountingSchema();
}
