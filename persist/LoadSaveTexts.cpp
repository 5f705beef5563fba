#include "persist/LoadSaveTexts.h"

#include "platform/base/Resource.h"

#include <vector>

namespace {

// Longer than any string of the table can be.
constexpr int kMaxStringLength = 4096;

} // namespace

CString LoadLoadSaveText(UINT id)
{
    std::vector<char> buffer(kMaxStringLength + 1);
    LoadStringRaw(id, buffer.data(), int(buffer.size()));
    return CString(buffer.data());
}
