#pragma once
// CInbreedingResult: what one walk over an animal's ancestors found. Totals and duplicates count
// occurrences, one per path from the subject, which for an inbred animal at sixty generations pass
// 2^31 by far: they are held in 64 bits.

#include "platform/base/String.h"
#include "platform/base/Types.h"

class CInbreedingResult
{
public:
    double m_dCoefficient = 0;
    // The generations walked (the request clamped), the deepest generation any ancestor was found in,
    // and the generations in which every ancestor is known.
    int m_nGenerations = 0;
    int m_nGenerationsFound = 0;
    int m_nFullGenerations = 0;
    // 2^(g + 1) - 2: every ancestor slot of g complete generations.
    LONGLONG m_nTheoreticalMaximum = 0;
    ULONGLONG m_nTotal = 0;
    int m_nUnique = 0;
    int m_nCommon = 0;
    ULONGLONG m_nDuplicates = 0;
    int m_nCpuMilliseconds = 0;
    // The generations between which a circular parentage closed; both 0 when none was met.
    int m_nCircularityFrom = 0;
    int m_nCircularityTo = 0;
    // Too many distinct ancestors (or, for a pedigree holding a loop, too much work) to finish.
    BOOL m_bError = FALSE;
    CString m_strText;

    BOOL HasCircularity() const { return m_nCircularityTo > 0; }
    BOOL HasError() const { return m_bError || HasCircularity(); }
    // "!G<from>-<to>" for a circularity, else "!E" for the error flag, else "".
    CString FormatError() const;
    // The share of heterozygosity kept per generation, (1 - F)^(1 / generations), and its complement.
    double RetainedHeterozygosity() const;
    double LossOfHeterozygosity() const { return 1 - RetainedHeterozygosity(); }

    // The items forms and reports show (the item number already read: below 1 is item 0, above 12
    // item 13). Every item but the circularity text (9) shows FormatError when the result has an error.
    static constexpr int kItemCoefficient = 0;
    static constexpr int kItemText = 9;
    static constexpr int kItemMaxLoss = 13;
    CString FormatItem(int item) const;
    // The text on one line: every line feed a blank.
    CString GetTextWithoutNewlines() const;
};
