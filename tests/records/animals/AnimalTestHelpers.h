#pragma once
// Helpers of the animal tests: an id list as a vector, a record's stored bytes.

#include "persist/ByteBuffer.h"
#include "persist/IdArray.h"
#include "store/records/Record.h"

#include <vector>

inline std::vector<int> Ids(const CIdArray& ids)
{
    std::vector<int> out;
    for (INT_PTR i = 0; i < ids.GetSize(); ++i)
        out.push_back(int(ids[i]));
    return out;
}

inline std::vector<BYTE> Packed(const CRecord& record)
{
    CByteBuffer out;
    record.PackValues(nullptr, out);
    return std::vector<BYTE>(out.GetData(), out.GetData() + out.GetSize());
}
