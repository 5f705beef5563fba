#pragma once
// CParentLinkTable: the animal register's hook. It keeps every animal's mother, father and
// inbreeding lock (CParentLinks) in a committed copy and, once the document's open update changes one,
// a working copy that lookups read; it follows the register's changes, is stored with the register and
// built from the records for files that do not hold it. On it stand the walks over ancestors: counts
// for the inbreeding figures with their result cache, the circularity check and the collection of
// ancestors into record sets.

#include "pedigree/analysis/AncestorOrder.h"
#include "pedigree/analysis/AncestorWalk.h"
#include "pedigree/analysis/AnimalLinkFields.h"
#include "pedigree/analysis/AnimalSexes.h"
#include "pedigree/analysis/ChildLists.h"
#include "pedigree/analysis/KnownCoefficients.h"
#include "pedigree/analysis/ParentLinks.h"
#include "pedigree/analysis/PopulationInbreeding.h"
#include "pedigree/analysis/RelationshipKey.h"
#include "store/registers/RegisterHook.h"

#include <cstdint>
#include <unordered_map>

class CRecord;
class CRecordSet;

class CParentLinkTable : public CRegisterHook
{
public:
    static constexpr BYTE kMarker = 0xA5;
    static constexpr BYTE kFormat = 0;
    static constexpr int kNone = CParentLinks::kNone;
    // Registers holding more records than this show a progress window while the table is built.
    static constexpr int kQuietBuildLimit = 1000;
    static constexpr int kMinGenerations = 2;
    static constexpr int kMaxGenerations = 60;
    // The strict optimisations (1 and 2) of the inbreeding coefficient go no deeper than this.
    static constexpr int kStrictGenerations = 16;

    explicit CParentLinkTable(CRegister* pRegister);

    // The mother or father of animal r, kNone when unknown or beyond the table.
    int GetMother(int r) const { return Current().GetMother(r); }
    int GetFather(int r) const { return Current().GetFather(r); }
    BOOL IsInbreedingLocked(int r) const { return Current().IsLocked(r); }
    // The committed copy; filled directly, it holds a pedigree no register needs to spell out (the
    // result cache is the filler's to empty).
    const CParentLinks& GetCommitted() const { return m_committed; }
    CParentLinks& GetCommitted() { return m_committed; }

    // Marker 0xA5, format 0, then in a check region the committed mothers, fathers and locks. A failed
    // read leaves the table empty.
    void Serialize(CArchive& ar) override;
    void BeginUpdate(int mode) override;
    void RollBackUpdate(const CRecordSet& added, const CRecordSet& changed) override;
    void EndUpdate(int mode) override;
    void RecordAdded(int r) override { UpdateEntry(r); }
    void RecordChanged(int r) override { UpdateEntry(r); }
    // A deletion reaches both copies, so that the working copy an open update commits keeps no link
    // to the deleted animal.
    void RecordDeleting(int r) override;
    void RecordDeleted(int r) override;
    void AllRecordsDeleted() override;
    // The database inconsistency check's parentage checks (the bits of ParentLinkChecks.h): offered in
    // their order, the genetic one disabled while genetics cannot run and the generation gaps while no
    // gap limit is set; run over every animal once.
    void GetCheckTitle(CDWordArray& checkBits, CStringArray& titles) override;
    DWORD GetDisabledChecks() const override;
    int RunCheck(CCheckProgress& progress, DWORD chosenChecks, CStringArray& log) override;
    // One line for every record of the referring register that names the animal through the link.
    static void ReportLinkSexConflicts(CRecord& animal, CRegister& referring, int linkId, const CString& name,
                                       const CString& sexText, CStringArray& log);
    // Check and repair ends by building the table anew.
    void FinalAdjust() override { Rebuild(); }
    // A register stored before the table was: built once, with a progress window for a large one.
    void BuildFromRecords(CArchive& ar) override;
    // The committed copy from every record's stored fields.
    void Rebuild();

