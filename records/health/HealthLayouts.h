#pragma once
// The stock report and export layouts of the vet and vaccination record types. A report layout text is
// the printer/paper configuration on its first line, then one line per column, "key=width" in inches
// (a group column first, marked "group:"), as the contact type's layouts are kept; a set of columns
// wider than a portrait page is laid out in landscape.

class CRecordSchema;

// "Main Details", "Notes" and "User Fields", each grouped by the animal, the vet and the date (the
// vaccinations also by their summary), then plain; and the export layouts "Sample" and
// "CustomSample".
void AddVetLayouts(CRecordSchema& schema);
void AddVaccinationLayouts(CRecordSchema& schema);
