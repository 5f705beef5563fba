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
    // The text on one line: every line feed a blank.
    CString GetTextWithoutNewlines() const;
};
