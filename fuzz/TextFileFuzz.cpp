// Whole text files read into lines (genetics configurations, text pedigrees and other plain lists),
// trimmed and as they are, at the shortest line length and a long one.

#include "fuzz/FuzzInputFile.h"
#include "persist/TextFiles.h"
#include "platform/base/Array.h"
#include "platform/base/String.h"

#include <string>

void FuzzOneInput(const BYTE* data, size_t size)
{
    static const CFuzzInputFile file("lines");
    const CString path = file.Write(data, size);
    for (BOOL trim : {FALSE, TRUE}) {
        for (int lineLength : {256, 4096}) {
            CStringArray lines;
            LoadTextFileLines(lines, path, 0, lineLength, trim);
        }
    }
}

std::vector<FuzzBytes> FuzzSeeds()
{
    const std::string text = "Agouti\r\n  Self Black  \n\n\tDutch\r\n" + std::string(300, 'x') + "\nlast";
    return {FuzzBytes(text.begin(), text.end())};
}
