#pragma once
// The sample statistics of paired trait values (value A and value B of each candidate: the two
// relatives of a pair, or two traits of one animal) as the covariance analyses print them, the trait
// value of one animal, and the sorting of the record pairs the analysis of relatives gathers.

#include "platform/base/String.h"
#include "platform/base/Types.h"

#include <cstdint>
#include <vector>

class CExprNode;
class CGenotype;
class CGeneticsConfigParser;

// Values A and B of each candidate, and whether both are known.
class CCovarianceSample
{
public:
    explicit CCovarianceSample(size_t candidates = 0) : m_known(candidates, false), m_values(2 * candidates)
    {
    }
    void Set(size_t candidate, double a, double b)
    {
        m_known[candidate] = true;
        m_values[2 * candidate] = a;
        m_values[2 * candidate + 1] = b;
    }
    size_t GetCandidateCount() const { return m_known.size(); }
    bool IsKnown(size_t candidate) const { return m_known[candidate]; }
    double GetA(size_t candidate) const { return m_values[2 * candidate]; }
    double GetB(size_t candidate) const { return m_values[2 * candidate + 1]; }

private:
    std::vector<bool> m_known;
    std::vector<double> m_values;
};

// The covariance and correlation the statistics found; the correlation is not defined when either
// value's standard deviation is 0.
struct CCovarianceResult
{
    double m_dCovariance = 0.0;
    double m_dCorrelation = 0.0;
    bool m_bCorrelationDefined = false;
};

// The statistics text of the sample, one line each: the sample size, the mean, variance and standard
// deviation of A and of B, the covariance and the correlation coefficient. Empty (and a zero result)
// when fewer than two candidates are known.
CString FormatCovarianceStatistics(const CCovarianceSample& sample, CCovarianceResult* result = nullptr);

// A trait: a polygene (its gene number), or with an expression whether the genotype satisfies it.
struct CCovarianceTrait
{
    UINT m_nPolygene = 0;
    const CExprNode* m_pExpression = nullptr;
};

// The trait's value for the genotype: 100 or 0 for an expression; the polygene's value (a range its
// midpoint). False when the genotype has no value for the polygene.
bool GetTraitValue(const CGeneticsConfigParser& section, const CGenotype& genotype,
                   const CCovarianceTrait& trait, double& value);

// Two record numbers of the animal register, the smaller first; 8 bytes in the pair files, first then
// second, little-endian.
struct CRecordPair
{
    uint32_t m_nFirst;
    uint32_t m_nSecond;
};
static_assert(sizeof(CRecordPair) == 8, "record pairs are written as 8 bytes");

// Ascending by the first number, then by the second.
void SortRecordPairs(CRecordPair* pairs, int count);
// Removes consecutive duplicates in place; the new count (the count itself when it is 0 or less).
int UniqueRecordPairs(CRecordPair* pairs, int count);
