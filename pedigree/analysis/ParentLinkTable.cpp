/*
 * Keeps the parent links of the animal register in step with its records and answers questions
 * about ancestry from them. Changes arrive through the register's notifications and go to
 * m_committed, or during an update to m_working, which EndUpdate copies back if a link changed.
 * Coefficients, walks and child lists read m_committed only, so the public calls for them answer
 * empty, FALSE or null while an update is open. WalkAncestors is the common path for inbreeding
 * figures, circularity checks and ancestor collections. The helper tables are brought up to date
 * on demand by comparing them with the links they were prepared from.
 */
#include "pedigree/analysis/ParentLinkTable.h"

#include "pedigree/analysis/Circularity.h"
#include "pedigree/analysis/InbreedingCoefficient.h"
#include "persist/FileFormatException.h"
#include "persist/PreferenceValues.h"
#include "platform/base/Archive.h"
#include "resources/pedigree.h"
#include "resources/resource.h"
#include "store/records/Record.h"
#include "store/records/RecordSet.h"
#include "store/records/RecordStream.h"
#include "store/registers/BackReferences.h"
#include "store/registers/Register.h"

#include <algorithm>
#include <chrono>

namespace {

size_t InbreedingWorkMemory()
{
    // The preference is held within 1 to 16 megabytes and the shift turns it into bytes, so a
    // setting of 0 gives 1048576 and one of 100 gives 16777216.
    return size_t(std::clamp(InbreedingWorkingBufferSizeInMegs, 1, 16)) << 20;
}

// Sub-codes of the stored block's errors.
constexpr int kLinkTableMarkerWrong = 1;
constexpr int kLinkTableFormatUnknown = 2;

using CWalkClock = std::chrono::steady_clock;

} // namespace

CParentLinkTable::CParentLinkTable(CRegister* pRegister) : CRegisterHook(pRegister) {}

CRegisterHook* CreateParentLinkageHook(CRegister* pRegister)
{
    return new CParentLinkTable(pRegister);
}

void CParentLinkTable::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << kMarker << kFormat;
        // Marker and format lie outside the check region, so a reader can refuse a foreign block
        // before it reads any links.
        ar.BeginCheckRegion();
        m_committed.Serialize(ar);
        const WORD check = ar.EndCheckRegion();
        ar << check;
        return;
    }
    try {
        BYTE marker, format;
        ar >> marker;
        if (marker != kMarker)
            ThrowFileFormatError(IDS_FILE_ANIMAL_REG_TRANSIENT_STATE_EXPECTED, kLinkTableMarkerWrong);
        ar >> format;
        if (format != kFormat)
            ThrowFileFormatError(IDS_FILE_UNSUPPORTED_ANIMAL_REG_TRANSIENT_STATE_FORMAT,
                                 kLinkTableFormatUnknown);
        ar.BeginCheckRegion();
        m_committed.Serialize(ar);
        // EndCheckRegion is evaluated as the argument, so the region is closed before the stored
        // check value is read for comparison.
        if (!ar.ReadMatchingCheck(ar.EndCheckRegion()))
            AfxThrowArchiveException(CArchiveException::genericException, ar.m_strFileName);
    } catch (...) {
        // A failure may come after some of the links were read. Emptying the table keeps a partial
        // pedigree from being used, and the exception still reaches the caller.
        m_committed.Reset(0);
        m_sexes.Forget();
        throw;
    }
    // The sexes are not part of the stored block, so GetSexes reads them again from the records.
    m_sexes.Forget();
    EmptyResultCache();
}

void CParentLinkTable::BeginUpdate(int mode)
{
    CRegisterHook::BeginUpdate(mode);
    // Lookups go on reading m_committed until WorkingForChange makes the copy.
    m_bWorkingCopied = FALSE;
}

void CParentLinkTable::RollBackUpdate(const CRecordSet& added, const CRecordSet& changed)
{
    CRegisterHook::RollBackUpdate(added, changed);
    // The working copy's changes go with the update; the records the sexes were read from are back.
    m_bWorkingCopied = FALSE;
    if (m_bSexesTouched) m_sexes.Forget();
    m_bSexesTouched = FALSE;
}

