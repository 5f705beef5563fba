#pragma once
// The descendants of an animal as the Descendants report and the web export list them: the tallies of
// the descendant walk (records/animals/OffspringWalks.h) with the details read from each record once,
// sorted by name, date of birth, generation or occurrences, and split into two columns.

#include "platform/base/String.h"
#include "records/animals/OffspringWalks.h"
#include "store/registers/PartialRecord.h"
#include "values/PartialDate.h"

#include <vector>

class CRegister;

struct CDescendantTally
{
    CDescendantEntry m_counts;
    CString m_strName;
    CString m_strTitledName;
    CPartialDate m_dateOfBirth;
    // As the Sex field holds it; 2 when not set.
    int m_nSex = 2;
    BOOL m_bLoaded = FALSE;
    // Set once the report has printed the descendant, so a descendant reached again is referred to.
    BOOL m_bPrinted = FALSE;

    // Reads the name, titled name, date of birth and sex, once.
    void Load(CRegister& animals);
};

enum EDescendantOrder
{
    kDescendantsByName = 0,
    // Later dates first, undated last.
    kDescendantsByBirth = 1,
    kDescendantsByFirstGeneration = 2,
    // Most occurrences first.
    kDescendantsByOccurrences = 3,
};

// Loads many tallies through one partial record of the fields they read, so that no animal is
// unpacked.
class CDescendantTallyLoader
{
public:
    explicit CDescendantTallyLoader(CRegister& animals);
    // Reads the name, titled name, date of birth and sex of a tally not loaded yet.
    void Load(CDescendantTally& tally);
    void Load(std::vector<CDescendantTally>& tallies);

private:
    CPartialRecord m_record;
};

// One tally for each entry of a walk, in its order; the entries are moved out.
std::vector<CDescendantTally> MakeDescendantTallies(CDescendantList& entries);
void LoadDescendants(std::vector<CDescendantTally>& tallies, CRegister& animals);
// Negative when a comes first; every order falls back to the name (accents folded, case kept) and
// then to the record number, so a report is the same every time. 0 for an unknown order.
int CompareDescendants(const CDescendantTally& a, const CDescendantTally& b, int order);
void SortDescendants(std::vector<CDescendantTally>& tallies, int order);
// The first half (n / 2) into the first column, the rest into the second.
void SplitDescendants(const std::vector<CDescendantTally>& tallies, std::vector<CDescendantTally>& first,
                      std::vector<CDescendantTally>& second);
