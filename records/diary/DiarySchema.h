#pragma once
// The appointment/task record type's description: its fields, links, identity and stored versions.

class CRecordSchema;

// The record type index of appointments: register 6 of every database.
constexpr int kAppointmentTypeIndex = 6;
// The record tag byte and the current version of a stored appointment; versions after 0 carry the
// count-presence byte, since version 1 brought the user's whole-number fields.
constexpr unsigned char kAppointmentRecordTag = 0x9F;
constexpr unsigned char kAppointmentRecordVersion = 2;
constexpr unsigned char kAppointmentLastPlainVersion = 0;

// The appointment schema, filled on first use (after the contact and animal schemas, whose listed keys
// name the links' subfields) and kept for the run.
const CRecordSchema& AppointmentSchema();
