#include "tools/rc/Accelerators.h"

#include "tools/rc/ByteWriter.h"

namespace rc {

std::vector<unsigned char> BuildAcceleratorTable(const std::vector<Accelerator>& entries)
{
    std::vector<unsigned char> out;
    for (size_t i = 0; i < entries.size(); ++i) {
        AppendWord(out, uint16_t(entries[i].flags | (i + 1 == entries.size() ? kAccelEnd : 0)));
        AppendWord(out, entries[i].key);
        AppendWord(out, entries[i].id);
        AppendWord(out, 0);
    }
    return out;
}

} // namespace rc
