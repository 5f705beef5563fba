/*
 * Writes the gene probability report for one animal or for the offspring of a pair. The request is
 * first turned into a list of gene and allele pairs, by listed symbols or by genes, and only then
 * are the pedigree's genotypes loaded and handed to CGeneProbabilityWriter. The steps depend on
 * each other: FindSection, then the selection from that section, then Load, then Write. Any
 * failure before the writing returns its message in place of the report, so callers get
 * displayable text either way.
 */
#include "records/genetics/engine/GeneProbabilityReport.h"

#include "records/genetics/engine/AnimalGeneticsCache.h"
#include "records/genetics/engine/GeneDefinition.h"
#include "records/genetics/engine/GeneticsConfigParser.h"
#include "records/genetics/engine/GeneticsMessages.h"
#include "records/genetics/engine/LoadedGenetics.h"
#include "records/genetics/engine/MatingOutcomeTable.h"
#include "text/NumberText.h"
#include "text/Split.h"
#include "text/TermTable.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace {

// Smaller than anything two decimals of a percentage can show: 5e-8 is 0.000005%. It absorbs
// rounding residue that an exact test against 0 would let through.
constexpr double kReportedZero = 5e-8;

using CAllelePair = std::pair<UINT, UINT>; // gene, allele (0 for a polygene)

// The words of a list separated by blanks; runs of blanks make no empty words.
CStringArray SplitWords(const CString& text)
{
    CStringArray words;
    SplitString(text, words, " \t", 0);
    return RemoveEmptyStrings(words);
}

// Returns an empty text on success, otherwise the message for the first word that fails. The
// selection may then be partly filled, so it must not be used after a message. The order of the
// words is kept, and a symbol given twice is selected twice.
CString SelectListedAlleles(const CGeneticsConfigParser& section, const CString& symbols,
                            std::vector<CAllelePair>& selection)
{
    const CStringArray words = SplitWords(symbols);
    for (INT_PTR i = 0; i < words.GetSize(); ++i) {
        UINT code = 0;
        const CString message = section.LookupSymbol(words[i], 0, code);
        if (!message.IsEmpty()) return message;
        const UINT gene = section.GetSymbolGene(code);
        // Polygenes are reported as an estimated value and not per allele, so a symbol from one
        // ends the request with a message.
        if (section.GetGene(gene)->IsPolygene())
            return FormatGeneticsMessage(kMsgAlleleIsPolygenicRange, words[i].GetString());
        selection.emplace_back(gene, code);
    }
    return CString();
}

// Works in two steps: collects gene numbers by name or by category, then expands them into pairs
// filtered by the selection type. An unknown name stops the report, whereas a gene of an unwanted
// type is just passed over, which can leave the selection empty without a message from here.
CString SelectGenes(const CGeneticsConfigParser& section, const CGeneProbabilityRequest& request,
                    std::vector<CAllelePair>& selection)
{
    std::vector<UINT> genes;
    if (request.m_nGeneChoice == kGeneChoiceListed) {
        const CStringArray names = SplitWords(request.m_strGeneNames);
        for (INT_PTR i = 0; i < names.GetSize(); ++i) {
            const UINT gene = section.FindGene(names[i]);
            // Genes are numbered from 1, which leaves 0 free to mean that the name was not found.
            if (gene == 0) return FormatGeneticsMessage(kMsgUnknownGeneName, names[i].GetString());
            genes.push_back(gene);
        }
    } else {
        const int field = GetCategoryGenotypeField(request.m_nGeneChoice);
        // A category field of 0 puts no limit on the genes, so all of the section's genes are
        // taken.
        for (UINT gene = 1; int(gene) <= section.GetGeneCount(); ++gene)
            if (field == 0 || section.GetGene(gene)->GetGenotypeField() == field) genes.push_back(gene);
    }
    for (const UINT gene : genes) {
        const CGeneDefinition& definition = *section.GetGene(gene);
        // Each type of gene is excluded by the opposite choice: kSelectDiscreteGenes skips
        // polygenes, kSelectPolygenes skips discrete genes, and other selection types let both
        // through.
        if (definition.IsPolygene() ? request.m_nSelectionType == kSelectDiscreteGenes
                                    : request.m_nSelectionType == kSelectPolygenes)
            continue;
        // A polygene gives one pair with allele 0, while a discrete gene gives one per allele; a
        // gene with three alleles therefore becomes three pairs in a row.
        if (definition.IsPolygene())
            selection.emplace_back(gene, 0);
        else
            for (const UINT allele : definition.GetAlleles())
                selection.emplace_back(gene, allele);
    }
    return CString();
}

CString PadToSeven(CString text)
{
    while (text.GetLength() < 7)
        text += ' ';
    return text;
}