// Every link change made by UpdateEntry goes through here. Outside an update it gives the
// committed copy itself; inside one, the first call makes the working copy and later calls return
// the same one.
CParentLinks& CParentLinkTable::WorkingForChange()
{
    if (!IsInUpdate()) return m_committed;
    if (!m_bWorkingCopied) {
        // Asked before copying, while m_order can still be matched to the committed links. An
        // order that was current is then carried over to the copy instead of being prepared again.
        const BOOL ordered = m_order.IsCurrentFor(m_committed);
        m_working.CopyFrom(m_committed);
        // EndUpdate compares against this revision to see whether any link was changed after the
        // copy was made.
        m_nWorkingRevision = m_working.GetRevision();
        m_bWorkingCopied = TRUE;
        if (ordered) m_order.Follow(m_working);
    }
    return m_working;
}

void CParentLinkTable::EndUpdate(int mode)
{
    CRegisterHook::EndUpdate(mode);
    // Must be known before the links are copied back, since the order is then moved to
    // m_committed, which lookups read again after the update.
    const BOOL ordered = m_bWorkingCopied && m_order.IsCurrentFor(m_working);
    // An update that changed no link keeps the committed copy, and with it the coefficients of every
    // animal computed from it.
    if (m_bWorkingCopied && m_working.GetRevision() != m_nWorkingRevision) m_committed.CopyFrom(m_working);
    if (ordered) m_order.Follow(m_committed);
    // The base class has already closed its level by now. If an update is still open, the working
    // copy stays in use.
    if (!IsInUpdate()) m_bWorkingCopied = FALSE;
    if (m_bSexesTouched) m_sexes.Forget();
    m_bSexesTouched = FALSE;
    // Walk results are dropped after every update, even one that changed no link; the tables
    // prepared from m_committed are judged by their own currency tests.
    EmptyResultCache();
}

void CParentLinkTable::UpdateEntry(int r)
{
    CRecord* pRecord = m_pRegister->GetRecord(r);
    if (!pRecord) return;
    const int mother = pRecord->GetFieldInt2(kAnimalMotherField, kNone, 0);
    const int father = pRecord->GetFieldInt2(kAnimalFatherField, kNone, 0);
    const BOOL locked = pRecord->GetFieldInt(kAnimalInbreedingLockField, 0, 0) != 0;
    // An animal whose links stay as they are (an edit of its other fields) leaves the copies alone.
    const CParentLinks& current = Current();
    // The count test matters for a new animal without parents: a lookup beyond the table also
    // gives kNone, so the entry would otherwise look unchanged and never be made.
    if (UINT(r) >= current.GetCount() || current.GetMother(r) != mother || current.GetFather(r) != father ||
        current.IsLocked(r) != locked) {
        CParentLinks& links = WorkingForChange();
        // Currency and the old parents must be read before SetEntry overwrites them;
        // ParentsChanged needs the old parents to adjust the order for this one animal.
        const BOOL ordered = m_order.IsCurrentFor(links);
        const int oldMother = links.GetMother(r);
        const int oldFather = links.GetFather(r);
        links.SetEntry(r, mother, father, locked);
        if (ordered) m_order.ParentsChanged(links, r, oldMother, oldFather);
    }
    // During an update the sexes are only marked for rereading, because a rollback may undo the
    // change. Outside one, this animal's sex is simply read again.
    if (IsInUpdate())
        m_bSexesTouched = TRUE;
    else
        m_sexes.Update(*m_pRegister, r);
}

BOOL CParentLinkTable::IsSelfOrAncestor(int ancestor, int animal)
{
    const CParentLinks& links = Current();
    // Preparation is needed only when the order no longer matches the links; UpdateEntry adjusts a
    // current order in place, so alternating questions and changes stays cheap.
    if (!m_order.IsCurrentFor(links)) m_order.Prepare(links);
    return m_order.IsSelfOrAncestor(links, ancestor, animal);
}

