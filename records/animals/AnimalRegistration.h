#pragma once
// The animal record type as the program registers it at start-up: second of the record types, after
// the contacts its links and subfields name.

class CRecordSchema;

// Defines the animal schema (once, defining the contact schema first if need be) and answers it, for
// the program's table of record types.
const CRecordSchema& RegisterAnimalRecordType();
class CRegister;
// The default indexes of the animal register, for the maker the program installs with
// CRegister::SetDefaultIndexesMaker. For now the uniqueness index only, by which names are found and
// kept unique; the animal's standard lists come with its indexes of their own.
void CreateAnimalDefaultIndexes(CRegister& animals);
