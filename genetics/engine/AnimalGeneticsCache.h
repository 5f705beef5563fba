#pragma once
// What the pedigree estimates read of each animal: the genes section that applies to it and its
// genotype text, read from its record once, and the genotype read from that text under a section as
// one sex, read once. A report keeps one for itself; an analysis shares one over all its records, as
// the same ancestors stand behind many of them.

#include "genetics/engine/Genotype.h"
#include "platform/base/String.h"

#include <cstdint>
#include <memory>
#include <unordered_map>

class CGeneticsConfigParser;
class CRegister;
class CUserGenetics;

class CAnimalGeneticsCache
{
public:
    CAnimalGeneticsCache(const CUserGenetics& config, CRegister& animals)
        : m_config(config), m_animals(animals)
    {
    }
    CAnimalGeneticsCache(const CAnimalGeneticsCache&) = delete;
    CAnimalGeneticsCache& operator=(const CAnimalGeneticsCache&) = delete;

    CRegister& GetAnimals() const { return m_animals; }
    // The genes section at the root of the section that applies to the animal; null when none does or
    // the animal is no record of the register.
    const CGeneticsConfigParser* GetGenesSection(int animal);
    // The animal's genotype read under the section as the sex; null when it has no genotype text or
    // the text does not read.
    const CGenotype* GetGenotype(const CGeneticsConfigParser& section, int animal, int sex);

private:
    struct CAnimalEntry
    {
        const CGeneticsConfigParser* m_pGenesSection = nullptr;
        CString m_strText;
    };
    const CAnimalEntry& Entry(int animal);

    const CUserGenetics& m_config;
    CRegister& m_animals;
    std::unordered_map<int, CAnimalEntry> m_entries;
    // By section and by animal and sex; null where the text does not read.
    std::unordered_map<const CGeneticsConfigParser*, std::unordered_map<uint64_t, std::unique_ptr<CGenotype>>>
        m_genotypes;
};
