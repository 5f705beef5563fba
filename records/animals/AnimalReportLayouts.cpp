#include "records/animals/AnimalReportLayouts.h"

#include "store/schema/RecordSchema.h"

#include <vector>

namespace {

struct CLayoutColumn
{
    LPCTSTR key;
    LPCTSTR width;
};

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
     {{"ShortTitledName", "2"},
      {"Sex", "0.5"},
      {"DateOfBirth", "0.75"},
      {"FatherShortTitledName", "1.5"},
      {"MotherShortTitledName", "1.5"}},
     kLandscape,
     true},
    {"Breeder & Owner",
     {{"ShortTitledName", "2"}, {"Sex", "0.5"}, {"BreederFullName", "2"}, {"OwnerFullName", "2"}},
     kLandscape,
     true},
    {"Counts",
     {{"ShortTitledName", "2"},
      {"Sex", "0.5"},
      {"OffspringCount", "0.75"},
      {"MatingCount", "0.75"},
      {"TrialMatingCount", "0.75"},
      {"ShowRecordCount", "0.75"},
      {"VetRecordCount", "0.75"},
      {"VaccinationRecordCount", "0.75"},
      {"AccountingRecordCount", "0.75"},
      {"AppointmentRecordCount", "0.75"}},
     kLandscape,
     false},
    {"Notes", {{"ShortTitledName", "1.5"}, {"Notes", "7.5"}}, kLandscape, false},
    {"User Fields",
     {{"ShortTitledName", "1.5"}, {"User1", "1.5"}, {"User2", "1.5"}, {"User3", "1.5"}},
     kPortrait,
     false},
};

constexpr CLayoutColumn kBreedAndRegistration[] = {{"Type", "1.5"}, {"RegNo", "0.75"}};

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
    CString text = set.configuration;
    if (grouping.key) text += CString("\ngroup:") + grouping.key + "=1";
    auto add = [&text](const CLayoutColumn& column) {
        text += CString("\n") + column.key + "=" + column.width;
    };
    // A column the layout is grouped by would only repeat the group's heading.
    for (const CLayoutColumn& column : set.columns)
        if (!grouping.key || CString(column.key) != grouping.key) add(column);
    if (set.breedAndRegistration)
        for (const CLayoutColumn& column : kBreedAndRegistration)
            add(column);
    return text;
}

} // namespace

void AddAnimalReportLayouts(CRecordSchema& schema)
{
    for (const CGrouping& grouping : kGroupings)
        for (const CAnimalColumnSet& set : kColumnSets)
            schema.AddGroupedByText(set.name, grouping.label, LayoutText(set, grouping), TRUE, FALSE);
}
