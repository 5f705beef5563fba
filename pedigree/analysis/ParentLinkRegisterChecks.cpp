// The animal register's part of the database inconsistency check: parents whose sex contradicts the
// link naming them, genetic inconsistencies, generation gaps and circular parentage, one animal at a
// time in ascending record number.
#include "pedigree/analysis/ParentLinkChecks.h"
#include "pedigree/analysis/ParentLinkTable.h"
#include "persist/PreferenceValues.h"
#include "store/records/Record.h"
#include "store/records/RecordSet.h"
#include "store/records/RecordStream.h"
#include "store/registers/BackReferences.h"
#include "store/registers/RecordPtr.h"
#include "store/registers/Register.h"
#include "store/schema/RecordSchema.h"
#include "text/TermTable.h"
#include "values/PartialDate.h"

namespace {

constexpr int kSexField = 17;
constexpr int kDateOfBirthField = 30;
constexpr int kSexNotSet = 2;
// RunCheck releases the register's loaded clusters each time this many animals have been checked.
constexpr int kReleaseInterval = 100;

// The records whose links name parents: the register's type index (the database's fixed numbering)
// and the link ids of their mother and father links.
struct CReferringLinks
{
    int check;
    int typeIndex;
    int motherLink;
    int fatherLink;
};
// RunCheck goes through these rows for each animal and skips those whose check bit was not chosen.
// The last two numbers of a row are the mother link and then the father link, so swapping them
// would report the wrong parents.
constexpr CReferringLinks kReferringLinks[] = {
    {CheckAnimalLinkSex, 1, kMotherLinkId, kFatherLinkId},
    {CheckMatingLinkSex, 2, 10, 9},
    {CheckTrialMatingLinkSex, 4, 19, 18},
};

struct CCheckTitle
{
    int check;
    const char* title;
};
// The order here is the order in which GetCheckTitle offers the checks.
constexpr CCheckTitle kCheckTitles[] = {
    {CheckAnimalLinkSex, "~Father~/~mother~ links with inconsistent sex in ~animal~ records"},
    {CheckMatingLinkSex, "~Father~/~mother~ links with inconsistent sex in mating records"},
    {CheckTrialMatingLinkSex, "~Father~/~mother~ links with inconsistent sex in trial mating records"},
    {CheckGeneticInconsistencies, "Genetic inconsistencies in ~animal~ records"},
    {CheckGenerationGaps, "Invalid generation gaps in ~animal~ records"},
    {CheckCircularity8, "Ancestor circularity detection, 8 generations"},
    {CheckCircularity16, "Ancestor circularity detection, 16 generations"},
    {CheckCircularity32, "Ancestor circularity detection, 32 generations"},
};

// A choice label of the sex field as a word in a sentence: without its "&" and in lower case.
CString SexWord(const CRegister& animals, int choice)
{
    const CRecordSchema* schema = animals.GetSchema();
    const auto* names = schema ? static_cast<const CStringArray*>(schema->GetFieldData(kSexField)) : nullptr;
    // An empty word comes back when the schema, the labels or this choice is missing, so the
    // report line then lacks the sex word but is still written.
    if (!names || choice >= names->GetSize()) return CString();
    CString word = names->GetAt(choice);
    word.Remove('&');
    word.MakeLower();
    return word;
}

// The birth month of an animal of the register; false without one.
bool BirthMonth(CRegister& animals, int r, int& month)
{
    // kNone is no record number, so it is ruled out before the register is asked. A parent link to
    // a record that does not exist counts as a parent without a birth month.
    if (r == CParentLinkTable::kNone || !animals.HasRecord(r)) return false;
    CRecordPtr holder(&animals, r);
    CRecord* record = holder.Get();
    if (!record) return false;
    CPartialDate born;
    record->GetFieldTripleOrDefault(born, kDateOfBirthField, CPartialDate(), CFieldType::kCurrentValues);
    // On false the month is left unwritten, so callers must look at the return value before using
    // it.
    return !born.IsEmpty() && GetBirthMonthNumber(born.m_nYear, born.m_nMonth, month);
}

// Gives the same shape as FormatLinkSexConflict: the kind letter E, the quoted animal name, then
// the message.
CString ErrorLine(const CString& name, const CString& message)
{
    CString line;
    line.Format("E'%s' %s", LPCTSTR(name), LPCTSTR(message));
    return line;
}

} // namespace

void CParentLinkTable::GetCheckTitle(CDWordArray& checkBits, CStringArray& titles)
{
    // The caller puts the breeder's terms into the titles.
    for (const CCheckTitle& title : kCheckTitles) {
        // Bits and titles are added in step, so the entries added for one check stay paired by
        // position.
        checkBits.Add(DWORD(title.check));
        titles.Add(title.title);
    }
}

// A set bit means the check is disabled. The answer follows the current gap limits and the state
// of the installed genetics check, so it can differ from one call to the next.
DWORD CParentLinkTable::GetDisabledChecks() const
{
    DWORD disabled = 0;
    if (!IsAnimalGeneticsCheckAvailable()) disabled |= CheckGeneticInconsistencies;
    if (!IsGenerationGapCheckAvailable(MinGenGap, MaxGenGap)) disabled |= CheckGenerationGaps;
    return disabled;
}

