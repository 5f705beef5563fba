/*
 * Supplies the schema with ready-made report and export layouts, all as text. For reports, each
 * entry of the layout table is joined to the shared lead columns by AccountingLayoutText and
 * stored once plain and once for each grouping. The export layouts are made separately, one from a
 * list of field keys and one from a template string. Columns are named by their schema keys, so a
 * key renamed in the schema has to be renamed here as well.
 */
#include "records/accounting/AccountingLayouts.h"

#include "persist/PreferenceValues.h"
#include "store/registers/ExportLayout.h"
#include "store/registers/ReportLayout.h"
#include "store/schema/RecordSchema.h"

#include <iterator>
#include <vector>

namespace {

using CAccountingLayoutColumn = CReportLayout::CFieldEntry;

// One report layout under two possible names. The columns are the same under both; only the name
// depends on the tax preference.
struct CAccountingReportLayout
{
    LPCTSTR vatName;
    LPCTSTR taxName;
    std::vector<CAccountingLayoutColumn> columns;
};

// Every layout opens with the date and the three parties; the layouts below list what follows.
const CAccountingLayoutColumn kAccountingLeadColumns[] = {
    {"Date", 0.75}, {"ContactFullName", 1.0}, {"LicUserFullName", 1.0}, {"RavoShortTitledName", 1.2}};

// With the lead columns' 3.95 inches the first layout comes to 9.0 inches, as its own nine columns
// add 5.05. Widths changed here should be checked against the landscape page.
const CAccountingReportLayout kAccountingReportLayouts[] = {
    {"Main Details (VAT)",
     "Main Details (Tax)",
     {{"Num", 0.3},
      {"Ctgory", 0.75},
      {"Description", 1.0},
      {"NetExpense", 0.5},
      {"VATExpense", 0.5},
      {"GrossExpense", 0.5},
      {"NetIncome", 0.5},
      {"VATIncome", 0.5},
      {"GrossIncome", 0.5}}},
    {"Main Details (Non-VAT)",
     "Main Details (Non-Tax)",
     {{"Num", 0.3}, {"Ctgory", 0.75}, {"Description", 1.0}, {"NetExpense", 0.5}, {"NetIncome", 0.5}}},
    {"Notes", "Notes", {{"GrossExpense", 0.5}, {"GrossIncome", 0.5}, {"Notes", 3.75}}},
    {"User Fields",
     "User Fields",
     {{"GrossExpense", 0.5}, {"GrossIncome", 0.5}, {"User1", 1.0}, {"User2", 1.0}, {"User3", 1.0}}},
};

// The groupings after the plain layout: the group's name and the column it groups on.
struct CAccountingGrouping
{
    LPCTSTR name;
    // Must be the key of one of the lead or layout columns. "Ctgory" is a column of the two main
    // layouts only, yet the notes and user field layouts are grouped by it too.
    LPCTSTR column;
};
const CAccountingGrouping kAccountingGroupings[] = {
    {"~Contact~", "ContactFullName"},
    {"User", "LicUserFullName"},
    {"~Animal~", "RavoShortTitledName"},
    {"~Category~", "Ctgory"},
};

// Each layout is wider than a portrait page.
constexpr LPCTSTR kAccountingLayoutConfiguration = "Default-Landscape";

// Copies the lead columns into a fresh list before appending the layout's own, so the shared
// tables stay unchanged between calls. A null groupColumn gives the plain layout.
CString AccountingLayoutText(const CAccountingReportLayout& layout, LPCTSTR groupColumn)
{
    std::vector<CAccountingLayoutColumn> columns(std::begin(kAccountingLeadColumns),
                                                 std::end(kAccountingLeadColumns));
    columns.insert(columns.end(), layout.columns.begin(), layout.columns.end());
    return MakeReportLayoutText(columns.data(), int(columns.size()), groupColumn,
                                kAccountingLayoutConfiguration);
}

} // namespace

void AddAccountingReportLayouts(CRecordSchema& schema)
{
    for (const CAccountingReportLayout& layout : kAccountingReportLayouts) {
        // The preference is read while the layouts are being added, so a later change does not
        // rename those already in the schema.
        const LPCTSTR name = TaxIsVAT ? layout.vatName : layout.taxName;
        // The plain text goes in first, with no group name. With the four groupings after it, each
        // layout yields five entries under one name, twenty in all.
        schema.AddGroupedByText(name, nullptr, AccountingLayoutText(layout, nullptr), TRUE, FALSE);
        for (const CAccountingGrouping& grouping : kAccountingGroupings)
            schema.AddGroupedByText(name, grouping.name, AccountingLayoutText(layout, grouping.column), TRUE,
                                    FALSE);
    }
}

void AddAccountingExportLayouts(CRecordSchema& schema)
{
    // The order here is the order of the fields handed to the export layout; the count is taken
    // from the array, so a field can be added without changing a number.
    const LPCTSTR sampleFields[] = {"Date",       "ContactFullName", "LicUserFullName", "RavoShortTitledName",
                                    "Num",        "Ctgory",          "Description",     "NetExpense",
                                    "VATExpense", "GrossExpense",    "NetIncome",       "VATIncome",
                                    "GrossIncome"};
    schema.AddNamedItem(kStandardExportLayout,
                        MakeExportLayoutFromFields(sampleFields, int(std::size(sampleFields))), TRUE, FALSE);
    schema.AddNamedItem(
        "CustomSample",
        MakeExportLayoutFromString("<Date>,<Contact>,<Description>,<GrossExpense>,<GrossIncome>"), TRUE,
        TRUE);
}
