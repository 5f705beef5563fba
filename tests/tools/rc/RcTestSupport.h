#pragma once
// Compiling scripts held in memory, for the tests of the resource compiler.

#include "tests/support/TestFolders.h"
#include "tools/rc/Compiler.h"

#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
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

// The files with the program's own resources/winres.h added as "winres.h", for scripts that include it.
inline FileMap WithWinres(FileMap files)
{
    std::ifstream in(TestFolder("PELLIDOR_RESOURCES_DIR") + "/winres.h", std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    files["winres.h"] = text.str();
    return files;
}

// A script that includes winres.h, compiled.
inline CResourceSet CompileWithWinres(const std::string& script)
{
    return Compile(WithWinres({{"main.rc", "#include \"winres.h\"\n" + script}}));
}

// The data of a resource of the default language; empty when it does not exist.
inline std::vector<unsigned char> ResourceData(const CResourceSet& resources, uint16_t type, uint16_t name)
{
    const Resource* resource =
        resources.Find(ResourceName::Number(type), ResourceName::Number(name), kDefaultLanguage);
    return resource ? resource->data : std::vector<unsigned char>();
}

// Bytes as hex pairs separated by blanks, and back: expected layouts are written as hex, laid out by
// field, and compared in this one spelling.
inline std::string Hex(const std::vector<unsigned char>& bytes)
{
    std::string out;
    char buffer[4];
    for (unsigned char b : bytes) {
        std::snprintf(buffer, sizeof buffer, "%02x", b);
        if (!out.empty()) out += ' ';
        out += buffer;
    }
    return out;
}

inline std::vector<unsigned char> FromHex(const std::string& hex)
{
    std::vector<unsigned char> bytes;
    std::string digits;
    for (char c : hex) {
        if (c == ' ' || c == '\n') continue;
        digits += c;
        if (digits.size() == 2) {
            bytes.push_back(static_cast<unsigned char>(std::stoi(digits, nullptr, 16)));
            digits.clear();
        }
    }
    return bytes;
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
