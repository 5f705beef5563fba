// The libFuzzer entry points shared by every target: seeding the corpus folder, writing the seeds alone
// for a replay of the fixed corpus, and catching the readers' own exceptions.

#include "fuzz/FuzzTarget.h"

#include "platform/base/Exception.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

namespace {

constexpr const char* kWriteSeedsOption = "-write_seeds=";

// The seeds into the folder, made when missing, as seed-0, seed-1, ...: the same bytes every time.
// FALSE, with the reason on the error stream, when one could not be written whole.
bool WriteSeeds(const std::filesystem::path& folder)
{
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    int n = 0;
    for (const FuzzBytes& seed : FuzzSeeds()) {
        const std::filesystem::path path = folder / ("seed-" + std::to_string(n++));
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(seed.data()), std::streamsize(seed.size()));
        out.close();
        if (!out) {
            std::fprintf(stderr, "cannot write the seed %s\n", path.string().c_str());
            return false;
        }
    }
    return true;
}

// "-write_seeds=<folder>" (an option of ours, read before libFuzzer reads its own): the seeds are
// written there and the process ends, running no input, with status 1 when a seed could not be
// written, so that a replay never passes over a corpus it did not get. The replay of the fixed corpus
// starts so.
std::optional<int> WriteSeedsOnly(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument.rfind(kWriteSeedsOption, 0) != 0) continue;
        return WriteSeeds(argument.substr(std::strlen(kWriteSeedsOption))) ? 0 : 1;
    }
    return std::nullopt;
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
    if (const std::optional<int> status = WriteSeedsOnly(*argc, *argv)) std::exit(*status);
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
