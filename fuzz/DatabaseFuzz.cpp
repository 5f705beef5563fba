// A whole database file through the document's reader, then every record it holds read, as opening and
// browsing the database would. The same bytes go to two databases: one of the registers' test type, and
// one of an animal register, whose register record ends with the parent-linkage table.

#include "fuzz/FuzzTarget.h"
#include "platform/base/Archive.h"
#include "platform/base/MemFile.h"
#include "store/indexes/RecordIndex.h"
#include "tests/pedigree/analysis/PedigreeFixtures.h"
#include "tests/store/corruption/SampleDatabase.h"

#include <vector>

namespace {

class CAnimalDatabase : private CSampleCollections, public CDatabaseDocument
{
public:
    CAnimalDatabase()
    {
        InstallRecordIndexes();
        m_register.Attach(GetRegisterTable(), TestAnimalSchema());
    }

    // Generations of animals from earlier ones, a few locked and one loop.
    std::vector<BYTE> Filled()
    {
        for (int r = 0; r < 60; ++r)
            AddTestAnimal(m_register, r, "Cavy", r >= 4 ? r / 2 : kNoAnimal, r >= 4 ? r / 2 - 1 : kNoAnimal,
                          r % 11 == 5);
        AddTestAnimal(m_register, 1, "Founder", 40, kNoAnimal);
        static_cast<CParentLinkTable*>(m_register.GetHook())->Rebuild();
        CMemFile file;
        CArchive ar(&file, CArchive::store);
        ar.m_pDocument = this;
        Serialize(ar);
        ar.Close();
        return std::vector<BYTE>(file.GetData(), file.GetData() + file.GetLength());
    }

    void Read(const BYTE* data, size_t size)
    {
        DeleteContents();
        CMemFile file(const_cast<BYTE*>(data), UINT(size));
        CArchive ar(&file, CArchive::load);
        ar.m_pDocument = this;
        Serialize(ar);
        ar.Close();
    }

    // Every animal's record, and its ancestors' counts and loops.
    void Browse()
    {
        auto& table = static_cast<CParentLinkTable&>(*m_register.GetHook());
        CInbreedingResult result;
        for (int r = m_register.m_allocated.NextMember(0); r < CRecordIndex::kNoRecord;
             r = m_register.m_allocated.NextMember(r + 1)) {
            if (!m_register.HasRecord(r)) continue;
            m_register.GetRecord(r);
            table.ComputeInbreeding(r, 12, 4, result);
        }
    }

    CRegister m_register;
};

} // namespace

void FuzzOneInput(const BYTE* data, size_t size)
{
    try {
        CSampleDatabase doc;
        doc.LoadBytes(std::vector<BYTE>(data, data + size));
        doc.Browse();
    } catch (CException&) {
        // Refused; the animal database reads the same bytes next.
    }
    CAnimalDatabase animals;
    animals.Read(data, size);
    animals.Browse();
}

std::vector<FuzzBytes> FuzzSeeds()
{
    return {MakeSampleDatabaseFile(0), MakeSampleDatabaseFile(3), MakeSampleDatabaseFile(40),
            CAnimalDatabase().Filled()};
}
