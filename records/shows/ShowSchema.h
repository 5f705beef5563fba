#pragma once
// The show record type's description: its fields, links, identity and stored versions.

class CRecordSchema;

// The record type index of show records: the last of the nine registers of every database.
constexpr int kShowTypeIndex = 8;
// The record tag byte and the current version of a stored show record; versions after 7 carry the
// count-presence byte.
constexpr unsigned char kShowRecordTag = 150;
constexpr unsigned char kShowRecordVersion = 10;
constexpr unsigned char kShowLastPlainVersion = 7;

// The show schema, filled on first use (after the contact and animal schemas, whose listed keys name
// the links' subfields) and kept for the run.
const CRecordSchema& ShowSchema();
