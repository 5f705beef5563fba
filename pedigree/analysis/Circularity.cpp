#include "pedigree/analysis/Circularity.h"

#include "pedigree/analysis/InbreedingResult.h"
#include "platform/base/String.h"
#include "resources/pedigree.h"

void FormatCircularity(CInbreedingResult& result, const std::vector<int>& loop, int from, int to,
                       const CAnimalNamer& name)
{
    result.m_nCircularityFrom = from;
    result.m_nCircularityTo = to;
    CString text;
    text.Format(LoadedString(IDS_PEDIGREE_CIRCULARITY_HEADING), from, to);
    for (const int r : loop)
        text += "\n" + name(r) + "-> ";
    if (!loop.empty()) text += name(loop.front());
    text += "\n";
    result.m_strText = text;
}
