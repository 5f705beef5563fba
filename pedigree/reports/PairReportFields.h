#pragma once
// The mating and trial-mating types' report fields answered by these reports: the six Descendants
// report keys, over the litter of the pair (records/matings/PairReports.h). A key they do not know
// goes to the writer installed before.

// Installs the writer at start-up; installing it again changes nothing.
void InstallPairReportFields();
