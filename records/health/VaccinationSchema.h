#pragma once
// The vaccination record type's description: its fields, links, identity and stored versions.

class CRecordSchema;

// The record tag byte and the current version of a stored vaccination record; versions after 2 carry
// the count-presence byte.
constexpr unsigned char kVaccinationRecordTag = 0xA1;
constexpr unsigned char kVaccinationRecordVersion = 4;
constexpr unsigned char kVaccinationLastPlainVersion = 2;

// The vaccination schema, filled on first use (after the contact and animal schemas) and kept for the
// run.
const CRecordSchema& VaccinationSchema();
