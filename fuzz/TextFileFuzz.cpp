// Whole text files read into lines (genetics configurations, text pedigrees and other plain lists),
// trimmed and as they are, at a short and the usual line length.

#include "fuzz/FuzzTarget.h"
#include "persist/TextFiles.h"
#include "platform/base/Array.h"
#include "platform/base/String.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

void FuzzOneInput(const BYTE* data, size_t size)
{
    static const std::string path =
        (std::filesystem::temp_directory_path() / ("pellidor-fuzz-lines-" + std::to_string(::getpid())))
            .string();
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), std::streamsize(size));
    }
    for (BOOL trim : {FALSE, TRUE}) {
        for (int lineLength : {256, 4096}) {
            CStringArray lines;
            LoadTextFileLines(lines, path.c_str(), 0, lineLength, trim);
        }
    }
}

std::vector<FuzzBytes> FuzzSeeds()
{
    const std::string text = "Agouti\r\n  Self Black  \n\n\tDutch\r\n" + std::string(300, 'x') + "\nlast";
    return {FuzzBytes(text.begin(), text.end())};
}
