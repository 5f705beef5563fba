#pragma once
// Where the record lists remember, per index, the record they last showed as current: the database's
// own settings, kept from run to run outside the database file. Registers without a document have
// none and remember nothing.

#include "platform/base/Types.h"

class CIndexPositions
{
public:
    // The record number of no record (one past the largest).
    static constexpr int kNoIndexPosition = 1048576;

    virtual ~CIndexPositions() = default;
    // kNoIndexPosition when nothing is remembered for the index of that record type.
    virtual int GetIndexPosition(int type, LPCTSTR indexName) const = 0;
    virtual void SetIndexPosition(int type, LPCTSTR indexName, int record) = 0;
};
