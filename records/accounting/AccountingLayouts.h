#pragma once
// The accounting type's ready-made report and export layouts. The report layouts are kept as named
// texts until the report subsystem turns them into objects: the printer/paper configuration on the first
// line, then one line per column, "key=width" in inches (a group column first, marked "group:").

class CRecordSchema;

// Four column layouts, each plain and then grouped by the other party, the user, the animal and the
// category. The two main layouts are named for VAT or for tax as the "TaxIsVAT" preference is when the
// schema is defined.
void AddAccountingReportLayouts(CRecordSchema& schema);
// "Sample" (the thirteen main fields) and "CustomSample", into the schema's export layouts.
void AddAccountingExportLayouts(CRecordSchema& schema);
