/*
 * Computes the statistics of a sample of value pairs and prints them as text, and supplies the two
 * things its callers need to build such a sample: the value of a trait in one genotype, and the
 * ordering and deduplication of record pairs. The statistics take two passes over the known
 * candidates, first for the means and then for the deviations from them. UniqueRecordPairs
 * compares neighbours only, so SortRecordPairs must run first.
 */
#include "records/genetics/engine/CovarianceStatistics.h"

#include "records/genetics/engine/GeneEntry.h"
#include "records/genetics/engine/GenotypeCondition.h"
#include "text/NumberText.h"

#include <algorithm>
#include <cmath>

namespace {

// A standard deviation up to this size counts as no spread, since rounding can leave a tiny
// remainder even when all values are equal.
constexpr double kCovarianceZero = 5e-8;

CString SixDecimals(double value)
{
    return FormatFixedPoint(value, 0);
}

CString PercentOfCandidates(double fraction)
{
    CString text = FormatFixedPoint(fraction * 100, -2) + "%";
    // Pads on the right to seven characters; a longer text is kept whole.
    while (text.GetLength() < 7)
        text += ' ';
    return text;
}

} // namespace

CString FormatCovarianceStatistics(const CCovarianceSample& sample, CCovarianceResult* result)
{
    // Reset before anything else, so the early return below also leaves a zero result with an
    // undefined correlation.
    if (result) *result = CCovarianceResult();
    size_t n = 0;
    double sumA = 0.0, sumB = 0.0;
    for (size_t i = 0; i < sample.GetCandidateCount(); ++i)
        if (sample.IsKnown(i)) {
            ++n;
            sumA += sample.GetA(i);
            sumB += sample.GetB(i);
        }
    // The divisor n - 1 below would be 0 for a single candidate.
    if (n < 2) return CString();
    const double meanA = sumA / double(n), meanB = sumB / double(n);
    double squaresA = 0.0, squaresB = 0.0, products = 0.0;
    // For A = 1, 3 and B = 2, 6 the means are 2 and 4, the sums of squares 2 and 8 and the sum of
    // products 4. Divided by n - 1 = 1, the covariance is 4, the deviations are about 1.414 and
    // 2.828, and the correlation is 4 / 4 = 1.
    for (size_t i = 0; i < sample.GetCandidateCount(); ++i)
        if (sample.IsKnown(i)) {
            const double a = sample.GetA(i) - meanA, b = sample.GetB(i) - meanB;
            squaresA += a * a;
            squaresB += b * b;
            products += a * b;
        }
    const double varianceA = squaresA / double(n - 1), varianceB = squaresB / double(n - 1);
    const double deviationA = std::sqrt(varianceA), deviationB = std::sqrt(varianceB);
    CCovarianceResult found;
    found.m_dCovariance = products / double(n - 1);
    // Without spread in one of the values the correlation has no meaning, whatever the covariance.
    found.m_bCorrelationDefined = deviationA > kCovarianceZero && deviationB > kCovarianceZero;
    if (found.m_bCorrelationDefined) found.m_dCorrelation = found.m_dCovariance / (deviationA * deviationB);
    if (result) *result = found;

    const size_t candidates = sample.GetCandidateCount();
    CString text;
    text.Format("Sample size: %d/%d (", int(n), int(candidates));
    text += PercentOfCandidates(double(n) / double(candidates)) + ")\n";
    text += "Mean A: " + SixDecimals(meanA) + "\n";
    text += "Variance A: " + SixDecimals(varianceA) + "\n";
    text += "Standard Deviation A: " + SixDecimals(deviationA) + "\n";
    text += "Mean B: " + SixDecimals(meanB) + "\n";
    text += "Variance B: " + SixDecimals(varianceB) + "\n";
    text += "Standard Deviation B: " + SixDecimals(deviationB) + "\n";
    text += "Covariance: " + SixDecimals(found.m_dCovariance) + "\n";
    text += "Correlation coefficient: " +
            (found.m_bCorrelationDefined ? SixDecimals(found.m_dCorrelation) : CString("undefined")) + "\n";
    return text;
}

bool GetTraitValue(const CGeneticsConfigParser& section, const CGenotype& genotype,
                   const CCovarianceTrait& trait, double& value)
{
    // An expression takes precedence, and the polygene is then ignored.
    if (trait.m_pExpression) {
        // With 100 and 0 the mean reads as a percentage: three of four animals satisfying the
        // expression give a mean of 75.
        value = EvaluateGenotypeCondition(trait.m_pExpression, genotype, section) ? 100.0 : 0.0;
        return true;
    }
    const CGeneEntry* entry = trait.m_nPolygene ? genotype.Find(trait.m_nPolygene) : nullptr;
    if (!entry || !entry->IsPolygene()) return false;
    value = entry->GetMidpoint();
    return true;
}

void SortRecordPairs(CRecordPair* pairs, int count)
{
    if (count <= 1) return;
    // Ordering by both numbers puts equal pairs next to each other.
    std::sort(pairs, pairs + count, [](const CRecordPair& a, const CRecordPair& b) {
        return a.m_nFirst != b.m_nFirst ? a.m_nFirst < b.m_nFirst : a.m_nSecond < b.m_nSecond;
    });
}

int UniqueRecordPairs(CRecordPair* pairs, int count)
{
    if (count <= 0) return count;
    // Entries beyond the returned count are left over and must not be used.
    return int(std::unique(pairs, pairs + count,
                           [](const CRecordPair& a, const CRecordPair& b) {
                               return a.m_nFirst == b.m_nFirst && a.m_nSecond == b.m_nSecond;
                           }) -
               pairs);
}
