#include "pedigree/analysis/InbreedingResult.h"

#include "pedigree/analysis/PercentText.h"

#include <cmath>

CString CInbreedingResult::GetTextWithoutNewlines() const
{
    CString text = m_strText;
    text.Replace("\n", " ");
    return text;
}

CString CInbreedingResult::FormatError() const
{
    CString text;
    if (HasCircularity())
        text.Format("!G%d-%d", m_nCircularityFrom, m_nCircularityTo);
    else if (m_bError)
        text = "!E";
    return text;
}

double CInbreedingResult::RetainedHeterozygosity() const
{
    // The empty result walked no generation: nothing lost.
    if (m_nGenerations < 1) return 1 - m_dCoefficient;
    return std::exp(std::log(1 - m_dCoefficient) / m_nGenerations);
}

CString CInbreedingResult::FormatItem(int item) const
{
    if (item < 1) item = kItemCoefficient;
    if (item > 12) item = kItemMaxLoss;
    if (item == kItemText) return m_strText;
    if (HasError()) return FormatError();
    CString text;
    switch (item) {
    case kItemCoefficient:
        return FormatPercent(m_dCoefficient);
    case 1:
        text.Format("%d", m_nGenerationsFound);
        break;
    case 2:
        text.Format("%d", m_nFullGenerations);
        break;
    case 3:
        text.Format("%lld", (long long)m_nTheoreticalMaximum);
        break;
    case 4:
        text.Format("%llu", (unsigned long long)m_nTotal);
        break;
    case 5:
        text.Format("%d", m_nUnique);
        break;
    case 6:
        text.Format("%d", m_nCommon);
        break;
    case 7:
        text.Format("%llu", (unsigned long long)m_nDuplicates);
        break;
    case 8:
        text.Format("%d.%02ds", m_nCpuMilliseconds / 1000, m_nCpuMilliseconds / 10 % 100);
        break;
    // Item 10 stands under the stock label "Rate of inbreeding" (and the "Rate%" heading of an animal
    // index), yet it is the heterozygosity retained per generation; item 11 is the share lost. Users'
    // forms copy the label, so label and value stay as they are.
    case 10:
        return FormatPercent(RetainedHeterozygosity());
    case 11:
        return FormatPercent(LossOfHeterozygosity());
    case 12:
        text.Format("%d", m_nGenerations);
        break;
    default:
        text.Format("%s (%d)", LPCTSTR(FormatPercent(LossOfHeterozygosity())), m_nGenerations);
        break;
    }
    return text;
}
