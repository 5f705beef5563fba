/*
 * Works out one genetic estimate for each record of an iteration and returns the records as ranked
 * text. Parent links, and for animals the sex, are read through one cursor; ComputeGeneProbability
 * turns them into a value through CPedigreeGenotypes, and the values are sorted, given a header
 * and written out by name. One CAnimalGeneticsCache serves the whole run, so ancestors shared by
 * several records need not be read again. Failures inside the estimate come back as an empty
 * optional, so one bad record does not stop the list. A cancel in either loop discards everything
 * and returns an empty text.
 */
#include "records/genetics/engine/GeneProbabilityAnalysis.h"

#include "records/genetics/engine/AnimalGeneticsCache.h"
#include "records/genetics/engine/AnimalRecordGenotype.h"
#include "records/genetics/engine/GeneDefinition.h"
#include "records/genetics/engine/GeneticsConfigParser.h"
#include "records/genetics/engine/LoadedGenetics.h"
#include "records/genetics/engine/MatingOutcomeTable.h"
#include "pictures/BusyProgress.h"
#include "store/indexes/RecordScope.h"
#include "store/records/Record.h"
#include "store/registers/RecordCursor.h"
#include "store/registers/Register.h"
#include "store/registers/TemplateFiller.h"
#include "store/schema/FieldType.h"
#include "store/schema/RecordSchema.h"
#include "text/NumberText.h"
#include "text/TermTable.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace {

constexpr UINT kProbabilityBusyAnimation = 1505;
constexpr UINT kProbabilityProgressFlags =
    ProgressCancelButton | ProgressBar | ProgressIcon | ProgressSmoothBar | ProgressMessageLine;

// The father and mother link fields by record kind.
struct CParentFields
{
    int m_nFather;
    int m_nMother;
};
// Indexed by the record kind, so the order must follow kAnalyseAnimals, kAnalyseMatings,
// kAnalyseTrialMatings: kind 1 takes fields 130 and 131. A new kind needs a row here and a wider
// clamp in GeneProbabilityAnalysis.
constexpr CParentFields kParentFields[] = {{27, 28}, {130, 131}, {287, 288}};

struct CProbabilityItem
{
    // Empty when the value could not be worked out, which keeps it apart from a genuine 0.
    std::optional<double> m_value;
    int m_nRecord;
};

// One estimate for a definite sex. Mother comes before father here, the reverse of kParentFields;
// all of these are plain ints, so a swap would compile without complaint.
std::optional<double> ComputeForOneSex(CAnimalGeneticsCache& genetics, int sex, int subject, int mother,
                                       int father, int generations, const CString& polygene,
                                       const CString& allele, int kind)
{
    CPedigreeGenotypes pedigree(genetics, subject, mother, father);
    // FindSection has to succeed before GetSection is used; a non-empty text is its failure
    // message, which is dropped here because the list only shows "unavailable".
    if (!pedigree.FindSection().IsEmpty()) return std::nullopt;
    const CGeneticsConfigParser& section = pedigree.GetSection();
    // A non-empty allele decides the branch, so the polygene name is ignored when both are given.
    if (!allele.IsEmpty()) {
        UINT code = 0;
        if (!section.LookupSymbol(allele, 0, code).IsEmpty()) return std::nullopt;
        // An allele symbol that belongs to a polygene has no present or homozygous chance to give,
        // so it counts as unavailable.
        if (section.GetGene(section.GetSymbolGene(code))->IsPolygene()) return std::nullopt;
        // Loading waits until the symbol has been accepted, and must come before
        // GetSlotProbabilities, which answers from the loaded genotypes.
        pedigree.Load(sex, generations);
        double pm = 0.0, pf = 0.0;
        pedigree.GetSlotProbabilities(code, sex, pm, pf);
        return CombineSlotProbabilities(pm, pf, kind);
    }
    // An unknown name ends as a null gene and a discrete gene fails the second test; both give no
    // value.
    const CGeneDefinition* gene = section.GetGene(section.FindGene(polygene));
    if (!gene || !gene->IsPolygene()) return std::nullopt;
    pedigree.Load(sex, generations);
    return pedigree.EstimatePolygene(gene->GetIndex(), gene->GetEffectiveDefault());
}

