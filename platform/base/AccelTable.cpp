/*
 * Reads an accelerator table from resource bytes, entry by entry, up to the one marked as last.
 */
#include "platform/base/AccelTable.h"

#include "platform/base/TemplateReader.h"

namespace {

const WORD kLastEntry = 0x80;

} // namespace

BOOL CAccelTable::Read(LPCVOID data, size_t size)
{
    m_entries.clear();
    CTemplateReader reader(data, size);
    // Filled apart from m_entries and moved over only at the end, so that data cut short leaves no
    // partial table.
    std::vector<CAccelTableEntry> entries;
    for (;;) {
        WORD flags, key, cmd, padding;
        if (!reader.ReadWord(flags) || !reader.ReadWord(key) || !reader.ReadWord(cmd) ||
            !reader.ReadWord(padding))
            return FALSE;
        entries.push_back({BYTE(flags & ~kLastEntry & 0xFF), key, cmd});
        if (flags & kLastEntry) break;
    }
    m_entries = std::move(entries);
    return TRUE;
}
