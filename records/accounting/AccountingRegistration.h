#pragma once
// The accounting record type as the program registers it at start-up, after the contact and animal
// types it links to.

class CRecordSchema;
class CRegister;

// Defines the accounting schema (once) and answers it, for the program's table of record types.
const CRecordSchema& RegisterAccountingRecordType();
// The default indexes of the accounting register, for the maker the program installs with
// CRegister::SetDefaultIndexesMaker, which asks each register's type for its own.
void CreateAccountingDefaultIndexes(CRegister& accounts);