// Runs while the record still exists, because its children are found through the links pointing to
// it. The animal's own entry is cleared later, in RecordDeleted.
void CParentLinkTable::RecordDeleting(int r)
{
    CRecord* pRecord = m_pRegister->GetRecord(r);
    if (!pRecord) return;
    CRecordStream3 children;
    CollectLinkedRecords2(*pRecord, kFatherLinkId, kMotherLinkId, children);
    for (CParentLinks* pLinks : {&m_committed, &m_working}) {
        // Without an open copy m_working holds leftovers of an earlier update, or nothing, and is
        // not read.
        if (pLinks == &m_working && !m_bWorkingCopied) continue;
        for (UINT i = 0; i < children.GetCount(); ++i) {
            const int child = int(children.GetAt(i));
            // The list mixes children linked through either parent, and a copy may already hold
            // another parent than the record does, so only a link that really names r is cut.
            if (pLinks->GetMother(child) == r) pLinks->SetMother(child, kNone);
            if (pLinks->GetFather(child) == r) pLinks->SetFather(child, kNone);
        }
    }
}

void CParentLinkTable::RecordDeleted(int r)
{
    m_committed.ClearEntry(r);
    if (m_bWorkingCopied) m_working.ClearEntry(r);
    m_sexes.Clear(r);
    EmptyResultCache();
}

void CParentLinkTable::AllRecordsDeleted()
{
    m_committed.Reset(0);
    if (m_bWorkingCopied) m_working.Reset(0);
    m_sexes.Forget();
    EmptyResultCache();
}

void CParentLinkTable::ComputeInbreeding(int animal, int generations, int optimisation,
                                         CInbreedingResult& result)
{
    if (IsInUpdate() || animal == kNone || IsInbreedingLocked(animal)) {
        result = CInbreedingResult();
        return;
    }
    // The subject is passed along with its parents so that the walk can recognise the animal among
    // its own ancestors.
    ComputeRelationship(animal, GetMother(animal), GetFather(animal), generations, optimisation, result);
}

void CParentLinkTable::ComputeRelationship(int subject, int mother, int father, int generations,
                                           int optimisation, CInbreedingResult& result)
{
    // The walk reads only m_committed, which may lag behind the links changed in the open update.
    if (IsInUpdate()) {
        result = CInbreedingResult();
        return;
    }
    // The parents are part of the key, so a trial pairing and the animal's real parents are kept
    // as separate results.
    const CRelationshipKey key{subject, mother, father, generations, optimisation};
    if (const CInbreedingResult* pCached = m_cache.Find(key)) {
        result = *pCached;
        return;
    }
    WalkAncestors(key, result, kWalkInbreeding, nullptr);
    // Results with an error or a loop are kept too, so asking again does not repeat a failed walk.
    m_cache[key] = result;
}

void CParentLinkTable::WalkAncestors(const CRelationshipKey& key, CInbreedingResult& result, int kind,
                                     CRecordSet* pSet)
{
    // Only the inbreeding figures are limited by a strict optimisation: a circularity check or a
    // collection asked for more generations walks them all.
    int g = std::clamp(key.m_nGenerations, kMinGenerations, kMaxGenerations);
    if (kind == kWalkInbreeding && IsStrictOptimisation(key.m_nOptimisation))
        g = std::min(g, kStrictGenerations);
    const CWalkRequest request{key.m_nSubject, key.m_nMother, key.m_nFather, g, kind, pSet};

    const auto start = CWalkClock::now();
    if (kind == kWalkAllAncestors) {
        // The kept F leaves out every animal on a loop or below one, a locked animal counting as no
        // parent; but the walk reports a locked subject that is its own ancestor.
        const BOOL mayHoldLoop = !CurrentPopulation().GetAnimalsLeftOut().empty() ||
                                 (key.m_nSubject != kNone && IsInbreedingLocked(key.m_nSubject));
        m_walk.CollectNearest(m_committed, request, mayHoldLoop, m_outcome);
    } else {
        m_walk.Run(m_committed, request, m_outcome);
    }
    // Only a walk without an error goes on to the coefficient. ComputeCoefficient reads the number
    // of unique ancestors from m_outcome, so it has to follow the walk; its failure is reported as
    // an error of the whole result.
    if (kind == kWalkInbreeding && !m_outcome.m_counts.HasError() &&
        !ComputeCoefficient(request, key.m_nOptimisation, m_outcome.m_counts.m_dCoefficient))
        m_outcome.m_counts.m_bError = TRUE;
    const auto elapsed = std::chrono::duration_cast<std::chrono::microseconds>(CWalkClock::now() - start);

    result = m_outcome.m_counts;
    // The sum of 2 parents, 4 grandparents and so on over g generations: g = 2 gives 8 - 2 = 6. At
    // 60 generations the shift needs 64 bits.
    result.m_nTheoreticalMaximum = (LONGLONG(1) << (g + 1)) - 2;
    // Adding 500 rounds to the nearest millisecond: 1499 microseconds give 1 and 1500 give 2.
    result.m_nCpuMilliseconds = int((500 + elapsed.count()) / 1000);
    if (result.HasCircularity())
        FormatCircularity(result, m_outcome.m_loop, result.m_nCircularityFrom, result.m_nCircularityTo,
                          [this](int r) { return m_pRegister->GetRecordName(r); });
}

