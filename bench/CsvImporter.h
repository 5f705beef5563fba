#pragma once
// A CSV imported through the text-file import's layout "Herd" of the database's animals, as Database >
// Import > Text File runs it in automatic mode, without its dialog: the file's text handed over as the
// clipboard's.

#include "platform/base/PlainLetters.h"
#include "store/registers/Register.h"
#include "tests/interchange/textimport/TextFileTestImporter.h"
#include "tools/dbgen/HerdDatabase.h"

#include <string>

class CCsvImporter : public CTextFileTestImporter
{
public:
    CCsvImporter(CRegistersDocument& document, const std::string& csv)
        : CTextFileTestImporter(document, kHerdAnimals, "Herd")
    {
        m_options.m_bFromClipboard = 1;
        m_strClipboard = CString(csv);
    }
};

// Each run as a program's first reading of a file: no text spelled before, the spelling rules made
// already (as by any text the breeder pasted before).
inline void ForgetSpelledTexts()
{
    FreeLatinSpellings();
    Utf8ToCp1252Plain("\xD0\x98");
}
