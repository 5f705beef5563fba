#pragma once
// The animal type's report fields answered by these reports: "AllAncestors", "CommonAncestors",
// "AncestorAnalysis", "ZavedudodiInfo", "Breedings" and the six Descendants report keys, each with its
// comma-separated arguments; the texts have CR LF line ends, as fields give them.

// Installs the answer at start-up (records/animals/AnimalReportFields.h).
void InstallAnimalReportFields();
