/*
 * Builds a plain-text statistics report on polygene values for a group of animals. It first makes
 * sure that the whole group shares one genes section, then picks the polygenes, collects one list
 * of values for each, and writes a block of figures per polygene followed by the animals' names.
 * The helpers that can fail return a message, where an empty string means success, and the first
 * message ends the work and becomes the result. The values and the polygenes are parallel lists,
 * matched by index.
 */
#include "records/genetics/engine/PolygeneStatistics.h"

#include "records/genetics/engine/AnimalGenotype.h"
#include "records/genetics/engine/AnimalRecordGenotype.h"
#include "records/genetics/engine/GeneDefinition.h"
#include "records/genetics/engine/GeneFrequencyAnalysis.h"
#include "records/genetics/engine/GeneticsConfigParser.h"
#include "records/genetics/engine/GeneticsMessages.h"
#include "records/genetics/engine/GenotypeText.h"
#include "records/genetics/engine/LoadedGenetics.h"
#include "store/records/Record.h"
#include "store/registers/RecordPtr.h"
#include "store/registers/Register.h"
#include "text/NumberText.h"
#include "text/Split.h"
#include "text/TermTable.h"

#include <cmath>

namespace {

// A mean no further than this from zero counts as zero, which keeps the coefficient of variation
// from dividing by it.
constexpr double kStatisticsZero = 5e-8;

// The genes section of the animal's applying section; null when none applies.
const CGeneticsConfigParser* FindGenesSectionOf(const CUserGenetics& config, CRegister& animals, int r)
{
    // The record number is checked against the allocated ones before a record is fetched; a number
    // outside them is treated like an animal without rules.
    if (!animals.m_allocated.Contains(r)) return nullptr;
    CRecordPtr holder(&animals, r);
    CRecord* record = holder.Get();
    if (!record) return nullptr;
    const CGeneticsConfigParser* section = config.FindSectionForRecord(CAnimalRecordSource(*record));
    return section ? section->GetGenesSection() : nullptr;
}

// Gives the one genes section shared by the group, or a message. Sections are compared by address
// after following base sets, so animals whose applying sections differ still pass when both lead
// to the same genes section. The section may already be set when a message is returned, so callers
// must test the message first.
CString FindGroupSection(const CUserGenetics& config, CRegister& animals, const std::vector<int>& group,
                         const CGeneticsConfigParser*& section)
{
    section = nullptr;
    if (group.empty()) return kMsgNoRulesForAnalysis;
    for (const int r : group) {
        const CGeneticsConfigParser* own = FindGenesSectionOf(config, animals, r);
        if (!own) return FormatGeneticsMessage(kMsgNoGeneticRulesFor, animals.GetRecordName(r).GetString());
        if (!section) {
            section = own;
        } else if (own != section) {
            return FormatGeneticsMessage(kMsgSameGeneticRules, SubstitutedTerms("~animals~").GetString(),
                                         animals.GetRecordName(group.front()).GetString(),
                                         animals.GetRecordName(r).GetString());
        }
    }
    return CString();
}

// Fills the list of gene numbers to analyse, either from names or by category. The first name that
// is unknown or not a polygene ends the selection with a message, and the list may then be partly
// filled. A name given twice is added twice and gets two blocks in the report.
CString SelectPolygenes(const CGeneticsConfigParser& section, int geneChoice, const CString& geneNames,
                        std::vector<UINT>& polygenes)
{
    if (geneChoice == 0) {
        CStringArray names;
        SplitString(geneNames, names, " \t", 0);
        RemoveEmptyStrings(names);
        for (INT_PTR i = 0; i < names.GetSize(); ++i) {
            const UINT gene = section.FindGene(names[i]);
            // This test must come before the GetGene call below, because 0 is no gene number:
            // genes count from 1.
            if (gene == 0) return FormatGeneticsMessage(kMsgUnknownGeneName, names[i].GetString());
            if (!section.GetGene(gene)->IsPolygene())
                return FormatGeneticsMessage(kMsgNotPolygenic, names[i].GetString());
            polygenes.push_back(gene);
        }
    } else {
        const int field = GetCategoryGenotypeField(geneChoice);
        // Gene numbers run from 1 up to and including the count. A field of 0 lifts the category
        // filter, so each polygene of the section is taken.
        for (UINT gene = 1; int(gene) <= section.GetGeneCount(); ++gene) {
            const CGeneDefinition& definition = *section.GetGene(gene);
            if (definition.IsPolygene() && (field == 0 || definition.GetGenotypeField() == field))
                polygenes.push_back(gene);
        }
    }
    return polygenes.empty() ? CString(kMsgNoApplicableGenes) : CString();
}

// The bucket of a value among a polygene's ranges: 0 below the minimum, 1 to n the range symbols, n + 1
// above the maximum. Bounds are compared within the polygene's decimal tolerance.
size_t RangeBucket(const CGeneDefinition& polygene, double value)
{
    // There is one more bound than there are ranges: bounds[0] is the minimum and bounds[n] the
    // maximum. The polygene must have at least one range symbol, which the caller checks.
    const std::vector<double>& bounds = polygene.GetBounds();
    const size_t n = size_t(polygene.GetRangeSymbolCount());
    const int places = polygene.GetPlaces();
    if (IsDefinitelyBelow(value, bounds[0], places)) return 0;
    if (IsDefinitelyAbove(value, bounds[n], places)) return n + 1;
    // The first range that holds the value wins, so a value on a shared bound goes to the lower
    // range. With ranges 0 to 10, 10 to 20 and 20 to 30, the value 10 gives bucket 1. The last
    // range is not tested: 25 fails the first two and falls through to n, which is 3.
    for (size_t i = 0; i + 1 < n; ++i) {
        double low = 0.0, high = 0.0;
        polygene.GetRangeBounds(int(i), low, high);
        if (!IsDefinitelyAbove(low, value, places) && !IsDefinitelyBelow(high, value, places)) return i + 1;
    }
    return n;
}

CString TwoDecimals(double value)
{
    return FormatFixedPoint(value, -2);
}

// Appends one polygene's block to text that already ends with its heading line. Values 2, 4 and 6
// from a group of 4 give 75% of sample, mean 4, variance 8 / 2 = 4, standard deviation 2,
// coefficient of variation 50% and standard error 2 / sqrt(3), about 1.15.
void AppendPolygeneStatistics(const CGeneDefinition& polygene, const std::vector<double>& values,
                              size_t groupSize, const CString& animalsTerm,
                              const CGeneticsConfigParser& section, CString& text)
{
    const size_t n = values.size();
    if (n == 0) {
        text += " - no samples, analysis not possible\n\n";
        return;
    }
    // The sample variance divides by n - 1, so at least two values are needed.
    if (n == 1) {
        text += " - only 1 sample, analysis not possible\n\n";
        return;
    }
    double sum = 0.0;
    for (const double value : values)
        sum += value;
    const double mean = sum / double(n);
    double squares = 0.0;
    for (const double value : values)
        squares += (value - mean) * (value - mean);
    const double variance = squares / double(n - 1);
    const double deviation = std::sqrt(variance);
    const double variation = std::fabs(mean) > kStatisticsZero ? deviation / mean : 0.0;
    // The percentage is taken of the whole group, including animals that gave no value for this
    // polygene.
    text += "- " + IntToString(int(n)) + " " + animalsTerm + " with this gene specified, " +
            TwoDecimals(double(n) / double(groupSize) * 100) + "% of sample\n";
    text += "- mean " + TwoDecimals(mean) + "\n";
    text += "- variance " + TwoDecimals(variance) + "\n";
    text += "- standard deviation " + TwoDecimals(deviation) + "\n";
    text += "- coefficient of variation " + TwoDecimals(variation * 100) + "%\n";
    text += "- standard error " + TwoDecimals(deviation / std::sqrt(double(n))) + "\n";
    const int symbols = polygene.GetRangeSymbolCount();
    if (symbols > 0) {
        // Two extra counters hold the values below the minimum and above the maximum. Three range
        // symbols make five counters, of which 0 and 4 are the outer ones.
        std::vector<int> counts(size_t(symbols) + 2, 0);
        for (const double value : values)
            ++counts[RangeBucket(polygene, value)];
        text += "- range analysis:";
        for (size_t bucket = 0; bucket < counts.size(); ++bucket) {
            const bool outer = bucket == 0 || bucket == counts.size() - 1;
            // Outer buckets appear only when they hold values, while a range symbol is listed even
            // with a count of 0.
            if (outer && counts[bucket] == 0) continue;
            // Bucket 1 belongs to the first allele, hence the index shifted by one.
            const CString label = bucket == 0 ? CString("< minimum")
                                  : bucket == counts.size() - 1
                                      ? CString("> maximum")
                                      : section.GetSymbolText(polygene.GetAlleles()[bucket - 1]);
            text += " " + IntToString(counts[bucket]) + " " + label + ";";
        }
        text += "\n";
    }
    text += "\n";
}

} // namespace