BOOL CParentLinkTable::FindKeptCoefficient(int animal, int generations, int optimisation, double& coefficient)
{
    if (IsInUpdate() || animal == kNone || IsInbreedingLocked(animal) || IsStrictOptimisation(optimisation))
        return FALSE;
    CPopulationInbreeding& population = CurrentPopulation();
    // Animals on a loop or below one have no kept value, so a walk must answer for them.
    if (!population.Has(animal)) return FALSE;
    const int depth = population.GetDepth(animal);
    if (depth > std::clamp(generations, kMinGenerations, kMaxGenerations)) return FALSE;
    // A walk of `depth` generations finds at most every place of its tree, and never more than the herd:
    // below the walk's limits neither can stop it.
    const size_t places = depth >= 40 ? SIZE_MAX : (size_t(1) << (depth + 1)) - 2;
    const size_t ancestors = std::min(places, size_t(m_committed.GetCount()));
    if (ancestors >= size_t(kMaxWalkAncestors) || !RelaxedEntriesFit(ancestors, InbreedingWorkMemory()))
        return FALSE;
    coefficient = population.GetCoefficient(animal);
    return TRUE;
}

BOOL CParentLinkTable::ComputeLitterCoefficient(int animal, int generations, int optimisation,
                                                CInbreedingResult& result)
{
    if (IsInUpdate() || animal == kNone || IsInbreedingLocked(animal) || !CurrentPopulation().Has(animal))
        return FALSE;
    const int mother = GetMother(animal), father = GetFather(animal);
    const int g = std::clamp(generations, kMinGenerations, kMaxGenerations);
    // The strict methods, and a pedigree wholly within the generations, whose coefficient is the kept one
    // once the walk has counted its ancestors, take the walk.
    if (IsStrictOptimisation(optimisation) || CurrentPopulation().GetDepth(animal) <= g) {
        // With kNone as the subject, full sibs share one cache entry instead of each having their
        // own.
        ComputeRelationship(kNone, mother, father, generations, optimisation, result);
        return TRUE;
    }
    // Kept as the walk's result would be: until the links change or the cache is emptied, whatever work
    // memory is set meanwhile.
    if (const CInbreedingResult* pCached = m_cache.Find({kNone, mother, father, generations, optimisation})) {
        result = *pCached;
        return TRUE;
    }
    // The first sib to ask inserts the entry and computes it; later sibs find it there. A failed
    // computation is kept as an error in the same way.
    const auto [litter, added] =
        m_litters.try_emplace(CKnownCoefficients::OffspringKey(mother, father, g, optimisation == 3));
    if (added)
        litter->second.m_bError = !ComputeInbreedingCoefficient(
            m_committed, {kNone, mother, father, g}, optimisation, InbreedingWorkMemory(),
            litter->second.m_dCoefficient, &CurrentKnownCoefficients());
    // Starts from an empty result, so only the generations, the coefficient and the error flag
    // carry information here.
    result = CInbreedingResult();
    result.m_nGenerations = g;
    result.m_dCoefficient = litter->second.m_dCoefficient;
    result.m_bError = litter->second.m_bError;
    return TRUE;
}

