#pragma once
// The mating and trial-mating types' report fields answered by these reports
// (records/matings/PairReports.h): the ancestors and breedings of the prospective offspring of the two
// parents, and the six Descendants report keys over the pair's litter. A key they do not know goes to
// the writer installed before.

// Installs the writer at start-up; installing it again changes nothing.
void InstallPairReportFields();
