/*
 * Keeps record pointers as raw bytes in the items of the base vector and copies them in and out
 * with memcpy. Add and RemoveRecord move pointers alone, while DeleteRecords destroys the records
 * themselves.
 */
#include "store/records/RecordObjectStream.h"

#include "store/records/Record.h"

#include <cstring>

CRecordObjectStream::CRecordObjectStream() : CRecordStream2(sizeof(CRecord*)) {}

CRecord* CRecordObjectStream::GetAt(UINT i) const
{
    CRecord* record;
    std::memcpy(&record, ItemAt(i), sizeof record);
    return record;
}

void CRecordObjectStream::SetAt(UINT i, CRecord* record)
{
    std::memcpy(ItemAt(i), &record, sizeof record);
}

void CRecordObjectStream::Add(CRecord* record)
{
    const UINT count = GetCount();
    // The vector grows first, so that the new last item exists when SetAt writes to it.
    SetGeometry(GetItemSize(), count + 1, GetBlockSize(), TRUE);
    SetAt(count, record);
}

void CRecordObjectStream::DeleteRecords()
{
    for (UINT i = 0; i < GetCount(); ++i)
        delete GetAt(i);
    SetGeometry(GetItemSize(), 0, GetBlockSize(), TRUE);
}

CRecord* CRecordObjectStream::RemoveRecord(int recordNumber)
{
    for (UINT i = 0; i < GetCount(); ++i) {
        CRecord* record = GetAt(i);
        if (record && record->m_nRecordNumber == recordNumber) {
            // The pointer was fetched beforehand, so it outlasts its item.
            CloseGap(i);
            SetGeometry(GetItemSize(), GetCount() - 1, GetBlockSize(), TRUE);
            return record;
        }
    }
    return nullptr;
}
