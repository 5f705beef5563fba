#pragma once
// What the mating and trial-mating types describe alike: the parents' links, the output keys about
// the prospective offspring, the parents' fields under the "Father" and "Mother" prefixes, and the
// report and export layouts built from column sets and groupings.

#include "platform/base/String.h"
#include "store/registers/ReportLayout.h"

#include <vector>

class CRecordSchema;

// A definition text with the label on its three label lines.
CString MatingDefinition(LPCTSTR label, LPCTSTR key, int width);

// The father and mother links to the animal register, with their own field and link ids.
void AddMatingParentLinks(CRecordSchema& schema, int fatherId, int fatherLinkId, int motherId,
                          int motherLinkId);

// The computed keys both types answer about the pair, from "InbreedingCoefficient" on, in the order a
// type lists them (the trial mating names "ExpectedOffspring" second, the mating earlier).
void AddPairOutputKeys(CRecordSchema& schema, bool expectedOffspringSecond);

// Every key the animal type lists for linking, as "Father..." and "Mother...".
void AddParentLinkedNames(CRecordSchema& schema);

using CMatingLayoutColumn = CReportLayout::CFieldEntry;
struct CMatingColumnSet
{
    LPCTSTR name;
    std::vector<CMatingLayoutColumn> columns;
    // The printer/paper configuration the layout starts with.
    LPCTSTR configuration;
};
struct CMatingGrouping
{
    // The word the layout's name ends with, lower-cased there; null for the plain layouts.
    LPCTSTR word;
    LPCTSTR key;
};

// Every column set under every grouping, grouping by grouping, into the schema's report layouts. A
// grouped layout leaves out the set's own column of its group key, which the group heading shows.
void AddMatingReportLayouts(CRecordSchema& schema, const std::vector<CMatingColumnSet>& sets,
                            const std::vector<CMatingGrouping>& groupings);

// "Sample" from the keys and "CustomSample" from the export string.
void AddMatingExportLayouts(CRecordSchema& schema, const std::vector<LPCTSTR>& sampleKeys,
                            LPCTSTR customString);