// The report's body once the section, the selection and the genotypes are known.
class CGeneProbabilityWriter
{
public:
    // Keeps references to the pedigree and the request, so both must outlive the writer. The
    // pedigree must already be loaded when Write is called.
    CGeneProbabilityWriter(CPedigreeGenotypes& pedigree, const CGeneProbabilityRequest& request,
                           std::vector<CAllelePair> selection)
        : m_pedigree(pedigree), m_section(pedigree.GetSection()), m_request(request),
          m_selection(std::move(selection))
    {
        // Reads the member because the parameter of the same content has been moved from by now.
        for (const auto& [gene, allele] : m_selection)
            m_headingsToWrite.push_back(gene);
        // unique only removes neighbouring duplicates, hence the sort: genes 5, 2, 5 become 2, 5.
        std::sort(m_headingsToWrite.begin(), m_headingsToWrite.end());
        m_headingsToWrite.erase(std::unique(m_headingsToWrite.begin(), m_headingsToWrite.end()),
                                m_headingsToWrite.end());
    }

    // Meant for a single call, since it appends to m_text and uses up the pending headings. A
    // known sex gives one part. An unknown sex gives three parts if some selected gene is
    // sex-linked, and otherwise one part computed as female, because autosomal genes come out the
    // same for either sex.
    CString Write()
    {
        std::vector<int> parts;
        if (m_request.m_nSex == kSexFemale || m_request.m_nSex == kSexMale)
            parts.push_back(m_request.m_nSex);
        else if (std::any_of(m_selection.begin(), m_selection.end(),
                             [&](const CAllelePair& pair) { return IsSexLinkedGene(pair.first); }))
            parts = {kAllPart, kSexFemale, kSexMale};
        else
            parts.push_back(kSexFemale);
        const bool severalParts = parts.size() > 1;
        m_indent = severalParts ? "  " : "";
        static const char* const kPartHeadings[] = {"~all~ ~children~:\n", "~female~ ~children~:\n",
                                                    "~male~ ~children~:\n"};
        for (const int part : parts) {
            if (severalParts) {
                // The part number plus one is the index: kAllPart (-1) picks the first heading,
                // and the sex codes pick the next two. Terms are substituted before MakeUpper so
                // that the translated words are capitalised and the term keys are looked up
                // unchanged.
                CString heading = SubstitutedTerms(kPartHeadings[part + 1]);
                heading.MakeUpper();
                m_text += heading;
            }
            // With several parts each pair is sent where it belongs: polygenes and autosomal
            // alleles to the part for all children, sex-linked alleles to both the female and the
            // male part. With a single part everything is written there.
            for (const auto& [gene, allele] : m_selection) {
                const CGeneDefinition& definition = *m_section.GetGene(gene);
                if (definition.IsPolygene()) {
                    if (!severalParts || part == kAllPart) WritePolygene(definition);
                } else if (!severalParts || IsSexLinkedGene(gene) == (part != kAllPart)) {
                    // kAllPart is not a sex, so it is replaced by female before the genotypes are
                    // asked; only autosomal alleles get here with it.
                    WriteAllele(definition, allele, part == kAllPart ? kSexFemale : part);
                }
            }
        }
        return SubstitutedTerms(m_text);
    }

private:
    // Negative so that it cannot collide with a sex code in the same list.
    static constexpr int kAllPart = -1;

    // A polygene counts as not sex-linked whatever its definition says, so polygenes alone never
    // cause a split into parts.
    bool IsSexLinkedGene(UINT gene) const
    {
        const CGeneDefinition& definition = *m_section.GetGene(gene);
        return !definition.IsPolygene() && definition.GetSexLinkage() != kAutosomal;
    }

    // Each gene's heading is written once in the whole report.
    void WriteGeneHeading(const CGeneDefinition& definition)
    {
        // A gene still in the list has not had its heading yet; removing it makes later calls for
        // its other alleles return at once. A sex-linked gene thus gets its heading in the female
        // part, and its lines in the male part follow without one.
        const auto it = std::find(m_headingsToWrite.begin(), m_headingsToWrite.end(), definition.GetIndex());
        if (it == m_headingsToWrite.end()) return;
        m_headingsToWrite.erase(it);
        m_text += "\n" + m_indent + "~Gene~ " + m_section.GetGeneName(definition.GetIndex());
        const CString description = m_section.GetGeneDescription(definition.GetIndex());
        if (!description.IsEmpty()) m_text += " - " + description;
        m_text += "\n" + m_indent + "(";
        const std::vector<UINT>& alleles = definition.GetAlleles();
        for (size_t i = 0; i < alleles.size(); ++i) {
            if (i > 0) m_text += ", ";
            m_text += m_section.GetSymbolText(alleles[i]);
            const CString alleleDescription = m_section.GetSymbolDescription(alleles[i]);
            if (!alleleDescription.IsEmpty()) m_text += "- " + alleleDescription;
        }
        m_text += ")\n" + m_indent +
                  "~Assumed~ ~background~ ~allele~ ~frequencies~: " + definition.Describe(m_section) + "\n";
    }

