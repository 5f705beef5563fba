#pragma once
// The strings of all STRINGTABLE statements, gathered into the blocks of 16 the program looks up.

#include "tools/rc/ResourceSet.h"

#include <array>
#include <map>
#include <string>
#include <utility>

namespace rc {

class CStringTable
{
public:
    // Throws CRcError for an id given twice in one language, or a text over 65535 code units.
    void Add(uint16_t id, uint16_t language, const std::u16string& text, const SourceLocation& where);

    // One resource of type 6 per block that holds a string: named (id / 16) + 1, holding strings
    // id & ~15 to id | 15, each a WORD count of UTF-16 code units and the units, without a terminator;
    // a slot without a string has the count 0.
    void AddBlocksTo(CResourceSet& resources) const;

private:
    struct Slot
    {
        bool used = false;
        std::u16string text;
        SourceLocation where;
    };
    std::map<std::pair<uint16_t, uint16_t>, std::array<Slot, 16>> m_blocks; // by language, block name
};

} // namespace rc
