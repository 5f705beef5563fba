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
    const std::string utf8 =
        "Bella \xF0\x9F\x90\xB9,Hamster\n\xC5\x81ucja,Lucy\n;SEP\xC2\xAC\nM\x81ller\xC2\xACx\n";
    const std::string utf16("\xFE\xFF\x01\x41\0,\0x\0\n\xD8\x3D", 12);
    return {FuzzBytes(text.begin(), text.end()), FuzzBytes(utf8.begin(), utf8.end()),
            FuzzBytes(utf16.begin(), utf16.end())};
}
