#pragma once
// The vet and vaccination record types as the program registers them at start-up, after the contacts
// and animals their links and subfields name.

class CRecordSchema;
class CRegister;

// Define each schema (once, defining the contact and animal schemas first if need be) and answer it,
// for the program's table of record types.
const CRecordSchema& RegisterVetRecordType();
const CRecordSchema& RegisterVaccinationRecordType();

// The default indexes of each register, for the maker the program installs with
// CRegister::SetDefaultIndexesMaker, which asks each register's type for its own.
void CreateVetDefaultIndexes(CRegister& vets);
void CreateVaccinationDefaultIndexes(CRegister& vaccinations);
