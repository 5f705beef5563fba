/*
 * Finds the relatives of chosen records and tags them in the animal register. RunRelativesSearch
 * locates one set of animals for each record through LocateRelatives and feeds it to a
 * CLocatedRelatives, which merges the sets by union, by overlap or by intersection. Nothing is
 * tagged during the search: the caller passes the finished result to TagLocatedAnimals, and the
 * counts from there to FormatTaggedRelativesMessage.
 */
#include "records/animals/RelativesTagging.h"

#include "records/animals/OffspringWalks.h"
#include "resources/animal_relatives.h"
#include "store/records/Record.h"
#include "store/registers/RecordPtr.h"
#include "store/registers/Register.h"
#include "values/PartialDate.h"

namespace {

// Loaded clusters are released after the first record and then once in this many.
constexpr int kReleaseInterval = 100;

// A parent stays kNoRecord when the mating has no record to read.
struct CPair
{
    int father = CRecordSet::kNoRecord;
    int mother = CRecordSet::kNoRecord;
};

// The mating's father and mother, read through a holder released before the walk starts.
CPair ReadPair(CRegister& chosen, int r, const CRelativesSearch& search)
{
    CPair pair;
    CRecordPtr holder(&chosen, r);
    if (CRecord* record = holder.Get()) {
        pair.father =
            record->GetFieldInt(search.fatherField, CRecordSet::kNoRecord, CFieldType::kCurrentValues);
        pair.mother =
            record->GetFieldInt(search.motherField, CRecordSet::kNoRecord, CFieldType::kCurrentValues);
    }
    return pair;
}

} // namespace

BOOL LocateRelatives(CRegister& animals, CRegister& chosen, int r, const CRelativesSearch& search,
                     CRecordSet& located)
{
    // The father link alone decides between a mating and an animal; the mother link is not tested.
    const BOOL ofPair = search.fatherField != 0;
    if (search.ancestors) {
        // An animal is passed as the starting record with no parents given, a mating the other way
        // round. TagAncestors takes the mother before the father, and a negative return is its
        // failure.
        if (!ofPair)
            return animals.TagAncestors(r, CRecordSet::kNoRecord, CRecordSet::kNoRecord, search.generations,
                                        search.commonAncestorsOnly, located) >= 0;
        const CPair pair = ReadPair(chosen, r, search);
        return animals.TagAncestors(CRecordSet::kNoRecord, pair.mother, pair.father, search.generations,
                                    search.commonAncestorsOnly, located) >= 0;
    }
    if (!ofPair) {
        TagDescendants(animals, r, search.generations, located);
        return TRUE;
    }
    const CPair pair = ReadPair(chosen, r, search);
    std::vector<int> offspring;
    CollectOffspringOfPair(offspring, animals, pair.father, pair.mother, CPartialDate(), kOffspringOfPair);
    for (int child : offspring) {
        // Added separately because TagDescendants adds what comes after the child, not the child
        // itself. The child is generation 1 of the pair, so with 3 generations its own descendants
        // are followed for 2.
        located.Add(child);
        TagDescendants(animals, child, search.generations - 1, located);
    }
    return TRUE;
}

void CLocatedRelatives::Add(const CRecordSet& located)
{
    // The first set has to be known for kTagSharedByAll: intersecting it with the still empty
    // result would leave the result empty for good.
    const BOOL first = m_nAdded++ == 0;
    switch (m_nWhich) {
    case kTagSharedByTwoOrMore: {
        // Animals already seen are found before the new set joins m_seen, or each of them would
        // count as shared at once. With the sets {1,2}, {2,3} and {3}, the second adds 2 to the
        // result and the third adds 3.
        CRecordSet again(m_seen);
        again.IntersectWith(located);
        m_result.UnionWith(again);
        m_seen.UnionWith(located);
        break;
    }
    case kTagSharedByAll:
        if (first)
            m_result.CopyFrom(located);
        else
            m_result.IntersectWith(located);
        break;
    default:
        m_result.UnionWith(located);
        break;
    }
}

int RunRelativesSearch(CRegister& animals, CRegister& chosen, const std::vector<int>& records,
                       const CRelativesSearch& search, int which, CRecordSet& result, int& failedRecord,
                       const std::function<BOOL(int position)>& stepDone)
{
    CLocatedRelatives combined(which);
    failedRecord = CRecordSet::kNoRecord;
    for (size_t position = 0; position < records.size(); ++position) {
        // A new set for each record, since LocateRelatives adds to what it is given and leftovers
        // would look shared.
        CRecordSet located;
        if (!LocateRelatives(animals, chosen, records[position], search, located)) {
            failedRecord = records[position];
            result.Clear(TRUE);
            return kRelativesRunAncestorError;
        }
        combined.Add(located);
        if (position % kReleaseInterval == 0) animals.ReleaseLoadedClusters(FALSE);
        // Asked after the record's set is combined, so a cancelled run includes the record just
        // finished.
        if (stepDone && !stepDone(int(position))) {
            result.CopyFrom(combined.GetResult());
            return kRelativesRunCancelled;
        }
    }
    result.CopyFrom(combined.GetResult());
    return kRelativesRunDone;
}

CTagCounts TagLocatedAnimals(CRegister& animals, const CRecordSet& result)
{
    CTagCounts counts;
    for (int r = result.NextMember(0); r != CRecordSet::kNoRecord; r = result.NextMember(r + 1)) {
        // Tested before SetTag, so that the two counts stay apart and their sum is the size of the
        // result.
        if (animals.m_tagged.Contains(r)) {
            ++counts.alreadyTagged;
            continue;
        }
        animals.SetTag(r, TRUE);
        ++counts.newlyTagged;
    }
    return counts;
}

CString FormatTaggedRelativesMessage(const CTagCounts& counts, const CString& singular, const CString& plural)
{
    const int total = counts.alreadyTagged + counts.newlyTagged;
    CString text;
    // The name is cast to LPCTSTR because Format takes variable arguments. With 3 tagged already
    // and 2 new, the total shown is 5; a total of 0 takes the plural.
    text.Format(LoadedString(IDS_RELATIVES_TAGGED), total, LPCTSTR(total == 1 ? singular : plural));
    if (counts.alreadyTagged > 0) {
        CString already;
        already.Format(LoadedString(IDS_RELATIVES_ALREADY_TAGGED), counts.alreadyTagged, counts.newlyTagged);
        text += already;
    }
    return text;
}
