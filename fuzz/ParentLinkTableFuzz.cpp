// The stored parent-linkage table of an animal register, then walks over what it holds: counts,
// ids and parent links come from the file, so they may be out of range or hold loops.

#include "fuzz/FuzzArchive.h"
#include "pedigree/analysis/ParentLinkTable.h"
#include "store/records/RecordSet.h"
#include "tests/pedigree/analysis/PedigreeFixtures.h"

namespace {

void AddFuzzAnimals(CAnimalRegister& animals)
{
    animals.Add(0, "Grandsire", kNoAnimal, kNoAnimal);
    animals.Add(1, "Granddam", kNoAnimal, kNoAnimal, TRUE);
    animals.Add(2, "Sire", 0, 1);
    animals.Add(3, "Dam", 0, 1);
    animals.Add(4, "Kit", 2, 3);
}

} // namespace

void FuzzOneInput(const BYTE* data, size_t size)
{
    CAnimalRegister animals;
    CParentLinkTable& table = animals.Table();
    LoadFuzzArchive(data, size, [&](CArchive& ar) { table.Serialize(ar); });
    // A few animals, through every kind of walk, and one prospective mating.
    CInbreedingResult result;
    CRecordSet set;
    for (int r = 0; r < 8; ++r) {
        table.ComputeInbreeding(r, 12, 4, result);
        table.DetectCircularities(r, 12);
        table.CollectAncestors(r, kNoAnimal, kNoAnimal, 12, set);
        table.CollectCommonAncestors(r, kNoAnimal, kNoAnimal, 12, set);
    }
    table.ComputeRelationship(kNoAnimal, table.GetMother(4), table.GetFather(4), 12, 4, result);
}

std::vector<FuzzBytes> FuzzSeeds()
{
    CAnimalRegister animals;
    AddFuzzAnimals(animals);
    std::vector<FuzzBytes> seeds;
    seeds.push_back(StoreFuzzArchive([&](CArchive& ar) { animals.Table().Serialize(ar); }));
    // A loop: the grandsire is his grandson's son.
    animals.Add(0, "Grandsire", 4, kNoAnimal);
    seeds.push_back(StoreFuzzArchive([&](CArchive& ar) { animals.Table().Serialize(ar); }));
    return seeds;
}