void CParentLinkTable::ReportLinkSexConflicts(CRecord& animal, CRegister& referring, int linkId,
                                              const CString& name, const CString& sexText, CStringArray& log)
{
    const CRecordSchema* schema = referring.GetSchema();
    if (!schema) return;
    const CString linkLabel = schema->GetLinkName(linkId);
    CString typeWord = schema->m_strSingularName;
    typeWord.MakeLower();
    CRecordStream3 referrers;
    // Collects the records that name the animal through this one link. The animal's sex is not
    // looked at here: the caller has already decided that every such link contradicts it.
    const int count = CollectLinkedRecords(animal, linkId, referrers);
    for (int i = 0; i < count; ++i) {
        const int referrer = int(referrers.GetAt(UINT(i)));
        if (!referring.HasRecord(referrer)) continue;
        log.Add(FormatLinkSexConflict(name, sexText, typeWord, referring.GetRecordName(referrer), linkLabel));
    }
}

// Returns 1 after the last animal and 0 when cancelled, in which case the lines already added to
// the log stay there.
int CParentLinkTable::RunCheck(CCheckProgress& progress, DWORD chosenChecks, CStringArray& log)
{
    CRegister& animals = *m_pRegister;
    const CString femaleWord = SexWord(animals, 0), maleWord = SexWord(animals, 1);
    // Availability is asked again here, so a chosen genetics bit has no effect while the check
    // cannot run. The gaps need no such test because CheckGenerationGap returns without messages
    // when no limit is set.
    const bool genetics = (chosenChecks & CheckGeneticInconsistencies) && IsAnimalGeneticsCheckAvailable();
    const bool gaps = (chosenChecks & CheckGenerationGaps) != 0;
    const int generations = GetCircularityGenerations(int(chosenChecks));
    int visited = 0;
    // The search includes the number it is given, hence r + 1 to move past the current animal.
    for (int r = animals.m_allocated.NextMember(0); r != CRecordSet::kNoRecord;
         r = animals.m_allocated.NextMember(r + 1)) {
        progress.Advance(1);
        if (progress.IsCancelled()) return 0;
        const CString name = animals.GetRecordName(r);
        {
            // The inner block ends the holder's life before the later steps, so this loop holds no
            // record when the clusters are released at the bottom.
            CRecordPtr holder(&animals, r);
            CRecord* record = holder.Get();
            if (!record) continue;
            // An empty field counts as sex 2, which contradicts both kinds of parent link.
            const int sex = record->IsFieldEmpty(kSexField, CFieldType::kCurrentValues)
                                ? kSexNotSet
                                : record->GetFieldInt(kSexField, kSexNotSet, CFieldType::kCurrentValues);
            const CString sexText = DescribeLinkSex(sex, femaleWord, maleWord);
            for (const CReferringLinks& links : kReferringLinks) {
                if (!(chosenChecks & DWORD(links.check))) continue;
                // Animals that name other animals as parents are in this very register; matings
                // and trial matings are looked up in sibling registers, and a row whose register
                // is missing is skipped.
                CRegister* referring = links.typeIndex == animals.GetTypeIndex()
                                           ? &animals
                                           : animals.GetSiblingRegister(links.typeIndex);
                if (!referring) continue;
                // A male (1) is reported only where he is named as mother, a female (0) only where
                // she is named as father, and an animal of unknown sex (2) in both places.
                if (ContradictsMotherLink(sex))
                    ReportLinkSexConflicts(*record, *referring, links.motherLink, name, sexText, log);
                if (ContradictsFatherLink(sex))
                    ReportLinkSexConflicts(*record, *referring, links.fatherLink, name, sexText, log);
            }
        }
        if (genetics) {
            CStringArray lines;
            RunAnimalGeneticsCheck(animals, r, lines);
            for (INT_PTR i = 0; i < lines.GetSize(); ++i) {
                // An empty line has no first character to serve as its kind.
                if (lines[i].IsEmpty()) continue;
                CString line;
                // Moves the kind letter in front of the quoted name: for an animal called A12, the
                // line "Wtext" becomes "W'A12' text".
                line.Format("%c'%s' %s", lines[i][0], LPCTSTR(name), LPCTSTR(lines[i].Mid(1)));
                log.Add(line);
            }
        }
        if (gaps) {
            int born = 0, motherBorn = 0, fatherBorn = 0;
            // Without the animal's own birth month there is nothing to compare, so the parents are
            // not looked up. A parent without one is passed as null and skipped, while the other
            // parent is still checked.
            if (BirthMonth(animals, r, born)) {
                const bool mother = BirthMonth(animals, GetMother(r), motherBorn);
                const bool father = BirthMonth(animals, GetFather(r), fatherBorn);
                CStringArray messages;
                CheckGenerationGap(born, mother ? &motherBorn : nullptr, father ? &fatherBorn : nullptr,
                                   MinGenGap, MaxGenGap, messages);
                for (INT_PTR i = 0; i < messages.GetSize(); ++i)
                    log.Add(ErrorLine(name, messages[i]));
            }
        }
        if (generations > 0) {
            // The text may also say that there were too many ancestors to finish the walk; that is
            // logged as an error line as well.
            const CString circularity = DetectCircularities(r, generations);
            if (!circularity.IsEmpty()) log.Add(ErrorLine(name, circularity));
        }
        // Keeps a pass over a large register from holding all of its clusters loaded at once. The
        // count leaves out animals whose record could not be fetched.
        if (++visited % kReleaseInterval == 0) animals.ReleaseLoadedClusters(FALSE);
    }
    return 1;
}
