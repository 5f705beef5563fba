/*
 * Hands out menu item ids by position: an entry's id is kFirstId plus its index, so the third
 * entry gets 55002.
 */
#include "store/records/RecordCommandTable.h"

int CRecordCommandTable::Add(UINT command, int registerIndex, int r)
{
    m_entries.push_back({command, registerIndex, r});
    return GetLastId();
}

const CRecordCommandTable::SEntry* CRecordCommandTable::Find(UINT id) const
{
    const long long index = (long long)id - kFirstId;
    if (index < 0 || index >= (long long)m_entries.size()) return nullptr;
    return &m_entries[size_t(index)];
}
