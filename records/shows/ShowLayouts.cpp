/*
 * Fills a show schema with its stock layouts by crossing two tables: every grouping in kGroupings
 * is combined with every column set in kColumnSets, and ShowLayoutText turns each pair into a
 * layout text. A row added to either table therefore adds a layout for each row of the other. Two
 * export layouts follow, one from a list of field names and one from a format string.
 */
#include "records/shows/ShowLayouts.h"

#include "store/registers/ExportLayout.h"
#include "store/registers/ReportLayout.h"
#include "store/schema/RecordSchema.h"

#include <iterator>
#include <vector>

namespace {

using CShowColumn = CReportLayout::CFieldEntry;

struct CShowColumnSet
{
    LPCTSTR name;
    std::vector<CShowColumn> columns;
};

struct CShowGrouping
{
    // The name the layout's name ends with (in lower case); null for the plain layouts.
    LPCTSTR name;
    // The field the records are grouped by; the null of a plain layout goes on to
    // MakeReportLayoutText as it is.
    LPCTSTR key;
};

// The printable width of a portrait page, in inches.
constexpr double kPortraitWidth = 7.0;

// The widths of all four sets add up to more than 7.0: 7.4 for "Results" and 8.9 for the other
// three, so each is laid out in landscape.
const CShowColumnSet kColumnSets[] = {
    {"Main Details",
     {{"RavoShortTitledName", 1.2},
      {"ShowName", 0.75},
      {"ShowDate", 0.75},
      {"ClassName", 0.75},
      {"Type", 0.75},
      {"Sex", 0.75},
      {"Placing", 0.5},
      {"Awards", 0.75},
      {"JudgeFullName", 1.2},
      {"Comments", 1.5}}},
    {"Results",
     {{"RavoShortTitledName", 1.2},
      {"ShowName", 0.75},
      {"ShowDate", 0.75},
      {"ClassName", 0.5},
      {"JudgeFullName", 1.2},
      {"Placing", 0.5},
      {"Awards", 0.75},
      {"OtherAwards", 0.75},
      {"Points", 0.5},
      {"PrizeMoney", 0.5}}},
    {"Notes",
     {{"RavoShortTitledName", 1.2},
      {"ShowName", 0.75},
      {"ShowDate", 0.75},
      {"ClassName", 0.5},
      {"JudgeFullName", 1.2},
      {"Notes", 4.5}}},
    {"User Fields",
     {{"RavoShortTitledName", 1.2},
      {"ShowName", 0.75},
      {"ShowDate", 0.75},
      {"ClassName", 0.5},
      {"JudgeFullName", 1.2},
      {"User1", 1.5},
      {"User2", 1.5},
      {"User3", 1.5}}},
};

const CShowGrouping kGroupings[] = {
    {"~Animal~", "RavoShortTitledName"},
    {"Judge", "JudgeFullName"},
    {"Entry Fee", "EntryFee"},
    {"Show", "ShowName"},
    {"Class", "ClassName"},
    {"Placing", "Placing"},
    {nullptr, nullptr},
};

CString ShowLayoutText(const CShowColumnSet& set, const CShowGrouping& grouping)
{
    // The group key brings no width of its own to the sum, so a column set has the same
    // orientation under every grouping.
    double total = 0;
    for (const CShowColumn& column : set.columns)
        total += column.width;
    return MakeReportLayoutText(set.columns.data(), int(set.columns.size()), grouping.key,
                                total > kPortraitWidth ? "Default-Landscape" : "Default-Portrait");
}

} // namespace

void AddShowLayouts(CRecordSchema& schema)
{
    // The groupings run outermost, so the four layouts of one grouping are added one after the
    // other and the plain ones last.
    for (const CShowGrouping& grouping : kGroupings)
        for (const CShowColumnSet& set : kColumnSets)
            schema.AddGroupedByText(set.name, grouping.name, ShowLayoutText(set, grouping), TRUE, FALSE);
    const LPCTSTR sampleFields[] = {
        "RavoShortTitledName", "ShowName", "ShowDate",  "ClassName", "JudgeFullName", "Placing", "Awards",
        "OtherAwards",         "Points",   "PrizeMoney"};
    schema.AddNamedItem(kStandardExportLayout,
                        MakeExportLayoutFromFields(sampleFields, int(std::size(sampleFields))), TRUE, FALSE);
    schema.AddNamedItem(
        "CustomSample",
        MakeExportLayoutFromString("<RavoName>,<RavoType>,<ShowDate>,<ShowName>,<ClassName>,<Sex>,"
                                   "<Type>,<Placing>,<JudgeFullName>"),
        TRUE, TRUE);
}
