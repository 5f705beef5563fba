#pragma once
// A place the user looked at: a record type (by register number), an index of it and a record in it.
// The navigation history is a list of them.

#include "platform/base/Object.h"
#include "platform/base/String.h"

class CRecordPosition : public CObject
{
    DECLARE_SERIAL(CRecordPosition)
public:
    static constexpr WORD kTag = 0xFD15;
    static constexpr WORD kVersion = 0;
    // The record number of a place without a record (an empty index).
    static constexpr int kNoRecord = 0x100000;

    CRecordPosition() = default;
    CRecordPosition(int registerNumber, LPCTSTR indexName, int record)
        : m_nRegister(registerNumber), m_strIndexName(indexName), m_nRecord(record)
    {
    }

    // No register, no index name, no record.
    void Reset();
    // Same register, same record and the same index name, compared exactly.
    BOOL IsSame(const CRecordPosition& other) const;
    BOOL HasRecord() const { return m_nRecord != kNoRecord; }

    // Tag, version, register number, record number, index name. Reading starts from the empty place
    // and leaves it empty when it fails: another tag (8057, 1), another version (8100, 2), a short file.
    void Serialize(CArchive& ar) override;

    int m_nRegister = -1;
    CString m_strIndexName;
    int m_nRecord = kNoRecord;
};
