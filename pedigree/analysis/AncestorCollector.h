#pragma once
// CAncestorCollector: the ancestry of one subject animal, or of the prospective offspring of a father
// and a mother, as its own father and mother maps, loaded from the animal register's parent links.
// The ancestor reports build on it. Each animal's parents are read once, and an animal's ancestry is
// followed again only when it is reached with more generations left than before, so the loading
// grows with the distinct ancestors, not with the paths to them.

#include "platform/base/Types.h"

#include <unordered_map>

class CRegister;
class CParentLinkTable;

class CAncestorCollector
{
public:
    // The record number that names no animal.
    static constexpr int kNone = 1048576;

    // Sex codes of the subject, as the animal's Sex field holds them.
    static constexpr int kFemale = 0;
    static constexpr int kMale = 1;
    static constexpr int kUnknownSex = 2;
    // Sex systems: XY (the male has one X), ZW (the female has one Z), none.
    static constexpr int kSystemXY = 0;
    static constexpr int kSystemZW = 1;
    static constexpr int kNoSexSystem = 2;

    // Empties the maps and forgets the register, the subject and the pair.
    void Reset();
    // The register must have the parent-linkage table as its hook; parents and inbreeding locks are
    // read from it, names from the records.
    void SetRegister(CRegister* pRegister);
    // Reads the parents and locks from this table instead of the register's hook (a table kept apart
    // from any register).
    void SetParentTable(const CParentLinkTable* pTable) { m_pTable = pTable; }
    CRegister* GetRegister() const { return m_pRegister; }
    void SetSubject(int animal);
    // The prospective offspring of the two (either may be kNone); the subject becomes kNone.
    void SetPair(int father, int mother);
    int GetSubject() const { return m_nSubject; }
    int GetPairFather() const { return m_nPairFather; }
    int GetPairMother() const { return m_nPairMother; }

    // The parents of the animal and of its ancestors up to `generations` generations (the animal's
    // own parents being the first).
    void LoadParents(int animal, int generations);
    // The subject's parents and their ancestors, or the pair's, within `generations`.
    void LoadSubjectParents(int generations);

    // kNone when unknown or not loaded.
    int GetFather(int animal) const { return Lookup(m_fatherOf, animal); }
    int GetMother(int animal) const { return Lookup(m_motherOf, animal); }
    // The animals whose parents are loaded.
    size_t GetLoadedCount() const { return m_generationsLoaded.size(); }
    BOOL IsInbreedingLocked(int animal) const;

    // Whether an animal of the loaded ancestry of the subject (or pair) is its own ancestor.
    BOOL AncestryHoldsLoop() const;

    // Sets the parents of an animal in the maps, for tests and for pedigrees entered by hand.
    void SetParents(int animal, int father, int mother);
    // One parent of an animal in its map (kNone: known to have none), as a pedigree chart edits them.
    void SetFather(int animal, int father) { m_fatherOf[animal] = father; }
    void SetMother(int animal, int mother) { m_motherOf[animal] = mother; }
    // Whether the map holds an entry for the animal (kNone among them), as against one never loaded.
    BOOL HasFatherEntry(int animal) const { return m_fatherOf.contains(animal); }
    BOOL HasMotherEntry(int animal) const { return m_motherOf.contains(animal); }

private:
    static int Lookup(const std::unordered_map<int, int>& map, int animal)
    {
        const auto it = map.find(animal);
        return it == map.end() ? kNone : it->second;
    }
    const CParentLinkTable* Table() const;

    CRegister* m_pRegister = nullptr;
    const CParentLinkTable* m_pTable = nullptr;
    int m_nSubject = kNone;
    int m_nPairFather = kNone;
    int m_nPairMother = kNone;
    std::unordered_map<int, int> m_fatherOf;
    std::unordered_map<int, int> m_motherOf;
    // The most generations left with which each loaded animal's ancestry was followed.
    std::unordered_map<int, int> m_generationsLoaded;
};
