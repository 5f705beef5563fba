#pragma once
// The contact record type as the program registers it at start-up: first of the record types, so that
// the contact register is register 0 and the types that link to contacts find its schema defined.

class CRecordSchema;
class CRegister;

// Defines the contact schema (once) and answers it, for the program's table of record types.
const CRecordSchema& RegisterContactRecordType();
// The default indexes of the contact register, for the maker the program installs with
// CRegister::SetDefaultIndexesMaker, which asks each register's type for its own.
void CreateContactDefaultIndexes(CRegister& contacts);
