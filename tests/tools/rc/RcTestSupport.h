#pragma once
// Compiling scripts held in memory, for the tests of the resource compiler.

#include "tools/rc/Compiler.h"

#include <map>
#include <string>

namespace rc {

using FileMap = std::map<std::string, std::string>;

inline FileReader MemoryReader(const FileMap& files)
{
    return [files](const std::string& path, std::string& contents) {
        const auto it = files.find(path);
        if (it == files.end()) return false;
        contents = it->second;
        return true;
    };
}

inline CResourceSet Compile(const FileMap& files, const CompileOptions& options = {})
{
    return CompileResourceScript("main.rc", options, MemoryReader(files));
}

inline CResourceSet CompileScript(const std::string& script)
{
    return Compile({{"main.rc", script}});
}

// The message of the error that stops the compile; empty when it succeeds.
inline std::string CompileError(const FileMap& files)
{
    try {
        Compile(files);
    } catch (const CRcError& error) {
        return error.what();
    }
    return {};
}

// String `id` of the default language as the compiled blocks hold it; "<missing>" when its block
// does not exist.
inline std::u16string CompiledString(const CResourceSet& resources, unsigned id,
                                     uint16_t language = kDefaultLanguage)
{
    const Resource* block = resources.Find(ResourceName::Number(kTypeString),
                                           ResourceName::Number(uint16_t((id >> 4) + 1)), language);
    if (!block) return u"<missing>";
    size_t at = 0;
    for (unsigned slot = 0;; ++slot) {
        const size_t count = block->data.at(at) | (block->data.at(at + 1) << 8);
        at += 2;
        if (slot == (id & 15)) {
            std::u16string text;
            for (size_t i = 0; i < count; ++i)
                text += char16_t(block->data.at(at + 2 * i) | (block->data.at(at + 2 * i + 1) << 8));
            return text;
        }
        at += 2 * count;
    }
}

} // namespace rc
