#pragma once
// The vet record type's description: its fields, links, identity and stored versions.

class CRecordSchema;

// The record tag byte and the current version of a stored vet record; versions after 1 carry the
// count-presence byte.
constexpr unsigned char kVetRecordTag = 0x97;
constexpr unsigned char kVetRecordVersion = 3;
constexpr unsigned char kVetLastPlainVersion = 1;

// The vet schema, filled on first use (after the contact and animal schemas, whose listed keys name
// the links' subfields) and kept for the run.
const CRecordSchema& VetSchema();
