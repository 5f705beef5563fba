// The show hook's database check "Inconsistencies in show records".

#include "records/animals/AnimalFields.h"
#include "records/shows/ClassInfo.h"
#include "records/shows/ShowFields.h"
#include "records/shows/ShowHook.h"
#include "records/shows/ShowInfo.h"
#include "store/indexes/RecordIndex.h"
#include "store/registers/RecordFieldReader.h"
#include "store/registers/Register.h"
#include "store/schema/BoolField.h"
#include "store/schema/LinkedRecords.h"
#include "store/schema/RecordSchema.h"
#include "store/schema/ReferenceField.h"
#include "text/Fold.h"
#include "text/TermTable.h"

#include <memory>
#include <vector>

IMPLEMENT_DYNAMIC(CShowHook, CFollowUpHook)

const char* const kShowInconsistentShowLine =
    "Eone or more show records for the show '%s' have inconsistent show information";
// The first %s takes the class and the second the show, the order in which CheckLine passes them.
const char* const kShowInconsistentSexLine =
    "Eone or more show records for the class '%s' in the show '%s' refer "
    "to ~animals~ whose sex is inconsistent with the class";
const char* const kShowInconsistentClassLine =
    "Eone or more show records for the class '%s' in the show '%s' have inconsistent class information";

namespace {

constexpr LPCTSTR kShowCheckTitle = "Inconsistencies in show records";
constexpr LPCTSTR kShowCheckIndex = "s-s-all-byshowname";

// The records of one group in index order, with the first one's information.
template <class Info> struct CCheckGroup
{
    // The yardstick of the group: the information of its earliest record, with which the others
    // are compared.
    Info first;
    // Runs parallel to infos: infos[n] was read from the record numbered records[n].
    std::vector<int> records;
    std::vector<Info> infos;
};

// The sex of the animal record r's `Ravo` names: 1 male, 0 female, 2 for no animal or no sex.
int AnimalSex(CRegister& shows, int r)
{
    CLinkedRecords* links = GetLinkedRecords();
    const CRecordFieldReader record(shows, r);
    const auto* link = DynamicDowncast<CReferenceFieldType>(
        record.PeekFieldValue(show_fields::kAnimal, CFieldType::kCurrentValues));
    // Both sexes stands for "unknown" here, and CheckShow reports nothing for such an animal.
    if (!links || !link || link->m_bEmpty) return CClassInfo::kBothSexes;
    // held owns the value read from the linked animal and sex below only points into it, so held
    // must stay in scope until the flag has been read.
    const std::unique_ptr<CLinkedFieldValue> held =
        links->ReadLinkedValue(*shows.GetSchema(), show_fields::kAnimal, link->m_nRecord, animal_fields::kSex,
                               CFieldType::kCurrentValues);
    const auto* sex = held ? DynamicDowncast<CBoolFieldType>(held->Get()) : nullptr;
    if (!sex || sex->m_bEmpty) return CClassInfo::kBothSexes;
    return sex->m_nValue ? CClassInfo::kMale : CClassInfo::kFemale;
}

// Splits the records into groups of one identity, each group in the order its records came; records of
// one identity need not be neighbours.
template <class Info, class Same>
std::vector<CCheckGroup<Info>> SplitBy(std::vector<int> records, std::vector<Info> infos, Same same)
{
    // Each record is compared with the first member of every group so far. Identities A, B, A give
    // two groups, the first with records 0 and 2, the second with record 1.
    std::vector<CCheckGroup<Info>> groups;
    for (size_t n = 0; n < records.size(); ++n) {
        CCheckGroup<Info>* group = nullptr;
        for (CCheckGroup<Info>& g : groups)
            if (same(g.first, infos[n])) group = &g;
        // The new group starts with empty lists, since the record is appended below like any
        // other. The pointer is used only within this turn, because a later emplace_back may move
        // the groups.
        if (!group) group = &groups.emplace_back(CCheckGroup<Info>{infos[n], {}, {}});
        group->records.push_back(records[n]);
        group->infos.push_back(infos[n]);
    }
    return groups;
}

// The format must hold exactly as many %s as texts are given: one when second is null, otherwise
// two. The casts are needed because Format takes variable arguments and cannot convert a CString
// itself.
CString CheckLine(const char* format, const CString& first, const CString* second = nullptr)
{
    CString line;
    if (second)
        line.Format(format, LPCTSTR(first), LPCTSTR(*second));
    else
        line.Format(format, LPCTSTR(first));
    return SubstitutedTerms(line);
}

// The show and class lines of one show's records.
void CheckShow(CRegister& shows, const CCheckGroup<CShowInfo>& show, CStringArray& log)
{
    // One differing record is enough: the show gets a single line and its classes are not
    // examined.
    for (const CShowInfo& other : show.infos) {
        if (!show.first.IsIdentical(other)) {
            log.Add(CheckLine(kShowInconsistentShowLine, show.first.GetDescription()));
            return;
        }
    }
    std::vector<CClassInfo> classes;
    // The result of the load is ignored on purpose of position: every record needs an entry to
    // keep classes parallel to show.records. Records without a class name keep default members and
    // so form one group, which yields no lines.
    for (int r : show.records)
        classes.emplace_back().LoadFromRecord(shows, r);
    const CString showText = show.first.GetDescription();
    for (const CCheckGroup<CClassInfo>&group :
         SplitBy(show.records, classes,
                 [](const CClassInfo&a, const CClassInfo&b) { return a.IsSameClass(b); })) {
        // Each flag limits its kind of line to one per class, however many records are at fault.
        bool sexLine = false, classLine = false;
        for (size_t n = 0; n < group.records.size(); ++n) {
            if (!group.first.IsIdentical(group.infos[n])) {
                if (!classLine)
                    log.Add(CheckLine(kShowInconsistentClassLine, group.first.GetDescription(), &showText));
                classLine = true;
                // A record whose class information differs is not tested for its animal's sex as
                // well.
                continue;
            }
            // Reading the linked animal is skipped once the line is logged or when the class
            // admits both sexes.
            if (sexLine || group.first.sex == CClassInfo::kBothSexes) continue;
            const int animalSex = AnimalSex(shows, group.records[n]);
            // For a male class (1), a female animal (0) gives a line, while one of unknown sex (2)
            // does not.
            if (animalSex != CClassInfo::kBothSexes && animalSex != group.first.sex) {
                log.Add(CheckLine(kShowInconsistentSexLine, group.first.GetDescription(), &showText));
                sexLine = true;
            }
        }
    }
}

} // namespace

