#pragma once
// The animal type's stock text file export layouts: "Sample", a field list of the animal's main details
// and its parents; "CustomSample", the same kind of line as an export string; "FSpeed", the names of the
// animal and its parents with the inbreeding lock mark.

class CRecordSchema;

// Registers the three layouts in the schema's export layouts: "Sample" and "FSpeed" in its second list.
void AddAnimalExportLayouts(CRecordSchema& schema);
