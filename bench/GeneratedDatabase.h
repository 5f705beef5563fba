#pragma once
// The generated database the database benchmarks open: 100,000 animals with their breeders, owners, vets,
// matings, vet visits and vaccinations (seed 1), or PELLIDOR_BENCH_ANIMALS animals, written once per
// process into a private temporary folder through the program's own save road and removed at exit.
// As a user has it, every register holds the standard indexes the program makes for its type; the
// benchmarks that time making those indexes open the same herd saved without them.

#include "tools/dbgen/HerdDatabase.h"
#include "tools/dbgen/HerdGenerator.h"

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

// The animals of the generated database: 100,000, or PELLIDOR_BENCH_ANIMALS (the long runs use
// 1,000,000).
inline int BenchAnimals()
{
    static const int animals = [] {
        const char* text = std::getenv("PELLIDOR_BENCH_ANIMALS");
        const int asked = text ? std::atoi(text) : 0;
        return asked >= kMinHerdAnimals && asked <= kMaxHerdAnimals ? asked : kDefaultHerdAnimals;
    }();
    return animals;
}

struct CDatabaseWorkload
{
    static constexpr std::uint32_t kSeed = 1;

    explicit CDatabaseWorkload(bool standardIndexes)
    {
        folder = std::filesystem::temp_directory_path() /
                 ("pellidor-database-bench-" + std::to_string(::getpid()) + (standardIndexes ? "" : "-bare"));
        std::filesystem::create_directories(folder);
        path = (folder / "herd.cav").string();
        {
            CHerdDatabase generated;
            GenerateHerd(generated, {BenchAnimals(), kSeed});
            if (standardIndexes) generated.CreateStandardIndexes();
            generated.Save(CString::FromUtf8(path));
        }
        bytes = std::filesystem::file_size(path);
    }
    ~CDatabaseWorkload() { std::filesystem::remove_all(folder); }

    CString Path() const { return CString::FromUtf8(path); }

    std::filesystem::path folder;
    std::string path;
    uintmax_t bytes = 0;
};

// The herd as the program saves it, with the standard indexes of every register.
inline CDatabaseWorkload& GetDatabaseWorkload()
{
    static CDatabaseWorkload workload(true);
    return workload;
}

// The herd with only the generator's few indexes, for timing the making of the standard ones.
inline CDatabaseWorkload& GetBareDatabaseWorkload()
{
    static CDatabaseWorkload workload(false);
    return workload;
}
