#pragma once
// CRecordCommandTable: the command ids of the menu items that stand for a command on one given record
// (Go To, Tag or Update a linked record, say). Each item gets an id of its own from 55000 up; a choice
// of that id is then sent as the command to that record.

#include "platform/base/Types.h"

#include <vector>

class CRecordCommandTable
{
public:
    static constexpr int kFirstId = 55000;

    struct SEntry
    {
        UINT command;
        // The record's register, by its place in the database's register table.
        int registerIndex;
        int record;
    };

    virtual ~CRecordCommandTable() = default;

    // Forgets every entry; the next entry gets kFirstId.
    virtual void Reset() { m_entries.clear(); }
    // A new entry for the command on record `r` of the register; its item id.
    int Add(UINT command, int registerIndex, int r);
    // The entry of an item id, or null for an id that is not the table's.
    const SEntry* Find(UINT id) const;
    int GetLastId() const { return kFirstId + int(m_entries.size()) - 1; }

private:
    std::vector<SEntry> m_entries;
};
