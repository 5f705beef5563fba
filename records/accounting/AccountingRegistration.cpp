/*
 * Passes the program's requests for the accounting schema and default indexes on to the code that
 * makes them.
 */
#include "records/accounting/AccountingRegistration.h"

#include "records/accounting/AccountingIndexes.h"
#include "records/accounting/AccountingSchema.h"

const CRecordSchema& RegisterAccountingRecordType()
{
    return AccountingSchema();
}

void CreateAccountingDefaultIndexes(CRegister& accounts)
{
    CreateAccountingIndexes(accounts);
}
