#pragma once
// The stock report and export layouts of the show record type. A report layout text is the
// printer/paper configuration on its first line, then one line per column, "key=width" in inches (a
// group column first, marked "group:"), as the other record types keep theirs; a set of columns wider
// than a portrait page is laid out in landscape.

class CRecordSchema;

// "Main Details", "Results", "Notes" and "User Fields", grouped by the animal, the judge, the entry
// fee, the show, the class and the placing, then plain: 28 layouts. Then the export layouts "Sample"
// and "CustomSample".
void AddShowLayouts(CRecordSchema& schema);
