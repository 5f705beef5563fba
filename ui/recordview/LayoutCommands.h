#pragma once
// The record view's commands on the layouts and field names of its record type: Configure > Report
// Layouts, Configure > Advanced > Field Names, Text File Export Layouts and Text File Import Layouts,
// and the two outputs Database > Export > Text File (CSV) and Tools > Print Report. A layout list opens
// on the layout the record type's settings last used.

#include "platform/base/String.h"
#include "platform/base/Types.h"

class CRecordIndex;
class CRecordListView;

// The record type's settings texts kept in the database's settings ("ReportData", "ExportData",
// "ImportTextData"), each naming the layout last used.
enum class ELayoutSettings
{
    Report,
    Export,
    Import,
};

// The layout name a settings text holds; empty when the text is missing or malformed, as a fresh
// settings object would have it.
CString ReadLastLayoutName(ELayoutSettings kind, LPCTSTR text);

// The text file export and import stand above the record views, so they install what these commands ask
// of them, once at start-up. Until then their layout names read empty and Export > Text File (CSV) is
// disabled.
using CLayoutNameReader = CString (*)(LPCTSTR settingsText);
// The reader of the export's or the import's settings text (a report kind is read here).
void SetLayoutNameReader(ELayoutSettings kind, CLayoutNameReader reader);
// The Text File (CSV) export dialog on the index's records, the current one given.
using CTextExportRunner = void (*)(CRecordIndex* index, int record, int scopeKind);
void SetTextExportRunner(CTextExportRunner runner);

// Runs or updates one of the six commands; FALSE for any other id.
BOOL RouteLayoutCommand(CRecordListView& view, UINT nId, int nCode, void* pExtra);
