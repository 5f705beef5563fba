#include "platform/base/HiddenName.h"

#include <cstdint>
#include <cstdio>
#include <string>

namespace {

// The most bytes of a file name on the file systems the program writes to.
constexpr size_t kMaxNameBytes = 255;
// "~" and sixteen hexadecimal digits.
constexpr size_t kHashMarkBytes = 17;

// A hash of a whole name that stays the same from run to run and program to program (64-bit FNV-1a).
std::uint64_t NameHash(const std::string& name)
{
    std::uint64_t hash = 14695981039346656037ull;
    for (const char c : name) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ull;
    }
    return hash;
}

} // namespace

CString GetHiddenNameOf(const CString& fileName, const CString& suffix)
{
    // Measured and cut as the file system spells names (UTF-8).
    const std::string name = fileName.ToUtf8();
    const std::string tail = suffix.ToUtf8();
    const std::string whole = "." + name + tail;
    if (whole.size() <= kMaxNameBytes) return CString::FromUtf8(whole);
    char hash[kHashMarkBytes + 1];
    std::snprintf(hash, sizeof hash, "~%016llx", static_cast<unsigned long long>(NameHash(name)));
    const size_t room = kMaxNameBytes - 1 - kHashMarkBytes;
    size_t keep = tail.size() < room ? room - tail.size() : 0;
    // Cut between characters, never inside one.
    while (keep > 0 && (static_cast<unsigned char>(name[keep]) & 0xC0) == 0x80)
        --keep;
    return CString::FromUtf8("." + name.substr(0, keep) + hash + tail);
}

BOOL IsHiddenNameOf(const CString& fileName, const CString& name, int suffixLength)
{
    if (fileName.IsEmpty() || suffixLength < 0 || name.GetLength() <= suffixLength) return FALSE;
    return name == GetHiddenNameOf(fileName, name.Right(suffixLength));
}
