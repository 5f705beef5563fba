// Lookup-table files, which the user chooses for an import.

#include "fuzz/FuzzInputFile.h"
#include "persist/LookupTable.h"
#include "platform/base/String.h"

#include <string>

void FuzzOneInput(const BYTE* data, size_t size)
{
    // The table is read from a file only, so the input goes through one.
    static const CFuzzInputFile file("lookup");
    const CString path = file.Write(data, size);
    CLookupTable table;
    if (table.Load(path, ',')) table.Lookup("Agouti");
}

std::vector<FuzzBytes> FuzzSeeds()
{
    const std::string text =
        "; colours\r\nAg,Agouti\r\nDal , Dalmatian,spotted\r\n\r\n;SEP=\nSB=Self Black\nlonely\n";
    return {FuzzBytes(text.begin(), text.end())};
}
