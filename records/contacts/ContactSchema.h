#pragma once
// The contact record type's description: its fields, identity, stored versions and what it offers
// ready-made (report layouts, export layouts, form types and stock forms).

class CRecordSchema;

// The record type index of contacts: the contact register is register 0 of every database.
constexpr int kContactTypeIndex = 0;
// The record tag byte and the current version of a stored contact; versions after 5 carry the
// count-presence byte.
constexpr unsigned char kContactRecordTag = 130;
constexpr unsigned char kContactRecordVersion = 9;
constexpr unsigned char kContactLastPlainVersion = 5;
// The share of the main window the contacts' record list takes by default, in percent (other record
// types use 35 to 65).
constexpr int kContactSplitterShare = 60;

// The contact schema, filled on first use and kept for the run.
const CRecordSchema& ContactSchema();
