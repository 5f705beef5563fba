#pragma once
// CRecordPtr: the way to hold a register's record across calls that may trim the register's cache.
// It pins the record's slot, so that the record object and the field values reached through it stay
// in memory through trims and packing, and answers by the record number, so that an object put in
// the slot since (by an update) is the one handed out. Nobody keeps a raw record pointer across a
// call that can trim; they keep one of these. Record windows know it as the record handle.

#include "platform/base/Types.h"

class CRecord;
class CRegister;

class CRecordPtr
{
public:
    CRecordPtr() = default;
    // Binds at once (see Bind).
    CRecordPtr(CRegister* pRegister, int r);
    ~CRecordPtr();
    CRecordPtr(const CRecordPtr&) = delete;
    CRecordPtr& operator=(const CRecordPtr&) = delete;

    // Releases the record held, then fetches record r (unpacking it when needed; a damaged entry raises
    // the file-format error) and pins it.
    void Bind(CRegister* pRegister, int r);
    void Release();

    // The record now in the slot; null when unbound, when the number has no record or when the
    // register was cleared.
    CRecord* Get() const;
    CRecord* operator->() const { return Get(); }

private:
    BOOL IsCurrent() const;

    CRegister* m_pRegister = nullptr;
    int m_nNumber = -1;
    DWORD m_nGeneration = 0;
    BOOL m_bPinned = FALSE;
};

using CRecordHandle = CRecordPtr;
