/*
 * Estimates alleles and polygene values by recursion through the ancestors of one parent. Load
 * must come first: it sets the section and marks the animals whose parent links count. GetFather
 * and GetMother return kNone for an unmarked animal, which is what ends the recursion at the edge
 * of the loaded ancestry. Results are stamped with the load number m_nLoad, so raising that number
 * outdates all earlier marks and estimates without clearing the arrays.
 */
#include "records/genetics/engine/AncestryEstimates.h"

#include "records/genetics/engine/AnimalGeneticsCache.h"
#include "records/genetics/engine/GeneDefinition.h"
#include "records/genetics/engine/GeneticsConfigParser.h"
#include "pedigree/analysis/ParentLinkTable.h"
#include "store/registers/Register.h"

#include <algorithm>

void GetAlleleSlotSources(const CGeneticsConfigParser& section, int sexLinkage, int sex, int& m, int& f)
{
    m = f = 1;
    if (sexLinkage == kAutosomal) return;
    const bool heterogametic = sex == section.GetHeterogameticSex();
    const bool xy = section.GetSexSystem() == CGeneticsConfigParser::kSexSystemXY;
    if (sexLinkage == kSharedSexLinked) {
        // The homogametic sex has the shared chromosome from both parents; the heterogametic one from
        // the mother under XY (its X) and from the father under ZW (its Z).
        if (heterogametic) {
            m = xy ? 1 : 0;
            f = xy ? 0 : 1;
        }
    } else if (heterogametic) {
        // The unshared chromosome comes only from the heterogametic parent.
        m = xy ? 0 : 1;
        f = xy ? 1 : 0;
    } else {
        // The homogametic sex has no unshared chromosome, so neither slot exists and
        // EstimateAllele returns 0 for it.
        m = f = 0;
    }
}

// When the register's hook is not a parent link table the cast gives null, and every animal then
// counts as having no known parents.
CAncestryEstimates::CAncestryEstimates(CAnimalGeneticsCache& genetics)
    : m_genetics(genetics), m_pTable(dynamic_cast<const CParentLinkTable*>(genetics.GetAnimals().GetHook()))
{
}

void CAncestryEstimates::MarkLoaded(int animal)
{
    // New elements start at 0, a number no load uses, so the animals in between do not become
    // loaded by the growth.
    if (size_t(animal) >= m_loaded.size()) m_loaded.resize(size_t(animal) + 1, 0);
    m_loaded[size_t(animal)] = m_nLoad;
}

void CAncestryEstimates::Load(const CGeneticsConfigParser& genesSection, int parent, int generations)
{
    // The same ancestry as the last load's (a full sibling's parent): what that load worked out holds.
    if (m_nLoad != 0 && m_pSection == &genesSection && m_nParent == parent && m_nGenerations == generations)
        return;
    m_pSection = &genesSection;
    m_nParent = parent;
    m_nGenerations = generations;
    // A new mark for the load: whatever earlier loads marked no longer counts.
    if (++m_nLoad == 0) {
        // The counter has wrapped round to 0, so stamps from long ago could match a coming load
        // again. All of them are cleared and counting restarts at 1, as 0 means never loaded.
        std::fill(m_loaded.begin(), m_loaded.end(), 0);
        for (std::vector<CKept>* kept : {&m_alleles, &m_polygenes})
            std::fill(kept->begin(), kept->end(), CKept());
        m_nLoad = 1;
    }
    if (parent == CAncestorCollector::kNone || parent < 0 || generations <= 0) return;
    // Layer by layer, so that an animal is marked at its nearest line; the last layer's parents are not
    // counted.
    m_layer.assign(1, parent);
    // The parent is marked before the loop because GetFather and GetMother answer only for marked
    // animals.
    MarkLoaded(parent);
    // With generations = 1 the loop does not run: the parent's own parents are still reached and
    // their genotypes read, but their parents count as unknown. With 2, the parent's parents are
    // marked as well and the grandparents are the last animals reached.
    for (int depth = 1; depth < generations && !m_layer.empty(); ++depth) {
        m_nextLayer.clear();
        for (const int animal : m_layer) {
            for (const int next : {GetFather(animal), GetMother(animal)}) {
                // Skipping marked animals keeps a repeated ancestor from entering a second layer
                // and ends the walk even if the links form a circle.
                if (next == CAncestorCollector::kNone || next < 0 || IsLoaded(next)) continue;
                MarkLoaded(next);
                m_nextLayer.push_back(next);
            }
        }
        m_layer.swap(m_nextLayer);
    }
}

int CAncestryEstimates::GetFather(int animal) const
{
    return m_pTable && IsLoaded(animal) ? m_pTable->GetFather(animal) : CAncestorCollector::kNone;
}

