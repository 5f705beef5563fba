#include "persist/ByteSize.h"

#include <algorithm>

namespace {

constexpr DWORD kKilobyte = 1024;
constexpr DWORD kMegabyte = 1048576;
// A tenth of a megabyte, and the amount that rounds a remainder up to the next tenth.
constexpr DWORD kTenth = 104857;
constexpr DWORD kRoundUp = 104856;

} // namespace

CString FormatByteSize(DWORD bytes, int flags)
{
    CString text;
    if (bytes < kKilobyte && !(flags & BYTESIZE_NOBYTES)) {
        text.Format("%lu bytes", static_cast<unsigned long>(bytes));
    } else if (bytes >= kMegabyte || (flags & BYTESIZE_MEGABYTES)) {
        const DWORD tenths = std::min<DWORD>((bytes % kMegabyte + kRoundUp) / kTenth, 9);
        text.Format("%lu.%luMb", static_cast<unsigned long>(bytes / kMegabyte),
                    static_cast<unsigned long>(tenths));
    } else {
        text.Format("%luKb", static_cast<unsigned long>((bytes + kKilobyte - 1) / kKilobyte));
    }
    return text;
}
