#pragma once
// The appointment/task record type as the program registers it at start-up: seventh of the record
// types, after the contacts and animals its links and subfields name.

class CRecordSchema;
class CRegister;

// Defines the appointment schema (once, defining the contact and animal schemas first if need be) and
// answers it, for the program's table of record types.
const CRecordSchema& RegisterAppointmentRecordType();
// The default indexes of the appointment register, for the maker the program installs with
// CRegister::SetDefaultIndexesMaker, which asks each register's type for its own.
void CreateAppointmentDefaultIndexes(CRegister& appointments);
