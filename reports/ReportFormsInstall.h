#pragma once
// The report form types (Ancestors, Descendants, Breedings) of the animal, mating and trial-mating
// types, their headings naming an animal by its titled name and a pairing by its parents.

// Installs the adder (SetReportFormsAdder); at start-up, before the record types are described.
void InstallReportForms();
