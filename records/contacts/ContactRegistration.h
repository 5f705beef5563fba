#pragma once
// The contact record type as the program registers it at start-up: first of the record types, so that
// the contact register is register 0 and the types that link to contacts find its schema defined.

class CRecordSchema;

// Defines the contact schema (once) and answers it, for the program's table of record types.
const CRecordSchema& RegisterContactRecordType();
