#pragma once
// The accounting record type as the program registers it at start-up, after the contact and animal
// types it links to.

class CRecordSchema;

// Defines the accounting schema (once) and answers it, for the program's table of record types.
const CRecordSchema& RegisterAccountingRecordType();
