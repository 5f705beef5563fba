#include "pedigree/analysis/InbreedingFields.h"

#include "pedigree/analysis/ParentLinkTable.h"
#include "pedigree/analysis/PercentText.h"
#include "persist/PreferenceValues.h"
#include "text/NumberText.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

std::vector<CString> SplitFieldArguments(LPCTSTR arguments)
{
    std::vector<CString> parts;
    const CString text = arguments ? arguments : "";
    if (text.IsEmpty()) return parts;
    int start = 0;
    for (;;) {
        const int comma = text.Find(',', start);
        if (comma < 0) break;
        parts.push_back(text.Mid(start, comma - start));
        start = comma + 1;
    }
    parts.push_back(text.Mid(start));
    return parts;
}

// The item of the computation, or for item 13 the computation with the largest loss of heterozygosity
// over 2 to the generations asked, ties keeping the fewer generations.
CString FormatInbreedingItem(const CInbreedingFieldArguments& args,
                             const std::function<void(int, CInbreedingResult&)>& compute)
{
    CInbreedingResult result;
    if (args.m_nItem != CInbreedingResult::kItemMaxLoss) {
        compute(args.m_nGenerations, result);
        return result.FormatItem(args.m_nItem);
    }
    compute(CParentLinkTable::kMinGenerations, result);
    for (int g = CParentLinkTable::kMinGenerations + 1; g <= args.m_nGenerations; ++g) {
        CInbreedingResult deeper;
        compute(g, deeper);
        if (deeper.LossOfHeterozygosity() > result.LossOfHeterozygosity()) result = deeper;
    }
    return result.FormatItem(CInbreedingResult::kItemMaxLoss);
}

} // namespace

CInbreedingFieldArguments ParseInbreedingFieldArguments(LPCTSTR arguments)
{
    const std::vector<CString> parts = SplitFieldArguments(arguments);
    CInbreedingFieldArguments args;
    if (parts.empty() || !ParseInt(parts[0], args.m_nItem)) args.m_nItem = 0;
    args.m_nGenerations = InbreedingGens;
    int value = 0;
    if (parts.size() >= 2 && ParseInt(parts[1], value))
        args.m_nGenerations =
            std::clamp(value, CParentLinkTable::kMinGenerations, CParentLinkTable::kMaxGenerations);
    args.m_nOptimisation = InbreedingOptimization;
    if (parts.size() >= 3 && ParseInt(parts[2], value) && value >= 1 && value <= 4)
        args.m_nOptimisation = value;
    return args;
}

CString GetAnimalInbreedingField(CParentLinkTable& table, int animal, LPCTSTR arguments)
{
    const CInbreedingFieldArguments args = ParseInbreedingFieldArguments(arguments);
    if (args.m_nItem <= CInbreedingResult::kItemCoefficient) {
        double kept = 0;
        if (table.FindKeptCoefficient(animal, args.m_nGenerations, args.m_nOptimisation, kept))
            return FormatPercent(kept);
        // A column or an export of every animal walks each litter once, not each of its young.
        CInbreedingResult litter;
        if (table.ComputeLitterCoefficient(animal, args.m_nGenerations, args.m_nOptimisation, litter))
            return litter.FormatItem(CInbreedingResult::kItemCoefficient);
    }
    return FormatInbreedingItem(args, [&](int g, CInbreedingResult& result) {
        table.ComputeInbreeding(animal, g, args.m_nOptimisation, result);
    });
}

CString GetMatingInbreedingField(CParentLinkTable& table, int mother, int father, LPCTSTR arguments)
{
    const CInbreedingFieldArguments args = ParseInbreedingFieldArguments(arguments);
    return FormatInbreedingItem(args, [&](int g, CInbreedingResult& result) {
        table.ComputeRelationship(CParentLinkTable::kNone, mother, father, g, args.m_nOptimisation, result);
    });
}

CString GetMatingRelationshipField(CParentLinkTable& table, int first, int second, LPCTSTR arguments)
{
    if (first == CParentLinkTable::kNone || second == CParentLinkTable::kNone) return "";
    const CInbreedingFieldArguments args = ParseInbreedingFieldArguments(arguments);
    CInbreedingResult firstResult, secondResult, offspring;
    table.ComputeInbreeding(first, args.m_nGenerations, args.m_nOptimisation, firstResult);
    table.ComputeInbreeding(second, args.m_nGenerations, args.m_nOptimisation, secondResult);
    table.ComputeRelationship(CParentLinkTable::kNone, first, second, args.m_nGenerations,
                              args.m_nOptimisation, offspring);
    if (firstResult.HasError() || secondResult.HasError() || offspring.HasError()) return "";
    // a(x, y) = 2 f scaled by the two animals' own diagonals: Wright's R, not the additive relationship.
    const double additive = 2 * offspring.m_dCoefficient;
    return FormatPercent(additive /
                         std::sqrt((1 + firstResult.m_dCoefficient) * (1 + secondResult.m_dCoefficient)));
}
