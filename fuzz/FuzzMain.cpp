// The libFuzzer entry points shared by every target: seeding the corpus folder, writing the seeds alone
// for a replay of the fixed corpus, and catching the readers' own exceptions.

#include "fuzz/FuzzTarget.h"

#include "platform/base/Exception.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

constexpr const char* kWriteSeedsOption = "-write_seeds=";

// The seeds into the folder, made when missing, as seed-0, seed-1, ...: the same bytes every time.
void WriteSeeds(const std::filesystem::path& folder)
{
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    int n = 0;
    for (const FuzzBytes& seed : FuzzSeeds()) {
        std::ofstream out(folder / ("seed-" + std::to_string(n++)), std::ios::binary);
        out.write(reinterpret_cast<const char*>(seed.data()), std::streamsize(seed.size()));
    }
}

// "-write_seeds=<folder>" (an option of ours, read before libFuzzer reads its own): the seeds are
// written there and the process ends, running no input. The replay of the fixed corpus starts so.
bool WriteSeedsOnly(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument.rfind(kWriteSeedsOption, 0) != 0) continue;
        WriteSeeds(argument.substr(std::strlen(kWriteSeedsOption)));
        return true;
    }
    return false;
}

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
        if (std::filesystem::is_empty(folder, error)) WriteSeeds(folder);
        return;
    }
}

} // namespace

// A target that needs no preparation leaves this one in place.
__attribute__((weak)) void FuzzPrepare() {}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    if (WriteSeedsOnly(*argc, *argv)) std::exit(0);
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
