// Lookup-table files, which the user chooses for an import.

#include "fuzz/FuzzTarget.h"
#include "persist/LookupTable.h"
#include "platform/base/String.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

void FuzzOneInput(const BYTE* data, size_t size)
{
    // The table is read from a file only, so the input goes through one.
    static const std::string path =
        (std::filesystem::temp_directory_path() / ("pellidor-fuzz-lookup-" + std::to_string(::getpid())))
            .string();
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), std::streamsize(size));
    }
    CLookupTable table;
    if (table.Load(path.c_str(), ',')) table.Lookup("Agouti");
}

std::vector<FuzzBytes> FuzzSeeds()
{
    const std::string text =
        "; colours\r\nAg,Agouti\r\nDal , Dalmatian,spotted\r\n\r\n;SEP=\nSB=Self Black\nlonely\n";
    return {FuzzBytes(text.begin(), text.end())};
}