int CAncestryEstimates::GetMother(int animal) const
{
    return m_pTable && IsLoaded(animal) ? m_pTable->GetMother(animal) : CAncestorCollector::kNone;
}

// Each animal has two neighbouring places, female then male: animal 7 as a male is at 7 * 2 + 1 =
// 15. A place holds one key, so an estimate for another allele replaces the earlier one. The
// pointers hold only until the array grows again.
double* CAncestryEstimates::FindKept(std::vector<CKept>& kept, int animal, int sex, UINT key, CKept*& slot)
{
    slot = nullptr;
    if (animal < 0 || (sex != kSexFemale && sex != kSexMale)) return nullptr;
    const size_t at = size_t(animal) * 2 + size_t(sex);
    if (at >= kept.size()) kept.resize(at + 1);
    slot = &kept[at];
    return slot->load == m_nLoad && slot->key == key ? &slot->value : nullptr;
}

double CAncestryEstimates::EstimateAllele(int animal, int sex, UINT allele)
{
    const CGeneDefinition* gene = m_pSection->GetGene(m_pSection->GetSymbolGene(allele));
    if (!gene) return 0.0;
    int m = 0, f = 0;
    GetAlleleSlotSources(*m_pSection, gene->GetSexLinkage(), sex, m, f);
    if (m == 0 && f == 0) return 0.0;
    const bool known = animal != CAncestorCollector::kNone;
    CKept* slot = nullptr;
    if (known)
        if (const double* kept = FindKept(m_alleles, animal, sex, allele, slot)) return *kept;

    // The genotype is read even for an animal outside the marked ancestry; the marks limit only
    // the parent links.
    const CGenotype* genotype = known ? m_genetics.GetGenotype(*m_pSection, animal, sex) : nullptr;
    const CGeneEntry* entry = genotype ? genotype->Find(gene->GetIndex()) : nullptr;
    const double background = m_pSection->GetAlleleShare(allele);
    double pm = 0.0, pf = 0.0;
    if (m) {
        // A written allele settles the slot as 1 or 0. A missing entry or an unknown allele falls
        // back to the mother's estimate, and without a mother to the background share.
        if (entry && entry->m_nMaternal != kUnknownAllele)
            pm = entry->m_nMaternal == allele ? 1.0 : 0.0;
        else if (known && GetMother(animal) != CAncestorCollector::kNone)
            pm = EstimateAllele(GetMother(animal), kSexFemale, allele);
        else
            pm = background;
    }
    if (f) {
        if (entry && entry->m_nPaternal != kUnknownAllele)
            pf = entry->m_nPaternal == allele ? 1.0 : 0.0;
        else if (known && GetFather(animal) != CAncestorCollector::kNone)
            pf = EstimateAllele(GetFather(animal), kSexMale, allele);
        else
            pf = background;
    }
    // A single slot counts in full, two slots are averaged: a written match on the maternal side
    // and a background of 0.2 on the paternal side give (1 + 0.2) / 2 = 0.6.
    const double estimate = f == 0 ? pm : m == 0 ? pf : (pm + pf) / 2;
    // The recursion may have grown the array: the slot is found again.
    if (known) {
        FindKept(m_alleles, animal, sex, allele, slot);
        if (slot) *slot = {m_nLoad, allele, estimate};
    }
    return estimate;
}

// The default is not part of what a kept estimate is found by, so calls for one gene under one
// load must pass the same default.
double CAncestryEstimates::EstimatePolygene(int animal, int sex, UINT gene, double defaultValue)
{
    if (animal == CAncestorCollector::kNone) return defaultValue;
    CKept* slot = nullptr;
    if (const double* kept = FindKept(m_polygenes, animal, sex, gene, slot)) return *kept;
    const CGenotype* genotype = m_genetics.GetGenotype(*m_pSection, animal, sex);
    const CGeneEntry* entry = genotype ? genotype->Find(gene) : nullptr;
    // A written range answers with its midpoint, otherwise the parents are averaged: a mother at
    // 10 and an unknown father with default 6 give 8. With both parents unknown the result is the
    // default.
    double estimate = 0.0;
    if (entry && entry->IsPolygene())
        estimate = entry->GetMidpoint();
    else
        estimate = (EstimatePolygene(GetMother(animal), kSexFemale, gene, defaultValue) +
                    EstimatePolygene(GetFather(animal), kSexMale, gene, defaultValue)) /
                   2;
    FindKept(m_polygenes, animal, sex, gene, slot);
    if (slot) *slot = {m_nLoad, gene, estimate};
    return estimate;
}
