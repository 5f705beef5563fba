#include "pedigree/reports/PairReportFields.h"

#include "pedigree/reports/DescendantsReportSettings.h"
#include "records/matings/PairReports.h"
#include "text/Split.h"

namespace {

CPairReportWriter& EarlierPairWriter()
{
    static CPairReportWriter writer = nullptr;
    return writer;
}

BOOL WritePairDescendants(const CPairReportRequest& request, CString& text)
{
    CStringArray arguments;
    SplitStringAt(request.arguments, arguments, ',', SplitTrim | SplitKeepEmpty);
    CDescendantsReportSettings descendants;
    if (request.animals && descendants.Parse(request.key, arguments)) {
        text = descendants.RunForPair(*request.animals, request.father, request.mother, request.born);
        return TRUE;
    }
    const CPairReportWriter earlier = EarlierPairWriter();
    return earlier && earlier(request, text);
}

} // namespace

void InstallPairReportFields()
{
    const CPairReportWriter replaced = SetPairReportWriter(WritePairDescendants);
    if (replaced != WritePairDescendants) EarlierPairWriter() = replaced;
}
