/*
 * Turns the entries of a descendant walk into tallies, fills them from the animal records, then
 * sorts and splits them. MakeDescendantTallies takes over the counts only, so loading has to come
 * before sorting, because the comparison uses the name and date of birth. The loader keeps one
 * partial record and moves it from animal to animal.
 */
#include "reports/DescendantTallies.h"

#include "records/animals/AnimalFields.h"
#include "records/animals/AnimalRecord.h"
#include "store/registers/Register.h"
#include "text/Fold.h"

#include <algorithm>

namespace {

// Gives -1, 0 or 1 without subtracting, so large or unsigned values can't wrap round to the wrong
// sign.
template <class T> int CompareValues(T a, T b)
{
    return int(a > b) - int(a < b);
}

// Later first, an undated descendant after every dated one.
int CompareBirthsLatestFirst(const CPartialDate& a, const CPartialDate& b)
{
    // An undated a against a dated b gives 1 - 0 = 1, so a goes after it. Two undated ones give 0
    // and are left to the name.
    if (a.IsEmpty() || b.IsEmpty()) return int(a.IsEmpty()) - int(b.IsEmpty());
    return -a.Compare(b);
}

int CompareDescendantKey(const CDescendantTally& a, const CDescendantTally& b, int order)
{
    switch (order) {
    case kDescendantsByBirth:
        return CompareBirthsLatestFirst(a.m_dateOfBirth, b.m_dateOfBirth);
    case kDescendantsByFirstGeneration:
        return CompareValues(a.m_counts.lowestGeneration, b.m_counts.lowestGeneration);
    case kDescendantsByOccurrences:
        // The operands are swapped to put the larger count first: 5 for a and 3 for b gives -1.
        return CompareValues(b.m_counts.totalCount, a.m_counts.totalCount);
    default:
        return 0;
    }
}

} // namespace

// Sets up a partial record for this one tally. For many tallies LoadDescendants shares one among
// them all.
void CDescendantTally::Load(CRegister& animals)
{
    CDescendantTallyLoader(animals).Load(*this);
}

CDescendantTallyLoader::CDescendantTallyLoader(CRegister& animals)
    : m_record(animals, CIdArray({animal_fields::kName, animal_fields::kFullTitle, animal_fields::kSuffix,
                                  animal_fields::kDateOfBirth, animal_fields::kSex}))
{
}

void CDescendantTallyLoader::Load(CDescendantTally& tally)
{
    if (tally.m_bLoaded) return;
    // Set before the record is looked for, so a number without a record is not tried again. Such a
    // tally keeps its empty texts and a sex of 2.
    tally.m_bLoaded = TRUE;
    if (!m_record.MoveTo(tally.m_counts.record)) return;
    auto* record = dynamic_cast<CAnimalRecord*>(m_record.Get());
    if (!record) return;
    tally.m_strName = record->GetFieldText(animal_fields::kName, CFieldType::kCurrentValues);
    tally.m_strTitledName = record->GetFullTitledName();
    record->GetFieldTripleOrDefault(tally.m_dateOfBirth, animal_fields::kDateOfBirth, CPartialDate(),
                                    CFieldType::kCurrentValues);
    tally.m_nSex =
        record->GetFieldInt(animal_fields::kSex, animal_fields::kSexUnknown, CFieldType::kCurrentValues);
}

void CDescendantTallyLoader::Load(std::vector<CDescendantTally>& tallies)
{
    for (CDescendantTally& tally : tallies)
        Load(tally);
}

std::vector<CDescendantTally> MakeDescendantTallies(CDescendantList& entries)
{
    std::vector<CDescendantTally> tallies(entries.size());
    // The tallies keep the walk's order. The entries are left moved from, so the caller should not
    // read them afterwards.
    for (size_t i = 0; i < entries.size(); ++i)
        tallies[i].m_counts = std::move(entries[i]);
    return tallies;
}

void LoadDescendants(std::vector<CDescendantTally>& tallies, CRegister& animals)
{
    CDescendantTallyLoader(animals).Load(tallies);
}

int CompareDescendants(const CDescendantTally& a, const CDescendantTally& b, int order)
{
    // An unknown order returns before the name and number are compared, so SortDescendants leaves
    // the sequence as it was.
    if (order < kDescendantsByName || order > kDescendantsByOccurrences) return 0;
    if (const int byKey = CompareDescendantKey(a, b, order)) return byKey;
    if (const int byName = CompareFolded(a.m_strName, b.m_strName)) return byName;
    return CompareValues(a.m_counts.record, b.m_counts.record);
}

void SortDescendants(std::vector<CDescendantTally>& tallies, int order)
{
    std::stable_sort(tallies.begin(), tallies.end(),
                     [order](const CDescendantTally& a, const CDescendantTally& b) {
                         return CompareDescendants(a, b, order) < 0;
                     });
}

void SplitDescendants(const std::vector<CDescendantTally>& tallies, std::vector<CDescendantTally>& first,
                      std::vector<CDescendantTally>& second)
{
    // Five tallies split into 2 and 3, and a single one goes to the second column. Neither column
    // may be the source vector itself, since assign would overwrite what it is reading.
    const auto middle = tallies.begin() + std::ptrdiff_t(tallies.size() / 2);
    first.assign(tallies.begin(), middle);
    second.assign(middle, tallies.end());
}
