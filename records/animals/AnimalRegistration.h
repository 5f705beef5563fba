#pragma once
// The animal record type as the program registers it at start-up: second of the record types, after
// the contacts its links and subfields name.

class CRecordSchema;

// Defines the animal schema (once, defining the contact schema first if need be) and answers it, for
// the program's table of record types.
const CRecordSchema& RegisterAnimalRecordType();
class CRegister;
// The default indexes of the animal register, for the maker the program installs with
// CRegister::SetDefaultIndexesMaker: adds each of the 24 standard indexes the register lacks (names
// compared without regard to case) in their order, each built at once; an index already there keeps
// its definition. The captions of "d-uniq", "subset" and the two parent pickers are set again on every
// run, in the terms of the moment (AnimalIndexes.cpp).
void CreateAnimalDefaultIndexes(CRegister& animals);
