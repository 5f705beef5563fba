/*
 * Turns a module handle into a file name by walking the loader's object list: MatchModule leaves
 * the path of the first match in a ModuleSearch, and GetModuleBaseNameSafe strips the folders and
 * copies the rest.
 */
#include "ui/views/ModuleNames.h"

#include <cerrno>
#include <algorithm>
#include <cstring>
#include <link.h>
#include <string>

namespace {
struct ModuleSearch
{
    HMODULE module = nullptr;
    std::string path;
    bool found = false;
};

// dlpi_addr is only a relocation offset. Loadable segments are listed in ascending address order,
// so the first one gives the lowest address: offset 0 and a segment at 0x400000 give 0x400000.
ElfW(Addr) LowestLoadAddress(const dl_phdr_info* info)
{
    for (ElfW(Half) i = 0; i < info->dlpi_phnum; ++i) {
        if (info->dlpi_phdr[i].p_type == PT_LOAD) return info->dlpi_addr + info->dlpi_phdr[i].p_vaddr;
    }
    return info->dlpi_addr;
}

int MatchModule(dl_phdr_info* info, size_t, void* data)
{
    auto* search = static_cast<ModuleSearch*>(data);
    // The loader lists the program first, with an empty name.
    const bool program = info->dlpi_name == nullptr || info->dlpi_name[0] == '\0';
    if (search->module == nullptr ? !program
                                  : reinterpret_cast<ElfW(Addr)>(search->module) != LowestLoadAddress(info))
        return 0;
    search->path = program ? std::string(program_invocation_name) : std::string(info->dlpi_name);
    search->found = true;
    // A non-zero answer ends the walk.
    return 1;
}
} // namespace

DWORD GetModuleBaseNameSafe(HMODULE hModule, LPSTR lpBaseName, DWORD nSize)
{
    if (lpBaseName == nullptr || nSize == 0) {
        errno = EINVAL;
        return 0;
    }
    ModuleSearch search;
    search.module = hModule;
    dl_iterate_phdr(MatchModule, &search);
    if (!search.found) {
        errno = ENOENT;
        return 0;
    }
    const size_t slash = search.path.rfind('/');
    const std::string name = slash == std::string::npos ? search.path : search.path.substr(slash + 1);
    if (name.empty()) {
        errno = ENOENT;
        return 0;
    }
    // One byte is kept for the zero: a 10-byte name and nSize 8 copy 7 bytes.
    const size_t copied = std::min<size_t>(name.size(), nSize - 1);
    std::memcpy(lpBaseName, name.data(), copied);
    lpBaseName[copied] = '\0';
    return DWORD(copied);
}
