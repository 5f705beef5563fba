#pragma once
// What the pedigree estimates read of each animal: the genes section that applies to it and its
// genotype text, read from its record once, and the genotype read from that text under a section as
// one sex, read once. A report keeps one for itself; an analysis shares one over all its records, as
// the same ancestors stand behind many of them. The animals' records are read through one cursor, and
// what was read is found again by record number in arrays, not in maps.

#include "records/genetics/engine/AncestryEstimates.h"
#include "records/genetics/engine/Genotype.h"
#include "platform/base/String.h"

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

class CGeneticsConfigParser;
class CRecordCursor;
class CRegister;
class CUserGenetics;

class CAnimalGeneticsCache
{
public:
    CAnimalGeneticsCache(const CUserGenetics& config, CRegister& animals);
    ~CAnimalGeneticsCache();
    CAnimalGeneticsCache(const CAnimalGeneticsCache&) = delete;
    CAnimalGeneticsCache& operator=(const CAnimalGeneticsCache&) = delete;

    CRegister& GetAnimals() const { return m_animals; }
    // The genes section at the root of the section that applies to the animal; null when none does or
    // the animal is no record of the register.
    const CGeneticsConfigParser* GetGenesSection(int animal);
    // The animal's genotype read under the section as the sex; null when it has no genotype text or
    // the text does not read.
    const CGenotype* GetGenotype(const CGeneticsConfigParser& section, int animal, int sex);
    // The workspace of the ancestry on the side of the parent of the sex (0 the mother's, 1 the
    // father's), which one subject at a time loads.
    CAncestryEstimates& GetAncestrySide(int parentSex);

private:
    struct CAnimalEntry
    {
        BOOL m_bRead = FALSE;
        const CGeneticsConfigParser* m_pGenesSection = nullptr;
        CString m_strText;
    };
    const CAnimalEntry& Entry(int animal);

    const CUserGenetics& m_config;
    CRegister& m_animals;
    // Over every field the animal type stores: the configuration's sections may be chosen by any.
    std::unique_ptr<CRecordCursor> m_pCursor;
    // By record number; a number outside the register's reads as no animal.
    std::vector<CAnimalEntry> m_entries;
    CAnimalEntry m_noAnimal;
    // By section and by animal and sex; null where the text does not read.
    std::unordered_map<const CGeneticsConfigParser*, std::unordered_map<uint64_t, std::unique_ptr<CGenotype>>>
        m_genotypes;
    // The genotypes of the section last asked for, by animal and sex: found, with the genotype or null.
    const CGeneticsConfigParser* m_pLastSection = nullptr;
    std::vector<const CGenotype*> m_lastGenotypes;
    std::vector<char> m_lastFound;
    std::unique_ptr<CAncestryEstimates> m_pSides[2];
};
