#pragma once
// The mating and trial-mating record types as the program registers them at start-up, after the
// animals their parents' links and subfields name.

class CRecordSchema;
class CRegister;

// Define the schemas (once, defining the contact and animal schemas first if need be) and answer them,
// for the program's table of record types.
const CRecordSchema& RegisterMatingRecordType();
const CRecordSchema& RegisterTrialMatingRecordType();

// The default indexes of each register, for the maker the program installs with
// CRegister::SetDefaultIndexesMaker: each standard index the register lacks (names compared without
// regard to case) is added in its order and built at once; "subset" is captioned "Search Results"
// again on every run.
void CreateMatingDefaultIndexes(CRegister& matings);
void CreateTrialMatingDefaultIndexes(CRegister& trialMatings);