void CShowHook::GetCheckTitle(CDWordArray& checkBits, CStringArray& titles)
{
    // The bit and the title are added together so that they share a position; RunCheck tests the
    // same bit.
    checkBits.Add(kShowInconsistencyCheck);
    titles.Add(kShowCheckTitle);
}

int CShowHook::RunCheck(CCheckProgress& progress, DWORD chosenChecks, CStringArray& log)
{
    CRegister& shows = *m_pRegister;
    auto* index = DynamicDowncast<CRecordIndex>(shows.FindIndex(kShowCheckIndex));
    // When the check is not chosen or its index is not found, progress still moves on by the
    // record count and the result is 1, as after a full run.
    if (!(chosenChecks & kShowInconsistencyCheck) || !index) {
        progress.Advance(shows.GetRecordCount());
        return 1;
    }
    // The index sorts names without regard to case, so two shows whose names differ only in case may
    // interleave: a run of neighbours with one folded name and one date is split by identity.
    const int count = index->GetCount();
    // Only the inner loop advances p. Its test for an empty list means the first record is always
    // taken, so every turn consumes at least one index entry and the loop ends.
    for (int p = 0; p < count;) {
        std::vector<int> records;
        std::vector<CShowInfo> infos;
        CShowInfo first;
        first.LoadFromRecord(shows, index->GetAt(p));
        for (; p < count; ++p) {
            CShowInfo other;
            other.LoadFromRecord(shows, index->GetAt(p));
            if (!records.empty() &&
                (CompareFoldedNoCase(first.name, other.name) != 0 || !(first.date == other.date)))
                break;
            records.push_back(index->GetAt(p));
            infos.push_back(other);
        }
        for (const CCheckGroup<CShowInfo>&show :
             SplitBy(records, infos, [](const CShowInfo&a, const CShowInfo&b) { return a.IsSameShow(b); })) {
            progress.Advance(1);
            // Cancelling returns 0 at once; lines logged for earlier shows stay in the log.
            if (progress.IsCancelled()) return 0;
            CheckShow(shows, show, log);
        }
        // Released after each run of neighbours, so that loaded clusters need not pile up over the
        // whole register.
        shows.ReleaseLoadedClusters(FALSE);
    }
    return 1;
}