CString BuildPolygeneStatisticsReport(CRegister& animals, const std::vector<int>& group, int geneChoice,
                                      const CString& geneNames)
{
    // The configuration is dereferenced below, so its availability has to be settled first.
    const CString unavailable = CheckGeneticsAvailable();
    if (!unavailable.IsEmpty()) return unavailable;
    return BuildPolygeneStatisticsReport(*GetGeneticsConfiguration(), animals, group, geneChoice, geneNames);
}

CString BuildPolygeneStatisticsReport(const CUserGenetics& config, CRegister& animals,
                                      const std::vector<int>& group, int geneChoice, const CString& geneNames)
{
    const CGeneticsConfigParser* section = nullptr;
    CString message = FindGroupSection(config, animals, group, section);
    if (!message.IsEmpty()) return message;
    std::vector<UINT> polygenes;
    message = SelectPolygenes(*section, geneChoice, geneNames, polygenes);
    if (!message.IsEmpty()) return message;

    // The recorded values of each polygene, in the order of the group.
    std::vector<std::vector<double>> values(polygenes.size());
    for (const int r : group) {
        CRecordPtr holder(&animals, r);
        CRecord* record = holder.Get();
        if (!record) continue;
        const CString text = GetCombinedGenotype(CAnimalRecordSource(*record));
        if (text.IsEmpty()) continue;
        const int sex = record->GetFieldInt(kAnimalSexField, kSexUnknown, 0);
        CGenotype genotype;
        // A genotype that fails the allele check is dropped whole, so the animal adds no value to
        // any of the chosen polygenes.
        if (!CheckAllelePairs(*section, text, genotype, sex, 0).IsEmpty()) continue;
        // A gene may be absent from one animal's genotype, so the lists can differ in length. A
        // recorded range counts through its midpoint.
        for (size_t i = 0; i < polygenes.size(); ++i)
            if (const CGeneEntry* entry = genotype.Find(polygenes[i]); entry && entry->IsPolygene())
                values[i].push_back(entry->GetMidpoint());
    }

    const CString animalsTerm = SubstitutedTerms("~animals~");
    CString report;
    for (size_t i = 0; i < polygenes.size(); ++i) {
        report += "Polygene: " + section->GetGeneName(polygenes[i]) + "\n";
        AppendPolygeneStatistics(*section->GetGene(polygenes[i]), values[i], group.size(), animalsTerm,
                                 *section, report);
    }
    CString heading = animalsTerm;
    heading.MakeUpper();
    report += heading + " CONTRIBUTING TO THIS ANALYSIS:\n";
    for (const int r : group)
        report += " - " + animals.GetRecordName(r) + "\n";
    return report + "\n";
}