    // The counts of the ancestors of an animal, respectively of the prospective offspring of mother
    // and father (subject kNone) or of a subject with the given parents, within the generations asked
    // (clamped to 2..60, and to 16 for a strict optimisation). The empty result while an update is
    // open, for no animal and for a locked animal. Results are kept until the parent links change.
    void ComputeInbreeding(int animal, int generations, int optimisation, CInbreedingResult& result);
    void ComputeRelationship(int subject, int mother, int father, int generations, int optimisation,
                             CInbreedingResult& result);
    // The animal's coefficient alone, without a walk, where the kept F of every animal is exactly what
    // ComputeInbreeding would give: a relaxed optimisation, no update open, the animal not locked, its
    // whole pedigree within the generations and too few ancestors to meet the walk's limits. FALSE when
    // only a walk can answer. A list column, an export or a report of every animal takes this road.
    BOOL FindKeptCoefficient(int animal, int generations, int optimisation, double& coefficient);
    // The animal's coefficient and error as its litter shares them: those of the prospective offspring
    // of its parents, computed once for all its full sibs. The walk from the animal finds the same
    // ancestors, so the same figures, wherever no loop runs through its pedigree: FALSE, and nothing
    // computed, for an animal on or below a loop, a locked one or while an update is open. With no loop
    // to find, a relaxed optimisation needs no walk: the coefficient's own collection of the ancestors
    // counts them for the walk's limits, and the coefficients of the ancestors met in earlier rows are
    // kept (CKnownCoefficients). The other counts of the result are not the animal's own.
    BOOL ComputeLitterCoefficient(int animal, int generations, int optimisation, CInbreedingResult& result);
    // Runs one walk of the kind (EWalkKind) for the key; collecting kinds add to the set. A collection of
    // all ancestors counts only the unique ones (CAncestorWalk::CollectNearest).
    void WalkAncestors(const CRelationshipKey& key, CInbreedingResult& result, int kind, CRecordSet* pSet);
    // Whether `ancestor` is `animal` itself or one of its ancestors, in the links as they are now (the
    // open update's): the question before each parent link is set. Many questions in a row, as an
    // import or a bulk change asks them, cost about one pass over the links (CAncestorOrder).
    BOOL IsSelfOrAncestor(int ancestor, int animal);
    // The first circular parentage among the animal's ancestors, on one line; "" when none.
    CString DetectCircularities(int animal, int generations);
    // The ancestors (all, or those of both the father's and the mother's side) of the subject, or of
    // the offspring of mother and father when the subject is kNone, added to the set: the number newly
    // added, or -1 when a loop or too many ancestors stopped the walk (members added before stay).
    int CollectAncestors(int subject, int mother, int father, int generations, CRecordSet& set);
    int CollectCommonAncestors(int subject, int mother, int father, int generations, CRecordSet& set);

    const CRelationshipResultTable& GetResultCache() const { return m_cache; }
    // The F of every animal of the committed links, prepared when first asked for after they change.
    CPopulationInbreeding& GetPopulationInbreeding() { return CurrentPopulation(); }
    // The children of every animal of the committed links, listed when first asked for after they
    // change; nullptr while an update is open, when the records may say otherwise.
    const CChildLists* GetChildLists();
    // Every animal's sex, read from the records when first asked for and kept as they change; nullptr
    // while an update is open.
    const CAnimalSexes* GetSexes();

private:
    // The working copy is made at the update's first change of a link: until then it would be the
    // committed copy, and most updates (a diary entry's, a show's) change none.
    const CParentLinks& Current() const { return m_bWorkingCopied ? m_working : m_committed; }
    CParentLinks& WorkingForChange();
    void UpdateEntry(int r);
    int Collect(int subject, int mother, int father, int generations, CRecordSet& set, int kind);
    // The coefficient of a walk that found no error: from the kept F of every animal when a relaxed
    // optimisation is asked and the whole pedigree lies within the generations, else from the
    // ancestors the walk found. FALSE when the relaxed methods' entries exceed the work memory.
    BOOL ComputeCoefficient(const CWalkRequest& request, int optimisation, double& coefficient);
    CPopulationInbreeding& CurrentPopulation();
    CKnownCoefficients& CurrentKnownCoefficients();
    void EmptyResultCache();

    CParentLinks m_committed;
    CParentLinks m_working;
    BOOL m_bWorkingCopied = FALSE;
    CAncestorWalk m_walk;
    CWalkOutcome m_outcome;
    CRelationshipResultTable m_cache;
    // The coefficients of litters found without a walk, emptied with the cache.
    struct CLitterCoefficient
    {
        double m_dCoefficient = 0;
        BOOL m_bError = FALSE;
    };
    std::unordered_map<std::uint64_t, CLitterCoefficient> m_litters;
    std::uint64_t m_nWorkingRevision = 0;
    CPopulationInbreeding m_population;
    CKnownCoefficients m_known;
    CChildLists m_children;
    CAnimalSexes m_sexes;
    // An animal was added or changed in the open update: the sexes are read again once it ends, from
    // the records it committed or rolled back.
    BOOL m_bSexesTouched = FALSE;
    CAncestorOrder m_order;
};

// The hook an animal register is given: its record type's CreateRegisterHook returns it.
CRegisterHook* CreateParentLinkageHook(CRegister* pRegister);
