// A pasted text pedigree through the text pedigree import's decoding: with each of the database's
// built-in decoding formats and automatically for one to four generations, every animal decoded then
// read into the fields of the program's animals; then, with one of those, the whole import into a saved
// herd (FuzzImport.h), each animal matched, linked to its sire and dam and written, or the run
// cancelled part-way.

#include "fuzz/FuzzImport.h"
#include "interchange/textimport/TextPedigreeImportOptions.h"
#include "interchange/textimport/TextPedigreeSource.h"
#include "pedigree/forms/TextPedigreeFormats.h"
#include "persist/TextStream.h"
#include "store/namedlists/DataFormat.h"

#include <string>

namespace {

// Reads without an import under way: the values are decoded and then let go.
class CReadOnlySession : public CImportSession
{
public:
    explicit CReadOnlySession(CHerdDatabase& db) : CImportSession(db.GetDocument(), m_options, kHerdAnimals)
    {
        m_bAutomaticMode = TRUE;
    }
    void CopyOptions(CImportOptions&, const CImportOptions&) override {}
    CString OpenSource(LPCTSTR) override { return CString(); }
    void CloseSource(LPCTSTR) override {}
    BOOL ReadNextRecord(BOOL&) override { return FALSE; }

    CTextPedigreeImportOptions m_options;
};

void DecodeAndRead(CTextPedigreeSource& source, CImportSession& session, const CString& text,
                   const CTextPedigreeImportOptions& options, LPCTSTR definition)
{
    CTextStream stream(text);
    if (!source.Decode(stream, options, definition).IsEmpty()) return;
    source.GetVerifyText();
    int cancel = 0;
    while (source.ReadRecord(session, cancel)) {
    }
}

class CFuzzPedigreeImport : public CFuzzImportSession
{
public:
    CFuzzPedigreeImport(const CString& text, const CTextPedigreeImportOptions& options, LPCTSTR definition,
                        size_t size)
        : CFuzzImportSession(m_options, kHerdAnimals, size), m_text(text), m_strDefinition(definition),
          m_source(CFuzzHerd::Get().Db().GetRegister(kHerdAnimals))
    {
        m_options = options;
    }
    void CopyOptions(CImportOptions&, const CImportOptions&) override {}
    CString OpenSource(LPCTSTR) override
    {
        CTextStream stream(m_text);
        return m_source.Decode(stream, m_options, m_strDefinition);
    }
    void CloseSource(LPCTSTR) override {}
    BOOL ReadNextRecord(BOOL& error) override
    {
        int cancel = 0;
        const BOOL read = m_source.ReadRecord(*this, cancel);
        error = cancel != 0;
        return read;
    }

private:
    CTextPedigreeImportOptions m_options;
    CString m_text;
    CString m_strDefinition;
    CTextPedigreeSource m_source;
};

} // namespace

void FuzzPrepare()
{
    CFuzzHerd::Get();
}

void FuzzOneInput(const BYTE* data, size_t size)
{
    static CHerdDatabase db;
    static CReadOnlySession session(db);
    static CStringArray names, definitions;
    if (definitions.GetSize() == 0) {
        InstallTextPedigreeFormats();
        GetTextPedigreeFormats(names, definitions);
    }
    const CString text(reinterpret_cast<const char*>(data), int(size));
    CTextPedigreeSource source(db.GetRegister(kHerdAnimals));
    CTextPedigreeImportOptions options;
    options.m_bAutomatic = 0;
    for (INT_PTR i = 0; i < definitions.GetSize(); ++i)
        DecodeAndRead(source, session, text, options, definitions[i]);
    options.m_bAutomatic = 1;
    options.m_nGenerations = 1 + int(size % 4);
    DecodeAndRead(source, session, text, options, "");

    // The whole road with the format the input's size picks, or automatically.
    const INT_PTR chosen = INT_PTR(size % size_t(definitions.GetSize() + 1));
    options.m_bAutomatic = chosen == definitions.GetSize();
    CFuzzPedigreeImport import(text, options, options.m_bAutomatic ? "" : LPCTSTR(definitions[chosen]), size);
    CFuzzHerd::Get().Import(import);
}

std::vector<FuzzBytes> FuzzSeeds()
{
    const std::string tree = "Sunrise Pearl - a sow\nbred by Ann\n\nF - x\n--Generation 1\n"
                             "M-Copper Prince - sire\nF-unknown - dam\n";
    const std::string printed = "> +-- CH Amber King, 2019-03-01, R100, Agouti\r\n"
                                "> +-- Copper Prince, 2021-05-02, R200, Agouti\r\n"
                                "> |      +-- Velvet Rose\r\n"
                                "> +-- Sunrise Pearl, Sow, 2023-01-07, R300, Self Red\r\n"
                                "> |      +-- Brindle Boy, 2018-02-03\r\n"
                                "> +-- Misty Dawn, 2020-06-04, R400, Dalmatian\r\n"
                                "> +-- Old Grey\r\n";
    return {FuzzBytes(tree.begin(), tree.end()), FuzzBytes(printed.begin(), printed.end())};
}
