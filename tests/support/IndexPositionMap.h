#pragma once
// The database's remembered record of each index, as a plain map: what a document's settings give the
// register table, for tests without a document.

#include "store/registers/IndexPositions.h"

#include <map>
#include <string>
#include <utility>

class CIndexPositionMap : public CIndexPositions
{
public:
    int GetIndexPosition(int type, LPCTSTR indexName) const override
    {
        auto found = m_positions.find({type, indexName});
        return found == m_positions.end() ? kNoIndexPosition : found->second;
    }
    void SetIndexPosition(int type, LPCTSTR indexName, int record) override
    {
        m_positions[{type, indexName}] = record;
    }
    std::map<std::pair<int, std::string>, int> m_positions;
};
