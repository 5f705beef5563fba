/*
 * Reads an animal's record on first demand and keeps its genes section and genotype text, from
 * which genotypes are then parsed per section and sex. Failures are remembered as well as results,
 * so neither a missing record nor an unreadable text is tried again.
 */
#include "genetics/engine/AnimalGeneticsCache.h"

#include "genetics/engine/AnimalGenotype.h"
#include "genetics/engine/AnimalRecordGenotype.h"
#include "genetics/engine/GeneticsConfigParser.h"
#include "genetics/engine/GenotypeText.h"
#include "genetics/engine/UserGenetics.h"
#include "store/records/Record.h"
#include "store/registers/RecordPtr.h"
#include "store/registers/Register.h"

const CAnimalGeneticsCache::CAnimalEntry& CAnimalGeneticsCache::Entry(int animal)
{
    // An animal without a record keeps this empty entry. References to map elements survive later
    // insertions, so the returned one stays valid.
    const auto [it, isNew] = m_entries.try_emplace(animal);
    if (isNew && m_animals.m_allocated.Contains(animal)) {
        CRecordPtr holder(&m_animals, animal);
        if (CRecord* record = holder.Get()) {
            const CAnimalRecordSource source(*record);
            const CGeneticsConfigParser* section = m_config.FindSectionForRecord(source);
            it->second.m_pGenesSection = section ? section->GetGenesSection() : nullptr;
            it->second.m_strText = GetCombinedGenotype(source);
        }
    }
    return it->second;
}

const CGeneticsConfigParser* CAnimalGeneticsCache::GetGenesSection(int animal)
{
    return Entry(animal).m_pGenesSection;
}

const CGenotype* CAnimalGeneticsCache::GetGenotype(const CGeneticsConfigParser& section, int animal, int sex)
{
    auto& genotypes = m_genotypes[&section];
    // Two low bits hold the sex: animal 5 as a male gives 5 * 4 + 1 = 21.
    const uint64_t key = (uint64_t(uint32_t(animal)) << 2) | uint64_t(sex & 3);
    const auto found = genotypes.find(key);
    if (found != genotypes.end()) return found->second.get();
    const CString& text = Entry(animal).m_strText;
    std::unique_ptr<CGenotype> genotype;
    if (!text.IsEmpty()) {
        genotype = std::make_unique<CGenotype>();
        // A non-empty result is an error text; the partly filled genotype is dropped and null is
        // cached.
        if (!CheckAllelePairs(section, text, *genotype, sex, 0).IsEmpty()) genotype.reset();
    }
    return genotypes.emplace(key, std::move(genotype)).first->second.get();
}
