// pellidor_dbgen [--animals N] [--seed S] OUTPUT
// Writes a generated breeding database of N animals (100,000 unless told, 100 to 1,000,000) to OUTPUT
// through the program's own save road, every register with the standard indexes the program makes for
// it, and prints the file size and the record counts. The same N and seed give the same file.

#include "persist/Terminology.h"
#include "platform/base/Exception.h"
#include "tools/dbgen/HerdDatabase.h"
#include "tools/dbgen/HerdGenerator.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <stdexcept>

namespace {

int Usage()
{
    std::fprintf(stderr,
                 "usage: pellidor_dbgen [--animals N] [--seed S] OUTPUT\n"
                 "  N from %d to %d (default %d); S an unsigned 32-bit number (default 1)\n",
                 kMinHerdAnimals, kMaxHerdAnimals, kDefaultHerdAnimals);
    return 2;
}

bool ParseNumber(const char* text, unsigned long long most, unsigned long long& value)
{
    char* end = nullptr;
    errno = 0;
    value = std::strtoull(text, &end, 10);
    return errno == 0 && end != text && *end == '\0' && text[0] != '-' && value <= most;
}

} // namespace

int main(int argc, char** argv)
{
    CHerdOptions options;
    const char* output = nullptr;
    for (int i = 1; i < argc; ++i) {
        unsigned long long value = 0;
        if (std::strcmp(argv[i], "--animals") == 0 && i + 1 < argc) {
            if (!ParseNumber(argv[++i], kMaxHerdAnimals, value) || value < kMinHerdAnimals) return Usage();
            options.animals = int(value);
        } else if (std::strcmp(argv[i], "--seed") == 0 && i + 1 < argc) {
            if (!ParseNumber(argv[++i], 0xFFFFFFFFull, value)) return Usage();
            options.seed = std::uint32_t(value);
        } else if (argv[i][0] != '-' && !output) {
            output = argv[i];
        } else {
            return Usage();
        }
    }
    if (!output) return Usage();

    // The ready-made forms and layouts are stored under their names in the breeder's words, as the
    // program's own new database stores them: without the terms "~Animals~ Owned By" became
    // "Animals Owned By".
    RegisterSpeciesTerms();
    InitTerminology("");
    try {
        CHerdDatabase database;
        const CHerdCounts counts = GenerateHerd(database, options);
        database.CreateStandardIndexes();
        database.Save(CString::FromUtf8(output));
        std::printf("%s: %llu bytes\n", output, (unsigned long long)std::filesystem::file_size(output));
        std::printf(
            "animals %d (founders %d, generations %d, litters %d), contacts %d (vets %d), matings %d, "
            "vet visits %d, vaccination records %d, trial matings %d, show entries %d, appointments %d, "
            "account entries %d\n",
            counts.animals, counts.founders, counts.generations, counts.litters, counts.contacts, counts.vets,
            counts.matings, counts.visits, counts.vaccinations, counts.trialMatings, counts.showEntries,
            counts.appointments, counts.accountEntries);
    } catch (CException& e) {
        std::fprintf(stderr, "pellidor_dbgen: %s\n", e.GetErrorMessage().ToUtf8().c_str());
        return 1;
    } catch (std::exception& e) {
        std::fprintf(stderr, "pellidor_dbgen: %s\n", e.what());
        return 1;
    }
    return 0;
}
