#pragma once
// A CSV imported through the text-file import's layout "Herd" of the database's animals, as Database >
// Import > Text File runs it in automatic mode, without its dialog: the file's text handed over as the
// clipboard's.

#include "interchange/import/ImportSession.h"
#include "interchange/textimport/TextFileImport.h"
#include "platform/base/PlainLetters.h"
#include "store/registers/Register.h"
#include "tools/dbgen/HerdDatabase.h"

#include <string>

class CCsvImporter : public CImportSession
{
public:
    CCsvImporter(CRegistersDocument& document, const std::string& csv)
        : CImportSession(document, m_options, kHerdAnimals), m_text(csv)
    {
        m_bAutomaticMode = TRUE;
        m_options.m_strLayout = "Herd";
        m_options.m_bFromClipboard = 1;
    }
    void CopyOptions(CImportOptions& destination, const CImportOptions& source) override
    {
        destination.CopyFrom(source);
    }
    CString OpenSource(LPCTSTR fileName) override
    {
        return m_source.Open(*GetRegister(), m_options.m_strLayout, fileName, m_text);
    }
    void CloseSource(LPCTSTR) override { m_source.Close(); }
    BOOL ReadNextRecord(BOOL& error) override
    {
        int cancel = 0;
        BOOL failed = FALSE;
        if (m_source.ReadRecord(*this, cancel, failed)) return TRUE;
        error = cancel != 0 || failed;
        return FALSE;
    }

    CTextFileImportOptions m_options;
    CString m_text;
    CTextFileSource m_source;
};

// Each run as a program's first reading of a file: no text spelled before, the spelling rules made
// already (as by any text the breeder pasted before).
inline void ForgetSpelledTexts()
{
    FreeLatinSpellings();
    Utf8ToCp1252Plain("\xD0\x98");
}
