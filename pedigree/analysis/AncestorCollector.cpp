/*
 * Loads the parents of a subject, or of a pair's prospective offspring, into two maps and searches
 * these for loops. The source is set first, by SetRegister or SetParentTable, then the subject or
 * pair, and then LoadSubjectParents is called. AncestryHoldsLoop reads the maps alone, so it finds
 * only loops within what was loaded or set.
 */
#include "pedigree/analysis/AncestorCollector.h"

#include "pedigree/analysis/ParentLinkTable.h"
#include "store/registers/Register.h"

#include <unordered_map>
#include <utility>
#include <vector>

void CAncestorCollector::Reset()
{
    m_pRegister = nullptr;
    m_pTable = nullptr;
    m_nSubject = m_nPairFather = m_nPairMother = kNone;
    m_fatherOf.clear();
    m_motherOf.clear();
    m_generationsLoaded.clear();
}

void CAncestorCollector::SetRegister(CRegister* pRegister)
{
    m_pRegister = pRegister;
    // Replaces a table given by SetParentTable. The maps are not emptied: entries already there
    // win over the new table until Reset.
    m_pTable = pRegister ? dynamic_cast<const CParentLinkTable*>(pRegister->GetHook()) : nullptr;
}

// Subject and pair exclude each other: setting one clears the other, and the loading and the loop
// search tell them apart by whether m_nSubject is kNone.
void CAncestorCollector::SetSubject(int animal)
{
    m_nSubject = animal;
    m_nPairFather = m_nPairMother = kNone;
}

void CAncestorCollector::SetPair(int father, int mother)
{
    m_nSubject = kNone;
    m_nPairFather = father;
    m_nPairMother = mother;
}

const CParentLinkTable* CAncestorCollector::Table() const
{
    return m_pTable;
}

BOOL CAncestorCollector::IsInbreedingLocked(int animal) const
{
    const CParentLinkTable* pTable = Table();
    return pTable && pTable->IsInbreedingLocked(animal);
}

void CAncestorCollector::SetParents(int animal, int father, int mother)
{
    m_fatherOf[animal] = father;
    m_motherOf[animal] = mother;
}

void CAncestorCollector::LoadParents(int animal, int generations)
{
    const CParentLinkTable* pTable = Table();
    // An explicit stack: a 60-generation line of a large herd must not exhaust the call stack.
    std::vector<std::pair<int, int>> pending{{animal, generations}};
    while (!pending.empty()) {
        // Copied and not bound by reference, as the element is popped next and the stack grows
        // again below.
        const auto [r, left] = pending.back();
        pending.pop_back();
        if (r == kNone || left <= 0) continue;
        // An animal met first with 2 generations left and later with 4 is followed again with 4;
        // in the opposite order the second visit stops here.
        auto [it, isNew] = m_generationsLoaded.try_emplace(r, left);
        if (!isNew) {
            // Reached before with as many generations left: its ancestry is loaded that far already.
            if (it->second >= left) continue;
            it->second = left;
        }
        // An entry already present is kept, even when it is kNone, so parents set by hand are not
        // overwritten from the table. Without a table a missing parent becomes kNone.
        if (!m_fatherOf.contains(r)) m_fatherOf[r] = pTable ? pTable->GetFather(r) : kNone;
        if (!m_motherOf.contains(r)) m_motherOf[r] = pTable ? pTable->GetMother(r) : kNone;
        if (left > 1) {
            pending.emplace_back(m_motherOf[r], left - 1);
            pending.emplace_back(m_fatherOf[r], left - 1);
        }
    }
}

// With 3 generations a subject is followed for 3 and each of a pair for 2, and both reach the
// great-grandparents of the subject or offspring.
void CAncestorCollector::LoadSubjectParents(int generations)
{
    if (m_nSubject != kNone) {
        LoadParents(m_nSubject, generations);
        return;
    }
    // The offspring's parents stand at the first generation, so their own parents have one fewer.
    LoadParents(m_nPairFather, generations - 1);
    LoadParents(m_nPairMother, generations - 1);
}

BOOL CAncestorCollector::AncestryHoldsLoop() const
{
    const int start = m_nSubject;
    // For a subject, its parents are already coloured by the walk from the subject itself and are
    // then skipped; for a pair they are the real starting points.
    const int roots[] = {start, start == kNone ? m_nPairFather : GetFather(start),
                         start == kNone ? m_nPairMother : GetMother(start)};
    // 1 while on the depth-first path, 2 when its whole ancestry is done.
    std::unordered_map<int, BYTE> colour;
    std::vector<std::pair<int, int>> stack; // animal, parents tried (0..2)
    for (const int root : roots) {
        if (root == kNone || colour.contains(root)) continue;
        colour[root] = 1;
        stack.emplace_back(root, 0);
        while (!stack.empty()) {
            // These refer into the top of the stack, so tried++ is remembered there. They must not
            // be used after the emplace_back below, which may move the elements.
            auto& [animal, tried] = stack.back();
            if (tried == 2) {
                colour[animal] = 2;
                stack.pop_back();
                continue;
            }
            const int parent = tried++ == 0 ? GetFather(animal) : GetMother(animal);
            if (parent == kNone) continue;
            const auto it = colour.find(parent);
            if (it != colour.end()) {
                // A parent still on the path is its own ancestor: if 1 has father 2 and 2 has
                // father 1, the walk from 1 colours both 1 and then meets 1 again. A parent
                // coloured 2 was merely reached by a second way, as in inbreeding, and is no loop.
                if (it->second == 1) return TRUE;
                continue;
            }
            colour[parent] = 1;
            stack.emplace_back(parent, 0);
        }
    }
    return FALSE;
}
