/*
 * Builds a small linked database for a test and takes it down again afterwards. The constructor
 * attaches the registers to the table, publishes the links, creates the appointment indexes and
 * sets the clock; the helpers then add committed records and read fields back by record number.
 * Links and clock are process-wide, and the destructor resets them.
 */
#pragma once
// The diary tests' database: contact, animal and appointment registers in one table, linked, with the
// appointment indexes, a clock the tests set, and appointments added each in a transaction of its own.

#include "records/animals/AnimalSchema.h"
#include "records/contacts/ContactFields.h"
#include "records/contacts/ContactSchema.h"
#include "records/diary/AppointmentIndexes.h"
#include "records/diary/DiaryFields.h"
#include "records/diary/DiarySchema.h"
#include "store/indexes/RecordIndex.h"
#include "store/records/Record.h"
#include "store/registers/RecordPtr.h"
#include "store/registers/Register.h"
#include "store/registers/RegisterLinks.h"
#include "store/registers/RegisterTable.h"
#include "store/registers/TableTransaction.h"
#include "store/schema/LinkedRecords.h"
#include "values/Calendar.h"
#include "values/TimeOfDayValue.h"

#include <gtest/gtest.h>

#include <functional>

struct CDiaryDatabase : ::testing::Test
{
    CDiaryDatabase() : links(table)
    {
        contacts.Attach(table, ContactSchema());
        animals.Attach(table, AnimalSchema());
        appointments.Attach(table, AppointmentSchema());
        // The links are published through a global pointer into this object, so the destructor has
        // to withdraw it before they are destroyed.
        SetLinkedRecords(&links);
        CreateAppointmentIndexes(appointments);
        SetNow(CPartialDate(2026, 3, 10), 12 * 60);
    }
    ~CDiaryDatabase() override
    {
        SetLinkedRecords(nullptr);
        // Puts the test clock away, so that a later test does not start with this one's date and
        // time.
        SetTodayForTests(0, 0, 0);
        SetTimeOfDayForTests(NO_TIME);
    }

    // Static, so that helpers can move the clock without a database at hand. Minutes count from
    // midnight: 12 * 60 is noon.
    static void SetNow(const CPartialDate& today, int minutes)
    {
        SetTodayForTests(today.m_nYear, today.m_nMonth, today.m_nDay);
        SetTimeOfDayForTests(minutes);
    }

    // An appointment at the date and time (NO_TIME: none), with whatever else `fill` sets.
    int Add(const CPartialDate& date, int time, const std::function<void(CRecord&)>& fill = {})
    {
        BeginTableTransaction(table, 0);
        CRecord* record = appointments.CreateRecord(nullptr, nullptr, 0, nullptr);
        record->SetFieldDate(diary_fields::kDate, date);
        record->SetFieldTime(diary_fields::kTime, time);
        record->SetFieldText(diary_fields::kDescription, "Vaccination");
        // Runs after the standard fields are set, so `fill` can overwrite or clear those too.
        if (fill) fill(*record);
        const int r = record->m_nRecordNumber;
        // The clock has to be right by now: an appointment whose moment has already passed is
        // stored as having taken place.
        appointments.CommitNewRecord(record);
        EndTableTransaction(table, TRUE, 0, FALSE);
        return r;
    }
    int Contact(LPCTSTR surname)
    {
        BeginTableTransaction(table, 0);
        CRecord* record = contacts.CreateRecord(nullptr, nullptr, 0, nullptr);
        record->SetFieldText(contact_fields::kSurname, surname);
        const int r = record->m_nRecordNumber;
        contacts.CommitNewRecord(record);
        EndTableTransaction(table, TRUE, 0, FALSE);
        return r;
    }
    int Animal(LPCTSTR name)
    {
        BeginTableTransaction(table, 0);
        CRecord* record = animals.CreateRecord(nullptr, nullptr, 0, nullptr);
        record->SetFieldText(15, name);
        const int r = record->m_nRecordNumber;
        animals.CommitNewRecord(record);
        EndTableTransaction(table, TRUE, 0, FALSE);
        return r;
    }

    // The name must be that of an index the register has, because the result is dereferenced
    // without a check.
    CRecordIndex& Index(LPCTSTR name) { return *static_cast<CRecordIndex*>(appointments.FindIndex(name)); }
    // The default of -100 tells an unset field apart from a stored 0 or 1.
    int Int(int r, int fieldId, int defaultValue = -100)
    {
        return CRecordPtr(&appointments, r)->GetFieldInt(fieldId, defaultValue, 0);
    }
    BOOL Empty(int r, int fieldId) { return CRecordPtr(&appointments, r)->IsFieldEmpty(fieldId, 0); }
    CPartialDate Date(int r, int fieldId)
    {
        CPartialDate date;
        CRecordPtr(&appointments, r)->GetFieldTripleOrDefault(date, fieldId, CPartialDate(), 0);
        return date;
    }

    // Members are constructed in this order. The table has to come first, because the links take
    // it in their constructor.
    CRegisterTable table;
    CRegister contacts, animals, appointments;
    CRegisterLinks links;
};
