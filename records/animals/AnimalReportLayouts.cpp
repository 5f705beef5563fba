#include "records/animals/AnimalReportLayouts.h"

#include "store/registers/ReportColumn.h"
#include "store/registers/ReportLayout.h"
#include "store/schema/RecordSchema.h"

#include <vector>

namespace {

using CLayoutColumn = CReportLayout::CFieldEntry;

struct CAnimalColumnSet
{
    LPCTSTR name;
    std::vector<CLayoutColumn> columns;
    LPCTSTR configuration;
    // The sets that identify an animal end with its breed and registration number, as the pedigree
    // forms' lists do, in every grouping.
    bool breedAndRegistration;
};

constexpr LPCTSTR kLandscape = "Default-Landscape";
constexpr LPCTSTR kPortrait = "Default-Portrait";

const CAnimalColumnSet kColumnSets[] = {
    {"Main Details",
     {{"ShortTitledName", 2},
      {"Sex", 0.5},
      {"DateOfBirth", 0.75},
      {"FatherShortTitledName", 1.5},
      {"MotherShortTitledName", 1.5}},
     kLandscape,
     true},
    {"Breeder & Owner",
     {{"ShortTitledName", 2}, {"Sex", 0.5}, {"BreederFullName", 2}, {"OwnerFullName", 2}},
     kLandscape,
     true},
    {"Counts",
     {{"ShortTitledName", 2},
      {"Sex", 0.5},
      {"OffspringCount", 0.75},
      {"MatingCount", 0.75},
      {"TrialMatingCount", 0.75},
      {"ShowRecordCount", 0.75},
      {"VetRecordCount", 0.75},
      {"VaccinationRecordCount", 0.75},
      {"AccountingRecordCount", 0.75},
      {"AppointmentRecordCount", 0.75}},
     kLandscape,
     false},
    {"Notes", {{"ShortTitledName", 1.5}, {"Notes", 7.5}}, kLandscape, false},
    {"User Fields",
     {{"ShortTitledName", 1.5}, {"User1", 1.5}, {"User2", 1.5}, {"User3", 1.5}},
     kPortrait,
     false},
};

struct CGrouping
{
    // The label the layout's name gives, with terms; null for the plain layouts.
    LPCTSTR label;
    LPCTSTR key;
};

constexpr CGrouping kGroupings[] = {
    {"~AnimalTitle~", "ShortTitle"},
    {"~Breed~", "Type"},
    {"Cause of Death", "CauseOfDeath"},
    {"Country Exported To", "ExportToCountry"},
    {"Country Imported From", "ImportFromCountry"},
    {nullptr, nullptr},
};

CString LayoutText(const CAnimalColumnSet& set, const CGrouping& grouping)
{
    CReportLayout layout;
    layout.InitFromFields(set.columns.data(), int(set.columns.size()), grouping.key);
    layout.m_strPrinterPaper = set.configuration;
    if (set.breedAndRegistration) AddDefaultTypeAndRegNoColumns(layout.m_outputFields, "");
    return layout.ToText();
}

} // namespace

void AddAnimalReportLayouts(CRecordSchema& schema)
{
    for (const CGrouping& grouping : kGroupings)
        for (const CAnimalColumnSet& set : kColumnSets)
            schema.AddGroupedByText(set.name, grouping.label, LayoutText(set, grouping), TRUE, FALSE);
}
