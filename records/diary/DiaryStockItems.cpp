/*
 * Turns two small tables into the report layouts of appointments and builds their two export
 * layouts. Each report layout is added once ungrouped and once for each grouping, so three layouts
 * and three groupings give twelve entries. The columns are plain text keys that have to match the
 * appointment schema's own and linked field names.
 */
#include "records/diary/DiaryStockItems.h"

#include "store/registers/ExportLayout.h"
#include "store/registers/ReportLayout.h"
#include "store/schema/RecordSchema.h"

#include <vector>

namespace {

using CDiaryLayoutColumn = CReportLayout::CFieldEntry;

struct CDiaryReportLayout
{
    LPCTSTR name;
    std::vector<CDiaryLayoutColumn> columns;
};

// Every layout leads with the appointment's moment, its animal and its contact.
const CDiaryReportLayout kDiaryReportLayouts[] = {
    {"Main Details",
     {{"Date", 0.75},
      {"Time", 0.75},
      {"RavoShortTitledName", 1.5},
      {"ContactFullName", 1.2},
      {"Description", 2.5}}},
    {"Notes",
     {{"Date", 0.75},
      {"Time", 0.75},
      {"RavoShortTitledName", 1.5},
      {"ContactFullName", 1.2},
      {"Notes", 4.75}}},
    {"User Fields",
     {{"Date", 0.75},
      {"Time", 0.75},
      {"RavoShortTitledName", 1.5},
      {"ContactFullName", 1.2},
      {"User1", 1.5},
      {"User2", 1.5},
      {"User3", 1.5}}},
};

// The name is what the entry is listed under and the column is the key it groups on: "~Animal~"
// groups on RavoShortTitledName.
struct CDiaryGrouping
{
    LPCTSTR name;
    LPCTSTR column;
};

const CDiaryGrouping kDiaryGroupings[] = {
    {"Date", "Date"},
    {"~Animal~", "RavoShortTitledName"},
    {"Contact", "ContactFullName"},
};

constexpr LPCTSTR kDiaryLayoutConfiguration = "Default-Landscape";

// A null grouping stands for the plain layout and passes a null group column on.
CString DiaryLayoutText(const CDiaryReportLayout& layout, const CDiaryGrouping* grouping)
{
    return MakeReportLayoutText(layout.columns.data(), int(layout.columns.size()),
                                grouping ? grouping->column : nullptr, kDiaryLayoutConfiguration);
}

} // namespace

void AddAppointmentReportLayouts(CRecordSchema& schema)
{
    for (const CDiaryReportLayout& layout : kDiaryReportLayouts) {
        // The plain entry has a null group name; the grouped entries that follow share its layout
        // name and differ in the group.
        schema.AddGroupedByText(layout.name, nullptr, DiaryLayoutText(layout, nullptr), TRUE, FALSE);
        for (const CDiaryGrouping& grouping : kDiaryGroupings)
            schema.AddGroupedByText(layout.name, grouping.name, DiaryLayoutText(layout, &grouping), TRUE,
                                    FALSE);
    }
}

void AddAppointmentExportLayouts(CRecordSchema& schema)
{
    // The same five keys, in the same order, as the "Main Details" report columns.
    const LPCTSTR sampleFields[] = {"Date", "Time", "RavoShortTitledName", "ContactFullName", "Description"};
    schema.AddNamedItem(kStandardExportLayout,
                        MakeExportLayoutFromFields(sampleFields, int(std::size(sampleFields))), TRUE, FALSE);
    // This one is written as a single text, with the keys in angle brackets and commas between
    // them.
    schema.AddNamedItem("CustomSample",
                        MakeExportLayoutFromString("<Date>,<Time>,<Done>,<Description>,<Contact>,<RavoName>"),
                        TRUE, TRUE);
}
