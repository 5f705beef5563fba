#include "pedigree/reports/PairReportFields.h"

#include "pedigree/reports/AncestorsReportSettings.h"
#include "pedigree/reports/BreedingsReport.h"
#include "pedigree/reports/DescendantsReportSettings.h"
#include "records/matings/PairReports.h"
#include "text/Split.h"

namespace {

CPairReportWriter& EarlierPairWriter()
{
    static CPairReportWriter writer = nullptr;
    return writer;
}

BOOL WritePairReports(const CPairReportRequest& request, CString& text)
{
    CStringArray arguments;
    SplitStringAt(request.arguments, arguments, ',', SplitTrim | SplitKeepEmpty);
    if (request.animals) {
        CAncestorsReportSettings ancestors;
        if (ancestors.Parse(request.key, arguments)) {
            text = ancestors.RunForPair(*request.animals, request.father, request.mother);
            return TRUE;
        }
        CBreedingsReportSettings breedings;
        if (breedings.Parse(request.key, arguments)) {
            text = breedings.RunForPair(*request.animals, request.father, request.mother);
            return TRUE;
        }
        CDescendantsReportSettings descendants;
        if (descendants.Parse(request.key, arguments)) {
            text = descendants.RunForPair(*request.animals, request.father, request.mother, request.born);
            return TRUE;
        }
    }
    const CPairReportWriter earlier = EarlierPairWriter();
    return earlier && earlier(request, text);
}

} // namespace

void InstallPairReportFields()
{
    const CPairReportWriter replaced = SetPairReportWriter(WritePairReports);
    if (replaced != WritePairReports) EarlierPairWriter() = replaced;
}
