// Writes every stock form's stored text into the folder given, one file per form and record type.

#include "StockFormLayouts.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

namespace {

bool WriteAll(const std::filesystem::path& folder, const std::vector<CStockFormFile>& forms)
{
    // Existing folders are accepted; a folder that can't be made throws, as this overload takes no
    // error code.
    std::filesystem::create_directories(folder);
    for (const CStockFormFile& form : forms) {
        const std::filesystem::path path = folder / LPCTSTR(form.m_fileName);
        // Binary mode keeps the line ends exactly as stored, and an existing file is replaced.
        std::ofstream file(path, std::ios::binary | std::ios::trunc);
        file.write(LPCTSTR(form.m_text), form.m_text.GetLength());
        // Flushing brings out buffered write errors, and a failed open shows here too. Files
        // already written stay.
        if (!file.flush()) {
            std::fprintf(stderr, "stockforms: could not write %s\n", path.c_str());
            return false;
        }
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: stockforms <resources/stockforms folder>\n");
        return 2;
    }
    const std::filesystem::path root(argv[1]);
    // The first failed folder stops the rest and gives exit code 1.
    return WriteAll(root / "animals", AnimalStockForms()) && WriteAll(root / "matings", MatingStockForms()) &&
                   WriteAll(root / "trialmatings", TrialMatingStockForms())
               ? 0
               : 1;
}
