#pragma once
// The show record type as the program registers it at start-up: last of the record types, after the
// contacts and animals its links and subfields name.

class CRecordSchema;

// Defines the show schema (once, defining the contact and animal schemas first if need be) and
// answers it, for the program's table of record types.
const CRecordSchema& RegisterShowRecordType();
class CRegister;
// The default indexes of the show register, for the maker the program installs with
// CRegister::SetDefaultIndexesMaker, which asks each register's type for its own.
void CreateShowDefaultIndexes(CRegister& shows);