// Highest first, or lowest first when ascending; the unavailable after all the others either way.
void SortItems(std::vector<CProbabilityItem>& items, bool ascending)
{
    // Stable, so records with equal values, and all the unavailable ones, stay in the order of the
    // iteration.
    std::stable_sort(items.begin(), items.end(),
                     [ascending](const CProbabilityItem& a, const CProbabilityItem& b) {
                         // Reached when at least one value is missing: a goes first only if it
                         // alone has one. Two missing values compare false both ways, as a strict
                         // ordering requires. For 0.2, none, 0.7 the descending result is 0.7,
                         // 0.2, none.
                         if (!a.m_value || !b.m_value) return a.m_value.has_value() && !b.m_value.has_value();
                         return ascending ? *a.m_value < *b.m_value : *a.m_value > *b.m_value;
                     });
}

CString AnalysisHeader(const CRegister& records, const CGeneProbabilityAnalysisRequest& request, size_t count)
{
    static const char* const kKindWords[] = {"~present~", "~homozygous~", "~heterozygous~"};
    CString header = "~GeneProbabilityAnalysis~\n\n";
    if (!request.m_strPolygene.IsEmpty()) {
        header += "~Polygene~ '" + request.m_strPolygene + "'\n";
    } else {
        header += "~Allele~ '" + request.m_strAllele + "' ";
        // Kinds count from 1 and the words from 0. A kind outside the three adds no word instead
        // of reading past the array.
        if (request.m_nKind >= kProbabilityPresent && request.m_nKind <= kProbabilityHeterozygous)
            header += kKindWords[request.m_nKind - 1];
        header += "\n";
    }
    // Without a schema the type name stays empty and the line still shows the count. The singular
    // is used for exactly one record, so 0 takes the plural.
    const CRecordSchema* schema = records.GetSchema();
    const CString typeName = !schema      ? CString()
                             : count == 1 ? schema->m_strSingularName
                                          : schema->m_strPluralName;
    header += IntToString(int(count)) + " " + typeName + ", " +
              (request.m_bAscending ? "~ascendingorder~" : "~descendingorder~") + "\n\n";
    return header;
}

CString FormatItemValue(const CProbabilityItem& item, bool polygene)
{
    if (!item.m_value) return "unavailable";
    if (!polygene) return FormatPercentPadded(*item.m_value, 2);
    CString text = FormatFixedPoint(*item.m_value, 0);
    // Pads with blanks so that the names line up after values of up to seven characters; longer
    // values are kept whole.
    while (text.GetLength() < 7)
        text += ' ';
    return text;
}

} // namespace

std::optional<double> ComputeGeneProbability(CAnimalGeneticsCache& genetics, int sex, int subject, int mother,
                                             int father, int generations, const CString& polygene,
                                             const CString& allele, int kind)
{
    // Any code other than female or male falls through to the mean of the two sexes.
    if (sex == kSexFemale || sex == kSexMale)
        return ComputeForOneSex(genetics, sex, subject, mother, father, generations, polygene, allele, kind);
    const std::optional<double> female =
        ComputeForOneSex(genetics, kSexFemale, subject, mother, father, generations, polygene, allele, kind);
    // Both sexes must give a value; a mean from one of them would be misleading. With 0.5 for
    // females and 0 for males the result is 0.25.
    if (!female) return std::nullopt;
    const std::optional<double> male =
        ComputeForOneSex(genetics, kSexMale, subject, mother, father, generations, polygene, allele, kind);
    if (!male) return std::nullopt;
    return (*female + *male) / 2;
}

CString GeneProbabilityAnalysis(CRegister& records, CRegister& animals, CRecordIterator& iteration,
                                const CGeneProbabilityAnalysisRequest& request)
{
    const CString unavailable = CheckGeneticsAvailable();
    if (!unavailable.IsEmpty()) return unavailable;
    return GeneProbabilityAnalysis(*GetGeneticsConfiguration(), records, animals, iteration, request);
}

