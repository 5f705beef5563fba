#pragma once
// What the appointment/task type offers ready-made: its report layouts and its export layouts. The
// report layouts are kept as named texts until the report subsystem turns them into objects.

class CRecordSchema;

// "Main Details", "Notes" and "User Fields", each plain and grouped by date, by animal and by contact,
// into the schema's report layouts. A layout text is the printer/paper configuration on its first
// line, then one line per column, "key=width" (a group column first, marked "group:").
void AddAppointmentReportLayouts(CRecordSchema& schema);
// "Sample" and "CustomSample", into the schema's export layouts.
void AddAppointmentExportLayouts(CRecordSchema& schema);
