/*
 * Answers report fields for a pair of parents by offering the key to the ancestors, breedings and
 * descendants settings in turn. The first whose Parse accepts it writes the text.
 * InstallPairReportFields has to run before such fields can be answered here.
 */
#include "reports/PairReportFields.h"

#include "reports/AncestorsReportSettings.h"
#include "reports/BreedingsReport.h"
#include "reports/DescendantsReportSettings.h"
#include "records/matings/PairReports.h"
#include "text/Split.h"

namespace {

BOOL WritePairReports(const CPairReportRequest& request, CString& text)
{
    CStringArray arguments;
    // Empty parts are kept because arguments count by position: in "Name,,x" the x must stay
    // third.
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
    // Reached without an animals register or with a key that none of the three accepts; the text
    // is then untouched.
    return FALSE;
}

} // namespace

void InstallPairReportFields()
{
    AddPairReportWriter(WritePairReports);
}