BOOL CParentLinkTable::ComputeCoefficient(const CWalkRequest& request, int optimisation, double& coefficient)
{
    const size_t workMemory = InbreedingWorkMemory();
    if (!IsStrictOptimisation(optimisation)) {
        // The relaxed methods' bound holds whichever way the coefficient is found.
        if (!RelaxedEntriesFit(size_t(m_outcome.m_counts.m_nUnique), workMemory)) {
            coefficient = 0;
            return FALSE;
        }
        // Within the generations asked, the whole pedigree is what the walk found: the kept values answer.
        CPopulationInbreeding& population = CurrentPopulation();
        // A negative depth means the kept values cannot answer for these parents, and the
        // ancestors are then worked through below.
        const int depth = population.GetOffspringDepth(request.m_nMother, request.m_nFather);
        if (depth >= 0 && depth <= request.m_nGenerations) {
            // The subject's own kept F applies only if the request names the parents in its
            // committed entry; with other parents the value is worked out for their offspring.
            const BOOL ownParents = request.m_nSubject != kNone && population.Has(request.m_nSubject) &&
                                    request.m_nMother == m_committed.GetMother(request.m_nSubject) &&
                                    request.m_nFather == m_committed.GetFather(request.m_nSubject);
            coefficient = ownParents
                              ? population.GetCoefficient(request.m_nSubject)
                              : population.ComputeOffspringCoefficient(request.m_nMother, request.m_nFather);
            return TRUE;
        }
    }
    // The strict methods get no kept ancestor coefficients and work from the links alone.
    return ComputeInbreedingCoefficient(m_committed, request, optimisation, workMemory, coefficient,
                                        IsStrictOptimisation(optimisation) ? nullptr
                                                                           : &CurrentKnownCoefficients());
}

CPopulationInbreeding& CParentLinkTable::CurrentPopulation()
{
    // The kept F values are prepared again only if the committed links have changed since, so
    // several calls in a row cost one preparation.
    if (!m_population.IsCurrentFor(m_committed)) m_population.Prepare(m_committed);
    return m_population;
}

// Both stores hold results for the same pairings and must be emptied together, or a litter could
// keep a coefficient from older links.
void CParentLinkTable::EmptyResultCache()
{
    m_cache.RemoveAll();
    m_litters.clear();
}

CKnownCoefficients& CParentLinkTable::CurrentKnownCoefficients()
{
    if (!m_known.IsCurrentFor(m_committed)) m_known.Follow(m_committed);
    return m_known;
}

const CChildLists* CParentLinkTable::GetChildLists()
{
    if (IsInUpdate()) return nullptr;
    if (!m_children.IsCurrentFor(m_committed)) m_children.Prepare(m_committed);
    return &m_children;
}

const CAnimalSexes* CParentLinkTable::GetSexes()
{
    if (IsInUpdate()) return nullptr;
    // Reading goes through the whole register, so it happens only after the sexes were forgotten
    // or never read.
    if (!m_sexes.IsKnown()) m_sexes.Read(*m_pRegister);
    return &m_sexes;
}

CString CParentLinkTable::DetectCircularities(int animal, int generations)
{
    CInbreedingResult result;
    // The optimisation only fills the key here: for this kind of walk it does not cut the depth,
    // so a check of 32 generations stays at 32 even under a strict setting.
    WalkAncestors({animal, GetMother(animal), GetFather(animal), generations, InbreedingOptimization}, result,
                  kWalkCircularity, nullptr);
    // Tested before the loop, so a walk that gave up is never reported as free of circularity.
    if (result.m_bError) return LoadedString(IDS_PEDIGREE_TOO_MANY_ANCESTORS);
    if (result.HasCircularity()) return result.GetTextWithoutNewlines();
    return "";
}

int CParentLinkTable::Collect(int subject, int mother, int father, int generations, CRecordSet& set, int kind)
{
    // A given subject overrides the mother and father arguments with its own links.
    if (subject != kNone) {
        mother = GetMother(subject);
        father = GetFather(subject);
    }
    const int before = set.GetCount();
    CInbreedingResult result;
    WalkAncestors({subject, mother, father, generations, InbreedingOptimization}, result, kind, &set);
    if (result.HasError()) return -1;
    // Counts only the new members: a set that grows from 10 to 14 gives 4, even if the walk also
    // met ancestors that were already in it. 0 therefore means nothing new, while -1 means the
    // walk was stopped.
    return set.GetCount() - before;
}

int CParentLinkTable::CollectAncestors(int subject, int mother, int father, int generations, CRecordSet& set)
{
    return Collect(subject, mother, father, generations, set, kWalkAllAncestors);
}

int CParentLinkTable::CollectCommonAncestors(int subject, int mother, int father, int generations,
                                             CRecordSet& set)
{
    return Collect(subject, mother, father, generations, set, kWalkCommonAncestors);
}
