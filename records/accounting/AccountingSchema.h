#pragma once
// The accounting record type's description: its fields, identity and stored versions.

class CRecordSchema;

// The record type index of accounting records: the accounting register is register 7 of every
// database.
constexpr int kAccountingTypeIndex = 7;
// The record tag byte and the current version of a stored accounting record; versions after 1 carry
// the further marker byte.
constexpr unsigned char kAccountingRecordTag = 0xA0;
constexpr unsigned char kAccountingRecordVersion = 3;
constexpr unsigned char kAccountingLastPlainVersion = 1;

// The accounting schema, filled on first use and kept for the run.
const CRecordSchema& AccountingSchema();