    void WriteAllele(const CGeneDefinition& definition, UINT allele, int sex)
    {
        // Comes before the zero test below, so a gene keeps its heading even when none of its
        // alleles gets a line.
        WriteGeneHeading(definition);
        double pm = 0.0, pf = 0.0;
        // The two slot chances are fetched once, and each kind is then derived from the same pair.
        m_pedigree.GetSlotProbabilities(allele, sex, pm, pf);
        const double background = m_section.GetAlleleShare(allele);
        static const char* const kKindWords[] = {"~present~", "~homozygous~", "~heterozygous~"};
        for (int kind = kProbabilityPresent; kind <= kProbabilityHeterozygous; ++kind) {
            if (m_request.m_nOutputKind != kind && m_request.m_nOutputKind != kProbabilityAllKinds) continue;
            const double probability = CombineSlotProbabilities(pm, pf, kind);
            // A line is left out only when both the result and the allele's background share are
            // practically zero. An allele with a background share of 0.3 that this pedigree rules
            // out still prints its 0.00%, which tells the reader something; one absent from both
            // would be clutter.
            if (std::fabs(probability) <= kReportedZero && std::fabs(background) <= kReportedZero) continue;
            m_text += m_indent + FormatPercentPadded(probability, 2) + " ~probability~ ~of~ " +
                      m_section.GetSymbolText(allele) + " " + kKindWords[kind - 1] + "\n";
        }
    }

    // Writes its own heading with the default value beside the name, so the estimate below can be
    // compared with it; WriteGeneHeading is not involved.
    void WritePolygene(const CGeneDefinition& definition)
    {
        const UINT gene = definition.GetIndex();
        const double defaultValue = definition.GetEffectiveDefault();
        m_text += "\n" + m_indent + "~Polygene~ " + m_section.GetGeneName(gene) + " - ";
        const CString description = m_section.GetGeneDescription(gene);
        if (!description.IsEmpty()) m_text += description + " - ";
        m_text += " (~default~ " + FormatFixedPoint(defaultValue, 0) + "):\n";
        m_text += m_indent +
                  PadToSeven(FormatFixedPoint(m_pedigree.EstimatePolygene(gene, defaultValue), 0)) +
                  " ~estimate~ ~of~ " + m_section.GetGeneName(gene) + "\n";
    }

    CPedigreeGenotypes& m_pedigree;
    // Belongs to the pedigree and stays valid only as long as it does.
    const CGeneticsConfigParser& m_section;
    const CGeneProbabilityRequest& m_request;
    std::vector<CAllelePair> m_selection;
    std::vector<UINT> m_headingsToWrite; // by gene number
    CString m_indent;
    CString m_text;
};

} // namespace

// Uses the loaded configuration, or returns the availability message before anything is
// dereferenced.
CString BuildGeneProbabilityReport(CRegister& animals, const CGeneProbabilityRequest& request)
{
    const CString unavailable = CheckGeneticsAvailable();
    if (!unavailable.IsEmpty()) return unavailable;
    return BuildGeneProbabilityReport(*GetGeneticsConfiguration(), animals, request);
}

CString BuildGeneProbabilityReport(const CUserGenetics& config, CRegister& animals,
                                   const CGeneProbabilityRequest& request)
{
    // Declared ahead of the pedigree that is built on it, so it is destroyed after it.
    CAnimalGeneticsCache genetics(config, animals);
    CPedigreeGenotypes pedigree(genetics, request.m_nSubject, request.m_nMother, request.m_nFather);
    CString message = pedigree.FindSection();
    if (!message.IsEmpty()) return message;
    std::vector<CAllelePair> selection;
    message = request.m_nSelectionType == kSelectListedAlleles
                  ? SelectListedAlleles(pedigree.GetSection(), request.m_strAlleleSymbols, selection)
                  : SelectGenes(pedigree.GetSection(), request, selection);
    if (!message.IsEmpty()) return message;
    // Reached with an empty list when no word was given, or when the category or selection type
    // left no gene; the reader gets a message and not a blank report.
    if (selection.empty()) return kMsgNoApplicableGenes;
    // Left until the request has proved valid, so a mistyped name returns without the genotypes
    // being loaded.
    pedigree.Load(request.m_nSex, request.m_nGenerations);
    return CGeneProbabilityWriter(pedigree, request, std::move(selection)).Write();
}