CString GeneProbabilityAnalysis(const CUserGenetics& config, CRegister& records, CRegister& animals,
                                CRecordIterator& iteration, const CGeneProbabilityAnalysisRequest& request)
{
    // Keeps the table index in range: kind -1 is treated as animals and kind 7 as trial matings.
    const int recordKind = std::clamp(request.m_nRecordKind, int(kAnalyseAnimals), int(kAnalyseTrialMatings));
    const CParentFields& fields = kParentFields[recordKind];
    const int total = iteration.Count();
    std::unique_ptr<CProgressDisplay> progress = CreateBusyProgressDisplay();
    // The window is optional. If it cannot be shown the pointer is cleared, and the analysis runs
    // on without progress or cancelling.
    if (progress &&
        !progress->Show(nullptr, kProbabilityBusyAnimation, "", "Analysing...", kProbabilityProgressFlags))
        progress.reset();
    // Moves the bar, lets waiting messages through and then asks for the cancel state; without the
    // pump a click on the button would not be noticed during the loop.
    const auto cancelled = [&](LONGLONG position, LONGLONG range) {
        if (!progress) return false;
        progress->SetRange(position, range);
        progress->PumpMessages();
        return progress->IsCancelled() != FALSE;
    };

    // The ancestors behind many of the records are read once for the whole analysis; each record
    // through one cursor.
    CAnimalGeneticsCache genetics(config, animals);
    CRecordCursor record(records, {fields.m_nFather, fields.m_nMother, kAnimalSexField});
    std::vector<CProbabilityItem> items;
    LONGLONG position = 0;
    for (int r = iteration.First(FALSE); r != CRecordIterator::kNoRecord; r = iteration.Next()) {
        if (cancelled(++position, total)) return CString();
        // Set afresh for each record. A mating keeps these values: no subject, and the requested
        // sex as that of its offspring.
        int subject = CAncestorCollector::kNone, sex = request.m_nSex;
        // A record the cursor cannot move to is left out altogether, so it is not in the header's
        // count either.
        if (!record.MoveTo(r)) continue;
        const int father = record.GetInt(fields.m_nFather, CRecordSchema::kNoRecord);
        const int mother = record.GetInt(fields.m_nMother, CRecordSchema::kNoRecord);
        if (recordKind == kAnalyseAnimals) {
            subject = r;
            sex = record.GetInt(kAnimalSexField, kSexUnknown);
            // Any other stored code is folded into unknown, which makes ComputeGeneProbability
            // average both sexes for that animal.
            if (sex != kSexFemale && sex != kSexMale) sex = kSexUnknown;
            // When one sex is asked for, animals of unknown sex are dropped along with those of
            // the other sex.
            if (request.m_nSex != kSexUnknown && request.m_nSex != sex) continue;
        }
        items.push_back(
            {ComputeGeneProbability(genetics, sex, subject, mother, father, request.m_nGenerations,
                                    request.m_strPolygene, request.m_strAllele, request.m_nKind),
             r});
        records.ReleaseLoadedClusters(FALSE);
    }
    SortItems(items, request.m_bAscending);

    if (progress) progress->SetMessage("Generating Results...");
    const bool polygene = !request.m_strPolygene.IsEmpty() && request.m_strAllele.IsEmpty();
    // Counts the items kept, which can be fewer than the iteration held once records have been
    // skipped.
    CString text = AnalysisHeader(records, request, items.size());
    CRecordNameReader names(records);
    // The bar starts again for the second pass, now measured against the number of items.
    position = 0;
    for (const CProbabilityItem& item : items) {
        if (cancelled(++position, LONGLONG(items.size()))) return CString();
        text += FormatItemValue(item, polygene) + " " + names.GetName(item.m_nRecord) + "\n";
    }
    // The terms between tildes are replaced in one go over the finished text, header and lines
    // together.
    return SubstitutedTerms(text);
}
