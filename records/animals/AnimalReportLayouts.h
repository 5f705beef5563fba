#pragma once
// The animal type's stock report layouts: five column sets, each grouped by title, breed, cause of
// death, country exported to and country imported from, then plain; 30 in all. A layout text is the
// printer/paper configuration on its first line, then one line per column, "key=width" in inches (a
// group column first, marked "group:"), as the contact type's layouts are kept.

class CRecordSchema;

// Registers the 30 layouts in the schema's report layouts, named "Notes, grouped by cause of death"
// and the like: a name already there has its text replaced, a new one is entered in the second list
// only. Run again, it adds no name twice.
void AddAnimalReportLayouts(CRecordSchema& schema);
