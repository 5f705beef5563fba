// A GEDCOM file through the GEDCOM import's reader: its lines, character sets, families and
// individuals, each value decoded into the fields of the program's animals.

#include "fuzz/FuzzTarget.h"
#include "interchange/import/ImportOptions.h"
#include "interchange/import/ImportSession.h"
#include "interchange/import/gedcom/GedcomImport.h"
#include "records/animals/AnimalFields.h"
#include "tests/interchange/import/gedcom/GedcomFixtures.h"
#include "tools/dbgen/HerdDatabase.h"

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

    CImportGedcomOptions m_options;
};

} // namespace

void FuzzOneInput(const BYTE* data, size_t size)
{
    static CHerdDatabase db;
    static CReadOnlySession session(db);
    CImportGedcomOptions options;
    CString field;
    field.Format("+BIRT|DATE;%d;0;1;1;", animal_fields::kDateOfBirth);
    options.AddField(field);
    field.Format("+NOTE;%d;0;1;1;", animal_fields::kNotes);
    options.AddField(field);
    options.m_bNamesIncludeTitles = size % 2;
    CGedcomSource source(db.GetRegister(kHerdAnimals));
    if (!source.OpenBytes(options, std::string(reinterpret_cast<const char*>(data), size)).IsEmpty()) return;
    BOOL error = FALSE;
    while (source.ReadRecord(session, error)) {
    }
}

std::vector<FuzzBytes> FuzzSeeds()
{
    std::vector<FuzzBytes> seeds;
    for (const CGedcomFixture& fixture : GedcomFixtures())
        seeds.emplace_back(fixture.m_text.begin(), fixture.m_text.end());
    return seeds;
}
