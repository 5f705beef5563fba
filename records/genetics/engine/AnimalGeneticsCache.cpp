/*
 * Reads each animal's section and genotype text once and keeps the genotypes parsed from them.
 * Entry does the record reading and GetGenotype the parsing, once per section, animal and sex.
 * m_genotypes owns the results, while m_lastGenotypes is a quicker index into it for the section
 * last asked for. The estimates from GetAncestrySide call back into this cache, so they live and
 * end with it.
 */
#include "records/genetics/engine/AnimalGeneticsCache.h"

#include "records/genetics/engine/AnimalGenotype.h"
#include "records/genetics/engine/AnimalRecordGenotype.h"
#include "records/genetics/engine/GeneticsConfigParser.h"
#include "records/genetics/engine/GenotypeText.h"
#include "records/genetics/engine/UserGenetics.h"
#include "store/records/RecordSet.h"
#include "store/registers/RecordCursor.h"
#include "store/registers/Register.h"
#include "store/schema/RecordSchema.h"

CAnimalGeneticsCache::CAnimalGeneticsCache(const CUserGenetics& config, CRegister& animals)
    : m_config(config), m_animals(animals)
{
}

// Defined here because the header only declares CRecordCursor, and destroying the cursor needs its
// full type.
CAnimalGeneticsCache::~CAnimalGeneticsCache() = default;

// The returned reference may dangle after a later call for a higher number, which can grow
// m_entries.
const CAnimalGeneticsCache::CAnimalEntry& CAnimalGeneticsCache::Entry(int animal)
{
    if (animal < 0 || animal > CRecordSet::kMaxRecordNumber) return m_noAnimal;
    if (size_t(animal) >= m_entries.size()) m_entries.resize(size_t(animal) + 1);
    CAnimalEntry& entry = m_entries[size_t(animal)];
    if (entry.m_bRead) return entry;
    // Set before the read, so a record that cannot be read stays an empty entry and is not tried
    // again.
    entry.m_bRead = TRUE;
    if (!m_pCursor)
        m_pCursor = std::make_unique<CRecordCursor>(m_animals, m_animals.GetSchema()->m_storedFields);
    if (m_animals.m_allocated.Contains(animal) && m_pCursor->MoveTo(animal)) {
        const CAnimalRecordSource source(*m_pCursor);
        const CGeneticsConfigParser* section = m_config.FindSectionForRecord(source);
        entry.m_pGenesSection = section ? section->GetGenesSection() : nullptr;
        entry.m_strText = GetCombinedGenotype(source);
    }
    return entry;
}

const CGeneticsConfigParser* CAnimalGeneticsCache::GetGenesSection(int animal)
{
    return Entry(animal).m_pGenesSection;
}

const CGenotype* CAnimalGeneticsCache::GetGenotype(const CGeneticsConfigParser& section, int animal, int sex)
{
    const bool indexed = animal >= 0 && animal <= CRecordSet::kMaxRecordNumber && sex >= 0 && sex <= 2;
    // Three places per animal, one per sex value: animal 4 with sex 2 is at 14. The value is used
    // only when indexed is true.
    const size_t at = size_t(animal) * 3 + size_t(sex);
    if (indexed) {
        // Another section empties only the quick index; the genotypes parsed earlier stay in
        // m_genotypes.
        if (m_pLastSection != &section) {
            m_pLastSection = &section;
            m_lastGenotypes.clear();
            m_lastFound.clear();
        }
        if (at < m_lastFound.size() && m_lastFound[at]) return m_lastGenotypes[at];
    }
    auto& genotypes = m_genotypes[&section];
    // The two low bits hold the sex: animal 5 with sex 1 gives 21.
    const uint64_t key = (uint64_t(uint32_t(animal)) << 2) | uint64_t(sex & 3);
    auto found = genotypes.find(key);
    if (found == genotypes.end()) {
        const CString& text = Entry(animal).m_strText;
        std::unique_ptr<CGenotype> genotype;
        if (!text.IsEmpty()) {
            genotype = std::make_unique<CGenotype>();
            // Text that does not read is stored as null, so it is not parsed again.
            if (!CheckAllelePairs(section, text, *genotype, sex, 0).IsEmpty()) genotype.reset();
        }
        found = genotypes.emplace(key, std::move(genotype)).first;
    }
    if (indexed) {
        if (at >= m_lastFound.size()) {
            m_lastFound.resize(at + 1, 0);
            m_lastGenotypes.resize(at + 1, nullptr);
        }
        m_lastFound[at] = 1;
        m_lastGenotypes[at] = found->second.get();
    }
    return found->second.get();
}

// Created on first use. The two sides are separate workspaces, so loading the father's ancestry
// leaves the mother's intact.
CAncestryEstimates& CAnimalGeneticsCache::GetAncestrySide(int parentSex)
{
    std::unique_ptr<CAncestryEstimates>& side = m_pSides[parentSex == 1 ? 1 : 0];
    if (!side) side = std::make_unique<CAncestryEstimates>(*this);
    return *side;
}
