// The libFuzzer entry points shared by every target: seeding the corpus folder and catching the
// readers' own exceptions.

#include "fuzz/FuzzTarget.h"

#include "platform/base/Exception.h"

#include <filesystem>
#include <fstream>
#include <string>

namespace {

// The first argument that is not an option names the corpus folder; libFuzzer reads it after
// initialisation, so seeds written here are its starting inputs. A folder that already holds inputs
// (grown by earlier runs) is left alone, and so is a single input file given to reproduce a finding.
void SeedCorpus(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument.empty() || argument[0] == '-') continue;
        const std::filesystem::path folder(argument);
        std::error_code error;
        if (std::filesystem::exists(folder, error) && !std::filesystem::is_directory(folder, error)) return;
        std::filesystem::create_directories(folder, error);
        if (!std::filesystem::is_empty(folder, error)) return;
        int n = 0;
        for (const FuzzBytes& seed : FuzzSeeds()) {
            std::ofstream out(folder / ("seed-" + std::to_string(n++)), std::ios::binary);
            out.write(reinterpret_cast<const char*>(seed.data()), std::streamsize(seed.size()));
        }
        return;
    }
}

} // namespace

// A target that needs no preparation leaves this one in place.
__attribute__((weak)) void FuzzPrepare() {}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    SeedCorpus(*argc, *argv);
    FuzzPrepare();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    try {
        FuzzOneInput(data, size);
    } catch (CException&) {
        // The reader refused the bytes, as it must for damaged input.
    }
    return 0;
}
