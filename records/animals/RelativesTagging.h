#pragma once
// Tagging the relatives of chosen records: the ancestors or descendants located for each chosen animal
// (or for the offspring of each chosen mating's pair), combined into the animals to tag, all of them,
// those located for two or more records or those located for every one, and tagged in the animal
// register with the count of those that were tagged already.

#include "platform/base/String.h"
#include "platform/base/Types.h"
#include "store/records/RecordSet.h"

#include <functional>
#include <vector>

class CRegister;

// Which of the located animals a run tags.
enum ERelativesToTag
{
    kTagAllLocated = 0,
    kTagSharedByTwoOrMore = 1,
    kTagSharedByAll = 2,
};

struct CRelativesSearch
{
    // Ancestors, or descendants.
    BOOL ancestors = TRUE;
    // 1 to 100.
    int generations = 8;
    // Ancestors only: those common to the father's and the mother's side.
    BOOL commonAncestorsOnly = FALSE;
    // The father and mother links of a mating or trial mating whose pair's offspring is searched; both
    // 0 when the chosen records are the animals themselves.
    int fatherField = 0;
    int motherField = 0;
};

// The animals located for record r of `chosen` (the animal register itself, or a mating register whose
// pair is read through the search's link fields), added to `located`. FALSE when the ancestor walk
// reported a circular parentage or too many ancestors. Animal records are read through holders; a
// mating's descendants are its pair's offspring of any date of birth, each with its descendants one
// generation fewer.
BOOL LocateRelatives(CRegister& animals, CRegister& chosen, int r, const CRelativesSearch& search,
                     CRecordSet& located);

// Combines the located sets of the chosen records, one after the other, as ERelativesToTag says.
class CLocatedRelatives
{
public:
    explicit CLocatedRelatives(int which) : m_nWhich(which) {}
    void Add(const CRecordSet& located);
    const CRecordSet& GetResult() const { return m_result; }

private:
    int m_nWhich;
    int m_nAdded = 0;
    CRecordSet m_result;
    // Shared by two or more: every animal located so far.
    CRecordSet m_seen;
};

enum ERelativesRunEnd
{
    kRelativesRunDone = 0,
    // The user stopped it; what was located so far stands.
    kRelativesRunCancelled = 1,
    // An ancestor walk failed for `failedRecord`; the result is to be dropped.
    kRelativesRunAncestorError = 2,
};

// Locates and combines the relatives of `records` (of `chosen`) in their order. The animal register
// releases its loaded clusters above its cache limit after the first record and every hundredth from
// it. `stepDone` is called with the position after every record and answers FALSE to stop.
int RunRelativesSearch(CRegister& animals, CRegister& chosen, const std::vector<int>& records,
                       const CRelativesSearch& search, int which, CRecordSet& result, int& failedRecord,
                       const std::function<BOOL(int position)>& stepDone);

struct CTagCounts
{
    int alreadyTagged = 0;
    int newlyTagged = 0;
};
// Tags every animal of `result`; one tagged already is counted as such.
CTagCounts TagLocatedAnimals(CRegister& animals, const CRecordSet& result);

// "%d %s tagged." with the total and the animal type's singular or plural name, then the counts of
// those tagged already and the new ones when some were tagged already.
CString FormatTaggedRelativesMessage(const CTagCounts& counts, const CString& singular,
                                     const CString& plural);
