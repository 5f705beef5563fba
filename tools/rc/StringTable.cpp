/*
 * Sorts strings into blocks of 16 per language as they arrive in any order, then writes each block
 * out as one resource.
 */
#include "tools/rc/StringTable.h"

namespace rc {

void CStringTable::Add(uint16_t id, uint16_t language, const std::u16string& text,
                       const SourceLocation& where)
{
    if (text.size() > 0xFFFF)
        throw CRcError(where, "string " + std::to_string(id) + " is longer than 65535 characters");
    // Id 37 goes to block (37 >> 4) + 1 = 3, slot 37 & 15 = 5. Naming the block creates it with 16
    // unused slots.
    Slot& slot = m_blocks[{language, uint16_t((id >> 4) + 1)}][id & 15];
    if (slot.used)
        throw CRcError(where, "string " + std::to_string(id) + " defined twice (first at " +
                                  slot.where.ToString() + ")");
    slot = {true, text, where};
}

void CStringTable::AddBlocksTo(CResourceSet& resources) const
{
    for (const auto& [key, slots] : m_blocks) {
        Resource block;
        block.type = ResourceName::Number(kTypeString);
        block.name = ResourceName::Number(key.second);
        block.language = key.first;
        for (const Slot& slot : slots) {
            // The block takes the location of its lowest used id, for messages about the whole
            // resource.
            if (slot.used && !block.where.file) block.where = slot.where;
            const size_t length = slot.text.size();
            // Low byte first: a length of 300 becomes 2C 01. The limit in Add makes it fit two
            // bytes.
            block.data.push_back(static_cast<unsigned char>(length & 0xFF));
            block.data.push_back(static_cast<unsigned char>(length >> 8));
            for (char16_t unit : slot.text) {
                block.data.push_back(static_cast<unsigned char>(unit & 0xFF));
                block.data.push_back(static_cast<unsigned char>(unit >> 8));
            }
        }
        resources.Add(std::move(block));
    }
}

} // namespace rc
