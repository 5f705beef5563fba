#pragma once
// The animal record type's description: its fields, links, output keys, identity and stored versions.

class CRecordSchema;

// The record type index of animals: the animal register is register 1 of every database, after the
// contacts.
constexpr int kAnimalTypeIndex = 1;
// The record tag byte and the current version of a stored animal; versions after 5 carry the
// count-presence byte.
constexpr unsigned char kAnimalRecordTag = 0x81;
constexpr unsigned char kAnimalRecordVersion = 13;
constexpr unsigned char kAnimalLastPlainVersion = 5;
// The share of the main window the animals' record list takes by default, in percent.
constexpr int kAnimalSplitterShare = 35;
// The run-time class name of the animal's record selector.
constexpr const char* kAnimalSelectorClass = "CAnimalSelectCtrl";
// What names the animal in the reports about it: its ancestors, descendants and breedings, its gene
// inheritance probabilities and its polygenic familial analysis.
constexpr const char* kAnimalReportSubject = "<FullTitledName>";

// The animal schema, filled on first use (after the contact schema, whose listed keys name the
// contact links' subfields) and kept for the run.
const CRecordSchema& AnimalSchema();
