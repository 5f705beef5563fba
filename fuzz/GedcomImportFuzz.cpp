// A GEDCOM file through the GEDCOM import's reader and the import engine into a saved herd
// (FuzzImport.h): its lines, character sets, families and individuals, each value decoded into the
// fields of the program's animals, the animals matched, linked to their parents and written, or the run
// cancelled part-way; each case ends in records imported or in one message.

#include "fuzz/FuzzImport.h"
#include "interchange/import/gedcom/GedcomImport.h"
#include "tests/interchange/import/gedcom/GedcomFixtures.h"

#include <string>

namespace {

class CFuzzGedcomImport : public CFuzzImportSession
{
public:
    CFuzzGedcomImport(const BYTE* data, size_t size)
        : CFuzzImportSession(m_options, kHerdAnimals, size),
          m_bytes(reinterpret_cast<const char*>(data), size),
          m_source(CFuzzHerd::Get().Db().GetRegister(kHerdAnimals))
    {
        CString field;
        field.Format("+BIRT|DATE;%d;0;1;1;", animal_fields::kDateOfBirth);
        m_options.AddField(field);
        field.Format("+NOTE;%d;0;1;1;", animal_fields::kNotes);
        m_options.AddField(field);
        m_options.m_bNamesIncludeTitles = size % 2;
    }
    void CopyOptions(CImportOptions&, const CImportOptions&) override {}
    CString OpenSource(LPCTSTR) override { return m_source.OpenBytes(m_options, m_bytes); }
    void CloseSource(LPCTSTR) override { m_source.Close(); }
    BOOL ReadNextRecord(BOOL& error) override { return m_source.ReadRecord(*this, error); }

private:
    CImportGedcomOptions m_options;
    std::string m_bytes;
    CGedcomSource m_source;
};

} // namespace

void FuzzPrepare()
{
    CFuzzHerd::Get();
}

void FuzzOneInput(const BYTE* data, size_t size)
{
    CFuzzGedcomImport import(data, size);
    CFuzzHerd::Get().Import(import);
}

std::vector<FuzzBytes> FuzzSeeds()
{
    std::vector<FuzzBytes> seeds;
    for (const CGedcomFixture& fixture : GedcomFixtures())
        seeds.emplace_back(fixture.m_text.begin(), fixture.m_text.end());
    return seeds;
}
