/*
 * Crosses sets of columns with groupings to make the stock report layouts, then adds two export
 * layouts. Each pair of set and grouping becomes one layout text, its page orientation chosen from
 * the summed column widths. With three sets each, the visits get 12 report layouts from four
 * groupings and the vaccinations 15 from five.
 */
#include "records/health/HealthLayouts.h"

#include "store/registers/ExportLayout.h"
#include "store/registers/ReportLayout.h"
#include "store/schema/RecordSchema.h"

#include <vector>

namespace {

using CHealthColumn = CReportLayout::CFieldEntry;

struct CHealthColumnSet
{
    LPCTSTR name;
    std::vector<CHealthColumn> columns;
};

struct CHealthGrouping
{
    // The name the layout's name ends with; null for the plain layouts.
    LPCTSTR name;
    // The field key that the report is grouped by; null together with the name.
    LPCTSTR key;
};

// The printable width of a portrait page, in inches.
constexpr double kPortraitWidth = 7.0;

// Only the set's own columns are summed, not the group column. The visits' "Main Details" come to
// 1.5 + 1.5 + 0.75 + 2.0 + 0.5 = 6.25 inches and stay portrait; their "Notes" come to 1.5 + 0.75 +
// 6.25 = 8.5 and turn to landscape. A total of exactly 7.0 is still portrait.
CString HealthLayoutText(const CHealthColumnSet& set, const CHealthGrouping& grouping)
{
    double total = 0;
    for (const CHealthColumn& column : set.columns)
        total += column.width;
    return MakeReportLayoutText(set.columns.data(), int(set.columns.size()), grouping.key,
                                total > kPortraitWidth ? "Default-Landscape" : "Default-Portrait");
}

// Groupings form the outer loop, so the sets of one grouping are added next to each other. The
// plain layouts come last because the null grouping ends both tables.
void AddHealthReportLayouts(CRecordSchema& schema, const std::vector<CHealthColumnSet>& sets,
                            const std::vector<CHealthGrouping>& groupings)
{
    for (const CHealthGrouping& grouping : groupings)
        for (const CHealthColumnSet& set : sets)
            schema.AddGroupedByText(set.name, grouping.name, HealthLayoutText(set, grouping), TRUE, FALSE);
}

void AddHealthExportLayouts(CRecordSchema& schema, const std::vector<CString>& sampleFields, LPCTSTR custom)
{
    // Holds pointers into the strings of sampleFields, not copies, so those strings must stay
    // unchanged until the layout has been made.
    std::vector<LPCTSTR> names;
    for (const CString& field : sampleFields)
        names.push_back(field);
    schema.AddNamedItem(kStandardExportLayout, MakeExportLayoutFromFields(names.data(), int(names.size())),
                        TRUE, FALSE);
    schema.AddNamedItem("CustomSample", MakeExportLayoutFromString(custom), TRUE, TRUE);
}

} // namespace

void AddVetLayouts(CRecordSchema& schema)
{
    AddHealthReportLayouts(schema,
                           {{"Main Details",
                             {{"RavoShortTitledName", 1.5},
                              {"VetFullName", 1.5},
                              {"VisitDate", 0.75},
                              {"Summary", 2.0},
                              {"Fee", 0.5}}},
                            {"Notes", {{"RavoShortTitledName", 1.5}, {"VisitDate", 0.75}, {"Notes", 6.25}}},
                            {"User Fields",
                             {{"RavoShortTitledName", 1.5},
                              {"VisitDate", 0.75},
                              {"User1", 1.5},
                              {"User2", 1.5},
                              {"User3", 1.5}}}},
                           {{"~Animal~", "RavoShortTitledName"},
                            {"Vet", "VetFullName"},
                            {"Date", "VisitDate"},
                            {nullptr, nullptr}});
    AddHealthExportLayouts(schema, {"RavoShortTitledName", "VetFullName", "VisitDate", "Summary", "Fee"},
                           "<RavoName>,<VisitDate>,<Summary>,<Fee>,<VetFullName>");
}

void AddVaccinationLayouts(CRecordSchema& schema)
{
    AddHealthReportLayouts(
        schema,
        {{"Main Details",
          {{"RavoShortTitledName", 1.5}, {"VetFullName", 1.2}, {"Date", 0.75}, {"Summary", 2.7}}},
         {"Notes", {{"RavoShortTitledName", 1.5}, {"Date", 0.75}, {"Summary", 2.5}, {"Notes", 3.75}}},
         {"User Fields",
          {{"RavoShortTitledName", 1.5},
           {"Date", 0.75},
           {"Summary", 2.5},
           {"User1", 1.1},
           {"User2", 1.1},
           {"User3", 1.1}}}},
        {{"~Animal~", "RavoShortTitledName"},
         {"Vet", "VetFullName"},
         {"Date", "Date"},
         {"Summary", "Summary"},
         {nullptr, nullptr}});
    // Three general fields, then three for each of eight sets: 27 in all.
    std::vector<CString> sample = {"RavoShortTitledName", "VetFullName", "Date"};
    for (int n = 1; n <= 8; ++n) {
        // The first set's keys have no digit, so n = 1 gives "Type" and n = 2 gives "Type2".
        // Adding n to '0' yields a digit only up to 9; more sets than that would need real number
        // formatting.
        const CString digit = n > 1 ? CString(char('0' + n)) : CString();
        for (LPCTSTR key : {"Type", "VaccineBrand", "BatchNumbers"})
            sample.push_back(CString(key) + digit);
    }
    AddHealthExportLayouts(schema, sample,
                           "<RavoName>,<Date>,<Summary>,<Type>,<VaccineBrand>,<BatchNumbers>");
}
