#pragma once
// Two small record types for the entry window tests: a full one with three required texts, Notes, the
// user fields, the administrative fields and three link counts, and a plain one without the
// administrative fields. Records live in a register of their type.

#include "store/records/Record.h"
#include "store/registers/Register.h"
#include "store/registers/RegisterTable.h"

constexpr int kEntryName = 82;
constexpr int kEntryColour = 83;
constexpr int kEntryBreed = 84;
constexpr int kEntryNotes = 5;
// Three counts of the records that link to a record.
constexpr int kEntryCountFirst = 10;

class CEntryTestRecord : public CRecord
{
    DECLARE_DYNCREATE(CEntryTestRecord)
public:
    CEntryTestRecord();
    CRecord* Clone() const override;
};

class CEntryPlainRecord : public CRecord
{
    DECLARE_DYNCREATE(CEntryPlainRecord)
public:
    CEntryPlainRecord();
    CRecord* Clone() const override;
};

const CRecordSchema& EntryTestSchema();
const CRecordSchema& EntryPlainSchema();

// A register of one of the two types holding `count` records numbered from 0, each named "R<n>".
struct CEntryRegister
{
    explicit CEntryRegister(const CRecordSchema& schema, int count);
    CRecord* Record(int r) { return reg.GetRecord(r); }

    CRegisterTable table;
    CRegister reg;
};
